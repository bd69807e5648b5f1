#pragma once

#include "modules/ModuleForm.h"
#include "modules/Oversteek.h"
#include "report/RapportInvoer.h"

#include <array>

class GetalEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// "Oversteekbaarheid van wegen": the waiting time of pedestrians or
// cyclists who cross a carriageway without priority.
class TOversteekbaarheidForm : public TModuleForm {
    Q_OBJECT
public:
    explicit TOversteekbaarheidForm(QWidget* ouder = nullptr);

    // Hands the dialog to the action "&Oversteekbaarheid"; a new project
    // lets it open on its first page. It loads the project at each opening.
    static void KoppelAan(const VensterKoppeling& koppeling);

    // The inputs as the controls hold them now.
    vdl::OversteekInvoer Invoer() const;
    // The derived labels, the waiting time and the qualification legend of
    // the current inputs; every change of an input runs it.
    void LabelsBijwerken();
    // The page "Wachttijd" shown.
    void TabSheet3Show() { LabelsBijwerken(); }
    // What the report page shows of this module: the page "Wachttijd"
    // shown, then the controls and the result labels.
    vdl::OversteekRapportInvoer RapportInvoer();

protected:
    void GegevensLaden() override;
    void GegevensOpslaan() override;
    void RekenPaginaTonen() override { TabSheet3Show(); }

private:
    QWidget* MaakAlgemeen();
    QWidget* MaakOversteektijd();
    QWidget* MaakWachttijd();
    QWidget* MaakOversteeklengteGroep();
    QWidget* MaakOversteeksnelheidGroep();
    QWidget* MaakOversteektijdGroep();
    QWidget* MaakHiaatverdelingGroep();
    QWidget* MaakWachttijdGroep();
    QWidget* MaakKwalificatieGroep();
    void VolgWijzigingen();

    void CheckBox1Click(bool aan);
    void CheckBox2Click(bool aan);
    void ComboBox1Change(int index);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QCheckBox* CheckBox1;
    GetalEdit* Edit5;
    GetalEdit* Edit6;
    QComboBox* ComboBox1;
    GetalEdit* Edit7;
    GetalEdit* Edit8;
    QCheckBox* CheckBox2;
    QComboBox* ComboBox3;
    QSpinBox* SpinEdit1;
    QSpinBox* SpinEdit2;
    QLabel* Label6;
    QLabel* Label12;
    QLabel* Label17;
    QLabel* Label21;
    QLabel* Label23;
    QLabel* Label25;
    QLabel* Label30;
    QGroupBox* KwalificatieGroupBox;
    std::array<QLabel*, 5> FKwalificatieRijen{};  // Label33 .. Label37
    vdl::OversteekTeksten FResultaat;             // what the result labels show
};
