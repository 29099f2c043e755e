#pragma once

#include <QString>

class TLangMgr;

// "The name %s is too long for this system: a path may take at most %d
// bytes, and each folder or file name in it at most %d...": a name the system
// cannot take, refused whole, with the system's limits.
QString NameTooLongText(const TLangMgr& langMgr, const QString& name);
