#include "ListedItems.h"

#include "FormatText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Sets a name off from the folder named above it.
const QString indent = QStringLiteral("    ");

// The meaning, the lines naming the items, and the count of those left.
QString joined(const QString& meaning, const QStringList& lines, qsizetype left,
               const QString& more) {
    QStringList all{meaning};
    all << lines;
    if (left > 0)
        all << FormatText(more, {QString::number(left)});
    return all.join(u'\n');
}

} // namespace

QString ListedItems(const QString& meaning, const QStringList& items, const QString& more,
                    qsizetype shown) {
    return joined(meaning, items.mid(0, std::min(shown, items.size())), items.size() - shown, more);
}

QString ListedPaths(const QString& meaning, const QStringList& paths, const QString& more,
                    qsizetype shown) {
    // The folders in the order they first come, each with its names.
    std::vector<std::pair<QString, QStringList>> folders;
    for (const QString& path : paths.mid(0, std::min(shown, paths.size()))) {
        // A folder's own path may end with its slash.
        const qsizetype slash = path.lastIndexOf(u'/', path.endsWith(u'/') ? -2 : -1);
        const QString folder = path.left(slash + 1);
        auto place = std::find_if(folders.begin(), folders.end(),
                                  [&folder](const auto& known) { return known.first == folder; });
        if (place == folders.end())
            place = folders.insert(folders.end(), {folder, {}});
        place->second << (folder.isEmpty() ? QString() : indent) + path.mid(slash + 1);
    }
    QStringList lines;
    for (const auto& [folder, names] : folders) {
        if (!folder.isEmpty())
            lines << folder;
        lines << names;
    }
    // The folder lines are no items: the count is that of the names.
    return joined(meaning, lines, paths.size() - shown, more);
}
