#pragma once

#include "modules/Akcelik.h"
#include "modules/ModuleForm.h"
#include "report/RapportInvoer.h"

class QLabel;
class QLineEdit;
class QSpinBox;

// "Wachttijdformule van Akçelik": the mean delay of one signal group at
// traffic lights.
class TAkcelikForm : public TModuleForm {
    Q_OBJECT
public:
    explicit TAkcelikForm(QWidget* ouder = nullptr);

    // Hands the dialog to the action "Wachttijdformule van &Akçelik" and to
    // the document's life cycle, which reloads and recomputes it for a new
    // project.
    static void KoppelAan(const VensterKoppeling& koppeling);

    // The inputs as the spin edits hold them now.
    vdl::AkcelikInvoer Invoer() const;
    // The page "Rekenen" shown: the calculation's messages, then its results.
    void TabSheet3Show();
    // The results of the current inputs, without messages.
    void ResultatenTonen();
    // What the report page shows of this module: the page "Rekenen" shown,
    // then the controls and the result labels.
    vdl::AkcelikRapportInvoer RapportInvoer();

protected:
    void GegevensLaden() override;
    void GegevensOpslaan() override;
    void RekenPaginaTonen() override { TabSheet3Show(); }

private:
    QWidget* MaakAlgemeen();
    QWidget* MaakGegevens();
    QWidget* MaakRekenen();
    void LabelsTonen(const vdl::AkcelikResultaat& resultaat);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit6;
    QSpinBox* SpinEdit1;
    QSpinBox* SpinEdit2;
    QSpinBox* SpinEdit3;
    QSpinBox* SpinEdit4;
    QSpinBox* SpinEdit5;
    QLabel* Label14;
    QLabel* Label17;
    QLabel* Label20;
    QLabel* Label23;
    QLabel* Label26;
    QLabel* Label32;
    QLabel* Label35;
    QLabel* Label21;
    vdl::AkcelikTeksten FResultaat;  // what the result labels show
};
