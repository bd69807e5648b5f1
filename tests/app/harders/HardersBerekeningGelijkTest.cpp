/*
 * Checks that the Harders page "Rekenen" shows, label for label, what the command-line computation
 * writes as JSON for the same project. GegenereerdProject draws the other inputs from the choice
 * lists with a seeded generator, so every run builds the same projects. The first test covers each
 * combination of crossing type, own lanes and queueing space (2 × 3 × 2 = 12 projects); the second
 * checks codes that are in no list. Each project is loaded into the dialog, page 5 is shown, and
 * eight streams are compared over five fields.
 */
#include "HardersFormOmgeving.h"

#include "bereken/ProjectBerekening.h"
#include "harders/HardersKeuzes.h"
#include "harders/StroomIntensiteiten.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <random>

// The page "Rekenen" after loading a project shows exactly what
// `vandrelo --bereken` prints for it.

namespace {

// Row r of LabelNamen holds the labels of stream StroomNamen[r], in the column order of
// JsonVelden.
const char* const StroomNamen[8] = {"3", "4", "5", "6", "9", "10", "11", "12"};
const char* const LabelNamen[8][5] = {
    {"Label70", "Label71", "Label72", "Label73", "Label74"},
    {"Label76", "Label77", "Label109", "Label110", "Label111"},
    {"Label113", "Label114", "Label115", "Label116", "Label117"},
    {"Label119", "Label120", "Label121", "Label122", "Label123"},
    {"Label125", "Label126", "Label127", "Label128", "Label129"},
    {"Label131", "Label132", "Label133", "Label134", "Label135"},
    {"Label137", "Label138", "Label139", "Label140", "Label141"},
    {"Label143", "Label144", "Label145", "Label146", "Label147"},
};
const char* const JsonVelden[5] = {"IPAE", "Po", "Rcap", "Wachttijd", "Acceptabel"};

enum class EigenStroken { Geen, Enkele, Alle };

// A project of the given kind with the other inputs drawn at random.
vdl::ProjectData GegenereerdProject(bool tKruispunt, EigenStroken eigen, bool opstelruimte, std::mt19937& toeval)
{
    // Draws one entry uniformly and returns its Code; the list must not be empty.
    const auto kies = [&toeval](const auto& keuzes) {
        return std::string(keuzes[std::uniform_int_distribution<std::size_t>(0, keuzes.size() - 1)(toeval)].Code);
    };
    // Draws 0..99, so the result is "1" with a chance of kansOpAan percent: 0 never, 100 always.
    const auto aanUit = [&toeval](int kansOpAan) {
        return std::uniform_int_distribution<int>(0, 99)(toeval) < kansOpAan ? "1" : "0";
    };
    vdl::ProjectData data;
    data.TypeKruispunt = tKruispunt ? "T-kruispunt" : "Kruispunt";
    data.OpstelruimteAanwezig = opstelruimte ? "1" : "0";
    data.HardersOpstelRuimteLengte = kies(vdl::LwKeuzes);
    data.HardersSnelheid = kies(vdl::SnelheidKeuzes);
    data.HardersVoorrang = kies(vdl::VoorrangKeuzes);
    data.HardersHellingArm1 = kies(vdl::HellingKeuzes);
    data.HardersHellingArm2 = kies(vdl::HellingKeuzes);
    data.HardersHellingArm3 = kies(vdl::HellingKeuzes);
    data.HardersHellingArm4 = kies(vdl::HellingKeuzes);
    // None, about half, or all streams get an own lane.
    const int kans = eigen == EigenStroken::Geen ? 0 : eigen == EigenStroken::Alle ? 100 : 50;
    for (std::string* veld :
         {&data.HardersDS1apart, &data.HardersDS2apart, &data.HardersDS3apart, &data.HardersDS4apart,
          &data.HardersDS6apart, &data.HardersDS7apart, &data.HardersDS8apart, &data.HardersDS9apart,
          &data.HardersDS10apart, &data.HardersDS12apart})
        *veld = aanUit(kans);
    // Each straight-ahead arm gets code "2" with a 30 % chance, otherwise "1".
    data.HardersRechtdoorArm1 = aanUit(30) == std::string("1") ? "2" : "1";
    data.HardersRechtdoorArm3 = aanUit(30) == std::string("1") ? "2" : "1";
    vdl::Intensiteiten12 intensiteiten;
    for (std::int32_t& intensiteit : intensiteiten)
        intensiteit = aanUit(15) == std::string("1") ? 0 : std::uniform_int_distribution<int>(1, 1100)(toeval);
    vdl::IntensiteitenOpslaan(data, vdl::Module::Harders, intensiteiten);
    return data;
}

class BerekeningGelijk : public HardersFormTest {
protected:
    // The dialog's labels against the Harders part of the command line's JSON.
    void VergelijkMetBereken(const vdl::ProjectData& data)
    {
        // A missing key yields an empty object, so a wrong layout fails the size check below
        // instead of crashing.
        const QJsonObject harders =
            QJsonDocument::fromJson(QByteArray::fromStdString(vdl::JsonRegel(vdl::ProjectBerekeningJson(data))))
                .object()
                .value("Harders")
                .toObject()
                .value("Stromen")
                .toObject();
        ASSERT_EQ(harders.size(), 8);
        for (int r = 0; r < 8; ++r) {
            const QJsonObject stroom = harders.value(StroomNamen[r]).toObject();
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(Tekst(LabelNamen[r][k]), stroom.value(JsonVelden[k]).toString())
                    << "stroom " << StroomNamen[r] << " " << JsonVelden[k];
        }
    }
};

TEST_F(BerekeningGelijk, GegenereerdeProjecten)
{
    // A fixed seed, and the loops draw in a fixed order, so changing the loop order changes the
    // projects.
    std::mt19937 toeval(20260311);
    for (bool tKruispunt : {false, true}) {
        for (EigenStroken eigen : {EigenStroken::Geen, EigenStroken::Enkele, EigenStroken::Alle}) {
            for (bool opstelruimte : {false, true}) {
                const vdl::ProjectData data = GegenereerdProject(tKruispunt, eigen, opstelruimte, toeval);
                SCOPED_TRACE(data.TypeKruispunt + " eigen " + std::to_string(int(eigen)) + " opstel " +
                             data.OpstelruimteAanwezig);
                Project() = data;
                Openen();
                // Filling page 5 is what sets the labels compared next.
                FForm->TabSheet5Show();
                VergelijkMetBereken(data);
            }
        }
    }
}

// A fresh dialog shows the default item for a code it does not know, as
// the command line assumes.
TEST_F(BerekeningGelijk, OnbekendeCodesInEenNieuweDialoog)
{
    std::mt19937 toeval(7);
    vdl::ProjectData data = GegenereerdProject(false, EigenStroken::Enkele, true, toeval);
    // These codes are in no choice list, so both the dialog and the JSON computation must fall
    // back to their default items.
    data.HardersSnelheid = "65";
    data.HardersVoorrang = "B8";
    data.HardersHellingArm3 = "3%";
    data.HardersOpstelRuimteLengte = "9";
    Project() = data;
    Openen();
    FForm->TabSheet5Show();
    VergelijkMetBereken(data);
}

}  // namespace
