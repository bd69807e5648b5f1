#pragma once

// What the widget tests of the main window share: a settings folder of their
// own, a message answerer that records every question and answers from a
// script, and file dialogs that answer from a script too, so nothing blocks.

#include "diensten/ProgInstellingen.h"
#include "model/Project.h"
#include "model/ProjectBestand.h"
#include "shell/HoofdForm.h"
#include "toolkit/EVcl.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A folder of the test program's own behind an environment variable, set
// before the program first asks for it.
class EigenMapOmgeving : public testing::Environment {
public:
    explicit EigenMapOmgeving(const char* variabele) : FVariabele(variabele) {}
    void SetUp() override
    {
        FMap = std::make_unique<QTemporaryDir>();
        qputenv(FVariabele, FMap->path().toUtf8());
    }
    void TearDown() override { FMap.reset(); }

private:
    const char* FVariabele;
    std::unique_ptr<QTemporaryDir> FMap;
};

// One settings folder for the whole test program, set before any setting is read.
inline const testing::Environment* const InstellingenMap =
    testing::AddGlobalTestEnvironment(new EigenMapOmgeving("XDG_CONFIG_HOME"));

// Runs `bekijk` on the modal window that the next statement opens, then
// closes that window, so a test can look inside a modal dialog.
inline void BijModaalVenster(std::function<void(QWidget*)> bekijk)
{
    QTimer::singleShot(0, [bekijk] {
        QWidget* venster = QApplication::activeModalWidget();
        bekijk(venster);
        if (venster && venster->isVisible())
            venster->close();
    });
}

class HoofdFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QFile::remove(InstellingenBestand());
        Project() = {};
        Document() = {};
        EVcl::ZetAntwoorder([this](const EVcl::Melding& melding) {
            FMeldingen.append(melding);
            return FAntwoorden.isEmpty() ? int(EVcl::MrOk) : FAntwoorden.takeFirst();
        });
    }

    void TearDown() override
    {
        if (FHoofd) {
            Document().BestandGewijzigd = false;
            FHoofd.reset();
        }
        EVcl::ZetAntwoorder({});
    }

    // The command line starts with this test program, as the real one starts with vandrelo.
    THoofdForm& Start(const QStringList& argumenten = {})
    {
        Maak(argumenten);
        Tonen();
        return *FHoofd;
    }
    // The same with the arguments as bytes, UTF-8 or not.
    THoofdForm& StartMetBytes(const std::vector<std::string>& argumenten)
    {
        MaakMetBytes(argumenten);
        Tonen();
        return *FHoofd;
    }

    // Shows the main window and waits until its start-up has run: the part
    // that waits until the window is on screen too.
    void Tonen()
    {
        FHoofd->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FHoofd.get()));
        QCoreApplication::sendPostedEvents();
    }

    // The main window before its first showing.
    THoofdForm& Maak(const QStringList& argumenten = {})
    {
        std::vector<std::string> bytes;
        for (const QString& argument : argumenten)
            bytes.push_back(QFile::encodeName(argument).toStdString());
        return MaakMetBytes(bytes);
    }
    THoofdForm& MaakMetBytes(const std::vector<std::string>& argumenten)
    {
        const QString programma = QCoreApplication::applicationFilePath();
        std::vector<std::string> opdrachtregel{QFile::encodeName(programma).toStdString()};
        opdrachtregel.insert(opdrachtregel.end(), argumenten.begin(), argumenten.end());
        FHoofd = std::make_unique<THoofdForm>(std::move(opdrachtregel));
        DocumentLevensloop& levensloop = FHoofd->Levensloop();
        levensloop.OpenDialoog = [this](QWidget*, const QString& filter) {
            FDialoogFilters.append(filter);
            ++FOpenDialogen;
            return FOpenKeuze;
        };
        levensloop.OpslaanDialoog = [this](QWidget*, const QString& filter) {
            FDialoogFilters.append(filter);
            ++FOpslaanDialogen;
            return FOpslaanKeuze;
        };
        return *FHoofd;
    }

    bool Ingeschakeld(const QString& actie) const { return FHoofd->Actie(actie)->isEnabled(); }
    void Kies(const QString& actie) { FHoofd->Actie(actie)->trigger(); }

    // Writes a project whose description is `omschrijving` to `naam`.
    static void SchrijfProject(const QString& naam, const std::string& omschrijving)
    {
        const vdl::ProjectData bewaard = Project();
        const vdl::DocumentStatus bewaardeStatus = Document();
        Project().Omschrijving = omschrijving;
        ASSERT_TRUE(VandreloBestandOpslaan(naam.toStdString()));
        Project() = bewaard;
        Document() = bewaardeStatus;
    }

    QString Pad(const QString& naam) const { return QDir(FMap.path()).filePath(naam); }

    QTemporaryDir FMap;
    std::unique_ptr<THoofdForm> FHoofd;
    QList<EVcl::Melding> FMeldingen;
    QList<int> FAntwoorden;
    QString FOpenKeuze;
    QString FOpslaanKeuze;
    QStringList FDialoogFilters;
    int FOpenDialogen = 0;
    int FOpslaanDialogen = 0;
};
