/*
 * Finishes --telling: requires --project, moves the only file name into the request, then runs
 * TellingInProject with the desktop's decimal separator.
 */
#include "cli/TellingOpdracht.h"

#include "cli/Opdrachtregel.h"
#include "toolkit/DecimaalTeken.h"

#include <iostream>

std::optional<std::string> TellingControleren(Aanroep& aanroep)
{
    if (aanroep.telling.Project.empty())
        return "Geef met --project het projectbestand op waar de telling in komt.";
    aanroep.telling.Telling = aanroep.bestanden.front();
    return std::nullopt;
}

int TellingOpdrachtUitvoeren(const Aanroep& aanroep)
{
    return vdl::TellingInProject(aanroep.telling, DecimaalTeken(), std::cout, std::cerr);
}
