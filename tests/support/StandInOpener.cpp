#include "StandInOpener.h"

#include <QFile>

namespace testsupport {

namespace {

constexpr char openedVariable[] = "BREZOL_TEST_OPENED";
constexpr char statusVariable[] = "BREZOL_TEST_OPENER_STATUS";

QString openedFile(const TempFolder& folder) {
    return folder.filePath(QStringLiteral("opened"));
}

} // namespace

StandInOpener::StandInOpener(Answer answer) {
    qputenv(openedVariable, QFile::encodeName(openedFile(folder_)));
    // xdg-open's own status where it finds no browser.
    qputenv(statusVariable, answer == Answer::Opened ? "0" : "3");
}

StandInOpener::~StandInOpener() {
    qunsetenv(openedVariable);
    qunsetenv(statusVariable);
}

QList<QUrl> StandInOpener::urls() const {
    QList<QUrl> urls;
    // Each non-empty line becomes one URL, decoded from its encoded form; a missing or unreadable
    // file gives an empty list.
    for (const QByteArray& line : readFile(openedFile(folder_)).split('\n'))
        if (!line.isEmpty())
            urls << QUrl::fromEncoded(line);
    return urls;
}

} // namespace testsupport
