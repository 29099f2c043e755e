#pragma once

#include <QByteArray>

namespace platform {

// Where the kernel's process file system is mounted: "/proc". In a chroot or a
// mount namespace it may be missing, and what goes through it must then go
// another way; a test points it at a folder without it to run as there.
QByteArray procFolder();
// An empty folder restores "/proc".
void setProcFolder(const QByteArray& folder);

} // namespace platform
