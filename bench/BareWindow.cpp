// A bare Qt main window program, the baseline of StartupBench: it shows its
// window and runs until it is ended.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.show();
    return application.exec();
}
