// One start of the program as far as the single-instance rule goes: once
// the start signal (a file) appears it claims the instance, and prints
// "handed" when another one answered, or "won N" once N later starts have
// handed their message over (or after a while).
#include "shell/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 4)
        return EXIT_FAILURE;
    const QString startSignal = QString::fromLocal8Bit(argv[3]);
    while (!QFile::exists(startSignal))
        QThread::usleep(200);
    TSingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (!instance.Claim()) {
        std::puts("handed");
        return EXIT_SUCCESS;
    }
    const int expected = std::atoi(argv[2]);
    int others = 0;
    QObject::connect(&instance, &TSingleInstance::instanceStarted, [&others, expected] {
        if (++others == expected)
            QCoreApplication::quit();
    });
    QTimer::singleShot(30000, &application, &QCoreApplication::quit);
    if (expected > 0)
        QCoreApplication::exec();
    std::printf("won %d\n", others);
    return EXIT_SUCCESS;
}
