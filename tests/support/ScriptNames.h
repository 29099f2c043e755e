#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// File and folder names in several scripts, each holding characters that
// Windows-1252 lacks, and one that the page holds, as the control: Greek,
// Polish, Cyrillic, Chinese, an emoji, and French.
QStringList scriptNames();

// The Windows-1252 one, which earlier versions could store.
QString westernName();

} // namespace testsupport
