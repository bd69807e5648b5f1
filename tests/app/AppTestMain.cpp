#include <QApplication>
#include <gtest/gtest.h>

// Widget tests share one QApplication on the offscreen platform, so no
// display is needed and no window ever waits for a user.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
