#include "report/PapierForm.h"

#include "report/MetafileAfspelen.h"
#include "report/QtKleur.h"
#include "report/TekenDoel.h"
#include "toolkit/Thema.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int WielStap = 120;  // one notch of a mouse wheel

QColor PapierKleur()
{
    return QtKleur(vdl::KleurenVoor(vdl::TekenDoel::Voorbeeld, Thema::DonkerModusAan()).Achtergrond);
}

// PapierImage: plays the page its form composed, only as far as it is in
// view, so a large sheet costs no more than the window shows.
class PapierAfbeelding : public QWidget {
public:
    PapierAfbeelding(const TPapierForm& form, QWidget* ouder) : QWidget(ouder), FForm(form)
    {
        setObjectName(QStringLiteral("PapierImage"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        painter.fillRect(rect(), PapierKleur());
        if (const vdl::Metafile* pagina = FForm.Pagina())
            MetafileAfspelen(*pagina, painter);
    }

private:
    const TPapierForm& FForm;
};

}  // namespace

TPapierForm::TPapierForm(QSize printerPagina, Samensteller samenstellen, QWidget* ouder)
    : QScrollArea(ouder), FPrinterPagina(printerPagina), FSamenstellen(std::move(samenstellen))
{
    setObjectName(QStringLiteral("PapierForm"));
    setWindowTitle(QStringLiteral("Afdrukvoorbeeld"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (FPrinterPagina.width() <= 0)
        FPrinterPagina.setWidth(1);

    FAchtergrondPanel = new QWidget;
    FAchtergrondPanel->setObjectName(QStringLiteral("AchtergrondPanel"));
    FPapierPanel = new QWidget(FAchtergrondPanel);
    FPapierPanel->setObjectName(QStringLiteral("PapierPanel"));
    FPapierPanel->setAutoFillBackground(true);
    QPalette palet = FPapierPanel->palette();
    palet.setColor(QPalette::Window, PapierKleur());
    FPapierPanel->setPalette(palet);
    FPapierImage = new PapierAfbeelding(*this, FPapierPanel);
    setWidget(FAchtergrondPanel);

    // Until the first redraw: a sheet as wide as the screen.
    const int breedte = screen() ? screen()->geometry().width() : 800;
    FPapierPanel->setGeometry(
        Marge, Marge, breedte,
        vdl::Rond(static_cast<long double>(breedte) * FPrinterPagina.height() / FPrinterPagina.width()));

    FResizeTimer.setObjectName(QStringLiteral("ResizeTimer"));
    FResizeTimer.setInterval(200);
    FResizeTimer.setSingleShot(true);
    connect(&FResizeTimer, &QTimer::timeout, this, &TPapierForm::ResizeTimerTimer);
}

void TPapierForm::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The viewport's resizing arrives here too; the scroll bar coming or
    // going is no new size of the window.
    if (size() == FVensterMaat)
        return;
    FVensterMaat = size();
    // A running timer goes on: the page is redrawn 200 ms after the first of a series.
    if (!FResizeTimer.isActive())
        FResizeTimer.start();
}

QSize TPapierForm::PapierMaatBepalen()
{
    const auto maat = [this](int beschikbaar) {
        FPapierBreedte = std::max(1, beschikbaar - 2 * Marge);
        FPapierHoogte =
            vdl::Rond(static_cast<long double>(FPapierBreedte) * FPrinterPagina.height() / FPrinterPagina.width());
    };
    maat(width());
    if (FPapierHoogte > height()) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The scroll bar narrows the room for the sheet.
        maat(width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar()));
    } else {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    FAchtergrondPanel->resize(FPapierBreedte + 2 * Marge, FPapierHoogte + 2 * Marge);
    FPapierPanel->setGeometry(Marge, Marge, FPapierBreedte, FPapierHoogte);
    FPapierImage->setGeometry(0, 0, FPapierBreedte, FPapierHoogte);
    return Papier();
}

void TPapierForm::ResizeTimerTimer()
{
    FResizeTimer.stop();
    if (FTekenen) {
        FResizeTimer.start();
        return;
    }
    FTekenen = true;
    PapierMaatBepalen();
    // A page that failed leaves the sheet empty.
    FPagina.reset();
    if (const vdl::Metafile* pagina = FSamenstellen(FPapierBreedte, FPapierHoogte))
        FPagina.emplace(*pagina);
    FPapierImage->update();
    FTekenen = false;
}

void TPapierForm::Scrollen(int pixels)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + pixels);
}

// Home and End step like the arrows: they do not jump to the ends.
void TPapierForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Home: Scrollen(-ScrollStap); break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_End: Scrollen(ScrollStap); break;
    default: QWidget::keyPressEvent(event);
    }
}

// 50 pixels a notch; a touchpad's small turns add up to notches.
void TPapierForm::wheelEvent(QWheelEvent* event)
{
    FWielRest += event->angleDelta().y();
    while (FWielRest >= WielStap) {
        Scrollen(-ScrollStap);
        FWielRest -= WielStap;
    }
    while (FWielRest <= -WielStap) {
        Scrollen(ScrollStap);
        FWielRest += WielStap;
    }
    event->accept();
}
