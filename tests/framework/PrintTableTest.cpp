/*
 * Tests of the generic ranking table over an example window: shared ranks and totals, sort order,
 * bar lengths, the painted width, the flagged-only filter, and the HTML and XML exports with and
 * without a picture column. Each test builds its own table on the fixture's window and calls Init
 * before adding rows. SetDisplay, SetFlaggedOnly and Sort change what the later exports and
 * queries return. TextBody keeps only the ranking lines of a text export, and htmlRowCells splits
 * an HTML export into row cells.
 */
#include "ExampleWindow.h"
#include "WindowFixture.h"

#include "binding/PrmSoftware.h"
#include "Canvas.h"
#include "TempFolder.h"
#include "windows/framework/PrintTable.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::readFile;

class PrintTableTest : public frameworktest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        window_ = std::unique_ptr<TExampleWindow>(
            static_cast<TExampleWindow*>(CreateExampleWindow(Services(), TParam())));
    }
    void TearDown() override {
        window_.reset();
        WindowFixture::TearDown();
    }
    QString Path(const char* name) const { return folder_.filePath(QLatin1String(name)); }
    // The body of a text export: the lines between the title and the closing lines.
    QByteArray TextBody(TPrintTable& table) {
        table.SaveAsText(QStringLiteral("Title"), 22201, Path("table.txt"));
        const QByteArray text = readFile(Path("table.txt"));
        const QByteArray body = text.mid(text.indexOf("\n\n") + 2);
        return body.left(body.lastIndexOf("\n\n"));
    }

    std::unique_ptr<TExampleWindow> window_;
};

// Bee and Cee tie at 8, so both rank 2. The second of the tie gets rank 0, which prints as blank
// padding. Dee then shows 4, its position. The total is 10 + 8 + 8 + 5 = 31.
TEST_F(PrintTableTest, TiesShareOneRankAndTheNextValueShowsItsPosition) {
    TPrintTable table(*window_);
    table.Init(7, 1, true);
    table.SetDisplay(false, true, false, 0, 0);
    table.AddInteger(QStringLiteral("Dee"), false, false, 5);
    table.AddInteger(QStringLiteral("Alpha"), false, false, 10);
    table.AddInteger(QStringLiteral("Bee"), true, false, 8);
    table.AddInteger(QStringLiteral("Cee"), false, false, 8);
    table.Sort(false);
    EXPECT_EQ(table.VisibleRanks(), (std::vector<int>{1, 2, 0, 4}));
    EXPECT_EQ(table.Total(), 31);
    EXPECT_EQ(TextBody(table), "1. Alpha 10\n"
                               "2. Bee    8\n"
                               "   Cee    8\n"
                               "4. Dee    5");

    // Ascending puts Dee's 5 first. Bee stays ahead of Cee because it was added first.
    table.Sort(true);
    EXPECT_EQ(table.Row(0).name, QStringLiteral("Dee"));
    EXPECT_EQ(table.Row(1).name, QStringLiteral("Bee")) << "equal values keep their order";
}

TEST_F(PrintTableTest, BarsFollowTheMinimumAndTheExtremes) {
    struct Case {
        bool integers;
        int minimum;
        std::vector<double> values;
        std::vector<int> lengths;
    };
    // Each case is traced from the expected lengths. With minimum 20, the values span 20 to 100: 5
    // of a 0-to-10 range gives 20 + 5 / 10 × 80 = 60. For reals, the range -3 to 0 gives -1.5 half
    // of it, 50.
    const Case cases[] = {
        // Minimum 0: proportional to the largest value; a value 0 has no bar.
        {true, 0, {10, 5, 0}, {100, 50, 0}},
        // A minimum spreads the values between it and the maximum.
        {true, 20, {10, 5, 0}, {100, 60, 20}},
        // All equal with a minimum: no bar at all.
        {true, 20, {4, 4}, {0, 0}},
        // Largest real 0: the spread between minimum and maximum.
        {false, 0, {0, -1.5, -3}, {100, 50, 0}},
    };
    for (const Case& c : cases) {
        TPrintTable table(*window_);
        table.Init(7, 1, c.integers);
        table.SetDisplay(true, true, true, c.minimum, 100);
        for (double value : c.values)
            if (c.integers)
                table.AddInteger(QStringLiteral("T"), false, false, int(value));
            else
                table.AddReal(QStringLiteral("T"), false, false, value);
        for (int n = 0; n < table.Count(); ++n)
            EXPECT_EQ(table.BarLength(table.Row(n)), c.lengths[std::size_t(n)])
                << c.minimum << " row " << n;
    }
}

