#pragma once

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

namespace leaguemanager205 {

// What the exports wrote into a folder: each file's name and the league file
// it was written from, kept in a hidden file of the folder. A file of the
// folder that it does not name as written from a league is someone else's.
class TExportRecord {
public:
    static const QString FileName;

    // The record of the folder (with its final "/"); empty when there is none.
    explicit TExportRecord(const QString& folder);

    // True when the folder has no file of that name, or when the league file
    // wrote it.
    bool IsFree(const QString& name, const QString& leagueFile) const;
    void Set(const QString& name, const QString& leagueFile);
    // The record to save: the files set, and the others still there.
    QByteArray Bytes() const;

private:
    QString folder_;
    QMap<QString, QString> sources_;
    QSet<QString> set_;
};

// The league file as the record names it: its whole path.
QString LeagueIdentity(const QString& leagueFile);

} // namespace leaguemanager205
