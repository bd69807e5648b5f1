#pragma once

#include "GewoneGebruiker.h"
#include "diensten/Eu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>

// The folders the program may write its own files in, all inside one folder
// of the test: the cache and runtime folders of the user, a home, and a
// temporary folder that anyone may write in, as /tmp. Restored afterwards.
class EigenMappenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FWortel.isValid());
        for (const char* variabele : {"XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR", "HOME"})
            FOud[variabele] = qgetenv(variabele);
        ASSERT_TRUE(QDir().mkpath(Pad("run")));
        ASSERT_TRUE(QDir().mkpath(Pad("tmp")));
        ASSERT_TRUE(QDir().mkpath(Pad("home")));
        ASSERT_EQ(chmod(QFile::encodeName(Pad("run")).constData(), 0700), 0);
        ASSERT_EQ(chmod(QFile::encodeName(Pad("tmp")).constData(), 01777), 0);
        qputenv("XDG_CACHE_HOME", Pad("cache").toUtf8());
        qputenv("XDG_RUNTIME_DIR", Pad("run").toUtf8());
        qputenv("TMPDIR", Pad("tmp").toUtf8());
        qputenv("HOME", Pad("home").toUtf8());
        Eu::Initialiseren();
    }

    void TearDown() override
    {
        for (const auto& [variabele, waarde] : FOud) {
            if (waarde.isNull())
                qunsetenv(variabele);
            else
                qputenv(variabele, waarde);
        }
        Eu::Initialiseren();
    }

    QString Pad(const QString& naam) const { return FWortel.path() + '/' + naam; }

    static mode_t Rechten(const QString& pad)
    {
        struct stat status {};
        return ::lstat(QFile::encodeName(pad).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    static bool Link(const QString& doel, const QString& naam)
    {
        return ::symlink(QFile::encodeName(doel).constData(), QFile::encodeName(naam).constData()) == 0;
    }

    // Hands a file or folder to another user; only root can.
    static bool AanAnder(const QString& pad)
    {
        return ::lchown(QFile::encodeName(pad).constData(), GewoneGebruiker, GewoneGebruiker) == 0;
    }

    QTemporaryDir FWortel;
    std::map<const char*, QByteArray> FOud;
};
