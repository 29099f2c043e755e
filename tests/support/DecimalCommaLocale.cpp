/*
 * Compiles a locale that defines only numbers into the temporary folder, points LOCPATH there and
 * switches LC_NUMERIC to it. The destructor restores the saved numeric locale and clears LOCPATH.
 * active() checks the switch by formatting a number.
 */
#include "DecimalCommaLocale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <QFile>
#include <QProcess>

namespace testsupport {
namespace {

const char* const LocaleName = "decimalcomma";

// Only the numbers differ from the C locale.
const QByteArray Definition = "LC_NUMERIC\n"
                              "decimal_point \"<U002C>\"\n"
                              "thousands_sep \"<U002E>\"\n"
                              "grouping 3;3\n"
                              "END LC_NUMERIC\n";

} // namespace

DecimalCommaLocale::DecimalCommaLocale() {
    // The name is copied because the string setlocale returns may be overwritten by a later call.
    previous_ = std::setlocale(LC_NUMERIC, nullptr);
    const QString source = folder_.write(QStringLiteral("numbers.src"), Definition);
    // -c: the definition leaves the other categories out on purpose, and
    // localedef warns about each of them.
    QProcess localedef;
    localedef.setStandardOutputFile(QProcess::nullDevice());
    localedef.setStandardErrorFile(QProcess::nullDevice());
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-c"), QStringLiteral("-i"), source,
                     folder_.filePath(QLatin1String(LocaleName))});
    // Waiting ensures the compiled locale exists before setlocale looks for it. Whether that
    // worked shows only through active().
    localedef.waitForFinished();
    // The trailing 1 overwrites any LOCPATH already set.
    setenv("LOCPATH", QFile::encodeName(folder_.path()).constData(), 1);
    std::setlocale(LC_NUMERIC, LocaleName);
}

DecimalCommaLocale::~DecimalCommaLocale() {
    std::setlocale(LC_NUMERIC, previous_.c_str());
    unsetenv("LOCPATH");
}

bool DecimalCommaLocale::active() const {
    char text[8] = {};
    // Eight bytes hold "0,5" or "0.5" and the terminator.
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    return std::string(text) == "0,5";
}

} // namespace testsupport