// Everything the table draws lies left of the x it moves to, so that the
// measured page shows every value, also one after a bar of no length.
TEST_F(PrintTableTest, TheValuesAfterTheBarsLieWithinTheTablesWidth) {
    // Painted on a white page, the rightmost non-white pixel must not pass the x the table moves
    // to. This holds even when every bar is zero length.
    for (const std::vector<int>& values : {std::vector<int>{0, 0}, std::vector<int>{12, 0}}) {
        TPrintTable table(*window_);
        table.Init(7, 1, true);
        table.SetDisplay(true, true, true, 0, 50);
        for (const int value : values)
            table.AddInteger(QStringLiteral("T"), false, false, value);
        QImage page(400, 100, QImage::Format_RGB32);
        page.fill(Qt::white);
        int x = 0;
        int y = 0;
        {
            QPainter painter(&page);
            platform::TCanvas canvas(painter);
            window_->UseBodyFont(canvas);
            table.Paint(x, y, 22201, canvas);
        }
        int right = 0;
        for (int row = 0; row < page.height(); ++row)
            for (int column = 0; column < page.width(); ++column)
                if (page.pixel(column, row) != qRgb(255, 255, 255))
                    right = std::max(right, column + 1);
        EXPECT_GT(right, 0);
        EXPECT_LE(right, x) << values.front();
    }
}

