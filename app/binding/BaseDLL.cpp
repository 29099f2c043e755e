/*
 * Runs the acceptance tests of a library binding: loading it by name, comparing the interface
 * number it reports with an expected one, and comparing its major and minor version with a
 * minimum. Bind runs these tests in that order and stops at the first failure. Each failure goes
 * through Reject. Reject clears the valid flag and writes a trace record whose payload carries the
 * compared numbers. When errors are to be shown, it then shows or logs a message built from the
 * internal string table with the library's file name. The module number given to the load is kept
 * and reused by the records of the later tests.
 */
#include "BaseDLL.h"

#include "CodePage.h"
#include "FileName.h"
#include "shell/Application.h"
#include "shell/InternalTable.h"
#include "shell/TextFormat.h"
#include "Trace.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Numbers 3 and 4 of every record of these tests.
constexpr std::uint16_t bindingRecord = 1;
constexpr std::uint16_t bindingKind = 8;

// The word is written high byte first, so the payload is big-endian: 4 gives the bytes 0x00 0x04.
void appendWord(std::string& data, std::uint16_t word) {
    data += static_cast<char>(word >> 8);
    data += static_cast<char>(word & 0xFF);
}

std::string internalText(std::uint16_t id) {
    return CApplication().InternalString(id);
}

// A message of the internal table filled with wide arguments: the library's
// name as the file system holds it, whatever its script, and numbers.
QString internalMessage(std::uint16_t id, std::initializer_list<QString> arguments) {
    return formatWideText(platform::fromAnsi(internalText(id)), arguments);
}

void showErrorBox(const QString& text) {
    // Without a GUI (a test host, a command-line tool) the text goes to the log.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("%s", qPrintable(text));
        return;
    }
    QMessageBox::critical(nullptr, platform::fromAnsi(internalText(InternalText::ApplicationName)),
                          text, QMessageBox::Ok);
}

} // namespace

// A bare name yields only the file part of the path the library resolved to; a name containing a
// slash yields that whole path.
std::string TBaseDLL::FileName() const {
    const QString path = library_.path();
    return platform::toFileName(name_.find('/') == std::string::npos ? QFileInfo(path).fileName()
                                                                     : path);
}

void TBaseDLL::Reject(std::uint16_t module, std::uint16_t failure, const std::string& data,
                      const QString& message) {
    // From the first failure on the binding stays invalid; nothing in these tests sets it back,
    // only SetValid does.
    valid_ = false;
    // The record comes before the box, so it is written even if the box never returns.
    if (const CTrace* trace = globalTrace())
        trace->AddTrace(0, module, bindingRecord, bindingKind, failure,
                        static_cast<std::uint16_t>(data.size()), data.data());
    if (showErrors_)
        showErrorBox(message);
}

bool TBaseDLL::LoadLibraryChecked(std::uint16_t module) {
    if (library_.load(platform::fromFileName(name_))) {
        module_ = module;
        return true;
    }
    Reject(module, FailedLoad, name_,
           internalMessage(InternalText::LibraryNotLoaded, {platform::fromFileName(FileName())}));
    return false;
}

std::uint16_t TBaseDLL::GetInterfaceNumber() const {
    std::uint16_t number = 0;
    // Without the export the number stays 0, so a check against any nonzero interface fails.
    if (const auto answer = library_.function<void (*)(std::uint16_t*)>("GetInterfaceNumber"))
        answer(&number);
    return number;
}

bool TBaseDLL::CheckInterfaceNumber(std::uint16_t expected) {
    const std::uint16_t found = GetInterfaceNumber();
    if (found == expected)
        return true;
    std::string data;
    // The payload is 4 bytes, expected then found: expecting 4 and finding 3 gives 00 04 00 03.
    appendWord(data, expected);
    appendWord(data, found);
    // module_ is the one stored by the last successful load, so this record names the same module
    // as the load did.
    Reject(module_, WrongInterface, data,
           internalMessage(InternalText::LibraryWrongInterface,
                           {platform::fromFileName(FileName()), QString::number(found),
                            QString::number(expected)}));
    return false;
}

void TBaseDLL::GetVersion(std::uint16_t& major, std::uint16_t& minor,
                          std::uint16_t& release) const {
    major = minor = release = 0;
    if (const auto answer =
            library_.function<void (*)(std::uint16_t*, std::uint16_t*, std::uint16_t*)>(
                "GetVersion"))
        answer(&major, &minor, &release);
}

bool TBaseDLL::CheckMinimumVersion(std::uint16_t major, std::uint16_t minor) {
    std::uint16_t foundMajor = 0;
    std::uint16_t foundMinor = 0;
    std::uint16_t foundRelease = 0;
    GetVersion(foundMajor, foundMinor, foundRelease);
    // Major and minor are packed as major * 256 + minor: found 2.5 gives 517 and a minimum of 2.10
    // gives 522, so that library is rejected.
    if (foundMajor * 256 + foundMinor >= major * 256 + minor)
        return true;
    std::string data;
    // The payload is 8 bytes: the minimum pair first, then the found pair.
    for (const std::uint16_t word : {major, minor, foundMajor, foundMinor})
        appendWord(data, word);
    Reject(module_, TooOld, data,
           internalMessage(InternalText::LibraryTooOld,
                           {platform::fromFileName(FileName()), QString::number(foundMajor),
                            QString::number(foundMinor), QString::number(major),
                            QString::number(minor)}));
    return false;
}

bool TBaseDLL::Bind(const std::string& name, std::uint16_t module, std::uint16_t interfaceNumber,
                    std::uint16_t minimumMajor, std::uint16_t minimumMinor, bool showErrors) {
    SetLibraryName(name);
    SetShowErrors(showErrors);
    // The && chain stops at the first failed test, so one binding attempt gives at most one trace
    // record and one box.
    return LoadLibraryChecked(module) && CheckInterfaceNumber(interfaceNumber) &&
           CheckMinimumVersion(minimumMajor, minimumMinor);
}
