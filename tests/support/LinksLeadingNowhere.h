#pragma once

#include <QString>
#include <vector>

namespace testsupport {

// The most symbolic links in a row the system follows in one path.
inline constexpr int mostLinksFollowed = 40;

// The first of `links` symbolic links in a row in `folder`, `name` and then
// `name`-2, -3..., each naming the next, the last naming `target`.
QString linkChain(const QString& folder, const QString& name, int links, const QString& target);

// Paths that name no file through their links, each `name` in a folder of its
// own under `folder`: a cycle of two links, and a chain of one link more than
// the system follows that ends on a regular file.
struct LinkLeadingNowhere {
    const char* kind;
    QString path;
};
std::vector<LinkLeadingNowhere> linksLeadingNowhere(const QString& folder, const QString& name);

} // namespace testsupport
