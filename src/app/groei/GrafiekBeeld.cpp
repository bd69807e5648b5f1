/*
 * A chart widget that keeps the last module, range and years and composes them into a metafile at
 * its current size. Tonen, a resize, and a palette or font change each recompose that drawing.
 * paintEvent then only fills the background and replays the drawing.
 */
#include "groei/GrafiekBeeld.h"

#include "report/GroeiGrafiek.h"
#include "report/MetafileAfspelen.h"
#include "report/QtKleur.h"
#include "report/TekenDoel.h"
#include "toolkit/Thema.h"

#include <QEvent>
#include <QPainter>

namespace {

vdl::TekenKleuren Kleuren()
{
    return vdl::KleurenVoor(vdl::TekenDoel::DialoogAfbeelding, Thema::DonkerModusAan());
}

}  // namespace

GrafiekBeeld::GrafiekBeeld(const QString& naam, QWidget* ouder) : QWidget(ouder)
{
    setObjectName(naam);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GrafiekBeeld::Tonen(const vdl::GroeiModuleResultaat& module, const vdl::GroeiBereik& bereik,
                         std::optional<vdl::GrafiekJaren> jaren)
{
    FModule = module;
    FBereik = bereik;
    FJaren = jaren;
    Samenstellen();
    update();
}

void GrafiekBeeld::Samenstellen()
{
    // Cleared to the new size first, so with no module the widget paints only its background.
    FTekening.Legen(width(), height());
    if (!FModule)
        return;
    const int rand = 6;
    // A font sized in pixels reports pointSize -1, hence the fallback of 9.
    const vdl::GrafiekOpmaak opmaak{font().family().toStdString(), font().pointSize() > 0 ? font().pointSize() : 9, 1,
                                    Kleuren()};
    vdl::GroeiGrafiekTekenen(FTekening, {rand, rand, width() - rand, height() - rand}, *FModule, FBereik, opmaak,
                             FJaren);
}

void GrafiekBeeld::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The drawing holds fixed pixel positions, so every new size must recompose it before the next
    // paint.
    Samenstellen();
}

// The theme or the font changed: the colours and sizes follow.
void GrafiekBeeld::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        Samenstellen();
}

void GrafiekBeeld::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background comes from the same theme colours as the chart, so it matches the dark or
    // light drawing.
    painter.fillRect(rect(), QtKleur(Kleuren().Achtergrond));
    // Smooth curves; thin lines on whole pixels stay sharp half a pixel in.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
    MetafileAfspelen(FTekening, painter);
}
