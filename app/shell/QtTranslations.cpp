/*
 * Maps a language library's file name to a Qt locale and installs Qt's own translations for it.
 * Select makes that locale the default and swaps the installed translator, which is kept alive in
 * translator_ while it is installed. The destructor removes the translator from the application.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

struct LibraryLocale {
    const char* library;
    const char* locale;
};
// The seven language libraries; both Greek ones speak Greek.
constexpr LibraryLocale libraryLocales[] = {
    {"brezolen", "en"},      {"brezolfr", "fr"}, {"brezolde", "de"},   {"brezolesp", "es"},
    {"brezolport", "pt_PT"}, {"brezolgr", "el"}, {"brezolgren", "el"},
};

} // namespace

TQtTranslations::TQtTranslations() = default;

TQtTranslations::~TQtTranslations() {
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

QString TQtTranslations::LocaleOf(const QString& libraryFile) {
    // completeBaseName drops the last extension and toLower makes the match ignore case, so
    // "/x/BrezolFR.so" gives "brezolfr" and therefore locale "fr".
    const QString name = QFileInfo(libraryFile).completeBaseName().toLower();
    for (const LibraryLocale& entry : libraryLocales)
        if (name == QLatin1String(entry.library))
            return QLatin1String(entry.locale);
    return QStringLiteral("en");
}

void TQtTranslations::Select(const QString& libraryFile) {
    const QString localeName = LocaleOf(libraryFile);
    // A library with the same locale, such as a switch between the two Greek ones, changes
    // nothing.
    if (localeName == localeName_)
        return;
    localeName_ = localeName;
    const QLocale locale(localeName);
    QLocale::setDefault(locale);
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    // "qt_<locale>" gathers the translations of every Qt module.
    auto translator = std::make_unique<QTranslator>();
    // When loading or installing fails, no translator stays installed, although the default locale
    // and localeName_ have already changed.
    if (translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        translator_ = std::move(translator);
}
