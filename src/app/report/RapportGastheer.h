#pragma once

class QMdiSubWindow;
class QWidget;

// What the report asks of the window that holds its report windows.
class RapportGastheer {
public:
    // Opens `venster` inside the client area, filling it without a frame;
    // closing it refreshes the actions.
    virtual QMdiSubWindow* RapportVensterToevoegen(QWidget* venster) = 0;
    // Closes every report window, the last opened first.
    virtual void AlleRapportenSluiten() = 0;

protected:
    ~RapportGastheer() = default;
};
