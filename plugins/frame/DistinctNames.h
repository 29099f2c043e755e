#pragma once

#include <QByteArray>

#include <vector>

namespace plugin {

// How a format cuts a name to its field of `length` characters.
using NameCut = QByteArray (*)(const QByteArray& name, qsizetype length);

// The names as a format of `length`-character fields holds them: each cut
// by `cut`; a name that would equal an earlier one ends with "~2", "~3"...
// within the length instead, so that no two teams share a written name.
std::vector<QByteArray> DistinctNames(const std::vector<QByteArray>& names, qsizetype length,
                                      NameCut cut);

} // namespace plugin
