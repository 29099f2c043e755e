#include "LeagueConvert.h"

#include "CodeTable.h"
#include "MatchdayReading.h"
#include "PluginDescription.h"

#include "CodePage.h"
#include "FileName.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <optional>
#include <vector>

namespace footistik {

namespace {

const QByteArray signature = "FTKV1.0 ";
constexpr int entrySize = 20;
constexpr qint64 teamLimit = 255;
// The largest file the format holds: the header, 255 names of up to 255
// characters with their zeros, and the entries of 255 teams over 510
// matchdays (twice an odd number of teams).
constexpr qint64 largestFile = 28 + teamLimit * 256 + 2 * teamLimit * teamLimit * qint64(entrySize);

// Little-endian fields of the file, read with their bounds checked.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}
    std::optional<qint32> Int() {
        if (at_ + 4 > bytes_.size())
            return std::nullopt;
        const qint32 value = qFromLittleEndian<qint32>(bytes_.constData() + at_);
        at_ += 4;
        return value;
    }
    std::optional<QByteArray> Text() {
        const qsizetype end = bytes_.indexOf('\0', at_);
        if (end < 0)
            return std::nullopt;
        const QByteArray text = bytes_.mid(at_, end - at_);
        at_ = end + 1;
        return text;
    }
    qsizetype Remaining() const { return bytes_.size() - at_; }
    bool Skip(const QByteArray& expected) {
        if (bytes_.mid(at_, expected.size()) != expected)
            return false;
        at_ += expected.size();
        return true;
    }

private:
    QByteArray bytes_;
    qsizetype at_ = 0;
};

// The games and results of matchdays of entries after those the head
// counts: a game for every two teams; a result for each game a team's
// entry gives as played, the entries of both its teams counted once, and
// never more results than games.
void countHeld(const std::vector<Entry>& day, int& games, int& results) {
    const int dayGames = int(day.size()) / 2;
    const auto played =
        std::count_if(day.begin(), day.end(), [](const Entry& entry) { return entry.played != 0; });
    games += dayGames;
    results += std::min(dayGames, int(played + 1) / 2);
}

// The five fields of an entry; false when the file ends before them.
bool readEntry(Reader& in, Entry& entry) {
    for (qint32* field :
         {&entry.home, &entry.played, &entry.opponent, &entry.goals, &entry.goalsAgainst}) {
        const std::optional<qint32> value = in.Int();
        if (!value)
            return false;
        *field = *value;
    }
    return true;
}

// Team `team` of the file, counted from 1, as the league holds its name.
QString teamName(const std::vector<std::string>& teams, int team) {
    return platform::fromAnsi(teams[std::size_t(team - 1)]);
}

void putInt(QByteArray& out, qint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QString TLeagueConvert::ExportFileName(int countryCode, int leagueCode, int firstYear) {
    const int year = firstYear % 100;
    return QStringLiteral("Ch") + QChar(u'a' + countryCode) + QChar(u'f' + leagueCode) +
           QChar(u'j' + year / 10) + QChar(u'j' + year % 10) + QStringLiteral(".ftk");
}

bool TLeagueConvert::Import(const QString& foreignFileName, const QDateTime&, const std::string&) {
    const std::optional<QByteArray> bytes = ReadForeignFile(foreignFileName, largestFile);
    if (!bytes)
        return false;
    Reader in(*bytes);
    if (!in.Skip(signature))
        return false;
    // A field the file ends before is a cut file, not another kind of file.
    const std::optional<qint32> country = in.Int(), firstYear = in.Int(), teams = in.Int(),
                                league = in.Int(), days = in.Int();
    if (!days)
        return RefuseDamaged(foreignFileName);
    if (*teams < 2 || *teams > teamLimit || *days < 0 || *days > 255 || *firstYear < 1 ||
        *firstYear > 65534)
        return false;
    const int n = *teams;
    const int matchdays = n % 2 == 0 ? 2 * n - 2 : 2 * n;
    if (*days > matchdays)
        return false;
    std::vector<QByteArray> names;
    for (int t = 0; t < n; ++t) {
        const std::optional<QByteArray> name = in.Text();
        if (!name)
            return RefuseDamaged(foreignFileName);
        names.push_back(*name);
    }
    // entries[d][t] as the file holds them: each matchday's games are read
    // from them below, the damaged entries of a game telling it no more.
    const std::size_t dayCount = static_cast<std::size_t>(*days);
    std::vector<std::vector<Entry>> entries(dayCount,
                                            std::vector<Entry>(static_cast<std::size_t>(n)));
    for (auto& day : entries)
        for (Entry& entry : day)
            if (!readEntry(in, entry))
                return RefuseDamaged(foreignFileName);
    // The entries end the file in whole matchdays: a file whose names or
    // head read otherwise holds no entry where they would place it.
    if (in.Remaining() % (qsizetype(n) * entrySize) != 0)
        return false;

    // Whole matchdays of entries after those the head counts: a damaged
    // count leaves them out of the league, but they are games of the file.
    int fileGames = 0, fileResults = 0;
    while (in.Remaining() > 0) {
        std::vector<Entry> day(static_cast<std::size_t>(n));
        for (Entry& entry : day)
            readEntry(in, entry);
        countHeld(day, fileGames, fileResults);
    }

    const TCodeTable codes;
    const std::string countryName =
        TakeName(TImportedTexts::Kind::Country, codes.CountryName(*country));
    const std::string leagueName =
        TakeName(TImportedTexts::Kind::League, codes.LeagueName(*league));
    const std::vector<std::string> heldNames = HeldTeamNames(names);
    if (TextsRefused())
        return false;
    plugin::TOpenedLeague opened(data());
    std::string fileName;
    data().CreateDataFile(countryName, leagueName, std::uint16_t(*firstYear),
                          std::uint16_t(*firstYear + 1), std::uint8_t(n), std::uint8_t(matchdays),
                          opened.handle, fileName);
    if (!opened.handle)
        return false;
    const plugin::LeagueHandle l = opened.handle;
    const std::pair<std::uint8_t, std::uint8_t> points[] = {{1, 3}, {2, 1}, {3, 0}};
    for (const auto& [result, value] : points)
        for (const std::uint8_t venue : {2, 3})
            data().SetPoints(l, result, venue, value);
    data().SetFirstLeague(l, *league == 0);
    for (int t = 1; t <= n; ++t)
        data().SetTeamName(l, std::uint8_t(t), heldNames[std::size_t(t - 1)]);
    int unknownResults = 0;
    for (std::size_t d = 0; d < entries.size(); ++d) {
        const MatchdayReading reading = ReadMatchday(entries[d]);
        fileGames += reading.fileGames;
        fileResults += reading.fileResults;
        unknownResults += reading.unknownResults;
        for (std::size_t game = 0; game < reading.games.size(); ++game)
            PlaceGame(l, {int(d + 1), int(game + 1), foreignFileName}, reading.games[game],
                      heldNames);
        for (const Contradiction& contradiction : reading.contradictions)
            NameContradiction(int(d + 1), foreignFileName, contradiction, heldNames);
        for (const UntoldGame& untold : reading.untold)
            NameUntold(int(d + 1), foreignFileName, untold, heldNames);
    }
    CountResultsUnknown(unknownResults);
    if (!CountSkipped(l, fileGames, fileResults))
        return false;
    return data().SaveFile(l);
}

std::string TLeagueConvert::TakeName(TImportedTexts::Kind kind, const QByteArray& name) {
    // UTF-8, or Windows-1252 in a table an earlier version wrote.
    if (platform::isUtf8(name.toStdString()))
        return importedTexts().Take({kind}, QString::fromUtf8(name));
    return importedTexts().TakeBytes({kind}, name.toStdString());
}

void TLeagueConvert::PlaceGame(plugin::LeagueHandle l, const Place& place, const ReadGame& game,
                               const std::vector<std::string>& teams) {
    constexpr int readFromText = 63920;
    constexpr int disagreedText = 63921;
    constexpr int playedOrNotText = 63922;
    constexpr int unreadText = 63923;
    if (game.home == 0)
        return;
    const auto day = std::int16_t(place.day);
    const auto slot = std::int16_t(place.game);
    data().SetCalendarMatch(l, day, slot, std::uint8_t(game.home), std::uint8_t(game.away));
    if (game.score == Score::Read)
        data().SetFixtures(l, day, slot, std::int8_t(game.goals.first),
                           std::int8_t(game.goals.second));
    else
        data().SetFixtures(l, day, slot, -1, -1);
    const auto name = [&teams](int team) { return teamName(teams, team); };
    const QStringList sides{place.file, name(game.home), name(game.away)};
    if (game.readFrom != 0) {
        const int damaged = game.readFrom == game.home ? game.away : game.home;
        NameTaken(Text(
            readFromText, {place.day, place.game},
            {place.file, name(damaged), name(game.home), name(game.away), name(game.readFrom)}));
    }
    switch (game.score) {
    case Score::Disagreed:
        NameResultLeftOut(Text(disagreedText,
                               {place.day, place.game, game.goals.first, game.goals.second,
                                game.otherGoals.first, game.otherGoals.second},
                               sides + QStringList{name(game.home), name(game.away)}));
        break;
    case Score::PlayedOrNot: {
        const int told = game.notPlayedBy == game.home ? game.away : game.home;
        NameResultLeftOut(Text(playedOrNotText,
                               {place.day, place.game, game.goals.first, game.goals.second},
                               sides + QStringList{name(told), name(game.notPlayedBy)}));
        break;
    }
    case Score::Unread:
        NameResultLeftOut(Text(unreadText, {place.day, place.game}, sides));
        break;
    case Score::NotPlayed:
    case Score::Read:
        break;
    }
}

void TLeagueConvert::NameContradiction(int day, const QString& file,
                                       const Contradiction& contradiction,
                                       const std::vector<std::string>& teams) {
    constexpr int contradictionText = 64440;
    constexpr int namesText = 64441;
    constexpr int namesNoTeamText = 64442;
    const auto name = [&teams](int team) { return teamName(teams, team); };
    QStringList claims;
    for (const auto& [team, named] : contradiction.claims)
        claims << (named == 0 ? Text(namesNoTeamText, {name(team)})
                              : Text(namesText, {name(team), name(named)}));
    NameGamesLeftOut(Text(contradictionText, {day}, {file, claims.join(QStringLiteral(", "))}));
}

void TLeagueConvert::NameUntold(int day, const QString& file, const UntoldGame& untold,
                                const std::vector<std::string>& teams) {
    constexpr int bothHomeText = 64414;
    constexpr int bothAwayText = 64415;
    constexpr int bothDamagedText = 64416;
    const int text = untold.why == UntoldGame::Why::BothHome   ? bothHomeText
                     : untold.why == UntoldGame::Why::BothAway ? bothAwayText
                                                               : bothDamagedText;
    NameGamesLeftOut(
        Text(text, {day}, {file, teamName(teams, untold.first), teamName(teams, untold.second)}));
}

TLeagueConvert::TExportOutcome TLeagueConvert::Export(const std::string& targetFolder,
                                                      const std::string& /*leagueFileName*/,
                                                      plugin::LeagueHandle l) {
    const QString folder = ExportFolder(targetFolder);
    const TCodeTable codes;
    // A file names its country only by its code in the table: the box names
    // a country the table lacks, as the league holds it, and the table.
    constexpr int unknownCountryText = 63830;
    const QString countryName = platform::fromAnsi(data().GetCountryName(l));
    const std::optional<int> country = codes.CountryCode(countryName);
    if (!country)
        return RefuseExport(Text(unknownCountryText, {countryName, codes.path()}));
    if (*country > 255)
        return TExportOutcome::Failed;
    const int league =
        codes.LeagueCode(platform::fromAnsi(data().GetLeagueName(l)), data().IsFirstLeague(l));
    std::uint16_t firstYear = 0, secondYear = 0;
    data().GetYear(l, firstYear, secondYear);
    const int n = data().GetNumberTeams(l);
    const int days = data().GetLastDay(l);

    QByteArray out = signature;
    for (const int value : {*country, int(firstYear), n, league, days})
        putInt(out, value);
    for (int t = 1; t <= n; ++t)
        out += QByteArray::fromStdString(data().GetTeamName(l, std::uint8_t(t))) + '\0';
    for (std::int16_t day = 1; day <= days; ++day)
        for (int t = 1; t <= n; ++t) {
            // A team without game names a team counted from the end.
            Entry entry{false, false, n - t - 1, 0, 0};
            for (std::int16_t game = 1; game <= data().GetNumberGames(l); ++game) {
                std::uint8_t home = 0, away = 0;
                data().GetCalendarMatch(l, day, game, home, away);
                if (home != t && away != t)
                    continue;
                std::int8_t homeGoals = 0, awayGoals = 0;
                data().GetFixtures(l, day, game, homeGoals, awayGoals);
                entry.home = home == t;
                entry.played = homeGoals != -1;
                // The file counts opponents from 0.
                entry.opponent = (entry.home ? away : home) - 1;
                // A game without score keeps its goals at 0: -1 would not
                // read back.
                if (entry.played) {
                    entry.goals = entry.home ? homeGoals : awayGoals;
                    entry.goalsAgainst = entry.home ? awayGoals : homeGoals;
                }
                break;
            }
            for (const int value : {int(entry.home), int(entry.played), entry.opponent, entry.goals,
                                    entry.goalsAgainst})
                putInt(out, value);
        }
    const QString path = folder + ExportFileName(*country, league, firstYear);
    return WriteExport({{path, out}}, true, platform::fromFileName(data().GetLeagueFileName(l)));
}

} // namespace footistik
