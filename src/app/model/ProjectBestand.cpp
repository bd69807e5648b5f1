/*
 * Connects the vdl project file routines to the program's message dialogs; saving also passes the
 * user's decimal separator and shows a wait cursor.
 */
#include "model/ProjectBestand.h"

#include "model/Project.h"
#include "model/ProjectBestandFormaat.h"
#include "toolkit/DecimaalTeken.h"
#include "toolkit/EVcl.h"
#include "toolkit/WachtCursor.h"

namespace {

// The project file's messages, shown as the program's message dialogs.
class DialoogMeldingen : public vdl::Meldingen {
public:
    // Errors appear as error dialogs and warnings as warning dialogs, each with one OK button.
    void Fout(const std::string& tekst) override
    {
        EVcl::MesError(vdl::ApplicatieNaam, "", QString::fromStdString(tekst), "&OK");
    }
    void Waarschuwing(const std::string& tekst) override
    {
        EVcl::MesWarning(vdl::ApplicatieNaam, "", QString::fromStdString(tekst), "&OK");
    }
};

}  // namespace

bool VandreloBestandOpslaan(const std::string& naam)
{
    DialoogMeldingen meldingen;
    WachtCursor wacht;
    return vdl::VandreloBestandOpslaan(naam, Project(), Document(), DecimaalTeken(), meldingen);
}

bool DataBestandOpenen(const std::string& naam, vdl::ProjectData& data, vdl::DocumentStatus& document)
{
    DialoogMeldingen meldingen;
    // Unlike saving, reading shows no wait cursor.
    return vdl::DataBestandOpenen(naam, data, document, meldingen);
}
