#pragma once

#include "model/Module.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

class QWidget;

// What the document's life cycle asks of the window that shows the document.
class DocumentVenster {
public:
    // The window title: ApplicatieTitel(sFileName).
    virtual void GeefApplicationTitle(const QString& sFileName) = 0;
    // Enables the actions, and shows the choices, that depend on the document state.
    virtual void InMenuChecken() = 0;
    virtual void AlleRapportenSluiten() = 0;

protected:
    ~DocumentVenster() = default;
};

// The life cycle of the one open document (Project(), Document()): new,
// open, save, save as and the question whether unsaved changes may go.
// The main window owns it, hands it the actions and shows what it reports
// through DocumentVenster.
class DocumentLevensloop {
public:
    // `dialoogOuder` carries the file dialogs.
    DocumentLevensloop(DocumentVenster& venster, QWidget* dialoogOuder);

    // Start-up: a clean, unnamed project with the defaults.
    void Opstarten();

    // The save question when there are unsaved changes. False when the
    // document stays: the user cancelled, or the save failed or found no
    // name. Quitting asks only this.
    bool WijzigingenAfhandelen();

    // Settles unsaved changes, then starts a new project. False when the
    // user chose to keep the current document.
    bool NieuwBestandMaken();

    // Settles unsaved changes and lets the user choose a file. A cancelled
    // choice leaves a new project; a chosen file is opened as below.
    void BestandOpenen();

    // Opens `naam`, a full path or one relative to the working folder, in
    // bytes as the system spells it (UTF-8 or not). The open project is
    // replaced only when the whole file was read; after a failure it stays
    // as it was, with its name and modified state.
    bool ProjectBestandOpenen(const std::string& naam);
    // A name as Qt gives it (a file dialog).
    bool ProjectBestandOpenen(const QString& naam);

    void BestandOpslaan();
    void BestandOpslaanAls();

    // A window changed the project outside a module dialog's OK (the
    // scenarios): the document is modified and the actions show it.
    void ProjectGewijzigd();
    // The project's demand was replaced (another scenario is active): the
    // module dialogs that exist load it and compute again.
    void ModulesHerladen();

    // What a new or opened project asks of a module dialog.
    struct ModuleVernieuwing {
        std::function<void()> EersteTabblad;  // open on the first page next time
        std::function<void()> Laden;          // controls := the project
        std::function<void()> Rekenen;        // results from those controls
    };
    void KoppelModule(vdl::Module module, ModuleVernieuwing vernieuwing);

    // The file dialogs: return the chosen full path, or empty when cancelled.
    using BestandDialoog = std::function<QString(QWidget* ouder, const QString& filter)>;
    BestandDialoog OpenDialoog;
    BestandDialoog OpslaanDialoog;

private:
    void NieuwProject();
    // After the project was replaced: dialogs, reports, title and actions follow.
    void ProjectVervangen(const QString& titelNaam);
    void ModulesVernieuwen();
    void VoerUit(std::initializer_list<vdl::Module> volgorde, std::function<void()> ModuleVernieuwing::*stap);

    DocumentVenster& FVenster;
    QWidget* FDialoogOuder;
    std::map<vdl::Module, ModuleVernieuwing> FModules;
};
