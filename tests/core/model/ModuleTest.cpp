#include "harders/StroomIntensiteiten.h"
#include "model/Module.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// Every module's name finds it again, and only its exact spelling does: the
// command line and the report subject rely on it.
TEST(Module, NaamVindtDeModuleTerug)
{
    for (const vdl::Module module : vdl::AlleModules)
        EXPECT_EQ(vdl::ModuleMetNaam(vdl::ModuleNaam(module)), module) << vdl::ModuleNaam(module);
    for (const char* ander : {"", "slop", "Brilon/Stuwe", "Groeigevoeligheid", "Harders "})
        EXPECT_FALSE(vdl::ModuleMetNaam(ander).has_value()) << '"' << ander << '"';
}

TEST(Module, AlleenHardersEnBrilonHebbenTwaalfStromen)
{
    EXPECT_EQ(vdl::IntensiteitVelden(vdl::Module::Harders)[11], &vdl::ProjectData::HardersIntenDS12);
    EXPECT_EQ(vdl::IntensiteitVelden(vdl::Module::Brilon)[0], &vdl::ProjectData::BrilonIntenR1);
    EXPECT_THROW(vdl::IntensiteitVelden(vdl::Module::Slop), std::invalid_argument);
}

// The report's subject by the name RapportModule had as text: the five
// modules, the growth page, the scenario comparison and nothing; any other
// spelling is no subject.
TEST(Module, RapportOnderwerpEnZijnNaam)
{
    const struct {
        vdl::RapportOnderwerp onderwerp;
        const char* naam;
    } gevallen[] = {
        {vdl::Module::Slop, "Slop"},
        {vdl::Module::Harders, "Harders"},
        {vdl::Module::Brilon, "Brilon"},
        {vdl::Module::Akcelik, "Akcelik"},
        {vdl::Module::Oversteekbaarheid, "Oversteekbaarheid"},
        {vdl::GroeiPagina{}, "Groeigevoeligheid"},
        {vdl::ScenarioPagina{}, "Scenariovergelijking"},
        {std::monostate{}, ""},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(vdl::RapportOnderwerpNaam(geval.onderwerp), geval.naam);
        EXPECT_EQ(vdl::RapportOnderwerpMetNaam(geval.naam), geval.onderwerp) << '"' << geval.naam << '"';
    }
    for (const char* ander : {"groeigevoeligheid", "Brilon/Stuwe", " ", "alle"})
        EXPECT_FALSE(vdl::RapportOnderwerpMetNaam(ander).has_value()) << '"' << ander << '"';
}
