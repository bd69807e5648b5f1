#pragma once

#include "groei/GroeiGevoeligheid.h"
#include "report/RapportInvoer.h"

#include <QDialog>
#include <QList>

class FactorSpinBox;
class GetalEdit;
class GrafiekBeeld;
class QSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
struct VensterKoppeling;

// "Groeigevoeligheid": at what growth of the traffic does the intersection
// stop coping, and which stream or arm fails first? Every intensity of the
// project multiplied by each factor of a range, as the factor dialog does;
// per module the critical factors in a table and a chart. Its OK makes the
// growth the report's subject, and stores the growth assumptions the design
// years are reckoned with when they were changed. It computes the project as
// confirmed in the module dialogs.
class TGroeiForm : public QDialog {
    Q_OBJECT
public:
    explicit TGroeiForm(QWidget* ouder = nullptr);

    // Hands the window to the action "G&roeigevoeligheid", which makes it at
    // its first use, and to the report.
    static void KoppelAan(const VensterKoppeling& koppeling);

    // The range as the three factor boxes hold it now.
    vdl::GroeiBereik Bereik() const;
    // The assumptions as typed; nothing while the growth is no percentage of
    // whole hundredths within its limits.
    std::optional<vdl::GroeiAannames> Aannames() const;
    // The sweep of the project over that range, shown in the table and the charts.
    void Berekenen();
    const vdl::GroeiResultaat& Resultaat() const { return FResultaat; }

    // What the report page shows: the project over the range last confirmed with OK.
    vdl::GroeiRapportInvoer RapportInvoer() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* MaakBereik();
    QWidget* MaakAannames();
    // What is wrong with the typed range and assumptions; empty when nothing is.
    std::string InvoerFout() const;
    void TabelTonen();
    void GrafiekenTonen();

    FactorSpinBox* VanEdit;
    FactorSpinBox* TotEdit;
    FactorSpinBox* StapEdit;
    QLabel* BereikFout;
    QSpinBox* BasisjaarEdit;
    GetalEdit* GroeiEdit;
    QTableWidget* KritiekeTabel;
    QLabel* Uitleg;
    QLabel* GeenVerkeer;
    QScrollArea* GrafiekenGebied;
    QGridLayout* FGrafiekenRooster;
    QList<GrafiekBeeld*> FGrafieken;
    QPushButton* Button1;
    vdl::GroeiBereik FBevestigdBereik;
    vdl::GroeiAannames FGetoondeAannames;  // as the window opened with them
    vdl::GroeiResultaat FResultaat;
};
