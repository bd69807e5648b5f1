#pragma once

#include "metafile/Metafile.h"

#include <QScrollArea>
#include <QTimer>

#include <functional>
#include <optional>

class QWidget;

// "Afdrukvoorbeeld": the report page as a sheet with the printer's
// proportions, as wide as the window less a margin of 5 pixels on each
// side. Resizing recomposes the page at the new width, once the resizing
// has rested for 200 ms. Keys and the wheel scroll it 50 pixels at a time.
class TPapierForm : public QScrollArea {
    Q_OBJECT
public:
    // Composes the page at `breedte` x `hoogte` (the sheet) and gives it,
    // or null after a failure that was shown.
    using Samensteller = std::function<const vdl::Metafile*(int breedte, int hoogte)>;

    // `printerPagina`: PrinterBreedte x PrinterHoogte of the current printer.
    TPapierForm(QSize printerPagina, Samensteller samenstellen, QWidget* ouder = nullptr);

    static constexpr int Marge = 5;
    static constexpr int ScrollStap = 50;

    // PapierBreedte x PapierHoogte: the sheet for the window as it is now;
    // it also decides on the vertical scroll bar.
    QSize PapierMaatBepalen();
    QSize Papier() const { return {FPapierBreedte, FPapierHoogte}; }
    QSize PrinterPagina() const { return FPrinterPagina; }

    // The redraw: the sheet sized to the window, the page composed and shown.
    void ResizeTimerTimer();
    QTimer& ResizeTimer() { return FResizeTimer; }
    // The page the sheet shows; null before the first redraw and after one
    // that failed (the sheet is then empty).
    const vdl::Metafile* Pagina() const { return FPagina ? &*FPagina : nullptr; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Scrollen(int pixels);

    QSize FPrinterPagina;
    Samensteller FSamenstellen;
    QWidget* FAchtergrondPanel;
    QWidget* FPapierPanel;
    QWidget* FPapierImage;
    QTimer FResizeTimer;
    // Its own copy: printing and export compose other pages meanwhile.
    std::optional<vdl::Metafile> FPagina;
    QSize FVensterMaat;
    int FPapierBreedte = 0;
    int FPapierHoogte = 0;
    int FWielRest = 0;      // wheel turns below one notch, kept for the next event
    bool FTekenen = false;  // a message of the page must not start another redraw
};
