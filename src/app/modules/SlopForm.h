#pragma once

#include "modules/ModuleForm.h"
#include "modules/SlopRekenen.h"
#include "modules/SlopTeksten.h"
#include "report/RapportInvoer.h"

#include <array>

class GetalEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class SchetsBeeld;

// "Intensiteitscriterium van Slop": does a priority intersection need a
// measure to enlarge its capacity? The inputs of the open project, the
// sketch "Slop" beside them, and on the page "Rekenen" the criterion `a`
// with its qualification for the controls as they are.
class TSlopForm : public TModuleForm {
    Q_OBJECT
public:
    explicit TSlopForm(QWidget* ouder = nullptr);

    // Hands the dialog to the action "Intensiteitscriterium van &Slop" and to
    // the document's life cycle, which reloads and recomputes it for a new
    // or opened project.
    static void KoppelAan(const VensterKoppeling& koppeling);

    // What the calculation takes from the controls.
    vdl::SlopInvoer Invoer() const;
    // The page "Rekenen" shown: the side-road message when the intensities
    // ask for it, then the result line.
    void TabSheet4Show();
    // The result line of the current inputs, without the message: for a new
    // or opened project, which does not show the page.
    void ResultaatTonen();
    // What the report page shows of this module: the calculation run as the
    // page "Rekenen" runs it, then the controls and the result line; N of
    // the busiest hour as stored, not as the spin edit holds it.
    vdl::SlopRapportInvoer RapportInvoer();

    void FactorButtonClick();

protected:
    void GegevensLaden() override;
    void GegevensOpslaan() override;
    void RekenPaginaTonen() override { TabSheet4Show(); }
    // SlopImage: the sketch of the controls as they are.
    void SchetsTekenen() override;

private:
    QWidget* MaakAlgemeen();
    QWidget* MaakDimensie();
    QWidget* MaakIntensiteiten();
    QWidget* MaakRekenen();
    QWidget* MaakGrenzen();
    void VolgWijzigingen();

    void RadioButton3Click();
    void RadioButton4Click();
    void NeSpinEditChange();
    void Label44Tonen(const vdl::SlopResultaat& resultaat);

    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QLineEdit* Edit1;
    std::array<QLineEdit*, 4> FArmEdits{};  // Edit2 .. Edit5
    QLineEdit* Edit6;
    GetalEdit* Edit7;
    QCheckBox* CheckBox1;
    std::array<QComboBox*, 4> FRijstrookCombos{};  // ComboBox1 .. ComboBox4
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    std::array<QSpinBox*, 4> FSpinEdits{};  // SpinEdit1 .. SpinEdit4
    QSpinBox* NeSpinEdit;
    QLabel* Label21;
    QLabel* Label44;
    SchetsBeeld* SlopImage;
    vdl::SlopTeksten FResultaat;  // what Label44 shows
    QList<QWidget*> FArm4;        // what a T-junction lacks
};
