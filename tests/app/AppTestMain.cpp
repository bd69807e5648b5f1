#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

// Widget tests share one QApplication on the offscreen platform, so no
// display is needed and no window ever waits for a user. The program's own
// folder (PriveMap) lies in a folder of the test program's, never in the
// user's cache.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    qunsetenv("XDG_RUNTIME_DIR");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
