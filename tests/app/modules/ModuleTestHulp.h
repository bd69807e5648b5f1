#pragma once

// What the tests of the module dialogs share: finding a control by its
// name, a fixture with a dialog of its own, and the texts that
// `vandrelo --bereken` prints for a project.

#include "app/toolkit/MeldingOpnemer.h"

#include "bereken/ProjectBerekening.h"
#include "model/Project.h"
#include "model/ProjectBestand.h"
#include "report/SchetsBeeld.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>

template <class T>
T* Control(QWidget* venster, const char* naam)
{
    T* control = venster->findChild<T*>(naam);
    EXPECT_NE(control, nullptr) << naam;
    return control;
}

inline QString LabelTekst(QWidget* venster, const char* naam)
{
    const QLabel* label = Control<QLabel>(venster, naam);
    return label ? label->text() : QString();
}

// `data` written as a project file `pad`, as "Op&slaan" writes it, and the
// line that `vandrelo --bereken` prints for that file, read back.
inline QJsonObject BerekenRegelVanBestand(const vdl::ProjectData& data, const QString& pad)
{
    Project() = data;
    EXPECT_TRUE(VandreloBestandOpslaan(pad.toStdString()));
    std::ostringstream uit;
    std::ostringstream fout;
    EXPECT_EQ(vdl::BerekenProjectBestanden({pad.toStdString()}, uit, fout), 0);
    EXPECT_EQ(fout.str(), "");
    return QJsonDocument::fromJson(QByteArray::fromStdString(uit.str())).object();
}

// A module dialog for each test, on the defaults and a clean document; its
// messages are recorded and answered with OK. Public, so that tables of
// changes can reach it.
template <class Form>
class ModuleDialoogTest : public testing::Test {
public:
    void SetUp() override
    {
        Project() = {};
        Document() = {};
    }

    // Loads `data`, as each opening of the dialog does, and lets the
    // messages of the opening come (they wait until the dialog is on screen).
    void Openen(const vdl::ProjectData& data)
    {
        Project() = data;
        OpenenZoalsHetIs();
    }

    // The same for the project as it is open now, read from a file perhaps.
    void OpenenZoalsHetIs()
    {
        FForm.hide();
        FForm.show();
        QCoreApplication::processEvents();
    }

    void Ok() { QTest::mouseClick(Control<QPushButton>(&FForm, "Button1"), Qt::LeftButton); }

    // OK on the dialog as loaded from `data`: the project stays equal, the
    // document clean, and the module becomes the one the report shows.
    void OkLaatHetProjectGelijk(const vdl::ProjectData& data, const std::string& rapportModule)
    {
        Document() = {};
        Ok();
        EXPECT_TRUE(Project() == data);
        EXPECT_FALSE(Document().BestandGewijzigd);
        EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), rapportModule);
    }
    // One input changed on a dialog loaded with the defaults, then OK: the
    // document is marked, the module reported and the change stored.
    struct Wijziging {
        const char* wat;
        std::function<void(QWidget*)> wijzig;
        std::function<bool(const vdl::ProjectData&)> opgeslagen;
    };
    void ElkeWijzigingSlaatOp(std::initializer_list<Wijziging> wijzigingen, const std::string& rapportModule)
    {
        for (const Wijziging& w : wijzigingen) {
            SCOPED_TRACE(w.wat);
            Document() = {};
            Openen({});
            w.wijzig(&FForm);
            EXPECT_TRUE(FForm.FormulierGewijzigd());
            Ok();
            EXPECT_TRUE(Document().BestandGewijzigd);
            EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), rapportModule);
            EXPECT_TRUE(w.opgeslagen(Project()));
        }
    }

    // A change of a control that the dialog's sketch shows, and the project
    // that holds the same change.
    struct SchetsWijziging {
        const char* wat;
        std::function<void()> wijzig;
        std::function<void(vdl::ProjectData&)> opgeslagen;
    };
    // Each change, made on the dialog loaded with the defaults, redraws the
    // sketch `imageNaam` at once, before OK: it is no longer the picture of
    // the defaults but that of a project holding the change.
    void SchetsVolgtElkeWijziging(const char* imageNaam, std::initializer_list<SchetsWijziging> wijzigingen)
    {
        const SchetsBeeld* schets = Control<SchetsBeeld>(&FForm, imageNaam);
        ASSERT_NE(schets, nullptr);
        Openen({});
        const QImage standaard = schets->Beeld();
        for (const SchetsWijziging& w : wijzigingen) {
            SCOPED_TRACE(w.wat);
            Openen({});
            w.wijzig();
            const QImage gewijzigd = schets->Beeld();
            EXPECT_NE(gewijzigd, standaard);
            vdl::ProjectData data;
            w.opgeslagen(data);
            Openen(data);
            EXPECT_EQ(schets->Beeld(), gewijzigd);
        }
    }

    void Annuleren() { QTest::mouseClick(Control<QPushButton>(&FForm, "Button2"), Qt::LeftButton); }

    // The pages of PageControl1 have these captions, in this order, and are
    // named TabSheet1, TabSheet2, ...
    void PaginasZijn(const QStringList& titels)
    {
        ASSERT_EQ(PageControl()->count(), titels.size());
        for (int i = 0; i < titels.size(); ++i) {
            EXPECT_EQ(PageControl()->tabText(i), titels[i]);
            EXPECT_EQ(PageControl()->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
        }
    }

    // The titles of the dialog's group boxes, sorted.
    QStringList GroepTitels()
    {
        QStringList titels;
        for (const QGroupBox* groep : FForm.template findChildren<QGroupBox*>())
            titels.append(groep->title());
        titels.sort();
        return titels;
    }
    QTabWidget* PageControl() { return Control<QTabWidget>(&FForm, "PageControl1"); }
    QString Label(const char* naam) { return LabelTekst(&FForm, naam); }

    // The texts of the messages recorded since the `vanaf`-th.
    QStringList MeldingTeksten(qsizetype vanaf = 0) const
    {
        QStringList teksten;
        for (const EVcl::Melding& melding : FMeldingen.Meldingen().mid(vanaf))
            teksten.append(melding.msg);
        return teksten;
    }

    MeldingOpnemer FMeldingen;
    Form FForm;
};
