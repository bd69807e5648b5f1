#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow venster;
    venster.setWindowTitle("Vandrelo 3.1 - Nieuw.vdl");
    venster.show();
    return app.exec();
}
