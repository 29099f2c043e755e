#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// A zip archive holding the given entries (stored name, content), as the
// server sends them.
QByteArray zipOf(const QList<QPair<QByteArray, QByteArray>>& entries);
