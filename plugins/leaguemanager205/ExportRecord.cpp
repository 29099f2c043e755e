/*
 * Loads, checks and saves a folder's record of which league file wrote each exported file. The
 * constructor reads the hidden record into a map from file name to league file. IsFree checks a
 * name against the folder's files and that map. Set adds new writes to the map and to set_. Bytes
 * then keeps only the entries that were set or whose file still exists, so names of deleted files
 * drop out when the record is saved.
 */
#include "ExportRecord.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace leaguemanager205 {

namespace {

// The record is small; anything larger is not ours and is read no further.
constexpr qint64 largestRecord = 1 << 20;

} // namespace

const QString TExportRecord::FileName = QStringLiteral(".brezolant-exports");

// One line per file: the name and the league file, both percent-encoded
// and joined by "=".
TExportRecord::TExportRecord(const QString& folder) : folder_(folder) {
    QFile file(folder + FileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Reads at most largestRecord bytes. A line without "=", or with "=" first, is skipped, and a
    // later line for the same name replaces the earlier one.
    for (const QByteArray& line : file.read(largestRecord).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            sources_.insert(QUrl::fromPercentEncoding(line.left(equals)),
                            QUrl::fromPercentEncoding(line.mid(equals + 1)));
    }
}

bool TExportRecord::IsFree(const QString& name, const QString& leagueFile) const {
    return !QFileInfo::exists(folder_ + name) || sources_.value(name) == leagueFile;
}

void TExportRecord::Set(const QString& name, const QString& leagueFile) {
    sources_.insert(name, leagueFile);
    set_.insert(name);
}

QByteArray TExportRecord::Bytes() const {
    QByteArray bytes;
    for (auto source = sources_.cbegin(); source != sources_.cend(); ++source)
        if (set_.contains(source.key()) || QFileInfo::exists(folder_ + source.key()))
            bytes += QUrl::toPercentEncoding(source.key()) + '=' +
                     QUrl::toPercentEncoding(source.value()) + '\n';
    return bytes;
}

QString LeagueIdentity(const QString& leagueFile) {
    const QFileInfo file(leagueFile);
    // canonicalFilePath is empty when the file does not exist, so the absolute path names it then.
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

} // namespace leaguemanager205
