// An INI file read as settings, then changed and read again.
#include "FuzzInput.h"

#include <cstdlib>
#include <IniFile.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::writeInput(data, size, QStringLiteral("fuzz.ini"));
    platform::IniFile ini(path);
    for (const QString& section : ini.sections()) {
        for (const QString& key : ini.keys(section))
            ini.readInteger(section, key, ini.readString(section, key).size());
    }
    // Whatever the file held, a value written reads back as written.
    const QString section = QStringLiteral("Fuzz");
    const QString key = QStringLiteral("Key");
    if (ini.writeString(section, key, QStringLiteral("value")) &&
        platform::IniFile(path).readString(section, key) != QStringLiteral("value"))
        std::abort();
    return 0;
}
