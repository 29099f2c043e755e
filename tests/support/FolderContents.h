#pragma once

#include <map>
#include <QByteArray>
#include <QString>

namespace testsupport {

// Everything below the folder with its bytes (a link by its target, any
// other file by its kind alone), for a refusal that must leave it as it was.
std::map<QString, QByteArray> folderContents(const QString& folder);

} // namespace testsupport
