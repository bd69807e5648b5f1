/*
 * Gives the project-file tests a fixture with its own folder under the system temp directory, a
 * message sink that records instead of showing, raw byte file access and a fixed default project.
 * SetUp empties and creates the folder before each test. TearDown restores the owner's rights
 * before deleting it, so a test may leave it read-only. Open writes given text to invoer.vdl and
 * reads it back into `data`, `document` and `meldingen`.
 */
#pragma once

// What the tests of the project file share: a folder of their own per test,
// recorded messages and byte-exact file access.

#include "model/ProjectBestandFormaat.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace projectbestandtest {

namespace fs = std::filesystem;
using vdl::DocumentStatus;
using vdl::ProjectData;

// Keeps every error and warning in order, so tests compare whole message lists.
struct OpgeslagenMeldingen : vdl::Meldingen {
    std::vector<std::string> fouten;
    std::vector<std::string> waarschuwingen;
    void Fout(const std::string& tekst) override { fouten.push_back(tekst); }
    void Waarschuwing(const std::string& tekst) override { waarschuwingen.push_back(tekst); }
};

inline std::string LeesBytes(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void SchrijfBytes(const fs::path& pad, const std::string& bytes)
{
    // The temporary stream is flushed and closed at the end of this statement, before the caller
    // goes on.
    std::ofstream(pad, std::ios::binary) << bytes;
}

inline ProjectData Standaard()
{
    using namespace std::chrono;
    ProjectData data;
    DocumentStatus document;
    // A fixed date keeps the texts of a new project the same on every run.
    vdl::NieuwBestandInstellingen(data, document, 2026y / December / 11d);
    return data;
}

class ProjectBestandTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name in the folder name keep parallel runs and separate tests
        // apart; remove_all clears what an aborted run left behind.
        map = fs::temp_directory_path() / ("vandrelo-bestand-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map);
        fs::create_directories(map);
    }
    void TearDown() override
    {
        fs::permissions(map, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(map);
    }

    // Reads a file that holds the given lines (joined with CR LF) into a
    // fresh default project.
    bool Open(const std::string& inhoud)
    {
        SchrijfBytes(map / "invoer.vdl", inhoud);
        data = Standaard();
        return vdl::DataBestandOpenen((map / "invoer.vdl").string(), data, document, meldingen);
    }

    fs::path map;
    ProjectData data;
    DocumentStatus document;
    OpgeslagenMeldingen meldingen;
};

inline std::string Regels(std::initializer_list<std::string> regels)
{
    std::string tekst;
    for (const auto& regel : regels) {
        // Every line, the last one included, ends in CR LF.
        tekst += regel + "\r\n";
    }
    return tekst;
}

inline const std::string AlgemeenKop = "[**Algemeen**]\r\nBestandsversie=100\r\n";

}  // namespace projectbestandtest
