#include "LeagueFileSummary.h"

#include <fcntl.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace data {
namespace {

// The fixed part up to the team and matchday counts.
constexpr qsizetype FixedPartSize = header::Days + 1;
// The author name's window, then the e-mail's.
constexpr qsizetype AuthorFieldsSize =
    LeagueFileLayout::AuthorNameCapacity + LeagueFileLayout::AuthorEMailCapacity + 2;

// The summary of an open file.
std::optional<LeagueFileSummary> summaryOf(int file) {
    struct stat status {};
    // A file larger than any league is not read at all.
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > LeagueFileLayout::maximumFileSize())
        return std::nullopt;
    char fixedBytes[FixedPartSize];
    if (::pread(file, fixedBytes, FixedPartSize, 0) != FixedPartSize)
        return std::nullopt;
    const FileImage fixedPart(QByteArray(fixedBytes, FixedPartSize));
    const std::optional<LeagueFileLayout> layout = declaredLayout(fixedPart, status.st_size);
    if (!layout)
        return std::nullopt;
    char authorBytes[AuthorFieldsSize];
    const ssize_t authorRead = ::pread(file, authorBytes, AuthorFieldsSize, layout->authorName());
    if (authorRead < 0)
        return std::nullopt;
    const FileImage author(QByteArray(authorBytes, authorRead));
    LeagueFileSummary summary;
    summary.firstYear = fixedPart.word(header::FirstYear);
    summary.secondYear = static_cast<std::uint16_t>(summary.firstYear + 1);
    summary.country = fixedPart.text(header::Country, header::CountryCapacity);
    summary.league = fixedPart.text(header::LeagueName, header::CountryCapacity);
    summary.authorName = author.text(0, LeagueFileLayout::AuthorNameCapacity);
    summary.authorEMail = author.text(layout->authorEMail() - layout->authorName(),
                                      LeagueFileLayout::AuthorEMailCapacity);
    summary.readOnly = (status.st_mode & S_IWUSR) == 0;
    return summary;
}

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

// A scan reads thousands of these: plain system calls, one open, one
// status and two reads each. The open does not wait on a pipe or device.
std::optional<LeagueFileSummary> LeagueFileSummary::read(const QString& path) {
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
        return std::nullopt;
    const std::optional<LeagueFileSummary> summary = summaryOf(file);
    ::close(file);
    return summary;
}

} // namespace data
