/*
 * Tests for PriveMap and for the temporary-folder handling in Eu, built on the EigenMappenTest
 * fixture and its helpers Pad, Link, AanAnder and Rechten. The first test tries each state of the
 * candidate folders: the cache folder under XDG_CACHE_HOME, then the runtime folder, then a folder
 * in tmp named with the user id. It checks which one PriveMap::Map picks, that the pick ends with
 * a slash, and that it is a real 0700 folder of the current user. Further tests cover fresh
 * subfolders, opening only the user's own regular files, and TMPDIR falling back to /tmp.
 */
#include "EigenMappen.h"
#include "app/QStringAfdruk.h"

#include "diensten/Eu.h"
#include "diensten/PriveMap.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <functional>

namespace {

class PriveMapTest : public EigenMappenTest {};

// The program's own folder is the first candidate that is a real folder of
// the user's own; whatever else is found under a name is left as it is.
TEST_F(PriveMapTest, EersteMapVanDeGebruikerZelf)
{
    // Giving a folder to another user needs root, so those cases are skipped otherwise.
    const bool root = geteuid() == 0;
    const QString cache = Pad("cache/Vandrelo");
    const QString runtime = Pad("run/Vandrelo");
    // The last candidate carries the effective user id in its name.
    const QString temp = Pad("tmp/Vandrelo-") + QString::number(geteuid());
    const auto bestand = [](const QString& pad) {
        QDir().mkpath(QFileInfo(pad).path());
        QFile(pad).open(QIODevice::WriteOnly);
    };
    const auto map = [](const QString& pad, mode_t rechten) {
        QDir().mkpath(pad);
        ::chmod(QFile::encodeName(pad).constData(), rechten);
    };
    struct Geval {
        const char* wat;
        std::function<void()> maak;
        QString verwacht;  // empty: none qualifies
        bool alleenAlsRoot = false;
    };
    // The cases show the order: the cache folder first, then runtime, then temp, and no folder at
    // all when each is taken by a file, a link or another user's folder. An own folder open to all
    // is still used, and is closed to 0700.
    const Geval gevallen[] = {
        {"nothing there yet, not even the cache folder", [] {}, cache},
        {"a folder of the user's own", [&] { map(cache, 0700); }, cache},
        {"a folder of the user's own open to others is closed", [&] { map(cache, 0777); }, cache},
        {"a link to a folder of the user's own elsewhere",
         [&] {
             map(Pad("elders"), 0700);
             QDir().mkpath(Pad("cache"));
             Link(Pad("elders"), cache);
         },
         runtime},
        {"a dangling link",
         [&] {
             QDir().mkpath(Pad("cache"));
             Link(Pad("nergens"), cache);
         },
         runtime},
        {"a file", [&] { bestand(cache); }, runtime},
        {"a folder of another user",
         [&] {
             map(cache, 0700);
             AanAnder(cache);
         },
         runtime, true},
        {"a folder of another user open to all",
         [&] {
             map(cache, 0777);
             AanAnder(cache);
         },
         runtime, true},
        {"cache and runtime taken: the temporary folder",
         [&] {
             bestand(cache);
             bestand(runtime);
         },
         temp},
        {"every candidate taken",
         [&] {
             bestand(cache);
             bestand(runtime);
             map(Pad("van-een-ander"), 0700);
             Link(Pad("van-een-ander"), temp);
         },
         QString()},
        {"a relative XDG_CACHE_HOME does not count", [&] { qputenv("XDG_CACHE_HOME", "cache"); },
         Pad("home/.cache/Vandrelo")},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        if (geval.alleenAlsRoot && !root)
            continue;
        // Links and files first, so that no folder is emptied through a link.
        for (const QString& pad :
             {Pad("cache"), runtime, temp, Pad("home/.cache"), Pad("elders"), Pad("van-een-ander")}) {
            QFile::remove(pad);
            QDir(pad).removeRecursively();
        }
        // Set again per case, because the last case makes it relative.
        qputenv("XDG_CACHE_HOME", Pad("cache").toUtf8());
        geval.maak();
        // Recorded before the call, to show that an unused cache folder keeps its rights.
        const mode_t cacheRechten = Rechten(cache);

        const QString gekozen = PriveMap::Map();
        // The chosen folder ends with a slash; an empty result means that no candidate qualified.
        EXPECT_EQ(gekozen, geval.verwacht.isEmpty() ? QString() : geval.verwacht + '/');
        // VoorkeurMap follows XDG_CACHE_HOME only when it starts with "/"; otherwise it falls back
        // to .cache under Pad("home").
        EXPECT_EQ(PriveMap::VoorkeurMap(), QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME")).startsWith('/')
                                               ? cache + '/'
                                               : Pad("home/.cache/Vandrelo/"));
        if (!gekozen.isEmpty()) {
            const QFileInfo info(gekozen);
            EXPECT_TRUE(info.isDir() && !info.isSymLink());
            EXPECT_EQ(info.ownerId(), geteuid());
            EXPECT_EQ(Rechten(geval.verwacht), 0700u);
        }
        if (geval.verwacht != cache) {
            EXPECT_EQ(Rechten(cache), cacheRechten) << "left as it was";
        }
        // A link target elsewhere keeps its 0700, and the call creates no "elders" folder.
        EXPECT_EQ(Rechten(Pad("elders")), QFileInfo::exists(Pad("elders")) ? 0700u : 0u);
    }
}

// A fresh folder per call, for the user alone.
TEST_F(PriveMapTest, NieuweSubmapIsElkeKeerEenAndere)
{
    // Two calls with the same prefix give two different folders, both under the chosen folder,
    // each ending with a slash and set to 0700.
    const QString eerste = PriveMap::NieuweSubmap("Proef-");
    const QString tweede = PriveMap::NieuweSubmap("Proef-");
    ASSERT_FALSE(eerste.isEmpty());
    EXPECT_NE(eerste, tweede);
    EXPECT_TRUE(eerste.startsWith(Pad("cache/Vandrelo/Proef-")));
    EXPECT_TRUE(eerste.endsWith('/'));
    EXPECT_EQ(Rechten(eerste), 0700u);
}

// Only a regular file of the user's own opens; a link never does, and a
// FIFO neither blocks nor opens.
TEST_F(PriveMapTest, OpenEigenBestandAlleenVoorEenGewoonEigenBestand)
{
    const QString map = PriveMap::Map();
    ASSERT_FALSE(map.isEmpty());
    QFile doel(Pad("doel.txt"));
    ASSERT_TRUE(doel.open(QIODevice::WriteOnly));
    doel.close();
    QFile(map + "gewoon").open(QIODevice::WriteOnly);
    QFile(map + "vreemd").open(QIODevice::WriteOnly);
    ASSERT_TRUE(Link(Pad("doel.txt"), map + "link"));
    ASSERT_EQ(mkfifo(QFile::encodeName(map + "fifo").constData(), 0600), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_TRUE(AanAnder(map + "vreemd"));
    }

    // O_CREAT with O_EXCL fails on an existing file. A link is refused even with O_CREAT, so its
    // target stays empty. A FIFO is refused without blocking, and a file given to another user
    // opens only when that change was not made.
    const struct {
        const char* naam;
        int vlaggen;
        bool opent;
    } gevallen[] = {
        {"gewoon", O_RDONLY, true},
        {"gewoon", O_WRONLY | O_APPEND, true},
        {"nieuw", O_WRONLY | O_CREAT | O_EXCL, true},
        {"gewoon", O_WRONLY | O_CREAT | O_EXCL, false},
        {"link", O_RDONLY, false},
        {"link", O_WRONLY | O_CREAT, false},
        {"fifo", O_RDONLY, false},
        {"fifo", O_WRONLY, false},
        {"vreemd", O_WRONLY | O_APPEND, !root},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(std::string(geval.naam) + " " + std::to_string(geval.vlaggen));
        const int fd = PriveMap::OpenEigenBestand(map + geval.naam, geval.vlaggen);
        EXPECT_EQ(fd >= 0, geval.opent);
        if (fd >= 0) {
            // Each descriptor returned must be blocking and close-on-exec.
            EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
            EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
            ::close(fd);
        }
    }
    // A file created here gets 0600.
    EXPECT_EQ(Rechten(map + "nieuw"), 0600u);
    EXPECT_EQ(QFileInfo(Pad("doel.txt")).size(), 0);
}

// A TMPDIR that names no folder gives the system's temporary folder, never
// "/"; at the start it is dropped, for Qt and for the programs started.
TEST_F(PriveMapTest, TempMapValtTerugOpDieVanHetSysteem)
{
    QFile bestand(Pad("een-bestand"));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    const struct {
        const char* wat;
        QByteArray tmpdir;
        QString verwacht;
    } gevallen[] = {
        {"a folder", Pad("tmp").toUtf8(), Pad("tmp/")},
        {"a missing folder", Pad("bestaat-niet").toUtf8(), "/tmp/"},
        {"a file", Pad("een-bestand").toUtf8(), "/tmp/"},
        {"empty", "", "/tmp/"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        qputenv("TMPDIR", geval.tmpdir);
        // Run again after each TMPDIR change, so TempMap reflects it.
        Eu::Initialiseren();
        EXPECT_EQ(Eu::TempMap(), geval.verwacht);

        Eu::TmpdirControleren();
        // TMPDIR stays when it names a folder, and when it is empty. A missing folder or a file is
        // removed from the environment, and Qt's temporary path then matches the chosen folder
        // without its trailing slash.
        const bool blijft = geval.verwacht != "/tmp/" || geval.tmpdir.isEmpty();
        EXPECT_EQ(qgetenv("TMPDIR"), blijft ? geval.tmpdir : QByteArray());
        EXPECT_EQ(QDir::tempPath(), QDir::cleanPath(geval.verwacht));
    }
}

}  // namespace
