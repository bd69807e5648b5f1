// What a script relies on beyond the results themselves: a failed write of
// standard output is no success, and file names are taken byte for byte.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string Data = VANDRELO_TEST_DATA;

struct Uitkomst {
    int afsluitCode;
    std::string fout;
};

// Runs the program with `argumenten` as bytes (QProcess would take them as
// UTF-8) and its standard output opened on `uitvoer`, or closed when there is
// none; its settings in `instellingen`. Gives the exit code and standard error.
Uitkomst StartMetBytes(const std::vector<std::string>& argumenten, const std::optional<std::string>& uitvoer,
                       const std::string& instellingen)
{
    int foutBuis[2];
    EXPECT_EQ(pipe(foutBuis), 0);
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    if (uitvoer)
        posix_spawn_file_actions_addopen(&acties, STDOUT_FILENO, uitvoer->c_str(), O_WRONLY | O_TRUNC | O_CREAT, 0600);
    else
        posix_spawn_file_actions_addclose(&acties, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&acties, foutBuis[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&acties, foutBuis[0]);

    std::vector<std::string> opdracht{VANDRELO_PROGRAMMA};
    opdracht.insert(opdracht.end(), argumenten.begin(), argumenten.end());
    std::vector<char*> argv;
    for (std::string& argument : opdracht)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Without a display, as a batch job runs.
    std::vector<std::string> omgeving{"XDG_CONFIG_HOME=" + instellingen};
    for (char** v = environ; *v; ++v) {
        const std::string variabele = *v;
        if (!variabele.starts_with("DISPLAY=") && !variabele.starts_with("WAYLAND_DISPLAY=") &&
            !variabele.starts_with("QT_QPA_PLATFORM=") && !variabele.starts_with("XDG_CONFIG_HOME="))
            omgeving.push_back(variabele);
    }
    std::vector<char*> envp;
    for (std::string& variabele : omgeving)
        envp.push_back(variabele.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, VANDRELO_PROGRAMMA, &acties, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&acties);
    close(foutBuis[1]);
    std::string fout;
    char blok[4096];
    for (ssize_t n; (n = read(foutBuis[0], blok, sizeof blok)) > 0;)
        fout.append(blok, static_cast<std::size_t>(n));
    close(foutBuis[0]);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), fout};
}

std::string Inhoud(const std::string& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class OpdrachtregelBytes : public ::testing::Test {
protected:
    // Qt lists no name that is not UTF-8, so QTemporaryDir cannot remove one.
    ~OpdrachtregelBytes() override { std::filesystem::remove_all(Map()); }

    std::string Map() const { return QFile::encodeName(FMap.path()).toStdString(); }

    Uitkomst Start(const std::vector<std::string>& argumenten, const std::optional<std::string>& uitvoer) const
    {
        return StartMetBytes(argumenten, uitvoer, QFile::encodeName(FInstellingen.path()).toStdString());
    }

    QTemporaryDir FMap;
    QTemporaryDir FInstellingen;
};

}  // namespace

// The results lost on a full disk or a closed output must not look like
// success to the script that runs the program.
TEST_F(OpdrachtregelBytes, BerekenEnGroeiMeldenUitvoerDieNietGeschrevenKan)
{
    const std::string project = Data + "/Groeivoorbeeld.vdl";
    const std::string melding =
        "Kan de resultaten niet naar de standaarduitvoer schrijven; mogelijk is de schijf vol of is de uitvoer "
        "gesloten.\n";
    const std::vector<std::string> opdrachten[] = {
        {"--bereken", project},
        {"--bereken", project, Data + "/bestaat-niet.vdl"},
        {"--groei", project},
    };
    for (const auto& argumenten : opdrachten) {
        for (const std::optional<std::string>& uitvoer :
             {std::optional<std::string>("/dev/full"), std::optional<std::string>()}) {
            SCOPED_TRACE(argumenten[0] + " " + argumenten.back() + " naar " + uitvoer.value_or("een gesloten uitvoer"));
            const Uitkomst u = Start(argumenten, uitvoer);
            EXPECT_EQ(u.afsluitCode, 3);
            EXPECT_TRUE(u.fout.ends_with(melding)) << u.fout;
        }
        // Written, it is the usual success.
        const Uitkomst gelukt = Start({argumenten[0], project}, Map() + "/uit.json");
        EXPECT_EQ(gelukt.afsluitCode, 0) << gelukt.fout;
        EXPECT_EQ(gelukt.fout, "");
        EXPECT_TRUE(Inhoud(Map() + "/uit.json").starts_with("{\"Bestand\": \"" + project + "\""));
    }
}

// Names in Latin-1 bytes, as an old archive or a Windows share gives them:
// the project is read and the report written under exactly those bytes.
TEST_F(OpdrachtregelBytes, BestandsnamenBehoudenHunBytes)
{
    const std::string project = Map() + "/caf\xE9.vdl";
    std::filesystem::copy_file(Data + "/Rapportvoorbeeld.vdl", project);
    for (const char* uit : {"rapport-\xE9.pdf", "rapport-\xE9.wmf", "bijlage-\xE9.pdf"}) {
        const std::string rapport = Map() + "/" + uit;
        const std::string module = std::string(uit).starts_with("bijlage") ? "alle" : "Harders";
        const Uitkomst u = Start({"--rapport", project, "--module", module, "--uit", rapport}, Map() + "/stdout.txt");
        EXPECT_EQ(u.afsluitCode, 0) << uit << ": " << u.fout;
        EXPECT_TRUE(std::filesystem::is_regular_file(rapport)) << uit;
        EXPECT_GT(std::filesystem::file_size(rapport), 1000u) << uit;
    }
    const Uitkomst bereken = Start({"--bereken", project}, Map() + "/bereken.json");
    EXPECT_EQ(bereken.afsluitCode, 0) << bereken.fout;

    std::vector<std::string> namen;
    for (const auto& bestand : std::filesystem::directory_iterator(Map()))
        namen.push_back(bestand.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"bereken.json", "bijlage-\xE9.pdf", "caf\xE9.vdl", "rapport-\xE9.pdf",
                                               "rapport-\xE9.wmf", "stdout.txt"}))
        << "no name with U+FFFD, no temporary left";
}
