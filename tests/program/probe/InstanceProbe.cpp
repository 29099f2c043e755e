// One start of the program as far as the single-instance rule goes: once
// the start signal (a file) appears it claims the instance, and prints
// "handed" when another one answered, or "won N" once N later starts have
// handed their message over (or after a while), or "without the rule" when
// it runs as no instance at all. A fourth argument sets how long it waits
// for the claim's lock, in milliseconds.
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
    TSingleInstance instance(QString::fromLocal8Bit(argv[1]),
                             argc > 4 ? std::atoi(argv[4]) : TSingleInstance::claimLockTimeoutMs);
    switch (instance.Claim()) {
    case TSingleInstance::TClaim::HandedOver:
        std::puts("handed");
        return EXIT_SUCCESS;
    case TSingleInstance::TClaim::WithoutRule:
        std::puts("without the rule");
        return EXIT_SUCCESS;
    case TSingleInstance::TClaim::OneInstance:
        break;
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
