#pragma once

#include "modules/ModuleForm.h"

#include <QDialog>

#include <cstddef>
#include <functional>
#include <string>

class QListWidget;
class QPushButton;

// "Scenario's": the project's demand sets, the active one marked. Each
// button changes the project at once (there is nothing to cancel), marks it
// modified and lets the main window follow.
class TScenariosForm : public QDialog {
    Q_OBJECT
public:
    TScenariosForm(QWidget* ouder, const VensterKoppeling& koppeling);

    // Hands the dialog to the action "&Scenario's...", which makes it at its first use.
    static void KoppelAan(const VensterKoppeling& koppeling);

    // The list as the project holds it, `gekozen` selected.
    void LijstTonen(std::size_t gekozen);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* Knop(const char* naam, const QString& tekst, void (TScenariosForm::*klik)());
    std::size_t Gekozen() const;
    void KnoppenBijwerken();
    // A new scenario by the name the user gives (a copy of the active one, or with a factor).
    void Toevoegen(bool metFactor);
    void ToevoegenClick() { Toevoegen(false); }
    void ToevoegenMetFactorClick() { Toevoegen(true); }
    // A copy grown to the year the user gives at the project's growth.
    void ToevoegenVoorJaarClick();
    void HernoemenClick();
    void VerwijderenClick();
    void OmhoogClick() { Verplaatsen(true); }
    void OmlaagClick() { Verplaatsen(false); }
    void Verplaatsen(bool omhoog);
    void ActiefMakenClick();
    // After a change: the list shows it with `gekozen` selected, and the program follows.
    void Doorgevoerd(std::size_t gekozen, bool andereVraag);

    VensterKoppeling FKoppeling;
    QListWidget* ScenarioLijst;
    QPushButton* ToevoegenKnop;
    QPushButton* ToevoegenMetFactorKnop;
    QPushButton* ToevoegenVoorJaarKnop;
    QPushButton* HernoemenKnop;
    QPushButton* VerwijderenKnop;
    QPushButton* OmhoogKnop;
    QPushButton* OmlaagKnop;
    QPushButton* ActiefMakenKnop;
};
