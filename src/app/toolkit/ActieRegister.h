#pragma once

#include <QString>

#include <functional>

class QAction;
class QWidget;

// The main window's actions, by the objectName each carries.
namespace ActieId {
inline constexpr const char* BestandNieuw = "ActionBestandNieuw";
inline constexpr const char* BestandOpenen = "ActionBestandOpenen";
inline constexpr const char* BestandOpslaan = "ActionBestandOpslaan";
inline constexpr const char* BestandOpslaanAls = "ActionBestandOpslaanAls";
inline constexpr const char* BestandAfsluiten = "ActionBestandAfsluiten";
inline constexpr const char* RapportAfdrukinstellingen = "ActionRapportAfdrukinstellingen";
inline constexpr const char* RapportAfdrukvoorbeeld = "ActionRapportAfdrukvoorbeeld";
inline constexpr const char* RapportAfdrukken = "ActionRapportAfdrukken";
inline constexpr const char* RapportExporteren = "ActionRapportExporteren";
inline constexpr const char* RapportSluiten = "ActionRapportSluiten";
inline constexpr const char* ProjectGegevens = "ActionProjectGegevens";
inline constexpr const char* ProjectGroeigevoeligheid = "ActionProjectGroeigevoeligheid";
inline constexpr const char* ProjectScenarios = "ActionProjectScenarios";
inline constexpr const char* ProjectScenariosVergelijken = "ActionProjectScenariosVergelijken";
inline constexpr const char* ProjectTellingInlezen = "ActionProjectTellingInlezen";
inline constexpr const char* ModuleSlop = "ActionModuleSlop";
inline constexpr const char* ModuleHarders = "ActionModuleHarders";
inline constexpr const char* ModuleBrilonStuwe = "ActionModuleBrilonStuwe";
inline constexpr const char* ModuleAkcelik = "ActionModuleAkcelik";
inline constexpr const char* ModuleOversteekbaarheid = "ActionModuleOversteekbaarheid";
inline constexpr const char* ExtraProgrammainstellingen = "ActionExtraProgrammainstellingen";
inline constexpr const char* ExtraConfiguratiegegevens = "ActionExtraConfiguratiegegevens";
inline constexpr const char* HelpInhoud = "ActionHelpInhoud";
inline constexpr const char* HelpFAQ = "ActionHelpFAQ";
inline constexpr const char* HelpLeesMij = "ActionHelpLeesMij";
inline constexpr const char* HelpUpdates = "ActionHelpUpdates";
inline constexpr const char* HelpInfo = "ActionHelpInfo";
}  // namespace ActieId

// What a window needs of the main window's actions: it hands over the
// handler of the action that opens it, and it belongs to the main window.
// An id that names no action is a programming fault: it throws
// std::logic_error at once instead of leaving a menu item without effect.
class ActieRegister {
public:
    // Hands `uitvoeren` to the action `id`, which is enabled from then on.
    virtual void KoppelActie(const QString& id, std::function<void()> uitvoeren) = 0;
    virtual QAction* Actie(const QString& id) const = 0;
    // The window that owns the windows the actions open.
    virtual QWidget& Eigenaar() = 0;

protected:
    ~ActieRegister() = default;
};
