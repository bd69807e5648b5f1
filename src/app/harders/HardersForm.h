#pragma once

#include "harders/HardersInvoer.h"
#include "harders/HardersTeksten.h"
#include "harders/PelvaroBestand.h"
#include "modules/ModuleForm.h"
#include "report/RapportInvoer.h"

#include <QColor>

#include <array>

class KleurVlak;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;
class SchetsBeeld;

// "Methode Harders": the Harders inputs of the open project, and on the
// page "Rekenen" the results of the calculation for the controls as they
// are. Created once and reused. Every control carries its name as
// objectName ("SpinEdit3", "Shape4", "Label110"), so the report and the
// sketch find it.
class THardersForm : public TModuleForm {
    Q_OBJECT
public:
    explicit THardersForm(QWidget* ouder = nullptr);

    // Hands the dialog to the action "Methode &Harders", to the document's
    // life cycle, which reloads and recomputes it for a new or opened
    // project, and to the report.
    static void KoppelAan(const VensterKoppeling& koppeling);

    // The colour of a lane marker whose stream has a lane of its own, and of one without.
    static QColor aOnColor();
    static QColor Zilver();

    // "Kruispunt" shows, "T-kruispunt" hides the controls of arm 4 and of
    // the streams a T-junction lacks, and sets those streams to 0.
    void TypeKrp(const QString& type);

    // The page "Rekenen": runs the calculation on the controls as they are
    // and writes the forty result labels, the texts `vandrelo --bereken`
    // prints for the same inputs; after the hidden switch also
    // HardersExact.txt. Works with the dialog hidden: a new project and the
    // report call it so.
    void TabSheet5Show();
    // What the calculation takes from the controls.
    vdl::HardersInvoer HardersInvoerUitDialoog() const;
    // The markers Shape1 .. Shape12: whether each stream has a lane of its own.
    std::array<bool, 12> EigenStroken() const;
    // What the report page shows of this module: the calculation run as the
    // page "Rekenen" runs it, then the controls and the result labels.
    vdl::HardersRapportInvoer RapportInvoer();

    void SetupArmButtonClick(int arm);
    void SpeedButton18Click();
    void FactorButtonClick();
    void PasteIntButtonClick();
    void PelvaroButtonClick();
    // What PelvaroButton hands over: the controls as they are, not yet confirmed.
    vdl::PelvaroGegevens PelvaroGegevensUitDialoog() const;

    bool ExactBestandSchrijven() const { return FExactBestandSchrijven; }
    // Where the hidden switch has the diagnostic file written: the working folder.
    static QString ExactBestand();

protected:
    void GegevensLaden() override;
    void GegevensOpslaan() override;
    void RekenPaginaTonen() override { TabSheet5Show(); }
    // HardersImage: the sketch of the controls as they are.
    void SchetsTekenen() override;

private:
    QWidget* MaakTabSheet1();
    QWidget* MaakTabSheet2();
    QWidget* MaakTabSheet3();
    QWidget* MaakTabSheet4();
    QWidget* MaakTabSheet5();
    QGroupBox* MaakBerekening();
    QGroupBox* MaakGrenswaarden();
    QVBoxLayout* MaakRechterKolom();
    void VerbindWijzigingen();

    bool IsKruispunt() const;
    bool EigenStrook(int stroom) const;
    void ZetEigenStrook(int stroom, bool aan);
    void CheckBox1Click();

    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QLineEdit* Edit1;
    std::array<QLineEdit*, 4> FArmEdits;  // Edit2 .. Edit5
    QLineEdit* Edit6;
    QCheckBox* CheckBox1;
    QLabel* Label6;
    QLabel* Label7;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QComboBox* ComboBox4;
    QComboBox* ComboBox5;
    std::array<QComboBox*, 4> FHellingCombos;                // ComboBox6 .. ComboBox9
    std::array<KleurVlak*, 12> FShapes;                      // Shape1 .. Shape12
    std::array<QSpinBox*, 12> FSpinEdits;                    // SpinEdit1 .. SpinEdit12
    std::array<std::array<QLabel*, 5>, 8> FResultaatLabels;  // IPAE, Po, Rcap, Wachttijd, Acceptabel
    QList<QWidget*> FNietOpTKruispunt;
    SchetsBeeld* HardersImage;
    vdl::HardersTeksten FResultaat;  // what the result labels show
    bool FExactBestandSchrijven = false;
};
