/*
 * Writes a table as text, HTML or XML through the export frame of its window. Text output pads
 * ranks, names and values into aligned columns. HTML output registers the table's style classes
 * and opens the file under the table's own kind and page. Its rows then alternate class variants,
 * with an extra variant for the favourite team. XML output runs in two passes: pass 0 prepares the
 * file, and pass 1, called from pass 0, writes it.
 */
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "FenetreMDI.h"
#include "PrintTable.h"

#include <algorithm>

namespace {
// Setting 18 "ImageSize": the side of the pictures of HTML tables.
constexpr int imageSizeSetting = 18;
// Used when the setting holds 0 or a negative size.
constexpr int defaultImageSize = 10;

const char* const tableClasses[] = {
    "clsRankLine1",   "clsRankLine1Loved",   "clsRankLine2",   "clsRankLine2Loved",
    "clsTeamLine1",   "clsTeamLine1Loved",   "clsTeamLine2",   "clsTeamLine2Loved",
    "clsNumberLine1", "clsNumberLine1Loved", "clsNumberLine2", "clsNumberLine2Loved",
};
enum ClassColumn { RankColumn = 0, TeamColumn = 4, NumberColumn = 8 };
} // namespace

void TPrintTable::SaveAsText(const QString& title, std::int32_t emptyTextId,
                             const QString& fileName) {
    // When the file cannot be begun, nothing is written and EndTextFile is not called.
    if (!window_.BeginTextFile(fileName, title))
        return;
    const std::vector<int> visible = VisibleRows();
    if (visible.empty()) {
        // Text 0 is no text here (it is the language's own name).
        if (emptyTextId != 0)
            window_.WriteOutput(window_.EncodeText(window_.Language().GetString(emptyTextId)));
    } else {
        const std::vector<int> ranks = VisibleRanks();
        // The name and value widths come from the visible rows only.
        qsizetype nameWidth = 0;
        qsizetype valueWidth = 0;
        for (int row : visible) {
            nameWidth = std::max(nameWidth, rows_[std::size_t(row)].name.size());
            valueWidth = std::max(valueWidth, ValueText(rows_[std::size_t(row)]).size());
        }
        // The rank width comes from the full row count, so hidden rows still set it. Twelve rows
        // give "12. ", which is four characters.
        const qsizetype rankWidth = QStringLiteral("%1. ").arg(Count()).size();
        for (std::size_t k = 0; k < visible.size(); ++k) {
            const TTableRecord& row = rows_[std::size_t(visible[k])];
            QString line;
            // A blank rank is padded with spaces to the full rank width, so the names stay in one
            // column.
            if (ranks_)
                line = (ranks[k] ? QStringLiteral("%1. ").arg(ranks[k]) : QString())
                           .rightJustified(rankWidth);
            // Padding the name one past the widest name leaves at least one space before the
            // right-justified value.
            line += row.name.leftJustified(nameWidth + 1);
            line += ValueText(row).rightJustified(valueWidth);
            window_.WriteTextLine(line);
        }
    }
    window_.EndTextFile();
}

