// A bare Qt main window program, the baseline of StartupBench: it shows its
// window, tells its parent so and ends at once.
#include <QApplication>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    auto* window = new QMainWindow;
    window->show();
    QApplication::processEvents();
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
