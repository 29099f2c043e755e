#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The name a league is built under in a folder before it takes its place: a
// temporary's name of lower-case letters and digits (as the data library
// writes the names of league files), completed by ".chp". The temporary of
// that name is made first and held, locked, until the league built is gone,
// so that no sweep of the folder takes the league meanwhile, whoever sweeps;
// once its builder is killed, the next sweep takes both.
class BuildingName {
public:
    // In the named folder.
    explicit BuildingName(const QString& folder);
    // Removes the league built, when it is still there, then the temporary.
    ~BuildingName();
    BuildingName(const BuildingName&) = delete;
    BuildingName& operator=(const BuildingName&) = delete;

    // The league's path, ".chp" included; empty when the temporary could not
    // be made.
    QString path() const { return path_; }

private:
    int folder_ = -1;
    int held_ = -1;
    QByteArray name_;
    QString path_;
};

// Whether a file of the folder is a league built under a temporary's name,
// its temporary beside it: not in its place yet while its builder lives, or
// left by a builder killed, for the next sweep.
bool isBuildingName(const QString& folder, const QByteArray& name);

} // namespace platform
