#include "report/ProgrammaRapportOpmaak.h"

#include "Version.h"
#include "model/ProjectData.h"
#include "shell/HoofdForm.h"
#include "shell/ProgInstellingen.h"

vdl::RapportOpmaak ProgrammaRapportOpmaak(double schaal)
{
    const ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
    vdl::RapportOpmaak opmaak;
    opmaak.FontName = instellingen.FontName.toStdString();
    opmaak.FontSize = instellingen.FontSize;
    opmaak.LineWidth = instellingen.LineWidth;
    opmaak.SchaalFactor = schaal;
    opmaak.ProgrammaNaam = vdl::ApplicatieNaam;
    opmaak.VersieMajor = Versie::Major;
    opmaak.VersieMinor = Versie::Minor;
    opmaak.MakerNaamRegel = MakerNaamRegel().toStdString();
    opmaak.MakerWebAdres = MakerWebAdres().toStdString();
    return opmaak;
}
