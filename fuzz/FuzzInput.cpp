#include "FuzzInput.h"

#include <ProgramFolder.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {
namespace {

QTemporaryDir& privateFolder() {
    static QTemporaryDir folder;
    return folder;
}

} // namespace

void initialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the data library's own files stay inside the private folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder()));
    qputenv("HOME", QFile::encodeName(folder()));
    // Never destroyed: Qt's own clean-up at exit runs after it otherwise.
    // The DTDs and libraries are looked up in the program folder.
    platform::setProgramFolder(programFolder());
    static const QApplication* const application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
}

QString folder() {
    return privateFolder().path();
}

QString writeInput(const std::uint8_t* data, std::size_t size, const QString& name) {
    const QString path = folder() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

QString emptyFolder(const QString& name) {
    QDir made(folder() + QLatin1Char('/') + name);
    made.removeRecursively();
    made.mkpath(QStringLiteral("."));
    return made.path();
}

QList<QByteArray> parts(const QByteArray& input) {
    const QByteArray parting("\n==\n");
    QList<QByteArray> found;
    qsizetype from = 0;
    for (;;) {
        const qsizetype end = input.indexOf(parting, from);
        found.append(input.mid(from, end < 0 ? -1 : end - from));
        if (end < 0)
            return found;
        from = end + parting.size();
    }
}

QString programFolder() {
    return QStringLiteral(BREZOL_PROGRAM_DIR);
}

} // namespace fuzz
