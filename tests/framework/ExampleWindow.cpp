/*
 * Implements the example window: Lines builds the content once, and the canvas, text, HTML and XML
 * outputs each walk the same list. The creator reads its three parameters, treating 0 as 1. It
 * then loads the league, builds the popup and its venue items, and sets the page and filter before
 * FinishCreate.
 */
#include "ExampleWindow.h"

#include "Canvas.h"
#include "windows/framework/CanvasText.h"

TExampleWindow::TExampleWindow(const TWindowServices& services, int repeats, int kind)
    : TFormMDITmpl(services, kind), repeats_(repeats) {}

QString TExampleWindow::Titre_Fenetre() const {
    return QStringLiteral("Teams") + TitleSuffix();
}

QStringList TExampleWindow::Lines() const {
    QStringList lines;
    for (int repeat = 0; repeat < repeats_; ++repeat)
        for (int n = 1; n <= TeamCount; ++n)
            lines << TeamName(Page == 2 ? TeamCount + 1 - n : n);
    return lines;
}

void TExampleWindow::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    for (const QString& line : Lines()) {
        // Page breaks happen only when printing. On screen all lines go onto one long page.
        if (Printing && y + LineHeight() > PageBottom())
            NewPrintPage(canvas, x, y);
        CanvasTextOut(canvas, x, y, line);
        // ExtendContent grows the content extent to cover each line as it is drawn.
        ExtendContent(x + CanvasTextWidth(canvas, line), y + LineHeight());
        y += LineHeight();
    }
    EndPage(canvas, x, y);
}

void TExampleWindow::SaveAsText(const QString& fileName) {
    // The base class's step runs first. If BeginTextFile then fails, nothing is written.
    TFormMDITmpl::SaveAsText(fileName);
    if (!BeginTextFile(fileName, Titre_Fenetre()))
        return;
    for (const QString& line : Lines())
        WriteTextLine(line);
    EndTextFile();
}

void TExampleWindow::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    // The class is registered before the file begins; HTMLClass(0) then refers to it in each row.
    AddHTMLClass("clsTeam");
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    WriteOutput(TableTag());
    for (const QString& line : Lines())
        WriteOutput("<tr><td " + HTMLClass(0) + ">" + EncodeHTML(line) + "</td></tr>");
    WriteOutput("</table>");
    EndHTMLFile();
}

void TExampleWindow::SaveAsXML(const QString& fileName, int pass) {
    // Any pass other than 1 calls the base, creates the file, runs the lines with write false,
    // then calls itself once with pass 1. Pass 1 writes the prolog, runs the same lines with write
    // true, and closes the file.
    const bool write = pass == 1;
    if (!write) {
        TFormMDITmpl::SaveAsXML(fileName, pass);
        if (!CreateOutputFile(fileName))
            return;
    } else {
        WriteXMLProlog("teams", "teams", "teams");
    }
    WriteXMLLine("<teams title=\"" + EncodeXML(Titre_Fenetre()) + "\">", write);
    for (const QString& line : Lines())
        WriteXMLLine("<team>" + EncodeXML(line) + "</team>", write);
    WriteXMLLine("</teams>", write);
    if (write)
        CloseOutputFile();
    else
        SaveAsXML(fileName, 1);
}

TFormMDITmpl* CreateExampleWindow(const TWindowServices& services, const TParam& parameters) {
    // A parameter of 0 counts as absent and becomes 1.
    const auto orOne = [](int value) { return value == 0 ? 1 : value; };
    auto* window = new TExampleWindow(services, orOne(parameters.values[0]));
    window->LoadLeagueInfo();
    window->CreatePopupMenu();
    window->AddPlaceFilterItems();
    window->SetPage(orOne(parameters.values[1]));
    window->SetPlaceFilter(orOne(parameters.values[2]));
    window->FinishCreate();
    return window;
}
