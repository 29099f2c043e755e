/*
 * Writes the sorted player ranking through its window as text, HTML or XML. Text and HTML share
 * WriteLines: each LineWriter below turns its line events into one text line per shared count, or
 * into one table row. The HTML writer collects the whole table in a string that is written in one
 * call. For HTML, the class names are registered with the window first, so the PlayerClass values
 * can index them. For XML, pass 0 creates the file and runs every line without writing, then calls
 * itself with pass 1, which writes the prolog, the same lines, and closes the file.
 */
#include "binding/Language.h"
#include "FenetreMDI.h"
#include "PrintTablePlayer.h"

namespace {

// The PlayerClass values below are positions in this list, registered in this order by SaveAsHTML,
// so the two must change together; position 0 has no enumerator.
const char* const playerClasses[] = {"clsPageMain", "clsRank",         "clsNumber", "clsNumberEnd",
                                     "clsPlayers",  "clsPlayersLoved", "clsNone"};
enum PlayerClass {
    RankClass = 1,
    NumberClass,
    NumberEndClass,
    PlayersClass,
    LovedClass,
    NoneClass
};

class TPlayerLineText : public TPrintTablePlayer::LineWriter {
public:
    TPlayerLineText(const TPrintTablePlayer& table, TFenetreMDI& window)
        : table_(table), window_(window) {}

    // A shared-rank line starts with "3. ". Otherwise it starts with the count's value when values
    // are shown, and with nothing when they are not.
    void LineStart(const TPrintTableRecord& row, int position) override {
        if (table_.ShareRanks())
            line_ += QStringLiteral("%1. ").arg(position);
        else if (table_.ShowValues())
            line_ += table_.ValueText(row) + QLatin1Char(' ');
    }
    void Suffix(const TPrintTableRecord& row) override { line_ += table_.TeamSuffix(row); }
    // With shared ranks the value moves to the end, as in "3. name, name 12". The finished line is
    // written and the buffer emptied for the next line.
    void LineEnd(const TPrintTableRecord& row, bool) override {
        if (table_.ShareRanks() && table_.ShowValues())
            line_ += QLatin1Char(' ') + table_.ValueText(row);
        window_.WriteTextLine(line_);
        line_.clear();
    }
    void Comma(const TPrintTableRecord&) override { line_ += QStringLiteral(", "); }
    void Name(const TPrintTableRecord& row) override { line_ += table_.NameText(row); }

private:
    const TPrintTablePlayer& table_;
    TFenetreMDI& window_;
    QString line_;
};

class TPlayerLineHTML : public TPrintTablePlayer::LineWriter {
public:
    TPlayerLineHTML(const TPrintTablePlayer& table, TFenetreMDI& window)
        : table_(table), window_(window) {}

    // Each line is one table row: a rank or number cell, then a players cell that stays open until
    // LineEnd closes it.
    void LineStart(const TPrintTableRecord& row, int position) override {
        if (table_.ShareRanks())
            html_ += "<tr><td " + Class(RankClass) + ">" + std::to_string(position) +
                     ".&nbsp;</td><td " + Class(PlayersClass) + ">";
        else
            html_ += "<tr><td " + Class(NumberClass) + ">" +
                     (table_.ShowValues() ? window_.EncodeHTML(table_.ValueText(row)) : "") +
                     "&nbsp;</td><td " + Class(PlayersClass) + ">";
    }
    void Suffix(const TPrintTableRecord& row) override {
        html_ += window_.EncodeHTML(table_.TeamSuffix(row));
    }
    void LineEnd(const TPrintTableRecord& row, bool last) override {
        if (table_.ShareRanks() && table_.ShowValues())
            html_ += std::string(last ? " " : "&nbsp;") + "<span " + Class(NumberEndClass) + ">" +
                     window_.EncodeHTML(table_.ValueText(row)) + "</span>";
        html_ += "</td></tr>";
    }
    void Comma(const TPrintTableRecord&) override { html_ += ", "; }
    void Name(const TPrintTableRecord& row) override {
        const std::string name = window_.EncodeHTML(table_.NameText(row));
        // Names of the favourite team are wrapped in the LovedClass span; other names are written
        // plain.
        html_ +=
            table_.IsFavourite(row) ? "<span " + Class(LovedClass) + ">" + name + "</span>" : name;
    }

    const std::string& Html() const { return html_; }

private:
    const std::string& Class(int index) const { return window_.HTMLClass(std::size_t(index)); }

    const TPrintTablePlayer& table_;
    TFenetreMDI& window_;
    std::string html_;
};

} // namespace

void TPrintTablePlayer::SaveAsText(const QString& title, std::int32_t emptyTextId,
                                   const QString& fileName) {
    // Nothing is written when there is no window or when the window cannot begin the file.
    if (!window_ || !window_->BeginTextFile(fileName, title))
        return;
    if (rows_.empty()) {
        // With text id 0, an empty ranking leaves the file with only what BeginTextFile and
        // EndTextFile write.
        if (emptyTextId != 0)
            window_->WriteOutput(window_->EncodeText(window_->Language().GetString(emptyTextId)));
    } else {
        TPlayerLineText text(*this, *window_);
        WriteLines(text);
    }
    window_->EndTextFile();
}

