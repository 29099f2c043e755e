/*
 * Derives a league file's blazon file name by replacing its last four characters.
 */
#include "BlazonFileBound.h"

namespace picture {

QString blazonFileNameOf(const QString& leagueFileName) {
    constexpr int extensionLength = 4;
    if (leagueFileName.size() < extensionLength)
        return leagueFileName;
    // "liga.lig" gives "liga.ecu"; whether a dot is there is not checked.
    return leagueFileName.chopped(extensionLength) + QStringLiteral(".ecu");
}

} // namespace picture
