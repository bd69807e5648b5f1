#include "report/SchetsBeeld.h"

#include "report/Halvering.h"
#include "report/MetafileAfspelen.h"
#include "report/QtKleur.h"
#include "report/SchetsMaten.h"
#include "report/TekenBewaking.h"
#include "report/TekenDoel.h"
#include "toolkit/Thema.h"

#include <QPainter>

SchetsBeeld::SchetsBeeld(const QString& naam, int zijde, QWidget* ouder) : QWidget(ouder), FZijde(zijde)
{
    setObjectName(naam);
    setFixedSize(zijde, zijde);
}

void SchetsBeeld::Tekenen(const vdl::SchetsIndeling& indeling, int noordPijlNoorden)
{
    FIndeling = indeling;
    FNoordPijlNoorden = noordPijlNoorden;
    Opbouwen();
    update();
}

void SchetsBeeld::Opbouwen()
{
    FDonker = Thema::DonkerModusAan();
    const vdl::TekenKleuren kleuren = vdl::KleurenVoor(vdl::TekenDoel::DialoogAfbeelding, FDonker);
    // Drawn in the screen's own pixels, so a scaled desktop gets a sharp picture.
    const qreal ratio = devicePixelRatioF();
    const int pixels = vdl::Rond(FZijde * ratio);
    const vdl::SchetsKader kader = vdl::DialoogSchetsKader(pixels);

    // Whatever fails below, the image shows at least its background.
    QImage achtergrond(pixels, pixels, QImage::Format_RGB32);
    achtergrond.fill(QtKleur(kleuren.Achtergrond));
    achtergrond.setDevicePixelRatio(ratio);
    FBeeld = achtergrond;

    TekenenBewaakt([&] {
        // Monitor scale 1: fonts are sized in the same pixels as the square.
        FTekening.Legen(kader.S, kader.S);
        vdl::KruispuntTekenen(FTekening, kader, *FIndeling, {kleuren, 1.0, FNoordPijlNoorden, false});
        QImage dubbel(kader.S, kader.S, QImage::Format_RGB32);
        if (dubbel.isNull())
            throw OnvoldoendeTekenMiddelen();
        dubbel.fill(QtKleur(kleuren.Achtergrond));
        {
            QPainter painter(&dubbel);
            MetafileAfspelen(FTekening, painter);
        }
        QImage beeld = HalveringMiddelen(dubbel);
        if (beeld.isNull())
            throw OnvoldoendeTekenMiddelen();
        beeld.setDevicePixelRatio(ratio);
        FBeeld = beeld;
    });
}

// Moved to a screen with another scale, or the program turned dark.
bool SchetsBeeld::Verouderd() const
{
    return FIndeling &&
           (!qFuzzyCompare(FBeeld.devicePixelRatio(), devicePixelRatioF()) || FDonker != Thema::DonkerModusAan());
}

void SchetsBeeld::paintEvent(QPaintEvent*)
{
    // Not while painting: a failure shows a message.
    if (Verouderd() && !FHerbouwGepland) {
        FHerbouwGepland = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                FHerbouwGepland = false;
                Opbouwen();
                update();
            },
            Qt::QueuedConnection);
    }
    QPainter painter(this);
    if (FBeeld.isNull())
        painter.fillRect(
            rect(), QtKleur(vdl::KleurenVoor(vdl::TekenDoel::DialoogAfbeelding, Thema::DonkerModusAan()).Achtergrond));
    else
        painter.drawImage(QPoint(0, 0), FBeeld);
}
