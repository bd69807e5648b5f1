/*
 * Turns the program's arguments into a checked Aanroep or an OnjuisteAanroep, then runs the chosen
 * command. Two tables drive the reading: Opdrachten holds, per command, how many files it takes
 * and how it words a refusal, and Opties holds each value-taking option with a bit mask of its
 * commands and a reader that stores the value. OpdrachtregelLezen picks the command from the first
 * argument and walks the rest, treating anything not starting with "--" as a file and the word
 * after an option as that option's value. Checks that need the whole line (a file given, the
 * growth range, the report module and format, the count's project) run after the walk.
 * OpdrachtregelUitvoeren prints a refusal and gives 1, dispatches a command, or gives nothing so
 * that the window starts.
 */
#include "cli/Opdrachtregel.h"

#include "bereken/GroeiJson.h"
#include "bereken/ProjectBerekening.h"
#include "cli/RapportOpdracht.h"
#include "cli/TellingOpdracht.h"
#include "groei/GroeiTeksten.h"
#include "model/Module.h"
#include "model/ScenarioNaam.h"
#include "report/RapportBestand.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <set>
#include <string_view>

namespace {

using Verwijzing = OnjuisteAanroep::Verwijzing;

// Shown by --help and, for the window and --bereken rules (Verwijzing::Uitleg), after a refusal's
// message; the exit codes it lists are the ones OpdrachtregelUitvoeren and the commands return.
constexpr const char* Uitleg =
    "Gebruik:\n"
    "  vandrelo [PROJECT.vdl]\n"
    "  vandrelo --bereken PROJECT.vdl [PROJECT.vdl ...] [--scenario S]\n"
    "  vandrelo --groei PROJECT.vdl [PROJECT.vdl ...] [--van F] [--tot F] [--stap F]\n"
    "                   [--groei-per-jaar P] [--basisjaar J] [--scenario S]\n"
    "  vandrelo --rapport PROJECT.vdl --module MODULE --uit BESTAND [--breedte PIXELS]\n"
    "                     [--scenario S]\n"
    "  vandrelo --telling TELLING.csv --project PROJECT.vdl [--kolommen LIJST]\n"
    "           [--scenario NAAM] [--uur TIJD] [--modules LIJST]\n"
    "  vandrelo --help\n"
    "\n"
    "Zonder opties start Vandrelo zijn venster; een projectbestand als argument\n"
    "wordt bij de start geopend (een naam met spaties mag zonder aanhalingstekens).\n"
    "\n"
    "Opties:\n"
    "  --bereken  Rekent de vijf modules (Slop, Harders, Brilon/Stuwe, Akcelik,\n"
    "             oversteekbaarheid) door voor elk projectbestand, zoals de\n"
    "             dialogen ze direct na het openen van dat bestand tonen, en\n"
    "             schrijft per bestand precies een regel JSON (UTF-8) met de\n"
    "             getoonde teksten naar de standaarduitvoer, in de volgorde van\n"
    "             de bestanden. Elke regel begint met \"Bestand\": de naam zoals\n"
    "             opgegeven. Voor een bestand dat niet gelezen kan worden staat\n"
    "             in plaats van de resultaten \"Fout\" met de melding. Meldingen\n"
    "             bij het inlezen gaan ook naar de standaardfout. Er is geen\n"
    "             beeldscherm nodig.\n"
    "  --groei    Groeigevoeligheid: vermenigvuldigt alle intensiteiten van elke\n"
    "             module met elke factor van --van tot en met --tot in stappen\n"
    "             van --stap (standaard 0,50 tot en met 3,00 in stappen van 0,01),\n"
    "             zoals de knop Factor dat doet, en rekent de modules door. Per\n"
    "             projectbestand een regel JSON met per module met verkeer de\n"
    "             maatgevende waarde bij 1,00, de kritieke factoren (de eerste\n"
    "             factor boven 1,00 waarbij een grens wordt overschreden, of \"al\n"
    "             bij 1,00\"), het jaar waarin die factor bereikt wordt, en de\n"
    "             curve. Factoren in honderdsten, met een komma of een punt (0,5\n"
    "             of 0.5). --groei-per-jaar (procent, -10 tot en met 25) en\n"
    "             --basisjaar (1900 tot en met 2200) vervangen de groei-\n"
    "             aannamen van het projectbestand.\n"
    "  --rapport  Maakt het rapport van een module (de pagina die Afdrukvoorbeeld\n"
    "             toont) van het project zoals de dialoog het direct na het openen\n"
    "             toont, met het lettertype en de lijndikte uit de instellingen, en\n"
    "             schrijft het naar BESTAND. Meldingen van de berekening gaan naar\n"
    "             de standaardfout. Er is geen beeldscherm nodig.\n"
    "             --module  Slop, Harders, Brilon, Akcelik, Oversteekbaarheid,\n"
    "                       Groeigevoeligheid of Scenariovergelijking; alle:\n"
    "                       de hele bijlage als een PDF, een pagina per module\n"
    "                       met verkeer en daarna de groeigevoeligheid\n"
    "             --uit     .wmf (Windows metafile), .pdf (A4), .svg of .png\n"
    "             --breedte de breedte van de pagina in pixels (100 tot en met\n"
    "                       10000, standaard 800); de hoogte volgt A4\n"
    "  --scenario Rekent (bij --bereken, --groei en --rapport) met de vraag van\n"
    "             een scenario van het project in plaats van het actieve: S is\n"
    "             de naam (hoofdletters maken niet uit) of het nummer, vanaf 1 in\n"
    "             de volgorde van het bestand; alle: elk scenario. --bereken en\n"
    "             --groei schrijven dan per bestand een regel per scenario, met\n"
    "             \"Scenario\" (de naam) direct na \"Bestand\". --rapport met\n"
    "             --scenario alle wordt een PDF met de pagina's van elk scenario;\n"
    "             bij --module alle eerst per scenario de modules, dan de\n"
    "             scenariovergelijking en dan per scenario de groeigevoeligheid.\n"
    "  --telling  Leest een telling (CSV of tekst met tabs, een kopregel en per\n"
    "             interval een rij) en zet het spitsuur, of het uur van --uur,\n"
    "             in pae in het project, zoals Telling inlezen in het menu\n"
    "             Project; het project wordt opgeslagen zoals het programma dat\n"
    "             doet. Schrijft een regel JSON met het uur en de intensiteiten.\n"
    "             --project  het projectbestand\n"
    "             --kolommen KOLOM=RICHTING[:KLASSE],... met KOLOM de kop van\n"
    "                        een kolom of #N (de N-de kolom), RICHTING 1 tot\n"
    "                        en met 12 of R1 tot en met R12 en KLASSE licht\n"
    "                        (standaard), middelzwaar, zwaar, bus of fiets;\n"
    "                        zonder deze optie horen koppen als R7, 7 en\n"
    "                        Richting 7 (eventueel met een klasse erachter,\n"
    "                        zoals R7 zwaar) vanzelf bij hun richting\n"
    "             --scenario een scenario (naam of nummer), of de naam van een\n"
    "                        nieuw scenario dat actief wordt; standaard het\n"
    "                        actieve scenario\n"
    "             --uur      het begin van het uur, zoals 07:15\n"
    "             --modules  Harders, Brilon en/of Slop, met komma's;\n"
    "                        standaard Harders en Brilon, en Slop bij een\n"
    "                        telling van 24 uur\n"
    "  --help     Toont deze uitleg.\n"
    "\n"
    "Een bestand waarvan de naam met -- begint, geeft u op als ./--naam.\n"
    "\n"
    "Afsluitcode: 0 als alles is gelukt, 1 bij een onjuiste aanroep (zoals een\n"
    "onbekende optie of een scenario dat het bestand niet heeft), 2 als een of\n"
    "meer projectbestanden niet gelezen konden worden, 3 als het rapport of de\n"
    "uitvoer van --bereken of --groei niet geschreven kon worden. Bij --telling:\n"
    "1 ook voor een kolom, uur, scenario of module die de telling of het project\n"
    "niet heeft, 2 als de telling of het project niet gelezen kon worden (het\n"
    "project blijft dan zoals het was), 3 als het project niet opgeslagen kon\n"
    "worden.\n";

// Bounds of --breedte, checked in BreedteLezen and quoted in its message.
constexpr int MinimaleBreedte = 100;
constexpr int MaximaleBreedte = 10000;

// What the command line knows per command, and how it answers a wrong call
// of it.
struct OpdrachtRegel {
    Opdracht opdracht;
    // Also used to refuse a second occurrence of the command word itself among the later
    // arguments.
    std::string_view naam;    // its first argument; empty for the window
    Verwijzing verwijzing;    // after each message of a wrong call
    const char* onbekend;     // the message's first word for an unknown option
    const char* geenBestand;  // the message when no file is named; null when none is fine
    // The file count at which one more file name is refused with teVeelBestanden; Onbeperkt means
    // no limit.
    std::size_t meesteBestanden;
    const char* teVeelBestanden;
};

// The largest size_t, a count the file list never reaches, so the equality test in
// OpdrachtregelLezen never fires.
constexpr std::size_t Onbeperkt = static_cast<std::size_t>(-1);

// Venster must stay first: RegelVan falls back to Opdrachten.front() for any first argument that
// is not a command word. Help has no entry because OpdrachtregelLezen answers it before looking up
// a rule.
constexpr std::array<OpdrachtRegel, 5> Opdrachten = {{
    {Opdracht::Venster, "", Verwijzing::Uitleg, "Onjuiste optie", nullptr, Onbeperkt, nullptr},
    {Opdracht::Bereken, "--bereken", Verwijzing::Uitleg, "Onjuiste optie",
     "Geef na --bereken een of meer projectbestanden op.", Onbeperkt, nullptr},
    {Opdracht::Groei, "--groei", Verwijzing::ZieHelp, "Onbekende optie",
     "Geef na --groei een of meer projectbestanden op.", Onbeperkt, nullptr},
    {Opdracht::Rapport, "--rapport", Verwijzing::ZieHelp, "Onbekende optie", "Geef na --rapport een projectbestand op.",
     1, "Geef na --rapport precies een projectbestand op."},
    {Opdracht::Telling, "--telling", Verwijzing::ZieHelp, "Onbekende optie", "Geef na --telling een telling op.", 1,
     "Geef na --telling precies een telling op."},
}};

// A value's message when it is none; nothing when it was taken.
using WaardeLezer = std::optional<std::string> (*)(std::string_view optie, const std::string& tekst, Aanroep& aanroep);

// A set of commands, one bit each.
constexpr unsigned Bij(std::initializer_list<Opdracht> opdrachten)
{
    // Bit n stands for the enumerator with value n, e.g. Bij({Groei}) is 1 << 2 = 4 and
    // Bij({Bereken, Groei, Rapport}) is 2 | 4 | 8 = 14.
    unsigned bits = 0;
    for (const Opdracht opdracht : opdrachten)
        bits |= 1U << static_cast<unsigned>(opdracht);
    return bits;
}

// The options that take a value, each with the commands it belongs to.
struct OptieRegel {
    std::string_view naam;
    // OptieVan accepts the option only when the current command's bit is set here.
    unsigned opdrachten;  // Bij(...)
    const char* waarde;   // what "Geef na ... op." asks for
    // Stores the value in the Aanroep and gives a message when the value is refused.
    WaardeLezer lezen;
};

// A factor in hundredths; a minus sign is read too, so that the range says
// what is wrong with a negative one.
std::optional<std::string> FactorLezen(std::string_view optie, const std::string& tekst, int& factor)
{
    const bool negatief = tekst.starts_with('-');
    // The minus is stripped before parsing and put back afterwards, so "-0,5" parses like "0,5"
    // and is then negated. Sign and range are judged later, by GroeiBereikFout once the whole line
    // is read.
    const std::optional<int> honderdsten = vdl::FactorUitTekst(negatief ? tekst.substr(1) : tekst);
    if (!honderdsten)
        return "\"" + tekst + "\" na " + std::string(optie) + " is geen factor in honderdsten, zoals 0,5 of 1.25.";
    factor = negatief ? -*honderdsten : *honderdsten;
    return std::nullopt;
}

std::optional<std::string> BreedteLezen(std::string_view, const std::string& tekst, Aanroep& aanroep)
{
    // At most five digits keeps std::stoi within int (99999 at most). Empty text, a sign, a space
    // or any other character gives 0, which fails the range test, so every bad width gets the same
    // message: "12a" and "20000" are refused, "800" is kept.
    const bool getal =
        !tekst.empty() && tekst.size() <= 5 && tekst.find_first_not_of("0123456789") == std::string::npos;
    const int breedte = getal ? std::stoi(tekst) : 0;
    if (breedte < MinimaleBreedte || breedte > MaximaleBreedte)
        return "De breedte is een geheel aantal pixels van " + std::to_string(MinimaleBreedte) + " tot en met " +
               std::to_string(MaximaleBreedte) + ".";
    aanroep.breedte = breedte;
    return std::nullopt;
}

std::optional<std::string> GroeiPerJaarLezen(std::string_view optie, const std::string& tekst, Aanroep& aanroep)
{
    // A text that is not a number names the text; a number out of range names the allowed range
    // instead.
    const std::optional<int> groei = vdl::HonderdstenUitTekst(tekst);
    if (!groei)
        return "\"" + tekst + "\" na " + std::string(optie) + " is geen percentage in honderdsten, zoals 1,5 of 2.25.";
    if (!vdl::IsGeldigeJaarlijkseGroei(*groei))
        return "De groei per jaar is " + vdl::PercentageTekst(vdl::KleinsteJaarlijkseGroei) + " tot en met " +
               vdl::PercentageTekst(vdl::GrootsteJaarlijkseGroei) + " procent.";
    // Stored as an optional so that only the assumptions given on the line replace the project
    // file's.
    aanroep.aannames.JaarlijkseGroei = groei;
    return std::nullopt;
}

std::optional<std::string> BasisjaarLezen(std::string_view, const std::string& tekst, Aanroep& aanroep)
{
    // A text that is not a year and a year out of range share one message that gives the range.
    const std::optional<int> jaar = vdl::JaarUitTekst(tekst);
    if (!jaar || !vdl::IsGeldigBasisjaar(*jaar))
        return "Het basisjaar is een jaar van " + std::to_string(vdl::EersteBasisjaar) + " tot en met " +
               std::to_string(vdl::LaatsteBasisjaar) + ".";
    aanroep.aannames.Basisjaar = jaar;
    return std::nullopt;
}

// A text option of --telling.
template <std::optional<std::string> vdl::TellingVerzoek::*veld>
std::optional<std::string> TellingTekstLezen(std::string_view, const std::string& tekst, Aanroep& aanroep)
{
    // One template serves the four text options of --telling through a member pointer; the text is
    // stored as typed, unchecked here.
    aanroep.telling.*veld = tekst;
    return std::nullopt;
}

// "--scenario" appears twice, with disjoint command sets. OptieVan picks by command, so for
// --telling the value goes to telling.Scenario and not to aanroep.scenario. The size 14 must equal
// the number of entries.
constexpr std::array<OptieRegel, 14> Opties = {{
    {"--van", Bij({Opdracht::Groei}), "een factor",
     [](std::string_view o, const std::string& t, Aanroep& a) { return FactorLezen(o, t, a.bereik.Van); }},
    {"--tot", Bij({Opdracht::Groei}), "een factor",
     [](std::string_view o, const std::string& t, Aanroep& a) { return FactorLezen(o, t, a.bereik.Tot); }},
    {"--stap", Bij({Opdracht::Groei}), "een factor",
     [](std::string_view o, const std::string& t, Aanroep& a) { return FactorLezen(o, t, a.bereik.Stap); }},
    // Only the file knows its scenarios: the choice is checked against it.
    {"--scenario", Bij({Opdracht::Bereken, Opdracht::Groei, Opdracht::Rapport}), "een scenario",
     [](std::string_view, const std::string& t, Aanroep& a) {
         // Kept as typed, so that "alle", a name or a number is resolved against the file later.
         a.scenario = t;
         return std::optional<std::string>();
     }},
    {"--groei-per-jaar", Bij({Opdracht::Groei}), "een percentage", GroeiPerJaarLezen},
    {"--basisjaar", Bij({Opdracht::Groei}), "een jaar", BasisjaarLezen},
    // The module and the file are checked once the whole line is read.
    {"--module", Bij({Opdracht::Rapport}), "een waarde",
     [](std::string_view, const std::string& t, Aanroep& a) {
         // Matched and normalised to its listed spelling in RapportControleren.
         a.module = t;
         return std::optional<std::string>();
     }},
    {"--uit", Bij({Opdracht::Rapport}), "een waarde",
     [](std::string_view, const std::string& t, Aanroep& a) {
         a.uit = t;
         return std::optional<std::string>();
     }},
    {"--breedte", Bij({Opdracht::Rapport}), "een waarde", BreedteLezen},
    {"--project", Bij({Opdracht::Telling}), "een projectbestand",
     [](std::string_view, const std::string& t, Aanroep& a) {
         // Its presence is required by TellingControleren after the loop.
         a.telling.Project = t;
         return std::optional<std::string>();
     }},
    {"--kolommen", Bij({Opdracht::Telling}), "een waarde", TellingTekstLezen<&vdl::TellingVerzoek::Kolommen>},
    {"--scenario", Bij({Opdracht::Telling}), "een scenario", TellingTekstLezen<&vdl::TellingVerzoek::Scenario>},
    {"--uur", Bij({Opdracht::Telling}), "een waarde", TellingTekstLezen<&vdl::TellingVerzoek::Uur>},
    {"--modules", Bij({Opdracht::Telling}), "een waarde", TellingTekstLezen<&vdl::TellingVerzoek::Modules>},
}};

// The pages --module knows: each module, the growth, the scenario
// comparison, and "alle" for the whole annex.
std::vector<std::string> RapportModules()
{
    // This order (modules, growth page, comparison page, "alle") is also the order in which
    // RapportModuleKeuze lists the choices.
    std::vector<std::string> namen;
    for (const vdl::Module module : vdl::AlleModules)
        namen.emplace_back(vdl::ModuleNaam(module));
    namen.emplace_back(vdl::GroeiPaginaNaam);
    namen.emplace_back(vdl::ScenarioPaginaNaam);
    namen.emplace_back(HeleBijlage);
    return namen;
}

// "Slop, Harders, ..., Groeigevoeligheid of alle"
std::string RapportModuleKeuze()
{
    const std::vector<std::string> namen = RapportModules();
    std::string keuze;
    for (std::size_t i = 0; i < namen.size(); ++i)
        keuze += (i == 0 ? "" : i + 1 == namen.size() ? " of " : ", ") + namen[i];
    return keuze;
}

bool GelijkOpHoofdlettersNa(std::string_view a, std::string_view b)
{
    // std::ranges::equal also requires equal lengths. The bytes go to std::tolower as unsigned
    // char, so bytes above 127 are valid arguments.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<std::string> RapportModuleNaam(const std::string& getypt)
{
    // Returns the table's spelling, so later exact comparisons with HeleBijlage or
    // ScenarioPaginaNaam hold for any typed case.
    for (const std::string& naam : RapportModules()) {
        if (GelijkOpHoofdlettersNa(naam, getypt))
            return naam;
    }
    return std::nullopt;
}

// The comparison is one page whatever scenarios are chosen.
bool ElkScenarioEenPagina(const Aanroep& aanroep)
{
    return ElkScenario(aanroep) && aanroep.module != vdl::ScenarioPaginaNaam;
}

// What only the whole line tells: the module, the file and how they go together.
std::optional<std::string> RapportControleren(Aanroep& aanroep)
{
    // The two PDF-only checks come before the missing-format check: an unknown extension with
    // "alle" gets the PDF message, because an empty optional differs from RapportFormaat::Pdf.
    if (aanroep.module.empty())
        return "Geef met --module de module van het rapport op: " + RapportModuleKeuze() + ".";
    const std::optional<std::string> module = RapportModuleNaam(aanroep.module);
    if (!module)
        return "Onbekende module \"" + aanroep.module + "\"; kies " + RapportModuleKeuze() + ".";
    // From here on the module is in its listed spelling, which Paginas and ElkScenarioEenPagina
    // compare exactly.
    aanroep.module = *module;
    // The name is kept as given bytes and only decoded into a QString to judge its extension.
    const std::optional<RapportFormaat> formaat = RapportFormaatVan(QFile::decodeName(aanroep.uit.c_str()));
    if (aanroep.module == HeleBijlage && formaat != RapportFormaat::Pdf)
        return "De hele bijlage (--module alle) wordt een PDF: geef met --uit een bestand op dat eindigt op .pdf.";
    if (ElkScenarioEenPagina(aanroep) && formaat != RapportFormaat::Pdf)
        return "Een pagina per scenario (--scenario alle) wordt een PDF: geef met --uit een bestand op dat eindigt "
               "op .pdf.";
    if (!formaat)
        return "Geef met --uit het bestand op dat het rapport wordt, eindigend op .wmf, .pdf, .svg of .png.";
    return std::nullopt;
}

const OpdrachtRegel& RegelVan(const std::string& eerste)
{
    for (const OpdrachtRegel& regel : Opdrachten) {
        if (!regel.naam.empty() && regel.naam == eerste)
            return regel;
    }
    return Opdrachten.front();
}

const OptieRegel* OptieVan(const std::string& argument, Opdracht opdracht)
{
    // Both the command bit and the name must match; the pointer points into the static table.
    for (const OptieRegel& optie : Opties) {
        if ((optie.opdrachten & Bij({opdracht})) && optie.naam == argument)
            return &optie;
    }
    return nullptr;
}

}  // namespace

bool ElkScenario(const Aanroep& aanroep)
{
    // False without --scenario; the typed value is trimmed and compared with AlleScenariosWoord in
    // the way scenario names are compared.
    return aanroep.scenario &&
           vdl::ZelfdeScenarioNaam(vdl::GetrimdeScenarioNaam(*aanroep.scenario), vdl::AlleScenariosWoord);
}

std::string OnjuisteAanroepTekst(const OnjuisteAanroep& fout)
{
    switch (fout.verwijzing) {
    case Verwijzing::Uitleg: return fout.melding + "\n\n" + Uitleg;
    case Verwijzing::ZieHelp: return fout.melding + " Zie vandrelo --help.\n";
    // Geen falls through to the message with only a newline.
    case Verwijzing::Geen: break;
    }
    return fout.melding + "\n";
}

std::variant<Aanroep, OnjuisteAanroep> OpdrachtregelLezen(const std::vector<std::string>& argumenten)
{
    Aanroep aanroep;
    // Only the first argument can ask for help; "--help" anywhere later is refused as an unknown
    // option.
    if (!argumenten.empty() && (argumenten.front() == "--help" || argumenten.front() == "-h")) {
        aanroep.opdracht = Opdracht::Help;
        return aanroep;
    }
    const OpdrachtRegel& regel = RegelVan(argumenten.empty() ? std::string() : argumenten.front());
    // Every refusal from here is followed by the command's own reference, except the report
    // checks, which use Verwijzing::Geen.
    const auto fout = [&regel](std::string melding) { return OnjuisteAanroep{std::move(melding), regel.verwijzing}; };

    aanroep.opdracht = regel.opdracht;
    // Keyed by the table's option name; the views point into the static Opties table.
    std::set<std::string_view> gezien;
    // The window rule has no command word, so its reading starts at the first argument.
    for (std::size_t i = regel.naam.empty() ? 0 : 1; i < argumenten.size(); ++i) {
        const std::string& argument = argumenten[i];
        // A file whose name starts with "--" is given as "./--naam".
        if (!argument.starts_with("--")) {
            // Files are added one at a time, so equality is enough: with --rapport a second file
            // is refused.
            if (aanroep.bestanden.size() == regel.meesteBestanden)
                return fout(regel.teVeelBestanden);
            aanroep.bestanden.push_back(argument);
            continue;
        }
        // In window mode the command word is empty, so "x.vdl --bereken" is refused as an unknown
        // option instead.
        if (!regel.naam.empty() && argument == regel.naam)
            return fout("De optie " + argument + " is twee keer opgegeven.");
        const OptieRegel* optie = OptieVan(argument, regel.opdracht);
        if (!optie)
            return fout(std::string(regel.onbekend) + " \"" + argument + "\".");
        if (!gezien.insert(optie->naam).second)
            return fout("De optie " + argument + " is twee keer opgegeven.");
        // An option given last has no value to read.
        if (i + 1 == argumenten.size())
            return fout("Geef na " + argument + " " + optie->waarde + " op.");
        // The value is consumed whatever it looks like, so "--uit --x.pdf" takes "--x.pdf" as the
        // output file.
        if (auto melding = optie->lezen(optie->naam, argumenten[++i], aanroep))
            return fout(std::move(*melding));
    }

    // Checked after the loop because files may come anywhere among the options. It also guarantees
    // that TellingControleren and the commands find at least one file.
    if (regel.geenBestand && aanroep.bestanden.empty())
        return fout(regel.geenBestand);
    if (aanroep.opdracht == Opdracht::Groei) {
        // Checked only now, because --van, --tot and --stap may come in any order.
        if (std::string melding = vdl::GroeiBereikFout(aanroep.bereik); !melding.empty())
            return fout(std::move(melding));
    }
    if (aanroep.opdracht == Opdracht::Rapport) {
        if (auto melding = RapportControleren(aanroep))
            return OnjuisteAanroep{std::move(*melding), Verwijzing::Geen};
    }
    if (aanroep.opdracht == Opdracht::Telling) {
        if (auto melding = TellingControleren(aanroep))
            return fout(std::move(*melding));
    }
    return aanroep;
}

std::optional<int> OpdrachtregelUitvoeren(int argc, char** argv)
{
    // Without arguments the window starts without any parsing.
    if (argc < 2)
        return std::nullopt;
    // argv[0] is the program's name and is not read as the command.
    const auto gelezen = OpdrachtregelLezen(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* fout = std::get_if<OnjuisteAanroep>(&gelezen)) {
        std::cerr << OnjuisteAanroepTekst(*fout);
        return 1;
    }
    const Aanroep& aanroep = std::get<Aanroep>(gelezen);
    switch (aanroep.opdracht) {
    // The window, with or without files, is left to the caller, which gets argv unchanged.
    case Opdracht::Venster: break;
    case Opdracht::Help: std::cout << Uitleg; return 0;
    case Opdracht::Bereken:
        // The exit codes of --bereken and --groei are those of the called functions.
        return vdl::BerekenProjectBestanden(aanroep.bestanden, std::cout, std::cerr, aanroep.scenario);
    case Opdracht::Groei:
        return vdl::GroeiProjectBestanden(aanroep.bestanden, aanroep.bereik, std::cout, std::cerr, aanroep.scenario,
                                          aanroep.aannames);
    // argc and argv go along for the GUI application that measures fonts.
    case Opdracht::Rapport: return RapportOpdrachtUitvoeren(aanroep, argc, argv);
    case Opdracht::Telling: return TellingOpdrachtUitvoeren(aanroep);
    }
    return std::nullopt;
}
