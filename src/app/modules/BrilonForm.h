#pragma once

#include "harders/PelvaroBestand.h"
#include "modules/BrilonRekenen.h"
#include "modules/BrilonTeksten.h"
#include "modules/ModuleForm.h"
#include "report/RapportInvoer.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class SchetsBeeld;

// "Rotondemodel Brilon/Stuwe": waiting times at the entries of a
// roundabout with three or four arms. The inputs of the open project, the
// sketch "Brilon" beside them, and on the page "Rekenen" per entry the
// circulating and entry intensity, capacity, ratio, queue and waiting time
// for the controls as they are.
class TBrilonForm : public TModuleForm {
    Q_OBJECT
public:
    explicit TBrilonForm(QWidget* ouder = nullptr);

    // Hands the dialog to the action "Rotondemodel &Brilon/Stuwe" and to the
    // document's life cycle, which reloads and recomputes it for a new or
    // opened project.
    static void KoppelAan(const VensterKoppeling& koppeling);

    // What the calculation takes from the controls.
    vdl::BrilonInvoer Invoer() const;
    // The page "Rekenen": the result rows of the current inputs, the texts
    // `vandrelo --bereken` prints for the same inputs. Works with the dialog
    // hidden: a new project and the report call it so.
    void TabSheet4Show();
    // What the report page shows of this module: the calculation run as the
    // page "Rekenen" runs it, then the controls and the result rows.
    vdl::BrilonRapportInvoer RapportInvoer();

    // The shape follows the arms that take part: only their rows are
    // offered, and a relation between two of them only; whatever is hidden
    // counts as nothing (relations 0, entries one lane).
    void RotondeVormGewijzigd();
    // One lane on the circle allows only one-lane entries: the circle gets
    // two lanes, with a warning.
    void ControleerDimensie();

    void FactorButtonClick();
    void PasteIntButtonClick();
    void PelvaroButtonClick();
    // What PelvaroButton hands over: the controls as they are, not yet confirmed.
    vdl::PelvaroGegevens PelvaroGegevensUitDialoog() const;

protected:
    void GegevensLaden() override;
    void GegevensOpslaan() override;
    void RekenPaginaTonen() override { TabSheet4Show(); }
    // BrilonImage: the roundabout of the controls as they are.
    void SchetsTekenen() override;

private:
    QWidget* MaakAlgemeen();
    QWidget* MaakDimensie();
    QWidget* MaakIntensiteiten();
    QWidget* MaakRekenen();
    QWidget* MaakBerekening();
    QWidget* MaakGrenswaarden();
    QLayout* MaakTekeningKolom();
    void VolgWijzigingen();
    bool RelatieAangeboden(std::size_t relatie) const;
    void VerborgenRelatiesLeeg();

    QLineEdit* Edit1;
    std::array<QCheckBox*, 4> FArmCheckBoxen{};  // CheckBox1 .. CheckBox4
    std::array<QLabel*, 4> FArmLabels{};         // Label2 .. Label5
    std::array<QLineEdit*, 4> FArmEdits{};       // Edit2 .. Edit5
    std::array<QLabel*, 4> FToeritLabels{};      // Label6 .. Label9
    std::array<QComboBox*, 4> FToeritCombos{};   // ComboBox1 .. ComboBox4
    QComboBox* ComboBox5;
    QLineEdit* Edit6;
    std::array<QSpinBox*, 12> FSpinEdits{};         // SpinEdit1 .. SpinEdit12: R1 .. R12
    std::array<QList<QWidget*>, 12> FRelatieRijen;  // caption, picture, spin edit, unit
    std::array<QWidget*, 4> FPanels{};              // Panel1 .. Panel4
    // Per arm: circulating and entry intensity, capacity, ratio, queue, waiting time.
    std::array<std::array<QLabel*, 6>, 4> FResultaatLabels{};
    SchetsBeeld* BrilonImage;
    vdl::BrilonTeksten FResultaat;  // what the result rows show
};
