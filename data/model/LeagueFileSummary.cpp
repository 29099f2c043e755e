#include "LeagueFileSummary.h"

#include <QFile>
#include <QFileInfo>

namespace data {
namespace {

// The fixed part up to the team and matchday counts.
constexpr qsizetype FixedPartSize = header::Days + 1;
// The author name's window, then the e-mail's.
constexpr qsizetype AuthorFieldsSize =
    LeagueFileLayout::AuthorNameCapacity + LeagueFileLayout::AuthorEMailCapacity + 2;

} // namespace

std::optional<LeagueFileLayout> declaredLayout(const FileImage& fixedPart, qsizetype fileSize) {
    if (fixedPart.byte(header::Version) != header::CurrentVersion)
        return std::nullopt;
    const int teams = fixedPart.byte(header::Teams);
    const int days = fixedPart.byte(header::Days);
    if (teams < 1 || teams > LeagueFileLayout::MaximumTeams || days < 1 ||
        days > LeagueFileLayout::MaximumDays || fixedPart.word(header::FirstYear) == 0xFFFF)
        return std::nullopt;
    const LeagueFileLayout layout(teams, days);
    if (fileSize < layout.minimumSize())
        return std::nullopt;
    return layout;
}

std::optional<LeagueFileSummary> LeagueFileSummary::read(const QString& path) {
    const QFileInfo info(path);
    // A file larger than any league is not read at all.
    if (!info.isFile() || info.size() > LeagueFileLayout::maximumFileSize())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const FileImage fixedPart(file.read(FixedPartSize));
    const std::optional<LeagueFileLayout> layout = declaredLayout(fixedPart, file.size());
    if (file.error() != QFileDevice::NoError || !layout || !file.seek(layout->authorName()))
        return std::nullopt;
    const FileImage author(file.read(AuthorFieldsSize));
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    LeagueFileSummary summary;
    summary.firstYear = fixedPart.word(header::FirstYear);
    summary.secondYear = static_cast<std::uint16_t>(summary.firstYear + 1);
    summary.country = fixedPart.text(header::Country, header::CountryCapacity);
    summary.league = fixedPart.text(header::LeagueName, header::CountryCapacity);
    summary.authorName = author.text(0, LeagueFileLayout::AuthorNameCapacity);
    summary.authorEMail = author.text(layout->authorEMail() - layout->authorName(),
                                      LeagueFileLayout::AuthorEMailCapacity);
    return summary;
}

} // namespace data
