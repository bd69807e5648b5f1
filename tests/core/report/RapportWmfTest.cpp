/*
 * Renders one report page per module from a fixed four-arm crossing, turns it into WMF bytes and
 * passes them to an external WMF-to-SVG converter, as a drawing program would read them. The check
 * is that the reader exits cleanly and says nothing on standard error. It also checks that the
 * program name with its version, the appendix header, a street name with a non-ASCII letter, ruled
 * lines and the module's own heading all come through into the SVG. The test is parameterised by
 * the module name, which also names the temporary files.
 */
#include "core/VasteTekstMeter.h"
#include "metafile/WmfSchrijver.h"
#include "report/RapportInvoerUitProject.h"
#include "report/RapportPagina.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened leaves the stream failed, and the iterator range is then empty, so
// a converter that wrote nothing shows up as an empty string rather than an exception.
std::string Lezen(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A four-arm crossing with street names beyond ASCII and every module filled in.
vdl::ProjectData Kruispunt()
{
    vdl::ProjectData data;
    data.Omschrijving = "Kruispunt Ru\u00EFnelaan / Cr\u00E8chepad in Zuidbroek";
    data.Arm1 = "Ru\u00EFnelaan (oost)";
    data.Arm2 = "Cr\u00E8chepad";
    data.Arm3 = "Ru\u00EFnelaan (west)";
    data.Arm4 = "Kerkstraat";
    data.SlopIntenArm1 = 9200;
    data.SlopIntenArm2 = 2600;
    data.SlopIntenArm3 = 8700;
    data.SlopIntenArm4 = 1900;
    data.HardersIntenDS2 = 440;
    data.HardersIntenDS3 = 110;
    data.HardersIntenDS6 = 44;
    data.HardersDS3apart = "1";
    data.BrilonIntenR2 = 310;
    data.BrilonIntenR8 = 340;
    data.AkcelikI = 620;
    data.AkcelikStraatnaam = "Ru\u00EFnelaan, signaalgroep 2";
    data.OverstMvtIntRijbaan = 650;
    data.OverstLocatie1 = "Ru\u00EFnelaan ter hoogte van de basisschool";
    return data;
}

struct Uitvoer {
    int status;
    std::string svg;
    std::string fout;
};

// Reads `wmf` with the third-party reader, as a user's drawing program would.
Uitvoer Wmf2Svg(const std::string& wmf, const std::string& naam)
{
    // The process id in the directory name keeps separate test runs apart; the whole directory is
    // removed again before this function returns.
    const fs::path map = fs::temp_directory_path() / ("vandrelo-wmf-" + std::to_string(::getpid()));
    fs::create_directories(map);
    const fs::path in = map / (naam + ".wmf");
    const fs::path uit = map / (naam + ".svg");
    const fs::path fout = map / (naam + ".fout");
    std::ofstream(in, std::ios::binary).write(wmf.data(), static_cast<std::streamsize>(wmf.size()));
    // Standard error goes to its own file so that its text can be printed by the assertions when
    // the converter fails.
    const std::string opdracht = "wmf2svg -o '" + uit.string() + "' '" + in.string() + "' 2>'" + fout.string() + "'";
    const int status = std::system(opdracht.c_str());
    // Both outputs are read before `remove_all`, so the result survives the deletion of the
    // directory.
    Uitvoer u{status, Lezen(uit), Lezen(fout)};
    fs::remove_all(map);
    return u;
}

class RapportWmf : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(RapportWmf, LeesbaarVoorWmf2SvgMetDeTekstenEnLijnenVanHetRapport)
{
    VasteTekstMeter meter;
    vdl::Metafile pagina(meter);
    vdl::Metafile tekening(meter);
    vdl::RapportOpmaak opmaak;
    opmaak.ProgrammaNaam = "Vandrelo";
    opmaak.VersieMajor = 3;
    opmaak.VersieMinor = 1;
    const vdl::RapportPaginaInvoer invoer{
        "Bijlage 3", "Verkeersberekening", 60,
        vdl::RapportInvoerUitProject(Kruispunt(), *vdl::RapportOnderwerpMetNaam(GetParam())), ""};
    // Only `pagina` is converted; `tekening` is filled by the layout but not checked here.
    vdl::TekstOpRapport(invoer, opmaak, {}, 800, 1131, pagina, tekening);

    const Uitvoer u = Wmf2Svg(vdl::WmfBytes(pagina), GetParam());
    ASSERT_EQ(u.status, 0) << u.fout;
    EXPECT_EQ(u.fout, "") << "no complaint from the reader";
    EXPECT_NE(u.svg.find("Vandrelo 3.1"), std::string::npos);
    EXPECT_NE(u.svg.find("Bijlage 3"), std::string::npos);
    // The reader copies the text bytes of the file, which are Windows-1252.
    EXPECT_NE(u.svg.find("Ru\xEFnelaan"), std::string::npos);
    EXPECT_NE(u.svg.find("<line"), std::string::npos) << "the rules of the page";
    const std::string module = GetParam();
    // Three modules have their own heading and every other one falls back to "BEREKENING"; for
    // example "Harders" and "Slop" both expect "BEREKENING".
    const std::string kop = module == "Akcelik"             ? "INVOERGEGEVENS"
                            : module == "Oversteekbaarheid" ? "OVERSTEEKTIJD"
                            : module == "Groeigevoeligheid" ? "KRITIEKE FACTOREN"
                                                            : "BEREKENING";
    // On failure, prints the first 2000 characters of the SVG to show what the reader produced.
    EXPECT_NE(u.svg.find(kop), std::string::npos) << u.svg.substr(0, 2000);
}

// Each name is looked up with `RapportOnderwerpMetNaam` and its result is dereferenced, so every
// value must be a subject name that lookup knows.
INSTANTIATE_TEST_SUITE_P(VijfModulesEnDeGroei, RapportWmf,
                         ::testing::Values("Slop", "Harders", "Brilon", "Akcelik", "Oversteekbaarheid",
                                           "Groeigevoeligheid"));
