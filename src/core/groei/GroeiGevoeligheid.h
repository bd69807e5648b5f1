#pragma once

#include "model/Module.h"
#include "model/ProjectData.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vdl {

// Factors on the intensities in whole hundredths, so that a range is walked
// in exact steps: 100 is the traffic of today.
inline constexpr int HuidigeFactor = 100;
inline constexpr int GroeiFactorMaximum = 10000;

struct GroeiBereik {
    int Van = 50;
    int Tot = 300;
    int Stap = 1;

    bool operator==(const GroeiBereik&) const = default;
};

// What is wrong with `bereik`, as a Dutch message; empty when nothing is.
std::string GroeiBereikFout(const GroeiBereik& bereik);

// Van, Van + Stap, ... as far as Tot; std::invalid_argument with the
// message of GroeiBereikFout for a range that has one.
std::vector<int> GroeiFactoren(const GroeiBereik& bereik);

// The governing figure of a module at one factor, as its dialog shows it.
struct GroeiPunt {
    int Factor = HuidigeFactor;
    std::optional<double> Waarde;  // none where the dialog shows no such figure
    std::string Tekst;             // the label's text: "1,74", "112", "8 sec. (5 - 10 sec.)"
    std::string Plaats;            // the stream or arm it belongs to ("stroom 6", "arm 2"), if any
    // Per limit of the module: where it is passed at this factor (a stream,
    // an arm, or empty for a module of one figure); none while it holds.
    std::vector<std::optional<std::string>> Overschreden;
};

enum class GroeiUitkomst {
    BinnenBereik,  // first passed at Factor, above 1,00
    AlBijHuidig,   // passed at 1,00 already
    NietBereikt,   // not passed within the range above 1,00
};

// One verdict of a module and the first factor that gives it, found to the
// hundredth from 1,01 up to the range's end whatever the range's step, so
// that the answer never depends on the chart's resolution.
struct GroeiGrens {
    std::string Naam;            // the verdict: "Maatregel noodzakelijk", "Nee", "I/C-verhouding 1,00", ...
    std::optional<double> Lijn;  // where it lies on the figure's scale, when the figure decides it
    std::string LijnTekst;       // the line's caption in a chart: "a > 1,33"
    GroeiUitkomst Uitkomst = GroeiUitkomst::NietBereikt;
    int Factor = 0;                // with BinnenBereik
    std::string Plaats;            // the stream or arm that fails first (at Factor, or at 1,00)
    std::optional<double> Waarde;  // the figure where it fails first, if the module shows one there
};

struct GroeiModuleResultaat {
    vdl::Module Module = vdl::Module::Slop;
    std::string Figuur;   // "a", "Kleinste restcapaciteit", ...
    std::string Eenheid;  // "pae/uur", "sec."; empty for a ratio
    GroeiPunt Huidig;     // at 1,00
    std::vector<GroeiGrens> Grenzen;
    // Why a module that gives verdicts gives none for this project ("cyclustijd
    // (C) is 0"); empty otherwise, also for a module that never gives one.
    std::string GeenOordeel;
    std::vector<GroeiPunt> Curve;  // the factors of the range, in order
};

struct GroeiResultaat {
    GroeiBereik Bereik;
    std::vector<GroeiModuleResultaat> Modules;  // those with traffic, in the order of AlleModules
    // The project's growth assumptions, the base year fixed: what its limits'
    // design years are reckoned with.
    int Basisjaar = 0;
    int JaarlijkseGroei = StandaardJaarlijkseGroei;
};

// Whether the dialog of `module` holds any intensity after loading `data`;
// a module without traffic has nothing to grow.
bool GroeiModuleHeeftVerkeer(const ProjectData& data, Module module);

// Multiplies every intensity of every module by each factor of `bereik` as
// the factor dialog does (each input Round(value x factor), halves to even,
// within its spin edit's limits; for Akçelik only the intensity I) and
// computes each module as its dialog would show it. A range with a fault
// (GroeiBereikFout) throws std::invalid_argument. A base year not yet fixed
// is the year of today.
GroeiResultaat GroeiGevoeligheid(const ProjectData& data, const GroeiBereik& bereik = {});

// The same without the curve (Curve stays empty): the figures at 1,00 and
// the first factor of each verdict, found by the same steps, as a comparison
// of scenarios needs them. Far cheaper where the verdicts come early.
GroeiResultaat GroeiGrenzen(const ProjectData& data, const GroeiBereik& bereik = {});

}  // namespace vdl
