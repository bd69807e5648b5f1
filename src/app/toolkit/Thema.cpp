#include "toolkit/Thema.h"

#include "toolkit/Iconen.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

namespace Thema {
namespace {

const QString StijlNaam = QStringLiteral("Fusion");
constexpr int PortaalWachttijdMs = 1000;  // a hanging portal must not hold up the start

bool& DonkerAan()
{
    static bool aan = false;
    return aan;
}

// The desktop's own palette, taken before the program sets one of its own.
const QPalette& DesktopPalet()
{
    static const QPalette palet = QGuiApplication::palette();
    return palet;
}

std::optional<uint> KleurSchemaVanPortaal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage vraag = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    vraag << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    const QDBusMessage antwoord = bus.call(vraag, QDBus::Block, PortaalWachttijdMs);
    if (antwoord.type() != QDBusMessage::ReplyMessage || antwoord.arguments().isEmpty())
        return std::nullopt;
    // Read wraps the value in one variant more than the value itself has.
    QVariant waarde = antwoord.arguments().constFirst();
    while (waarde.userType() == qMetaTypeId<QDBusVariant>())
        waarde = waarde.value<QDBusVariant>().variant();
    bool ok = false;
    const uint schema = waarde.toUInt(&ok);
    return ok ? std::optional<uint>(schema) : std::nullopt;
}

// Fusion, with the arrow of a menu or tool bar that has no room for all its
// buttons from the program's own icons: Fusion's own is a picture file, and
// reading the first one makes Qt load every image format plug-in there is.
class ProgrammaStijl : public QProxyStyle {
public:
    ProgrammaStijl() : QProxyStyle(StijlNaam) {}

    QIcon standardIcon(StandardPixmap soort, const QStyleOption* optie, const QWidget* widget) const override
    {
        if (soort == SP_ToolBarHorizontalExtensionButton && !QGuiApplication::isRightToLeft())
            return Iconen::ActieIcoon(QStringLiteral("Uitbreiding"));
        return QProxyStyle::standardIcon(soort, optie, widget);
    }
};

// Fusion fills a tab page with a shade of its button colour (80 grey here)
// and leaves a group box open; the dark theme lays both on the panel colour,
// so that edits stand out lighter and disabled text stays legible.
class DonkereStijl : public ProgrammaStijl {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* optie, QPainter* painter,
                       const QWidget* widget) const override
    {
        ProgrammaStijl::drawPrimitive(element, optie, painter, widget);
        if (element == PE_FrameTabWidget)
            painter->fillRect(optie->rect.adjusted(1, 1, -1, -1), DonkerPaneel);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* optie, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control != CC_GroupBox) {
            ProgrammaStijl::drawComplexControl(control, optie, painter, widget);
            return;
        }
        // Inside the rounded frame, which begins under the title. Fusion's
        // frame picture shades what it covers, so its inside is filled again.
        QRect binnen = subControlRect(control, optie, SC_GroupBoxFrame, widget);
        const QRect titel = subControlRect(control, optie, SC_GroupBoxLabel, widget);
        if (titel.isValid())
            binnen.setTop(titel.bottom() + 1);
        painter->fillRect(binnen.adjusted(2, 2, -2, -2), DonkerPaneel);
        ProgrammaStijl::drawComplexControl(control, optie, painter, widget);
        painter->fillRect(binnen.adjusted(4, 4, -4, -4), DonkerPaneel);
    }

    QPixmap generatedIconPixmap(QIcon::Mode modus, const QPixmap& beeld, const QStyleOption* optie) const override
    {
        if (modus != QIcon::Disabled)
            return ProgrammaStijl::generatedIconPixmap(modus, beeld, optie);
        QPixmap grijs = QPixmap::fromImage(UitgeschakeldBeeld(beeld.toImage()));
        grijs.setDevicePixelRatio(beeld.devicePixelRatio());
        return grijs;
    }
};

void LichtToepassen()
{
    // Normally set before the first window (ApplicatieInrichten); setting it
    // again would polish every widget anew.
    if (!dynamic_cast<const ProgrammaStijl*>(QApplication::style()))
        StijlInstellen();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

}  // namespace

void StijlInstellen()
{
    DesktopPalet();
    QApplication::setStyle(new ProgrammaStijl);
}

bool DonkerModusMogelijk()
{
    return QStyleFactory::keys().contains(StijlNaam, Qt::CaseInsensitive);
}

