#include "cli/Opdrachtregel.h"
#include "model/ProjectData.h"
#include "shell/Eu.h"
#include "shell/HoofdForm.h"
#include "shell/OpstartInfoForm.h"
#include "shell/OpstartMerk.h"
#include "shell/UpdateControle.h"
#include "sysinfo/ConfigGegevensForm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (const auto afsluitCode = OpdrachtregelUitvoeren(argc, argv)) {
        return *afsluitCode;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(vdl::ApplicatieNaam));
    Eu::Initialiseren();
    int resultaat = 0;
    {
        THoofdForm hoofdForm(QApplication::arguments());
        new TUpdateControle(hoofdForm);
        TConfigGegevensForm::KoppelAan(hoofdForm);
        OpstartMerk::Plaatsen(hoofdForm);
        hoofdForm.show();
        hoofdForm.OpstartInfoForm().Timer1Starten();
        resultaat = QApplication::exec();
    }
    Eu::Finaliseren();
    return resultaat;
}
