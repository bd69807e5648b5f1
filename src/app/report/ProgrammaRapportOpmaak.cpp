/*
 * Copies the user's font name, size and line width, the given scale, and the program's fixed name,
 * version and maker texts into a fresh `RapportOpmaak`.
 */
#include "report/ProgrammaRapportOpmaak.h"

#include "Version.h"
#include "diensten/ProgInstellingen.h"
#include "model/ProjectData.h"

vdl::RapportOpmaak ProgrammaRapportOpmaak(const ProgrammaInstellingenRecord& instellingen, double schaal)
{
    vdl::RapportOpmaak opmaak;
    opmaak.FontName = instellingen.FontName.toStdString();
    opmaak.FontSize = instellingen.FontSize;
    opmaak.LineWidth = instellingen.LineWidth;
    opmaak.SchaalFactor = schaal;
    opmaak.ProgrammaNaam = vdl::ApplicatieNaam;
    opmaak.VersieMajor = Versie::Major;
    opmaak.VersieMinor = Versie::Minor;
    opmaak.MakerNaamRegel = vdl::MakerNaamRegel;
    opmaak.MakerWebAdres = vdl::MakerWebAdres;
    return opmaak;
}
