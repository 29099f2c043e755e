/*
 * Cuts each name to its field, then compares it with every name already written. On a clash it
 * retries with ever higher suffixes.
 */
#include "DistinctNames.h"

#include <algorithm>

namespace plugin {

std::vector<QByteArray> DistinctNames(const std::vector<QByteArray>& names, qsizetype length,
                                      NameCut cut) {
    std::vector<QByteArray> written;
    for (const QByteArray& name : names) {
        QByteArray distinct = cut(name, length);
        for (int n = 2; std::find(written.begin(), written.end(), distinct) != written.end(); ++n) {
            const QByteArray digits = "~" + QByteArray::number(n);
            // The name is cut shorter by the suffix's length. For example, with length 8, "~2"
            // takes 2 characters, so the name is cut to 6 and "~2" is appended.
            distinct = cut(name, length - digits.size()) + digits;
        }
        written.push_back(distinct);
    }
    return written;
}

} // namespace plugin