// Nothing is flagged, so the text export holds only the empty text. The message follows the
// title's blank line and has no blank line of its own after it. The XML export keeps its doctype
// around an empty element.
TEST_F(PrintTableTest, MarkedOnlyWithoutMarkedRowsWritesTheEmptyText) {
    TPrintTable table(*window_);
    table.Init(7, 1, true);
    table.AddInteger(QStringLiteral("Alpha"), false, false, 3);
    table.SetFlaggedOnly(true);
    table.SaveAsText(QStringLiteral("Title"), 22201, Path("table.txt"));
    const QByteArray text = readFile(Path("table.txt"));
    EXPECT_TRUE(text.contains("\n\nNo scorer.\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("No scorer.\n\n")) << "no line end of its own";
    table.SaveAsXML(QStringLiteral("Title"), 22201, Path("table.xml"), 0);
    const QByteArray xml = readFile(Path("table.xml"));
    EXPECT_TRUE(xml.contains("<!DOCTYPE table")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("\n<table />\n")) << xml.toStdString();
}

// The third flag selects a row for the flagged-only view. Bee and Cee are ranked 1 and 2 among
// themselves, and Alpha's higher value is skipped.
TEST_F(PrintTableTest, MarkedOnlyRanksTheMarkedRowsInTheirOrder) {
    TPrintTable table(*window_);
    table.Init(7, 1, true);
    table.AddInteger(QStringLiteral("Alpha"), false, false, 9);
    table.AddInteger(QStringLiteral("Bee"), false, true, 7);
    table.AddInteger(QStringLiteral("Cee"), false, true, 6);
    table.SetFlaggedOnly(true);
    EXPECT_EQ(table.VisibleRows(), (std::vector<int>{1, 2}));
    EXPECT_EQ(TextBody(table), "1. Bee 7\n2. Cee 6");
}

// Real values print with two decimals, as in 2.50. The "&" is escaped in both HTML and XML. A row
// with the second flag set gets the Loved variant of its class.
TEST_F(PrintTableTest, HtmlAndXmlRows) {
    TPrintTable table(*window_);
    table.Init(7, 2, false);
    table.AddReal(QStringLiteral("A & B"), false, false, 2.5);
    table.AddReal(QStringLiteral("Loved"), true, false, 1.25);
    table.Sort(false);
    table.SaveAsHTML(QStringLiteral("Title"), 22201, Path("table.htm"));
    const QByteArray html = readFile(Path("table.htm"));
    EXPECT_TRUE(html.contains(R"(<tr><td class="clsRankLine2">&nbsp;1.&nbsp;</td>)"
                              R"(<td class="clsTeamLine2">&nbsp;A &amp; B&nbsp;</td>)"
                              R"(<td class="clsNumberLine2">&nbsp;2.50&nbsp;</td></tr>)"))
        << html.toStdString();
    EXPECT_TRUE(html.contains(R"(<td class="clsTeamLine1Loved">&nbsp;Loved&nbsp;</td>)"));
    // The export switches the window's style sheet while it writes, and must put the window's own
    // back afterwards.
    EXPECT_EQ(window_->StyleKind, TExampleWindow::Kind) << "the window's own sheet is restored";

    table.SaveAsXML(QStringLiteral("Title"), 22201, Path("table.xml"), 0);
    const QByteArray xml = readFile(Path("table.xml"));
    EXPECT_TRUE(xml.contains("<table sort=\"descending\">\n<line rank=\"1\" type=\"real\">\n"
                             "<team>A &amp; B</team>\n<value>2.50</value>\n</line>\n"))
        << xml.toStdString();
}

// The cells of each row of the ranking table of an HTML export.
std::vector<QStringList> htmlRowCells(const QByteArray& page) {
    // Only the text between the first <center> and </center> is searched, so rows outside the
    // ranking table are ignored.
    const QString text = QString::fromUtf8(page);
    const qsizetype begin = text.indexOf(QLatin1String("<center>"));
    const QString table = text.mid(begin, text.indexOf(QLatin1String("</center>")) - begin);
    // Lazy matches keep each row and cell to its nearest closing tag. The expressions are static,
    // so they are compiled once across calls.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    std::vector<QStringList> rows;
    for (auto r = row.globalMatch(table); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << c.next().captured(1);
        rows.push_back(cells);
    }
    return rows;
}

// One team with a blazon: every row holds the same cells, the picture's one
// empty where a team has none or its picture could not be saved.
TEST_F(PrintTableTest, HtmlRowsKeepTheirColumnsWhenOneTeamHasAPicture) {
    // With picture format 1 the blazon is expected as an <img> in the top row. With format 3 no
    // picture is written. In both cases every row must still have four cells, with a lone &nbsp;
    // in the picture cell of a team without one.
    QImage blazon(12, 12, QImage::Format_RGB32);
    blazon.fill(Qt::darkRed);
    constexpr int htmlSaveKind = 1, pictureFormatParam = 2;
    for (const auto& [format, pictureSaved] : {std::pair{1, true}, std::pair{3, false}}) {
        SCOPED_TRACE(format);
        environment_->settings->SetSaveAsParam(htmlSaveKind, pictureFormatParam, format);
        TPrintTable table(*window_);
        table.Init(7, 1, true);
        table.AddInteger(QStringLiteral("Alpha"), false, false, 3);
        table.AddIntegerWithPicture(QStringLiteral("Barcelona"), true, false, 9, blazon);
        table.AddInteger(QStringLiteral("Cee"), false, false, 1);
        table.Sort(false);
        table.SaveAsHTML(QStringLiteral("Title"), 22201, Path("table.htm"));
        const std::vector<QStringList> rows = htmlRowCells(readFile(Path("table.htm")));
        ASSERT_EQ(rows.size(), 3u);
        const QStringList names = {"Barcelona", "Alpha", "Cee"};
        for (std::size_t k = 0; k < rows.size(); ++k) {
            ASSERT_EQ(rows[k].size(), 4) << rows[k].join(u'|').toStdString();
            EXPECT_EQ(rows[k][1].contains(QLatin1String("<img ")), pictureSaved && k == 0) << k;
            EXPECT_EQ(rows[k][2], "&nbsp;" + names[qsizetype(k)] + "&nbsp;");
        }
        EXPECT_EQ(rows[1][1], QLatin1String("&nbsp;"));
    }
}

} // namespace
