#pragma once

#include <QString>
#include <QStringList>

// A language text with its "%d" and "%s" replaced by the values in order; a
// placeholder without a value stays as it is. The values are never read as
// formats themselves.
QString FormatText(QString pattern, const QStringList& values);
