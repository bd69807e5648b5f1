/*
 * Tests saving a project over an existing file, and as a new file, by calling
 * vdl::VandreloBestandOpslaan against the real file system. The conditions are read-only folders
 * and files, a missing folder, a lowered file-size limit, control characters, a symbolic link and
 * two processes writing at once. BestaandBestandTest writes a known old file in SetUp. Each
 * failing case ends with VerwachtOudBestandOngeschonden, which checks the old bytes, the changed
 * flag and that the folder holds nothing extra. Cases that rely on folder permissions run the save
 * inside AlsGewoneGebruiker, since the test may run as root, and give the folder its rights back
 * before reading it.
 */
#include "GewoneGebruiker.h"
#include "ProjectBestandTestHulp.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <initializer_list>

namespace {

using namespace projectbestandtest;

// Every write past 1000 bytes fails during `stap`, as on a full disk,
// whatever rights the test runs with.
bool MetVolleSchijf(const std::function<bool()>& stap)
{
    // Keeps the current limit so it can be put back whatever `stap` returns.
    rlimit oudeGrens{};
    getrlimit(RLIMIT_FSIZE, &oudeGrens);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process; the old handler is restored afterwards.
    const auto oudeSignaal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit grens = oudeGrens;
    // Only the soft limit is lowered, which needs no extra rights; the hard limit stays as it was.
    grens.rlim_cur = 1000;
    // `stap` runs only when the new limit took effect, so a refused setrlimit yields false rather
    // than a save that never met the cap.
    const bool uitkomst = setrlimit(RLIMIT_FSIZE, &grens) == 0 && stap();
    // The limit goes back before the handler, so no later write meets the 1000-byte cap with
    // SIGXFSZ still ignored.
    setrlimit(RLIMIT_FSIZE, &oudeGrens);
    std::signal(SIGXFSZ, oudeSignaal);
    return uitkomst;
}

// Expected error when the file can be neither replaced nor written; the quoted name is the path
// given to the save.
std::string NietOpslaanMelding(const std::string& naam)
{
    return "Kan bestand \"" + naam + "\" niet opslaan. Mogelijk geen schrijfrechten of schijf is schrijfbeveiligd.";
}

// Expected error when writing stopped partway; it also states that the old file is unchanged,
// which the callers check.
std::string NietVolledigMelding(const std::string& naam)
{
    return "Kan bestand \"" + naam +
           "\" niet volledig opslaan; mogelijk is de schijf vol. Het bestaande bestand "
           "is niet gewijzigd.";
}

// Saving over a file that exists; a save that cannot complete must leave it
// byte for byte and keep the document marked as changed.
class BestaandBestandTest : public ProjectBestandTest {
protected:
    // Each test starts from a fresh folder holding only project.vdl with `oud`, and a document
    // marked changed, so a cleared flag shows a save that went through.
    void SetUp() override
    {
        ProjectBestandTest::SetUp();
        naam = (map / "project.vdl").string();
        SchrijfBytes(naam, oud);
        document.BestandGewijzigd = true;
        // 5000 characters make the saved text far longer than the 1000 bytes MetVolleSchijf
        // allows, so the cap is hit in the middle of the file.
        gewijzigd.Omschrijving = std::string(5000, 'x');
    }
    // Saves `gewijzigd` over `naam`; any messages land in the fixture's `meldingen`.
    bool Opslaan() { return vdl::VandreloBestandOpslaan(naam, gewijzigd, document, ',', meldingen); }
    // Read and search rights for all, write for none: no entry can be added, renamed or removed in
    // the folder, though an existing writable file can still be written.
    void MapAlleenLezen()
    {
        fs::permissions(map, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }
    // The file belongs to the user AlsGewoneGebruiker runs as.
    void BestandVanGewoneGebruiker()
    {
        // Only root can hand the file to another user; otherwise the file stays with the user
        // running the test.
        if (geteuid() == 0) {
            ASSERT_EQ(chown(naam.c_str(), GewoneGebruiker, GewoneGebruiker), 0);
        }
    }
    // Counts every entry, so a leftover temporary file raises the count above the expected one.
    std::size_t AantalInMap() const
    {
        return std::size_t(std::distance(fs::directory_iterator(map), fs::directory_iterator{}));
    }
    void VerwachtOudBestandOngeschonden()
    {
        // The owner's rights are added back first, because an earlier step may have made the
        // folder read-only.
        fs::permissions(map, fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(LeesBytes(naam), oud);
        EXPECT_TRUE(document.BestandGewijzigd);
        EXPECT_EQ(AantalInMap(), 1u) << "no temporary left";
    }

    const std::string oud = "[Databestand voor Vandrelo]\r\noude inhoud\r\n";
    std::string naam;
    ProjectData gewijzigd = Standaard();
};

// With neither the folder nor the file writable, nothing can be written, so the save must be
// refused with the plain error, not the disk-full one.
TEST_F(BestaandBestandTest, ReadOnlyFolderAndReadOnlyFile)
{
    fs::permissions(naam, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    MapAlleenLezen();
    EXPECT_TRUE(AlsGewoneGebruiker([&] {
        return !Opslaan() && meldingen.fouten == std::vector<std::string>{NietOpslaanMelding(naam)};
    })) << "the save was not refused as expected";
    VerwachtOudBestandOngeschonden();
}

TEST_F(BestaandBestandTest, FolderThatDoesNotExist)
{
    // The subfolder is never created, so the save cannot write there; project.vdl beside it must
    // stay untouched.
    const auto elders = (map / "geen map" / "project.vdl").string();
    EXPECT_FALSE(vdl::VandreloBestandOpslaan(elders, gewijzigd, document, ',', meldingen));
    EXPECT_EQ(meldingen.fouten, std::vector<std::string>{NietOpslaanMelding(elders)});
    VerwachtOudBestandOngeschonden();
}

TEST_F(BestaandBestandTest, DiskFullHalfwayThroughTheFile)
{
    // True only if the limit was set and the save then returned false.
    EXPECT_TRUE(MetVolleSchijf([&] { return !Opslaan(); }));
    EXPECT_EQ(meldingen.fouten, std::vector<std::string>{NietVolledigMelding(naam)});
    VerwachtOudBestandOngeschonden();
}

// A folder that allows no new file: the file itself is written, and what was
// in it comes back when that fails.
TEST_F(BestaandBestandTest, DiskFullInAReadOnlyFolderPutsTheOldContentBack)
{
    // The owner is changed first, while the folder is still writable.
    BestandVanGewoneGebruiker();
    MapAlleenLezen();
    // Both must hold inside the other user's run: the save fails under the cap, and it reports the
    // disk-full error rather than the refusal.
    EXPECT_TRUE(AlsGewoneGebruiker([&] {
        return MetVolleSchijf([&] { return !Opslaan(); }) &&
               meldingen.fouten == std::vector<std::string>{NietVolledigMelding(naam)};
    }));
    VerwachtOudBestandOngeschonden();
}

TEST_F(BestaandBestandTest, ControlCharacterInATextFieldIsRefused)
{
    // `veld` is a pointer to member, so one loop sets a different string field of a copy in each
    // case.
    struct Geval {
        std::string ProjectData::*veld;
        std::string waarde;
        std::string sleutel;
    };
    // Cases: CR LF, lone LF, tab, NUL, ESC, DEL and lone CR; each message must name the key of its
    // field.
    const Geval gevallen[] = {
        {&ProjectData::Omschrijving, "Kruispunt\r\nA / B", "Omschrijving"},
        {&ProjectData::Arm1, "Hoofdweg\n", "Arm1"},
        {&ProjectData::BijlageTitel, "met\ttab", "BijlageTitel"},
        {&ProjectData::OverstLocatie3, std::string("nul\0", 4), "OverstLocatie3"},
        {&ProjectData::BrilonTelling, "\x1B[31mrood", "BrilonTelling"},
        {&ProjectData::AkcelikStraatnaam, "del\x7F", "AkcelikStraatnaam"},
        {&ProjectData::HardersVoorrang, "B6\r", "HardersVoorrang"},
    };
    for (const Geval& geval : gevallen) {
        // Cleared per case so each check sees only that case's single message.
        meldingen.fouten.clear();
        ProjectData metStuurteken = gewijzigd;
        metStuurteken.*geval.veld = geval.waarde;
        EXPECT_FALSE(vdl::VandreloBestandOpslaan(naam, metStuurteken, document, ',', meldingen));
        EXPECT_EQ(meldingen.fouten,
                  std::vector<std::string>{"Kan bestand \"" + naam + "\" niet opslaan: het veld \"" + geval.sleutel +
                                           "\" bevat een regeleinde of een ander stuurteken. Verwijder dat teken en "
                                           "sla opnieuw op."});
        // Every refused case leaves the old bytes in place and the flag set.
        VerwachtOudBestandOngeschonden();
    }
}

TEST_F(BestaandBestandTest, ReplacesTheOldFileWhenAllIsWritten)
{
    // ASSERT stops the test here, because the checks below read what a successful save wrote.
    ASSERT_TRUE(Opslaan());
    EXPECT_EQ(LeesBytes(naam), vdl::ProjectBestandTekst(gewijzigd, ','));
    // A complete save clears the changed flag.
    EXPECT_FALSE(document.BestandGewijzigd);
}

TEST_F(BestaandBestandTest, WritableFileInAReadOnlyFolderIsSavedInPlace)
{
    // Mode 0640, checked again after the save.
    const auto rechten = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(naam, rechten);
    BestandVanGewoneGebruiker();
    // The inode number before the save; the same number afterwards proves the file was overwritten
    // rather than replaced by a new one.
    struct stat voor {};
    ASSERT_EQ(stat(naam.c_str(), &voor), 0);
    MapAlleenLezen();

    EXPECT_TRUE(
        AlsGewoneGebruiker([&] { return Opslaan() && meldingen.fouten.empty() && !document.BestandGewijzigd; }));
    // Restored so the folder can be changed and cleaned up again.
    fs::permissions(map, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(LeesBytes(naam), vdl::ProjectBestandTekst(gewijzigd, ','));
    struct stat na {};
    ASSERT_EQ(stat(naam.c_str(), &na), 0);
    EXPECT_EQ(na.st_ino, voor.st_ino) << "the same file, written in place";
    EXPECT_EQ(fs::status(naam).permissions(), rechten);
    EXPECT_EQ(AantalInMap(), 1u);
}

TEST_F(BestaandBestandTest, KeepsTheLinkAndThePermissions)
{
    const auto rechten = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(naam, rechten);
    const auto link = map / "snelkoppeling.vdl";
    // A relative link next to the file; the save goes through the link's path.
    fs::create_symlink("project.vdl", link);

    ASSERT_TRUE(vdl::VandreloBestandOpslaan(link.string(), gewijzigd, document, ',', meldingen));
    // The link must still be a link with the same relative target, so the new content went into
    // project.vdl itself.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "project.vdl");
    EXPECT_EQ(LeesBytes(naam), vdl::ProjectBestandTekst(gewijzigd, ','));
    EXPECT_EQ(fs::status(naam).permissions(), rechten);
    // Two entries: the file and the link.
    EXPECT_EQ(AantalInMap(), 2u) << "no temporary left";
}

// Two windows (or a synchronised folder) save the same file at the same
// moment, over and over: every save succeeds, the file is always one of the
// two projects whole, and no temporary is left behind.
TEST_F(BestaandBestandTest, TwoProcessesSavingTheSameFileAtOnce)
{
    // Different lengths, 6000 and 9000 characters, so a file that mixes both or is cut short
    // matches neither text.
    ProjectData a = Standaard();
    ProjectData b = Standaard();
    a.Omschrijving = std::string(6000, 'a');
    b.Omschrijving = std::string(9000, 'b');
    const std::string tekstA = vdl::ProjectBestandTekst(a, ',');
    const std::string tekstB = vdl::ProjectBestandTekst(b, ',');
    // The file starts as project a's text, so even the first read has a whole text to match.
    SchrijfBytes(naam, tekstA);

    constexpr int Keer = 200;
    std::vector<pid_t> processen;
    for (const ProjectData* project : {&a, &b}) {
        // Each child saves its own project 200 times; the parent's ASSERT_GE catches a fork that
        // returned -1.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Fresh messages and status per child; the flag is set before each save, like an
            // edited document.
            OpgeslagenMeldingen eigen;
            DocumentStatus status;
            int mislukt = 0;
            for (int i = 0; i < Keer; ++i) {
                status.BestandGewijzigd = true;
                mislukt += !vdl::VandreloBestandOpslaan(naam, *project, status, ',', eigen);
            }
            // _exit leaves the child without running exit handlers; status 0 only if every save
            // succeeded and no error was recorded.
            _exit(mislukt == 0 && eigen.fouten.empty() ? 0 : 1);
        }
        processen.push_back(pid);
    }

    int gelezen = 0;
    int gemengd = 0;
    std::vector<int> klaar;
    // Reads the file over and over while the children run, counting every read that is not one of
    // the two texts whole.
    while (klaar.size() < processen.size()) {
        const std::string inhoud = LeesBytes(naam);
        gemengd += inhoud != tekstA && inhoud != tekstB;
        ++gelezen;
        int status = 0;
        // WNOHANG keeps the loop polling; a child that did not exit normally is recorded as 128,
        // which fails the check below.
        const pid_t pid = waitpid(-1, &status, WNOHANG);
        if (pid > 0) {
            klaar.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 128);
        }
    }
    EXPECT_EQ(klaar, std::vector<int>(processen.size(), 0)) << "a save failed";
    EXPECT_EQ(gemengd, 0) << "of " << gelezen << " reads";
    const std::string laatste = LeesBytes(naam);
    EXPECT_TRUE(laatste == tekstA || laatste == tekstB);
    // Temporary files of both processes are gone, leaving only project.vdl.
    EXPECT_EQ(AantalInMap(), 1u) << "no temporary left";
}

// A new file gets the permissions any new file of the user gets.
TEST_F(ProjectBestandTest, ANewFileHasTheUsersDefaultPermissions)
{
    // The check expects 0640, which is 0666 with the 027 bits cleared.
    const mode_t oudeMasker = umask(027);
    DocumentStatus status;
    const auto nieuw = (map / "nieuw.vdl").string();
    const bool opgeslagen = vdl::VandreloBestandOpslaan(nieuw, Standaard(), status, ',', meldingen);
    // The mask goes back before any ASSERT can leave the test, so later tests create files with
    // the usual mask.
    umask(oudeMasker);
    ASSERT_TRUE(opgeslagen);
    struct stat info {};
    ASSERT_EQ(stat(nieuw.c_str(), &info), 0);
    // 07777 keeps the permission, set-id and sticky bits and drops the file type.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

}  // namespace
