/*
 * Pins three document-naming rules by comparing exact strings for literal inputs: the window title
 * built from the program name and an optional file name, the extension added to a chosen save
 * path, and the absolute, cleaned path made from a typed name.
 */
#include "model/DocumentRegels.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(ApplicatieTitel, NaamEnVersieMetBestandsNaamErachter)
{
    EXPECT_EQ(ApplicatieTitel(QString()), "Vandrelo 3.1");
    EXPECT_EQ(ApplicatieTitel("Nieuw.vdl"), "Vandrelo 3.1 - Nieuw.vdl");
}

TEST(MetBestandsExtensie, VoegtVdlToeTenzijDeExtensiePreciesVdlIs)
{
    // Only a last suffix of exactly lowercase "vdl" is left alone. Other letter case, other
    // suffixes, ".vdl" inside a directory name and a trailing ".bak" all get ".vdl" added.
    const struct {
        const char* gekozen;
        const char* verwacht;
    } gevallen[] = {
        {"/tmp/kruispunt", "/tmp/kruispunt.vdl"},
        {"/tmp/kruispunt.vdl", "/tmp/kruispunt.vdl"},
        {"/tmp/kruispunt.VDL", "/tmp/kruispunt.VDL.vdl"},
        {"/tmp/kruispunt.Vdl", "/tmp/kruispunt.Vdl.vdl"},
        {"/tmp/kruispunt.txt", "/tmp/kruispunt.txt.vdl"},
        {"/tmp/kruispunt.vdl.bak", "/tmp/kruispunt.vdl.bak.vdl"},
        {"/tmp/map.vdl/kruispunt", "/tmp/map.vdl/kruispunt.vdl"},
        {"/tmp/mijn kruispunt", "/tmp/mijn kruispunt.vdl"},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(MetBestandsExtensie(geval.gekozen), geval.verwacht) << geval.gekozen;
}

TEST(VolledigPad, RelatieveNamenVanuitDeWerkmapZonderOmwegen)
{
    const QString werkMap = QDir::currentPath();
    // Relative names resolve against the current directory, so the test moves it to the temporary
    // directory and puts it back at the end.
    ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
    // The expected directory is cleaned the same way as the result, so the two compare as equal
    // strings.
    const std::string map = QDir::cleanPath(QDir::tempPath()).toStdString();
    EXPECT_EQ(VolledigPad("kruispunt.vdl"), map + "/kruispunt.vdl");
    EXPECT_EQ(VolledigPad("./a/../mijn kruispunt.vdl"), map + "/mijn kruispunt.vdl");
    EXPECT_EQ(VolledigPad("/srv/projecten//b/../kruispunt.vdl"), "/srv/projecten/kruispunt.vdl");
    // Bytes that are no UTF-8 stay as they are.
    EXPECT_EQ(VolledigPad("/srv/caf\xE9/./plan.vdl"), "/srv/caf\xE9/plan.vdl");
    QDir::setCurrent(werkMap);
}
