// A foreign league file imported by the converter of the plug-in the harness
// is linked with, over the data library, with the league-name dialog and the
// message boxes answered as a user would. FOREIGN_FILE names the file; with
// FOREIGN_PARTED the input holds that file and then the files that go with
// it, parted by lines of "==": named by FOREIGN_PART_NAMES ("a|b"), or else
// team files "t1.tea", "t2.tea"...
#include "FuzzInput.h"
#include "ModalAnswerer.h"

#include "Converter.h"
#include "PluginDescription.h"

#include <LangMgr.h>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <memory>

namespace {

struct Import {
    TLangMgr texts;
    std::unique_ptr<plugin::TConverter> converter;
    std::unique_ptr<plugintest::ModalAnswerer> answers;
};

Import& import() {
    // Never destroyed, like the application object.
    static Import* const held = new Import;
    return *held;
}

QString dataFolder() {
    return fuzz::folder() + QStringLiteral("/data");
}

QString foreignFolder() {
    return fuzz::folder() + QStringLiteral("/foreign");
}

// A fresh, empty folder.
void empty(const QString& path) {
    QDir(path).removeRecursively();
    QDir().mkpath(path);
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialize(argc, argv);
    empty(dataFolder());
    Import& held = import();
    held.texts.LoadLanguageLibrary("brezolen.dll");
    held.converter = plugin::CreateConverter(
        plugin::TConverter::StartTexts{"brezoldata.dll", dataFolder().toStdString() + '/', "user",
                                       "mail", "id"},
        held.texts);
    if (!held.converter->data().IsValid())
        std::abort();
    held.answers = std::make_unique<plugintest::ModalAnswerer>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    empty(foreignFolder());
#ifdef FOREIGN_PARTED
#ifdef FOREIGN_PART_NAMES
    const QStringList partNames = QStringLiteral(FOREIGN_PART_NAMES).split(u'|');
#else
    const QStringList partNames;
#endif
    const QList<QByteArray> parts = fuzz::parts(input);
    for (int part = 0; part < parts.size(); ++part) {
        const QString name = part == 0                 ? QStringLiteral(FOREIGN_FILE)
                             : part <= partNames.size() ? partNames[part - 1]
                                                        : QStringLiteral("t%1.tea").arg(part);
        write(foreignFolder() + u'/' + name, parts[part]);
    }
#else
    write(foreignFolder() + QStringLiteral("/" FOREIGN_FILE), input);
#endif
    Import& held = import();
    held.answers->log.clear();
    held.converter->ImportFolder(std::string(), dataFolder().toStdString() + '/',
                                 (foreignFolder() + QStringLiteral("/" FOREIGN_FILE)).toStdString());
    empty(dataFolder());
    return 0;
}
