#include "report/ExportNaam.h"

#include <gtest/gtest.h>

TEST(ExportNaam, VoorstelNaarHetProjectbestand)
{
    EXPECT_EQ(vdl::ExportNaamVoorstel("/home/anna/projecten/Kruispunt.vdl"), "Kruispunt.wmf");
    EXPECT_EQ(vdl::ExportNaamVoorstel("Nieuw.vdl"), "Nieuw.wmf");
    EXPECT_EQ(vdl::ExportNaamVoorstel("/data/Ring west.v2.vdl"), "Ring west.v2.wmf");
    EXPECT_EQ(vdl::ExportNaamVoorstel("/data/Kruispunt"), "Kruispunt.wmf");
    EXPECT_EQ(vdl::ExportNaamVoorstel("/data/Kruispunt.vdl", ".pdf"), "Kruispunt.pdf");
}

TEST(ExportNaam, WmfAchterDeGekozenNaamTenzijDieAlPreciesZoEindigt)
{
    const std::pair<const char*, const char*> gevallen[] = {
        {"/tmp/rapport", "/tmp/rapport.wmf"},
        {"/tmp/rapport.wmf", "/tmp/rapport.wmf"},
        {"/tmp/rapport.WMF", "/tmp/rapport.WMF.wmf"},
        {"/tmp/rapport.emf", "/tmp/rapport.emf.wmf"},
        {"/tmp/map.wmf/rapport", "/tmp/map.wmf/rapport.wmf"},
    };
    for (const auto& [gekozen, bestand] : gevallen)
        EXPECT_EQ(vdl::ExportBestandsNaam(gekozen), bestand) << gekozen;
}

TEST(ExportNaam, AndereSoortVolgtDezelfdeRegel)
{
    EXPECT_EQ(vdl::ExportBestandsNaam("/tmp/rapport", ".pdf"), "/tmp/rapport.pdf");
    EXPECT_EQ(vdl::ExportBestandsNaam("/tmp/rapport.pdf", ".pdf"), "/tmp/rapport.pdf");
    EXPECT_EQ(vdl::ExportBestandsNaam("/tmp/rapport.PDF", ".pdf"), "/tmp/rapport.PDF.pdf");
    EXPECT_EQ(vdl::ExportBestandsNaam("/tmp/rapport.wmf", ".svg"), "/tmp/rapport.wmf.svg");
}
