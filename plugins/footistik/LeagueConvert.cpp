#include "LeagueConvert.h"

#include "CodeTable.h"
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
constexpr int goalLimit = 127;
constexpr qint64 teamLimit = 255;
// The largest file the format holds: the header, 255 names of up to 255
// characters with their zeros, and the entries of 255 teams over 510
// matchdays (twice an odd number of teams).
constexpr qint64 largestFile = 28 + teamLimit * 256 + 2 * teamLimit * teamLimit * qint64(entrySize);

// One team's game on one matchday, seen from the team.
struct Entry {
    bool home = false;
    bool played = false;
    int opponent = 0; // 1-based when read, 0-based when written
    int goals = 0;
    int goalsAgainst = 0;
};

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

// The games and results a matchday's entries hold: a game for every two
// teams; a result for each game a team's entry gives as played, the entries
// of both its teams counted once, and never more results than games.
void countHeld(const std::vector<Entry>& day, int& games, int& results) {
    const int dayGames = int(day.size()) / 2;
    const auto played =
        std::count_if(day.begin(), day.end(), [](const Entry& entry) { return entry.played; });
    games += dayGames;
    results += std::min(dayGames, int(played + 1) / 2);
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
    // entries[d][t]: every field is checked before the league is made.
    const std::size_t dayCount = static_cast<std::size_t>(*days);
    std::vector<std::vector<Entry>> entries(dayCount,
                                            std::vector<Entry>(static_cast<std::size_t>(n)));
    for (auto& day : entries)
        for (Entry& entry : day) {
            std::optional<qint32> fields[5];
            for (auto& field : fields)
                field = in.Int();
            if (!fields[4])
                return RefuseDamaged(foreignFileName);
            entry = {*fields[0] != 0, *fields[1] != 0, (*fields[2] & 0xFF) + 1, *fields[3] & 0xFF,
                     *fields[4] & 0xFF};
            // A team without game names no team of the league (the last one
            // names -1); a game must name one.
            const bool game = entry.home || entry.played;
            if ((game && entry.opponent > n) ||
                (entry.played && (entry.goals > goalLimit || entry.goalsAgainst > goalLimit)))
                return false;
        }

    // Whole matchdays of entries after those the head counts: a damaged
    // count leaves them out of the league, but they are games of the file.
    int fileGames = 0, fileResults = 0;
    while (in.Remaining() >= qsizetype(n) * entrySize) {
        std::vector<Entry> day(static_cast<std::size_t>(n));
        for (Entry& entry : day) {
            in.Int();
            entry.played = in.Int().value_or(0) != 0;
            for (int field = 2; field < 5; ++field)
                in.Int();
        }
        countHeld(day, fileGames, fileResults);
    }

    // The code table is an INI file of Windows-1252 texts, read as any.
    const TCodeTable codes;
    using Kind = TImportedTexts::Kind;
    const std::string countryName =
        importedTexts().Take({Kind::Country}, codes.CountryName(*country));
    const std::string leagueName = importedTexts().Take({Kind::League}, codes.LeagueName(*league));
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
    for (std::size_t d = 0; d < entries.size(); ++d) {
        const auto day = std::int16_t(d + 1);
        countHeld(entries[d], fileGames, fileResults);
        std::vector<bool> placed(std::size_t(n) + 1, false);
        std::int16_t game = 1;
        for (int t = 1; t <= n && game <= n / 2; ++t) {
            const Entry& entry = entries[d][std::size_t(t - 1)];
            if (entry.opponent > n)
                continue;
            const Entry& other = entries[d][std::size_t(entry.opponent - 1)];
            // A game stands in the entries of both its teams, once at home;
            // an entry without game names a team that does not name it back.
            if (placed[std::size_t(t)] || entry.opponent == t || other.opponent != t ||
                entry.home == other.home)
                continue;
            placed[std::size_t(t)] = placed[std::size_t(entry.opponent)] = true;
            const int home = entry.home ? t : entry.opponent;
            const int away = entry.home ? entry.opponent : t;
            data().SetCalendarMatch(l, day, game, std::uint8_t(home), std::uint8_t(away));
            // Entries that tell the game apart leave its score unknown.
            const bool agreed = entry.played == other.played &&
                                (!entry.played || (entry.goals == other.goalsAgainst &&
                                                   entry.goalsAgainst == other.goals));
            if (entry.played && agreed)
                data().SetFixtures(l, day, game,
                                   std::int8_t(entry.home ? entry.goals : entry.goalsAgainst),
                                   std::int8_t(entry.home ? entry.goalsAgainst : entry.goals));
            else
                data().SetFixtures(l, day, game, -1, -1);
            ++game;
        }
    }
    if (!CountSkipped(l, fileGames, fileResults))
        return false;
    return data().SaveFile(l);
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
