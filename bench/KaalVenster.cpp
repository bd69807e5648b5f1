// The yardstick of the start-up benchmark: a bare Qt Widgets main window of
// the program's size, with nothing in it.

#include "shell/OpstartMerk.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow venster;
    venster.setWindowTitle(QStringLiteral("Kaal venster"));
    venster.resize(624, 421);
    venster.statusBar()->addWidget(new QLabel(QStringLiteral(" Kaal venster")));
    OpstartMerk::Plaatsen(venster);
    venster.show();
    return QApplication::exec();
}
