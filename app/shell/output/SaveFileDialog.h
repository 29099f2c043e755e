#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class TLangMgr;

// The save dialog of the outputs: starts in a folder, offers a filter of
// "description|pattern|description|pattern..." entries with the first one
// chosen, gives a name without an extension that of the filter chosen (the
// default extension for a filter without one), asks before overwriting a
// file and accepts only an existing folder; the name is the user's as typed,
// a leading ":" too, and one past the system's limits is refused naming it
// (TSaveNameDialog). Empty when cancelled. A proposed name, when given, is
// offered first.
QString askSaveFileName(QWidget* parent, const TLangMgr& langMgr, const QString& folder,
                        const QString& filter, const QString& defaultExtension,
                        const QString& proposedName = {});

// "Text files (*.txt)|*.txt" as the dialog's name filters.
QStringList nameFiltersOf(const QString& filter);
