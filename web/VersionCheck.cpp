/*
 * Both checks share one path. files.ini names the server's version file, which is fetched and read
 * as an ini file under the check's section, with missing keys read as 0. The numbers are compared
 * with the caller's, and then the version file is deleted along with files.ini.
 */
#include "VersionCheck.h"

#include "IniFile.h"
#include "WebLibrary.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>

void TVersionCheck::checkDelivery(std::vector<std::uint16_t*> numbers, std::uint16_t& read,
                                  std::uint16_t& newer) {
    check("Delivery", {"Major", "Minor", "Release"}, numbers, read, newer);
}

void TVersionCheck::checkDevelopment(std::vector<std::uint16_t*> numbers, std::uint16_t& read,
                                     std::uint16_t& newer) {
    check("Development", {"Major", "Minor", "Development", "Release"}, numbers, read, newer);
}

void TVersionCheck::check(const char* section, const std::vector<const char*>& keys,
                          const std::vector<std::uint16_t*>& numbers, std::uint16_t& read,
                          std::uint16_t& newer) {
    read = 0;
    QString list;
    QString name;
    if (!library_.serverFiles().serverFile(TServerFiles::versionFile, list, name, read))
        return;
    if (library_.serverFiles().fetch(TServerFiles::versionFile, name, QStringLiteral("Version"),
                                     read) &&
        QFileInfo(name).size() > 0) {
        // A successful fetch left read at 0, and 1 now marks the numbers as read; a failed fetch
        // leaves its code in read and newer untouched.
        read = 1;
        const platform::IniFile version(name);
        std::vector<std::uint16_t> server;
        for (const char* key : keys)
            server.push_back(static_cast<std::uint16_t>(
                version.readInteger(QString::fromLatin1(section), QString::fromLatin1(key), 0)));
        std::vector<std::uint16_t> given;
        for (const std::uint16_t* number : numbers)
            given.push_back(*number);
        // The comparison goes element by element: 2.3.1 given against 2.4.0 on the server gives 1,
        // and equal versions give 0.
        newer =
            std::lexicographical_compare(given.begin(), given.end(), server.begin(), server.end())
                ? 1
                : 0;
        // server[i] is read for each of the caller's numbers, so numbers must not outnumber the
        // section's keys.
        for (std::size_t i = 0; i < numbers.size(); ++i)
            *numbers[i] = server[i];
        QFile::remove(name);
    }
    QFile::remove(list);
}