void TPrintTable::SaveAsHTML(const QString& title, std::int32_t emptyTextId,
                             const QString& fileName) {
    window_.PrepareHTMLExport(fileName);
    for (const char* name : tableClasses)
        window_.AddHTMLClass(name);
    // BeginHTMLFile is called with the table's kind and page in the window's StyleKind and Page.
    // Both are restored before the result is checked, so a failed start also restores them.
    const int keptKind = window_.StyleKind;
    const std::uint8_t keptPage = window_.Page;
    window_.StyleKind = kind_;
    window_.Page = std::uint8_t(page_);
    const bool begun = window_.BeginHTMLFile(fileName, title);
    window_.StyleKind = keptKind;
    window_.Page = keptPage;
    if (!begun)
        return;
    const std::vector<int> visible = VisibleRows();
    if (visible.empty()) {
        if (emptyTextId != 0)
            window_.WriteOutput(window_.EncodeHTML(window_.Language().GetString(emptyTextId)));
        window_.EndHTMLFile();
        return;
    }
    const std::vector<int> ranks = VisibleRanks();
    int imageSize = window_.Settings().GetNumber(imageSizeSetting);
    if (imageSize <= 0)
        imageSize = defaultImageSize;
    std::string html = "<center>" + TFenetreMDI::TableTag();
    for (std::size_t k = 0; k < visible.size(); ++k) {
        const TTableRecord& row = rows_[std::size_t(visible[k])];
        // Rows 1, 3, 5... take the classes of line 2.
        const int variant = (k % 2 == 0 ? 2 : 0) + (row.highlighted ? 1 : 0);
        const auto cls = [&](int column) {
            return window_.HTMLClass(std::size_t(column + variant));
        };
        // A blank rank still gets its cell, so the later cells keep their columns.
        if (ranks_)
            html += ranks[k] ? "<tr><td " + cls(RankColumn) + ">&nbsp;" + std::to_string(ranks[k]) +
                                   ".&nbsp;</td>"
                             : "<tr><td " + cls(RankColumn) + ">&nbsp;</td>";
        else
            html += "<tr>";
        // Every row of a table with pictures has the picture's cell, empty
        // where the row has none, so that its name and value keep their columns.
        if (hasPictures_) {
            // HTML pictures are fitted on white without transparency, at the image size from the
            // settings. The row's list position goes along with the picture to SaveHTMLPicture.
            const QString picture =
                row.picture.isNull()
                    ? QString()
                    : window_.SaveHTMLPicture(FitPicture(row.picture, imageSize, false), true,
                                              fileName, visible[k]);
            html += "<td " + cls(TeamColumn) + ">" +
                    (picture.isEmpty() ? std::string("&nbsp;")
                                       : TFenetreMDI::ImageTag(picture, imageSize, imageSize,
                                                               window_.EncodeHTML(row.name))) +
                    "</td>";
        }
        html += "<td " + cls(TeamColumn) + ">&nbsp;" + window_.EncodeHTML(row.name) + "&nbsp;</td>";
        html += "<td " + cls(NumberColumn) + ">&nbsp;" + window_.EncodeHTML(ValueText(row)) +
                "&nbsp;</td></tr>";
    }
    window_.WriteOutput(html + "</table></center>");
    window_.EndHTMLFile();
}

void TPrintTable::SaveAsXML(const QString& title, std::int32_t emptyTextId, const QString& fileName,
                            int pass) {
    // In pass 0, WriteXMLLine gets false. If CreateOutputFile fails, pass 1 never runs.
    const bool write = pass == 1;
    if (!write) {
        window_.PrepareXMLExport(fileName);
        if (!window_.CreateOutputFile(fileName))
            return;
    } else {
        window_.WriteXMLProlog("table", "table", "table");
    }
    const std::vector<int> visible = VisibleRows();
    if (visible.empty()) {
        window_.WriteXMLLine("<table />", write);
    } else {
        window_.WriteXMLLine(R"(<table sort="descending">)", write);
        const std::string type = integerValues_ ? R"(type="integer")" : R"(type="real")";
        for (std::size_t k = 0; k < visible.size(); ++k) {
            const TTableRecord& row = rows_[std::size_t(visible[k])];
            // Here the rank is the visible position k + 1, not the shared rank. Values 10, 8, 8
            // write ranks 1, 2 and 3, whereas the text and HTML outputs show 1, 2 and a blank.
            window_.WriteXMLLine(ranks_
                                     ? "<line rank=\"" + std::to_string(k + 1) + "\" " + type + ">"
                                     : "<line " + type + ">",
                                 write);
            window_.WriteXMLLine("<team>" + window_.EncodeXML(row.name) + "</team>", write);
            window_.WriteXMLLine("<value>" + window_.EncodeXML(ValueText(row)) + "</value>", write);
            window_.WriteXMLLine("</line>", write);
        }
        window_.WriteXMLLine("</table>", write);
    }
    if (write)
        window_.CloseOutputFile();
    else
        SaveAsXML(title, emptyTextId, fileName, 1);
}
