// The floor of the memory benchmark: an empty Qt window of the size of the table's.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.resize(800, 600);
    w.show();
    return QApplication::exec();
}
