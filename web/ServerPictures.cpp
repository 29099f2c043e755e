/*
 * Fetches one flag or blazon archive through a chain: files.ini names the kind's list, the list
 * names the archive under the entry, and the archive is unzipped. Each Listing bundles the kinds,
 * extraction kind, title and section that set flags apart from blazons. Once a list is fetched,
 * the key is recorded as served, so a later check with the same key returns at once with ok 0.
 * TSendingScope marks the connection as sending for the whole fetch.
 */
#include "ServerPictures.h"

#include "CodePage.h"
#include "IniFile.h"
#include "WebLibrary.h"

#include <QFile>

struct TServerPictures::Listing {
    int listKind;
    int archiveKind;
    int servedKind;
    TZipExtractor::Kind fileKind;
    const char* title;
    const char* section;
};

namespace {

using Kind = TZipExtractor::Kind;
const TServerPictures::Listing flags{TServerFiles::flagsList,
                                     TServerFiles::flagArchive,
                                     TDataServices::flagKind,
                                     Kind::flag,
                                     "Flag",
                                     "Flags"};
const TServerPictures::Listing blazons{TServerFiles::blazonsList,
                                       TServerFiles::blazonArchive,
                                       TDataServices::blazonKind,
                                       Kind::blazon,
                                       "Blazon",
                                       "Blazons"};

} // namespace

bool TServerPictures::fetchArchive(const Listing& listing, const TDataServices::Key& key,
                                   const QString& entry, const QString& folder, QString& archive,
                                   QString& name, std::uint16_t& ok) {
    TServerFiles& files = library_.serverFiles();
    QString serverList;
    QString list;
    if (!files.serverFile(listing.listKind, serverList, list, ok))
        return false;
    bool extracted = false;
    // Afterwards list holds the local copy of the kind's list, which is read as an ini file.
    if (files.fetch(listing.listKind, list, QString::fromLatin1(listing.title), ok)) {
        // Recorded before the archive is asked for: a failing one is not asked again.
        library_.services().add(listing.servedKind, key);
        archive = platform::IniFile(list).readString(QString::fromLatin1(listing.section), entry);
        // An entry missing from the section yields an empty path, and the chain stops here without
        // a download.
        extracted = !archive.isEmpty() && files.fetch(listing.archiveKind, archive, entry, ok) &&
                    library_.extractor().unzip(folder, archive, listing.fileKind, name);
        QFile::remove(list);
    }
    QFile::remove(serverList);
    return extracted;
}

void TServerPictures::checkFlagCountry(const QString& country, QString& folder, std::uint16_t& ok) {
    ok = 0;
    // Flags use only the first part of the key; the other three parts stay empty.
    const TDataServices::Key key{platform::toAnsi(country), "", "", ""};
    if (library_.services().contains(TDataServices::flagKind, key))
        return;
    const TSendingScope sending(library_);
    QString archive;
    QString name;
    // On failure, folder is left as it was passed, and ok keeps whatever code the last fetch set.
    if (fetchArchive(flags, key, country, folder, archive, name, ok)) {
        QFile::remove(archive);
        folder += name;
        ok = 1;
    }
}

void TServerPictures::checkBlazonsLeague(std::uint16_t firstYear, std::uint16_t secondYear,
                                         const QString& country, const QString& league,
                                         const QString& targetFile, std::uint16_t& ok) {
    ok = 0;
    const TDataServices::Key key{std::to_string(firstYear), std::to_string(secondYear),
                                 platform::toAnsi(country), platform::toAnsi(league)};
    if (library_.services().contains(TDataServices::blazonKind, key))
        return;
    const TSendingScope sending(library_);
    // For example, years 2003 and 2004 with country France and league Ligue give the entry 2003 -
    // 2004 - France - Ligue.
    const QString entry =
        QStringLiteral("%1 - %2 - %3 - %4").arg(firstYear).arg(secondYear).arg(country, league);
    const QString folder = TWebLibrary::temporaryFolder();
    QString archive;
    QString name;
    if (fetchArchive(blazons, key, entry, folder, archive, name, ok)) {
        // The unzipped file in the temporary folder is removed whether or not the copy succeeded,
        // and ok becomes 1 either way.
        const QString extracted = folder + name;
        QFile::copy(extracted, targetFile); // never over an existing file
        QFile::remove(extracted);
        QFile::remove(archive);
        ok = 1;
    }
}
