#pragma once

#include "telling/Spitsuur.h"
#include "telling/Telling.h"
#include "telling/TellingIndeling.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
struct VensterKoppeling;

// "Telling inlezen": a traffic count from a file or from cells copied from a
// spreadsheet. Each column maps to a stream and a vehicle class, the class
// table holds the pae factors, the hours list shows every hour with its
// total and peak-hour factor, the peak hour chosen; OK puts the chosen hour
// into the active scenario or a new one for the ticked modules. Nothing
// changes before OK; OK marks the project modified and remembers the mapping
// and the changed pae factors in the settings, where each showing starts.
class TTellingForm : public QDialog {
    Q_OBJECT
public:
    explicit TTellingForm(QWidget* ouder = nullptr);

    // Hands the window to the action "Telling inlezen..." of the menu "Project".
    static void KoppelAan(const VensterKoppeling& koppeling);

    // Reads a count; `bron` names it in the window. False after showing the
    // fault in the window, the previous count then gone.
    bool TellingLezen(const QByteArray& bytes, const QString& bron);
    // The mapping as the column table holds it.
    vdl::TellingIndeling Indeling() const;
    // The hour chosen in the hours list: its index in Uren().
    int GekozenUur() const;
    void KiesUur(int index);
    const std::vector<vdl::UurTotaal>& Uren() const { return FUren; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* MaakTellingGroep();
    QWidget* MaakKolommenGroep();
    QWidget* MaakKlassenGroep();
    QWidget* MaakUrenGroep();
    QWidget* MaakDoelGroep();
    void BestandKiezen();
    void Plakken();
    void KolommenTonen();
    void KlassenTonen();
    void KlasseGewijzigd(int rij);
    void UrenBerekenen();
    void UurGekozen();
    void OnthoudIndeling();

    QPushButton* BestandButton;
    QPushButton* PlakButton;
    QLabel* BronLabel;
    QLabel* FoutLabel;
    QTableWidget* KolommenTabel;
    QTableWidget* KlassenTabel;
    QTableWidget* UrenTabel;
    QLabel* IntensiteitenLabel;
    QRadioButton* ActiefRadio;
    QRadioButton* NieuwRadio;
    QLineEdit* ScenarioEdit;
    QCheckBox* HardersCheck;
    QCheckBox* BrilonCheck;
    QCheckBox* SlopCheck;
    QLabel* SlopLabel;
    QPushButton* Button1;

    std::optional<vdl::Telling> FTelling;
    std::vector<vdl::VoertuigKlasse> FKlassen;
    std::vector<vdl::UurTotaal> FUren;
    bool FUurDoorGebruiker = false;
};