void TPrintTablePlayer::SaveAsHTML(bool withFrame, const QString& title, std::int32_t emptyTextId,
                                   const QString& fileName) {
    if (!window_)
        return;
    window_->PrepareHTMLExport(fileName);
    for (const char* name : playerClasses)
        window_->AddHTMLClass(name);
    // The window's style kind and page are swapped for this ranking's only while the file is
    // opened, so its header uses this ranking's style sheet. They are restored before the open
    // result is checked, so a failed open leaves them unchanged.
    const int keptKind = window_->StyleKind;
    const std::uint8_t keptPage = window_->Page;
    window_->StyleKind = kind_;
    window_->Page = std::uint8_t(page_);
    const bool open =
        withFrame ? window_->BeginHTMLFile(fileName, title) : window_->AppendToFile(fileName);
    window_->StyleKind = keptKind;
    window_->Page = keptPage;
    if (!open)
        return;
    if (rows_.empty()) {
        // An empty ranking still writes a one-cell table in NoneClass; with id 0 the cell is
        // empty.
        const QString empty = emptyTextId ? window_->Language().GetString(emptyTextId) : QString();
        window_->WriteOutput(TFenetreMDI::TableTag() + "<tr><td " + window_->HTMLClass(NoneClass) +
                             ">" + window_->EncodeHTML(empty) + "</td></tr></table>");
    } else {
        TPlayerLineHTML html(*this, *window_);
        WriteLines(html);
        window_->WriteOutput(TFenetreMDI::TableTag() + html.Html() + "</table>");
    }
    // A framed file is closed with EndHTMLFile. A table appended to a page the window began is
    // closed quietly.
    if (withFrame)
        window_->EndHTMLFile();
    else
        window_->CloseOutputFileQuietly();
}

void TPrintTablePlayer::SaveAsXML(const QString& title, std::int32_t emptyTextId,
                                  const QString& fileName, int pass) {
    if (!window_)
        return;
    // Any pass other than 1 is the collecting pass, which prepares and creates the file.
    const bool write = pass == 1;
    if (!write) {
        window_->PrepareXMLExport(fileName);
        if (!window_->CreateOutputFile(fileName))
            return;
    } else {
        window_->WriteXMLProlog("tableplayer", "tableplayer", "tableplayer");
    }
    // The write flag goes with every line, so pass 0 passes through the same text without writing
    // it.
    const auto line = [&](const std::string& text) { window_->WriteXMLLine(text, write); };
    if (rows_.empty()) {
        line("<tableplayer />");
    } else {
        line(R"(<tableplayer sort="descending">)");
        const TLanguage& language = window_->Language();
        for (std::size_t n = 0; n < rows_.size(); ++n) {
            const TPrintTableRecord& row = rows_[n];
            const std::string select = IsFavourite(row) ? R"( select="yes")" : "";
            // The rank is the row's position n + 1, so tied rows get different ranks here, unlike
            // the shared lines of text and HTML.
            line(shareRanks_ ? "<player rank=\"" + std::to_string(n + 1) + "\"" + select + ">"
                             : "<player" + select + ">");
            line("<name>" + window_->EncodeXML(row.name) + "</name>");
            line("<teams>");
            for (const QString& team : row.teamNames)
                line("<team>" + window_->EncodeXML(team) + "</team>");
            line("</teams>");
            line("<days>");
            // Days with a zero count are skipped; index day stands for matchday day + 1. Example:
            // dayCounts {1, 0, 2} with lastPlayedDay_ 3 gives <day number="1">1</day> and <day
            // select="yes" number="2">3</day>.
            for (std::size_t day = 0; day < row.dayCounts.size(); ++day) {
                if (row.dayCounts[day] == 0)
                    continue;
                const bool lastDay = int(day) + 1 == lastPlayedDay_;
                line("<day" + std::string(lastDay ? R"( select="yes")" : "") + " number=\"" +
                     std::to_string(row.dayCounts[day]) + "\">" + std::to_string(day + 1) +
                     "</day>");
            }
            line("</days>");
            // Count mode writes the count with thousands grouping; value mode writes the value
            // through FormatRealTrimmed(5, 2, ...).
            const QString value = countMode_ ? language.FormatThousands(row.count)
                                             : language.FormatRealTrimmed(5, 2, row.value);
            line("<value>" + window_->EncodeXML(value) + "</value>");
            line("</player>");
        }
        line("</tableplayer>");
    }
    // Pass 1 closes the file. Pass 0 starts pass 1 on the same file name.
    if (write)
        window_->CloseOutputFile();
    else
        SaveAsXML(title, emptyTextId, fileName, 1);
}