bool DesktopWiltDonker()
{
    if (const std::optional<uint> schema = KleurSchemaVanPortaal())
        if (const std::optional<bool> donker = DonkerVolgensKleurSchema(*schema))
            return *donker;
    return PaletIsDonker(DesktopPalet());
}

bool DonkerModusAan()
{
    return DonkerAan();
}

void DonkerModusInschakelen()
{
    if (DonkerAan())
        return;
    DesktopPalet();
    QApplication::setStyle(MaakDonkereStijl());
    const QPalette palet = DonkerPalet();
    QApplication::setPalette(palet);
    QToolTip::setPalette(palet);
    DonkerAan() = true;
}

Toepassing ThemaToepassen(int interfaceTheme)
{
    const bool mogelijk = DonkerModusMogelijk();
    // Only "follow the desktop" needs to ask it.
    const bool desktopDonker = interfaceTheme == 1 && mogelijk && DesktopWiltDonker();
    const Besluit besluit = ThemaBeslissen(interfaceTheme, mogelijk, desktopDonker);
    if (DonkerModusAan())
        return {besluit, desktopDonker, false};
    if (besluit.donker) {
        DonkerModusInschakelen();
        return {besluit, desktopDonker, true};
    }
    LichtToepassen();
    return {besluit, desktopDonker, false};
}

Besluit ThemaBeslissen(int interfaceTheme, bool donkerMogelijk, bool desktopDonker)
{
    if (!donkerMogelijk)
        return {false, 1};
    return {(interfaceTheme == 1 && desktopDonker) || interfaceTheme == 3, interfaceTheme};
}

std::optional<bool> DonkerVolgensKleurSchema(uint kleurSchema)
{
    switch (kleurSchema) {
    case 1: return true;
    case 2: return false;
    default: return std::nullopt;
    }
}

bool PaletIsDonker(const QPalette& palet)
{
    return palet.color(QPalette::Window).lightness() < palet.color(QPalette::WindowText).lightness();
}

QPalette DonkerPalet()
{
    QPalette palet;
    palet.setColor(QPalette::Window, DonkerVenster);
    palet.setColor(QPalette::WindowText, DonkerTekst);
    palet.setColor(QPalette::Base, DonkerInvoer);
    palet.setColor(QPalette::AlternateBase, DonkerPaneel);
    palet.setColor(QPalette::Text, DonkerTekst);
    palet.setColor(QPalette::PlaceholderText, DonkerUitgeschakeld);
    palet.setColor(QPalette::Button, DonkerKnop);
    palet.setColor(QPalette::ButtonText, DonkerTekst);
    palet.setColor(QPalette::BrightText, Qt::white);
    palet.setColor(QPalette::ToolTipBase, DonkerPaneel);
    palet.setColor(QPalette::ToolTipText, DonkerTekst);
    palet.setColor(QPalette::Light, QColor(80, 80, 80));
    palet.setColor(QPalette::Midlight, DonkerKnop);
    palet.setColor(QPalette::Mid, QColor(47, 47, 47));
    palet.setColor(QPalette::Dark, DonkerVenster);
    palet.setColor(QPalette::Shadow, QColor(20, 20, 20));
    palet.setColor(QPalette::Highlight, Accent);
    palet.setColor(QPalette::HighlightedText, Qt::white);
    palet.setColor(QPalette::Link, DonkerLink);
    palet.setColor(QPalette::LinkVisited, DonkerLink);
    for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palet.setColor(QPalette::Disabled, rol, DonkerUitgeschakeld);
    palet.setColor(QPalette::Disabled, QPalette::Base, DonkerPaneel);
    palet.setColor(QPalette::Disabled, QPalette::Button, DonkerPaneel);
    return palet;
}

QStyle* MaakDonkereStijl()
{
    return new DonkereStijl;
}

QImage UitgeschakeldBeeld(const QImage& beeld)
{
    QImage grijs = beeld.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grijs.height(); ++y) {
        auto* regel = reinterpret_cast<QRgb*>(grijs.scanLine(y));
        for (int x = 0; x < grijs.width(); ++x) {
            const QRgb pixel = regel[x];
            // 0.2 * sum is a number of fifths and never ends in a half, so
            // adding 2 before the integer division rounds it exactly.
            const int waarde = (qRed(pixel) + qGreen(pixel) + qBlue(pixel) + 2) / 5;
            regel[x] = qRgba(waarde, waarde, waarde, qAlpha(pixel));
        }
    }
    return grijs;
}

}  // namespace Thema
