#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

// The folders the environment names for the user's configuration files
// (XDG_CONFIG_HOME), runtime files (XDG_RUNTIME_DIR) and temporary files
// (TMPDIR), as every part of the program takes them, Qt's own settings too. A variable naming its
// folder by bytes that are no UTF-8 is passed over: Qt reads such a name with
// U+FFFD in place of each stray byte, another folder, which it would make
// beside the named one. The folder taken when the variable is not set stands
// in for it, and nothing is ever made under the decoded name.

// XDG_CONFIG_HOME when it names an absolute path, else ".config" in the home.
QString configFolder();

// TMPDIR when it names a folder, links resolved, else "/tmp".
QString temporaryFolder();

// The user's runtime folder, a folder of the user's alone (theirs, no link,
// which nobody else may enter): XDG_RUNTIME_DIR when it names one in UTF-8;
// else "runtime-<user>" in the temporary folder, made so when missing, as Qt
// makes it for an unset variable; where another user made that one first, or
// it is not the user's alone, the same in the user's cache folder
// (XDG_CACHE_HOME, else ".cache" in the home), then in the configuration
// folder. Never a folder others may enter; empty where none can be had.
QString runtimeFolder();

// The path of the local socket `name` in the runtime folder. A socket
// address holds a path of at most 107 bytes, fewer for a socket of the
// user's alone: where that one is longer than 98 bytes, the socket goes to
// "runtime-<user>" in "/tmp", else in the cache or configuration folder, made
// the user's alone as above, the first whose path leaves room, under a name
// made from the long path, so that each runtime folder still has a socket of
// its own. Empty where no such folder can be had.
QString runtimeSocketPath(const QString& name);

// Every path the local socket `name` has for a start of the user's, whichever
// runtime folder that start could have: runtimeSocketPath's in XDG_RUNTIME_DIR's
// folder and in "runtime-<user>" of the temporary, cache and configuration
// folders, in that order, each only where its folder is one of the user's
// alone. The own one (runtimeSocketPath's, its folder made) is among them;
// no other folder is made.
QStringList runtimeSocketPaths(const QString& name);

// Qt's own settings, its file dialogs' among them, go to the configuration
// folder taken, where Qt would read XDG_CONFIG_HOME itself, a name that is no
// UTF-8 with U+FFFD, and make that folder. The environment is left as it is,
// for the programs the program starts. Before Qt's first settings are read.
void keepQtSettingsInConfigFolder();

// A variable of those above naming its folder by bytes that are no UTF-8:
// the folder as a message shows it (shownFileName) and the one taken instead.
struct UnopenableEnvironmentFolder {
    QString variable;
    QString folder;
    QString taken;
};

// Those variables, in the order above; none when all are UTF-8 or unset.
std::vector<UnopenableEnvironmentFolder> unopenableEnvironmentFolders();

} // namespace platform
