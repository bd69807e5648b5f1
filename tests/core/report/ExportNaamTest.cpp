/*
 * Tests two export file-name helpers. ExportNaamVoorstel proposes a name from the project file's
 * base name with its last extension replaced, by .wmf unless another is passed. ExportBestandsNaam
 * completes a typed name against the selected filter and the list of offered extensions.
 */
#include "report/ExportNaam.h"

#include <gtest/gtest.h>

TEST(ExportNaam, VoorstelNaarHetProjectbestand)
{
    // Directories are dropped and only the last extension is replaced; a name without an extension
    // simply gets one.
    EXPECT_EQ(vdl::ExportNaamVoorstel("/home/anna/projecten/Kruispunt.vdl"), "Kruispunt.wmf");
    EXPECT_EQ(vdl::ExportNaamVoorstel("Nieuw.vdl"), "Nieuw.wmf");
    EXPECT_EQ(vdl::ExportNaamVoorstel("/data/Ring west.v2.vdl"), "Ring west.v2.wmf");
    EXPECT_EQ(vdl::ExportNaamVoorstel("/data/Kruispunt"), "Kruispunt.wmf");
    EXPECT_EQ(vdl::ExportNaamVoorstel("/data/Kruispunt.vdl", ".pdf"), "Kruispunt.pdf");
}

// A typed extension of an offered kind, in any letter case, chooses that
// kind; the selected filter's extension comes only after any other name.
TEST(ExportNaam, EenGetypteAangebodenExtensieKiestDieSoort)
{
    const std::vector<std::string> export_ = {".wmf", ".pdf", ".svg"};
    // The rows show that an extension not offered (.emf, .v2) stays part of the name, a .wmf in a
    // directory name is ignored, "pdf" without its dot is no extension, and a .wmf is not chosen
    // when only .pdf is offered.
    const struct {
        const char* gekozen;
        const char* filter;
        std::vector<std::string> aangeboden;
        const char* bestand;
    } gevallen[] = {
        {"/tmp/rapport", ".wmf", export_, "/tmp/rapport.wmf"},
        {"/tmp/rapport.wmf", ".wmf", export_, "/tmp/rapport.wmf"},
        {"/tmp/rapport.WMF", ".wmf", export_, "/tmp/rapport.WMF"},
        {"/tmp/x.pdf", ".wmf", export_, "/tmp/x.pdf"},
        {"/tmp/x.Svg", ".pdf", export_, "/tmp/x.Svg"},
        {"/tmp/rapport.emf", ".wmf", export_, "/tmp/rapport.emf.wmf"},
        {"/tmp/rapport.v2", ".svg", export_, "/tmp/rapport.v2.svg"},
        {"/tmp/map.wmf/rapport", ".wmf", export_, "/tmp/map.wmf/rapport.wmf"},
        {"/tmp/rapportpdf", ".wmf", export_, "/tmp/rapportpdf.wmf"},
        {"/tmp/afdruk.wmf", ".pdf", {".pdf"}, "/tmp/afdruk.wmf.pdf"},
        {"/tmp/afdruk.PDF", ".pdf", {".pdf"}, "/tmp/afdruk.PDF"},
    };
    // Each failure prints the typed name and filter, so the failing row can be found.
    for (const auto& g : gevallen)
        EXPECT_EQ(vdl::ExportBestandsNaam(g.gekozen, g.filter, g.aangeboden), g.bestand)
            << g.gekozen << " " << g.filter;
}
