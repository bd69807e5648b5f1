#pragma once

// What the tests of the Harders dialog share: a temporary and a working
// folder of their own (the exchange file and HardersExact.txt land there),
// the dialog over a stand-in main window, its controls by name, and a
// message answerer.

#include "app/EigenWerkMap.h"
#include "app/shell/HoofdFormOmgeving.h"
#include "app/toolkit/MeldingOpnemer.h"
#include "harders/HardersForm.h"
#include "model/Project.h"
#include "toolkit/KleurVlak.h"

#include <QLabel>

#include <gtest/gtest.h>

class HardersFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        Project() = {};
        Document() = {};
    }

    // Shows the dialog, which loads the project, as its action does.
    void Openen()
    {
        FForm->hide();
        FForm->show();
    }

    template <typename T>
    T* Control(const QString& naam) const
    {
        T* control = FForm->findChild<T*>(naam);
        EXPECT_NE(control, nullptr) << naam.toStdString();
        return control;
    }

    QString Tekst(const QString& label) const
    {
        const QLabel* control = Control<QLabel>(label);
        return control ? control->text() : QString();
    }

    bool EigenStrook(int stroom) const
    {
        return Control<KleurVlak>(QStringLiteral("Shape%1").arg(stroom))->Kleur() == THardersForm::aOnColor();
    }

    MeldingOpnemer FMeldingen;
    QWidget FHoofdVenster;  // the factor dialog belongs to the main window
    std::unique_ptr<THardersForm> FForm = std::make_unique<THardersForm>(&FHoofdVenster);
};
