#include "model/ProjectBestand.h"

#include "model/Project.h"
#include "model/ProjectBestandFormaat.h"
#include "toolkit/EVcl.h"
#include "toolkit/WachtCursor.h"

#include <QLocale>

namespace {

// The project file's messages, shown as the program's message dialogs.
class DialoogMeldingen : public vdl::Meldingen {
public:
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

char DecimaalTeken()
{
    const QString teken = QLocale::system().decimalPoint();
    return teken.size() == 1 && teken[0].unicode() < 0x80 ? char(teken[0].unicode()) : ',';
}

bool VandreloBestandOpslaan(const std::string& naam)
{
    DialoogMeldingen meldingen;
    WachtCursor wacht;
    return vdl::VandreloBestandOpslaan(naam, Project(), Document(), DecimaalTeken(), meldingen);
}

bool DataBestandOpenen(const std::string& naam, vdl::ProjectData& data, vdl::DocumentStatus& document)
{
    DialoogMeldingen meldingen;
    return vdl::DataBestandOpenen(naam, data, document, meldingen);
}
