/*
 * Holds the internal text table as id–text pairs and builds the identity texts from it by
 * formatting. The constructor loads the table, so every text accessor works at once; lookups scan
 * the pairs in order. ExtractHTMLHeader writes the HTML head template to a temporary file for
 * callers that read it from disk.
 */
#include "Application.h"

#include "HtmlHeadTemplate.h"
#include "InternalTable.h"
#include "ProcessTempFolder.h"
#include "TextFormat.h"

#include <QFile>

CApplication::CApplication() {
    LoadInternalStrings();
}

void CApplication::LoadInternalStrings() {
    entries_.clear();
    for (const InternalEntry& entry : internalTable())
        entries_.emplace_back(entry.id, std::string(entry.text));
}

std::string CApplication::InternalString(std::uint16_t id) const {
    // Linear scan; ids need not be contiguous, and the first match wins.
    for (const auto& [entryId, text] : entries_) {
        if (entryId == id)
            return text;
    }
    return {};
}

std::string CApplication::RegistryKey(bool former) const {
    return InternalString(former ? InternalText::FormerSettingsKey : InternalText::SettingsKey);
}

std::string CApplication::ApplicationName() const {
    return InternalString(InternalText::ApplicationName);
}

std::string CApplication::AuthorName() const {
    return InternalString(InternalText::AuthorName);
}

std::string CApplication::CopyrightYears() const {
    // Fills the year format with 2004, which gives "2004" with the table's "%d".
    return formatText(InternalString(InternalText::CopyrightYears),
                      {std::to_string(FirstCopyrightYear)});
}

std::string CApplication::DisplayName() const {
    return ApplicationName();
}

std::string CApplication::CopyrightNotice() const {
    // The argument is the years, one space, then the author name.
    return formatText(InternalString(InternalText::CopyrightNotice),
                      {CopyrightYears() + ' ' + AuthorName()});
}

std::string CApplication::CopyrightLine() const {
    return formatText(InternalString(InternalText::CopyrightLine),
                      {CopyrightYears() + ' ' + AuthorName()});
}

QString CApplication::ExtractHTMLHeader() const {
    // The name is returned even when the template is empty or the file cannot be opened, so the
    // file may not exist.
    const QString fileName = platform::processTempFileName(QStringLiteral("txt"));
    const std::string_view head = htmlHeadTemplate();
    if (!head.empty()) {
        QFile file(fileName);
        // Truncate replaces whatever an earlier file of this name held.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(head.data(), static_cast<qint64>(head.size()));
    }
    return fileName;
}
