#pragma once

// What the tests of the report window, printing and export share: the main
// window with a project, its printers and save dialogs answering from a
// script, confirming a module dialog as the user does, and the texts of
// the composed page.

#include "app/shell/HoofdFormOmgeving.h"

#include "report/PapierForm.h"
#include "report/RapportBeheer.h"

#include <QPushButton>
#include <QScrollBar>

#include <string>
#include <vector>

inline const QString RapportVoorbeeld = QStringLiteral(VANDRELO_TEST_DATA "/Rapportvoorbeeld.vdl");

class RapportTest : public HoofdFormTest {
protected:
    // The main window with `project` open, and printers and save dialogs that answer from this test.
    RapportBeheer& StartMetProject(const QString& project = RapportVoorbeeld)
    {
        Start();
        FHoofd->resize(900, 700);
        EXPECT_TRUE(FHoofd->Levensloop().ProjectBestandOpenen(project));
        RapportBeheer& rapport = FHoofd->Rapport();
        rapport.PrinterLijst().Namen = [this] { return FPrinters; };
        rapport.OpslaanDialoog = [this](QWidget*, const RapportBeheer::OpslaanVraag& vraag, QString* filter) {
            FOpslaanVragen.append(vraag);
            *filter = FGekozenFilter;
            return FBestandKeuze;
        };
        return rapport;
    }

    // The dialog of `actie` confirmed with OK.
    void ModuleOk(const QString& actie)
    {
        bool gezien = false;
        BijModaalVenster([&gezien](QWidget* venster) {
            ASSERT_NE(venster, nullptr);
            gezien = true;
            venster->findChild<QPushButton*>("Button1")->click();
        });
        Kies(actie);
        EXPECT_TRUE(gezien);
    }

    TPapierForm* Venster() const { return FHoofd->Rapport().Venster(); }

    // Until the report window's pending redraw has run.
    static void WachtOpTekenen(TPapierForm& venster)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !venster.ResizeTimer().isActive(); }, 1000));
    }

    // What the sheet shows, the whole of it.
    static QImage Vel(TPapierForm& venster) { return venster.findChild<QWidget*>("PapierImage")->grab().toImage(); }

    // The texts of the last page composed.
    std::vector<std::string> PaginaTeksten() const
    {
        std::vector<std::string> teksten;
        for (const vdl::MetafileRecord& record : FHoofd->Rapport().RapportMetafile().Records())
            if (const auto* tekst = std::get_if<vdl::TekstRecord>(&record))
                teksten.push_back(tekst->Tekst);
        return teksten;
    }

    bool OpPagina(const std::string& tekst) const
    {
        const std::vector<std::string> teksten = PaginaTeksten();
        return std::find(teksten.begin(), teksten.end(), tekst) != teksten.end();
    }

    QStringList FPrinters = {QStringLiteral("PDF")};
    QList<RapportBeheer::OpslaanVraag> FOpslaanVragen;
    QString FBestandKeuze;
    QString FGekozenFilter;
};
