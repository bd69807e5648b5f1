#include "scenario/ScenarioDoorvoeren.h"

#include "model/DocumentLevensloop.h"
#include "modules/ModuleForm.h"
#include "report/RapportBeheer.h"

void ScenarioWijzigingDoorvoeren(const VensterKoppeling& koppeling, bool andereVraag)
{
    // The dialogs first: the report's module pages are read from their controls.
    if (andereVraag)
        koppeling.Levensloop.ModulesHerladen();
    koppeling.Levensloop.ProjectGewijzigd();
    koppeling.Rapport.VoorbeeldBijwerken();
}
