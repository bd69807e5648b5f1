#include "cli/Opdrachtregel.h"
#include "shell/Applicatie.h"
#include "shell/Eu.h"
#include "shell/HoofdForm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (const auto afsluitCode = OpdrachtregelUitvoeren(argc, argv)) {
        return *afsluitCode;
    }
    QApplication app(argc, argv);
    Eu::Initialiseren();
    ApplicatieInrichten();
    int resultaat = 0;
    {
        THoofdForm hoofdForm(QApplication::arguments());
        hoofdForm.show();
        resultaat = QApplication::exec();
    }
    Eu::Finaliseren();
    return resultaat;
}
