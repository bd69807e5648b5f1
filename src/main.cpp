/*
 * Starts the program. Command-line work runs and exits before any QApplication exists. Otherwise
 * the main window is built, gets the update check, the configuration link and the start mark, and
 * runs until the event loop ends.
 */
#include "cli/Opdrachtregel.h"
#include "diensten/Eu.h"
#include "shell/Applicatie.h"
#include "shell/HoofdForm.h"
#include "shell/OpstartMerk.h"
#include "shell/UpdateControle.h"
#include "sysinfo/ConfigGegevensForm.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    Eu::TmpdirControleren();
    // A returned code means the command line was fully handled, and no window is started.
    if (const auto afsluitCode = OpdrachtregelUitvoeren(argc, argv)) {
        return *afsluitCode;
    }
    QApplication app(argc, argv);
    Eu::Initialiseren();
    ApplicatieInrichten();
    int resultaat = 0;
    {
        THoofdForm hoofdForm(std::vector<std::string>(argv, argv + argc));
        new TUpdateControle(hoofdForm);
        TConfigGegevensForm::KoppelAan(hoofdForm);
        OpstartMerk::Plaatsen(hoofdForm);
        hoofdForm.show();
        resultaat = QApplication::exec();
    }
    Eu::Finaliseren();
    return resultaat;
}
