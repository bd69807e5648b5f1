#pragma once

#include "metafile/Metafile.h"
#include "report/KruispuntTekening.h"
#include "report/QtTekstMeter.h"

#include <QImage>
#include <QWidget>

#include <optional>

// The sketch image of a module dialog (HardersImage, SlopImage,
// BrilonImage): the intersection as the dialog's controls hold it, drawn at
// twice the image's size and halved by averaging, so lines and arcs come out
// smooth. Light on dark grey while the program is dark. A dialog feeds it
// with ...Schets(its inputs) whenever a control that changes the picture
// changes, and when it loads.
class SchetsBeeld : public QWidget {
    Q_OBJECT
public:
    // A square image of `zijde` pixels.
    SchetsBeeld(const QString& naam, int zijde, QWidget* ouder = nullptr);

    void Tekenen(const vdl::SchetsIndeling& indeling, int noordPijlNoorden);

    // What the image shows, in pixels of the screen.
    const QImage& Beeld() const { return FBeeld; }
    // The last sketch recorded, in pixels of the doubled square.
    const vdl::Metafile& Tekening() const { return FTekening; }

    QSize sizeHint() const override { return {FZijde, FZijde}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture for the screen the image is on and the theme in effect.
    void Opbouwen();
    bool Verouderd() const;

    int FZijde;
    std::optional<vdl::SchetsIndeling> FIndeling;
    int FNoordPijlNoorden = 90;
    bool FDonker = false;
    bool FHerbouwGepland = false;
    QtTekstMeter FMeter;
    vdl::Metafile FTekening{FMeter};
    QImage FBeeld;
};
