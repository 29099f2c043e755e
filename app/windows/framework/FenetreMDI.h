#pragma once

#include "Canvas.h"
#include "EntityTable.h"
#include "OutputFile.h"
#include "WindowServices.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QPagedPaintDevice;
class TLeagueDataExpanded;
class THMIPopupMenu;
class TCourbe;
using platform::TCanvas;

// The base of every statistics window: its own copy of the open league's
// facts, its title, page and venue filter, the popup items many windows
// share, the main window's output commands, the team blazons, the page frame
// every drawing goes through (one PrintCanvas for screen, pictures and
// printer) and the frames of its text, HTML and XML exports. Windows derive
// from TFormMDITmpl, which adds the paint surface.
class TFenetreMDI : public QWidget {
public:
    // The popup items the base adds and handles.
    enum PopupItem : std::int32_t {
        PlaceAllItem = 1,
        PlaceHomeItem = 2,
        PlaceAwayItem = 3,
        GraphSeparatorItem = 50,
        GraphMenuItem = 51,
        GraphValueItem = 52,
        GraphLineItem = 53,
        GraphHistogramItem = 54,
        GraphPictureItem = 55,
        GraphGradientItem = 56,
    };
    // The window kind whose window has no print, copy or picture command.
    static constexpr int UpdatedLeaguesKind = 38;

    TFenetreMDI(const TWindowServices& services, int kind, QWidget* parent = nullptr);
    ~TFenetreMDI() override;

    // The statistics windows open now (all windows share the count).
    static int OpenWindowCount();
    static void ResetOpenWindowCount();

    const TWindowServices& Services() const { return services_; }
    const TLanguage& Language() const;
    const TPrmSoftwareBase& Settings() const;
    // The league open in the program now; null without one.
    TLeagueDataExpanded* League() const;

    // ---- The copied league facts (LoadLeagueInfo), read by every window.
    std::uint16_t FirstYear = 0;
    std::uint16_t LastYear = 0;
    std::string Country;
    QString TranslatedCountry;
    std::string LeagueName;
    std::uint8_t FavoriteTeam = 0;
    std::uint8_t TeamCount = 0;
    std::uint8_t GameCount = 0;
    std::uint8_t CalendarDays = 0;
    std::uint16_t DayCount = 0;
    std::uint8_t LastPlayedDay = 0;
    bool HasPostponedGames = false;
    // Entry n for team (or position) n; entry 0 unused.
    std::vector<std::string> TeamNames;
    std::vector<std::uint8_t> TeamOrder;
    std::vector<bool> Withdrawn;

    // ---- Window state.
    int StyleKind = 0;            // the window kind, 1 to 38
    std::uint8_t Page = 1;        // the page shown
    std::uint8_t PlaceFilter = 0; // 1 all games, 2 home, 3 away; 0 until set
    std::uint8_t ShownDay = 0;    // the matchday shown
    bool LastMatchesView = false; // a table over the last matchdays
    bool HomeAwayColumns = false; // table options the factory fills in
    bool Percentages = false;
    std::uint32_t HelpTopic = 0;  // 0: the windows' common topic
    bool LanguageApplied = false; // set at each language change; windows may clear it
    bool Closing = false;
    // Graph options of the graph popup items.
    bool GraphValues = true;
    std::uint8_t GraphStyle = 2;      // 1 line, 2 histogram
    std::uint8_t GraphBackground = 3; // 1 none, 2 picture, 3 gradient
    // Line heights a view keeps between paints.
    int ScreenLineHeight = 0;
    int PrinterLineHeight = 0;

    // ---- Where the current drawing goes: set by the outputs around it.
    bool Printing = false;
    bool DrawingPicture = false;
    bool PaintingOnScreenFlag = false;
    bool LayoutPendingFlag = true;

    // ---- Measures: the window's font and page, in device pixels.
    int TitleLineWidth = 0;
    int BoldLineHeight = 0;
    int SpaceWidth = 0;
    int TitleWidth = 0;
    int TitleHeight = 0;
    int CopyrightWidth = 0;
    int CopyrightHeight = 0;
    int HeaderFooterHeight = 0;

    // ---- Creation, league facts, language.
    void LoadLeagueInfo();
    // The last step of every window's set-up.
    void FinishCreate();
    void ApplyLanguageToWindow();
    void LoadWindowIcon(const std::string& iconName);
    // F1: the help file of the language at the window's topic.
    void FormHelp() const;
    void CloseWindow();
    void WindowClosed();

    // ---- Page, venue filter, title texts.
    void SetPage(int page);
    void SetPlaceFilter(int venue);
    QString PlaceFilterSuffix() const;
    QString LeagueSuffix() const;
    QString TitleSuffix() const;
    QString TeamName(int team) const;
    // The ordinal of a matchday, feminine where the language's word for
    // "matchday" is.
    QString MatchdayOrdinal(int matchday) const;
    QString PoweredByText() const;

    // ---- Virtual operations the windows override.
    virtual void FormActivate();
    virtual bool CanSaveAsText() const { return false; }
    virtual bool CanSaveAsHTML() const;
    virtual bool CanSaveAsXML() const { return false; }
    virtual void RefreshCaption() {}
    virtual void UpdateCommands();
    virtual void UpdatePopupChecks() {}
    virtual QString Titre_Fenetre() const { return {}; }
    // The pages the window can show (1 to the count), for the tools that
    // write every page.
    virtual int PageCount() const { return 1; }
    virtual void PrintCanvas(TCanvas&) {}
    virtual void SaveAsText(const QString& fileName);
    virtual void SaveAsHTML(const QString& fileName);
    virtual void SaveAsXML(const QString& fileName, int pass);
    virtual bool IsTeamWithdrawn(int team) const;
    // The screen paint; also run by the outputs to measure the page.
    virtual void ZonePaintPaint() {}
    // Asks the screen to paint the page again.
    virtual void ZonePaintInvalidate() { update(); }
    // Pages made of several pictures answer more than 1 frame.
    virtual int AnimationFrameCount() const { return 1; }
    virtual void StopAnimation() {}
    virtual void StartAnimation() {}
    virtual void FirstAnimationFrame() {}
    virtual void NextAnimationFrame() {}

    // ---- Popup menu items shared by windows.
    THMIPopupMenu* PopupMenu() const { return popupMenu_.get(); }
    void CreatePopupMenu();
    void AddPlaceFilterItems();
    void CheckPlaceFilterItem(bool checked);
    void AddGraphItems(bool withBackgroundPicture);
    void EnableGraphItems(bool visible);
    void UpdateGraphItems();
    void PlaceFilterClick(int item);
    void GraphValueClick();
    void GraphStyleClick(int item);
    void GraphBackgroundClick(int item);
    // The graph items' line or bars and background on a chart of the window;
    // the background picture is the settings' chart picture the item offers,
    // as read when the popup was built or the item last chosen.
    void ApplyGraphItems(TCourbe& curve) const;

    // ---- Blazons: none for a team without one, none at all for a league
    // without blazons.
    void LoadTeamBlazons(bool small);
    bool HasBlazons(bool small) const;
    const QImage* TeamBlazon(int team, bool small) const;
    bool TeamBlazonTransparent(int team) const;
    // The full-size blazon fitted, centred, into width x height on the colour,
    // at its screen size times the print scale where that fits.
    bool TeamBlazonBitmap(int team, const QColor& background, QImage& bitmap, int width,
                          int height) const;

    // ---- Page frame, fonts and measures.
    void SelectFont(TCanvas& canvas, const QString& name, int points, bool bold, bool italic);
    void UseSettingsFont(TCanvas& canvas, int font);
    void UseTitleFont(TCanvas& canvas) { UseSettingsFont(canvas, 1); }
    void UseBodyFont(TCanvas& canvas) { UseSettingsFont(canvas, 2); }
    void UseLegendFont(TCanvas& canvas) { UseSettingsFont(canvas, 3); }
    void UseCopyrightFont(TCanvas& canvas) { UseSettingsFont(canvas, 4); }
    void MeasureFont(TCanvas& canvas);
    void UpdateMaxWidth(TCanvas& canvas, int& maximum, const QString& text) const;
    int LineHeight() const { return lineHeight_; }
    bool LayoutPending() const { return LayoutPendingFlag; }
    bool PaintingOnScreen() const { return PaintingOnScreenFlag; }
    // Measure again and repaint.
    void Relayout();
    void ExtendContent(int right, int bottom);
    int ContentWidth() const { return contentWidth_; }
    int ContentHeight() const { return contentHeight_; }
    void SetContentWidth(int pixels) { contentWidth_ = pixels; }
    void SetContentHeight(int pixels) { contentHeight_ = pixels; }
    void MeasureTitle(TCanvas& canvas, const QString& title);
    void DrawTitle(TCanvas& canvas, int x, int& y, const QString& title);
    void DrawCopyright(TCanvas& canvas, int x, int& y);
    // The printer's resolution over the screen's while printing, else 1.
    double PrintScale() const { return Printing ? printScale_ : 1.0; }
    // A screen distance in pixels of the canvas being drawn.
    int Scaled(int pixels) const;
    int Margin() const;
    // The widest page the window shows without scrolling across: the room
    // its frame can take in the MDI area from where it stands, less the
    // frame's borders and a vertical scroll bar; the screen's outside an area.
    int PageRoomWidth() const;
    void BeginPage(TCanvas& canvas, int& x, int& y);
    int DrawPageHeader(TCanvas& canvas, int& x, int& y);
    int DrawPageFooter(TCanvas& canvas, int& x, int& y);
    void NewPrintPage(TCanvas& canvas, int& x, int& y);
    int PageBottom() const { return pageBottom_; }
    // Set by the print output around a print: the printer's scale and pages.
    void SetPrintScale(double scale) { printScale_ = scale; }
    // A printer set starts a print: the marks of the one before are let go.
    void SetPrinter(QPagedPaintDevice* printer);
    // How the last print laid out its page body: where it began, where the
    // footer's room began, where the window's drawing ended, and whether the
    // window broke its pages itself.
    struct PrintedBody {
        int top = 0;
        int bottom = 0;
        int end = 0;
        bool pagedItself = false;
    };
    const PrintedBody& LastPrintedBody() const { return printedBody_; }
    // What the page body drew on each sheet of the last print, between the
    // header and the footer, in the printer's pixels.
    using SheetMarks = std::vector<TCanvas::Mark>;
    const std::vector<SheetMarks>& PrintedSheets() const { return printedSheets_; }
    // The part of the page body the next print shows between its header and
    // footer: from `shift` down, `height` high. A window that does not break
    // its pages is printed once per sheet, each showing the next part (the
    // first with what lies above the body's top); none (height 0) prints
    // the body as drawn.
    void SetPrintedSlice(int shift, int height) { slice_ = {shift, height}; }
    // How far right the last printed page reached, its right margin and the
    // title and copyright lines included: what a print fits to the paper.
    int PrintedWidth() const;

    // ---- Drawing helpers.
    void TextOutAngle(TCanvas& canvas, int x, int y, int tenthsOfDegree, bool bold, bool italic,
                      bool underline, bool strikeOut, const QString& text);
    static void DrawGradient(TCanvas& canvas, const QColor& start, const QColor& end,
                             const QRect& rectangle, int bands, bool horizontal);
    // Pictures drawn on the canvas are drawn as they are on every device.
    void TouchCanvas(TCanvas&) {}
    void DrawGraphic(TCanvas& canvas, int x, int y, const QImage& graphic);

    // ---- Text and HTML output (the window writes the body between begin and end).
    void SetExportFileName(const QString& fileName) { exportFileName_ = fileName; }
    // The last export's file could not be created or written.
    bool OutputFailed() const { return output_.Failed(); }
    // The outside file that refused it, when one did.
    const TOutputFile::Refusal& OutputRefusal() const { return output_.Refused(); }
    const QString& ExportFileName() const { return exportFileName_; }
    void PrepareHTMLExport(const QString& fileName);
    void LoadEntityTable(bool forXml);
    std::string EncodeText(const QString& text) const;
    std::string EncodeHTML(const QString& text) const;
    bool BeginTextFile(const QString& fileName, const QString& title);
    // A line of the body: the encoded text and a line end.
    void WriteTextLine(const QString& text);
    void EndTextFile();
    bool BeginHTMLFile(const QString& fileName, const QString& title);
    bool EndHTMLFile();
    bool AppendToFile(const QString& fileName);
    // Writes 8-bit text as it is (HTML and text bodies).
    void WriteOutput(const std::string& bytes);
    QString StyleSheetPath(int sheet) const;
    QString LinkedStyleSheetPath(const QString& sheetPath) const;
    // The two sheets of the page as read, nothing for a missing one.
    using StyleSheets = std::array<std::optional<QByteArray>, 2>;
    void WriteStyles(const StyleSheets& sheets);
    void WriteStyleSheet(const QString& sheetPath, const std::optional<QByteArray>& sheet);
    void AddHTMLClass(const std::string& className);
    const std::string& HTMLClass(std::size_t index) const;
    static std::string TableTag();
    static std::string ParagraphBreak();
    // The link an export writes to a file of its folder, or below it: the
    // relative path's UTF-8 bytes percent-encoded but for unreserved ASCII
    // and "/", so that a browser finds the file whatever charset the page
    // declares.
    static std::string FileLink(const QString& relativePath);
    // The image tag of a picture file beside the page, with the alternative
    // text already encoded.
    static std::string ImageTag(const QString& pictureFile, int width, int height,
                                const std::string& alt);
    // A picture for the HTML page "base_index.png" (or .gif) beside it; empty
    // when the picture library is missing or cannot write it.
    QString SaveHTMLPicture(const QImage& bitmap, bool transparent, const QString& baseName,
                            int index) const;
    // The same under a name of the caller's ("folder/name"), the extension of
    // the picture format added.
    QString SaveHTMLPictureAs(const QImage& bitmap, bool transparent, const QString& name) const;
    // The team's blazon as a picture of the page, "base_team": the blazon's
    // own colours kept, its margin transparent; empty without a blazon.
    QString SaveBlazonPicture(int team, int width, int height, const QString& baseName) const;

    // ---- XML output: two passes, the first collecting the entities used.
    void PrepareXMLExport(const QString& fileName);
    bool CreateOutputFile(const QString& fileName);
    void WriteXMLLine(const std::string& line, bool write);
    bool CloseOutputFile();
    void CloseOutputFileQuietly();
    std::string EncodeXML(const QString& text);
    void WriteXMLProlog(const std::string& root, const std::string& definition,
                        const std::string& styleSheet);

    // ---- Progress hooks of the computations: nothing in this program.
    void ProgressCaption(const QString&) {}
    void ProgressRange(int, int, int) {}
    void ProgressPosition(int) {}
    void ProgressStep() {}
    void ProgressBegin() {}
    void ProgressEnd() {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetCommand(std::int32_t button, std::int32_t menuItem, bool enabled) const;
    std::string HTMLHead(const QString& title) const;
    static QString HTMLPictureName(const QString& baseName, int index);
    // A picture of the page whose pixels of the colour `transparent` are
    // transparent in the file; none when the picture has no such colour.
    QString SaveHTMLPictureKeyed(const QImage& bitmap, std::optional<QRgb> transparent,
                                 const QString& name) const;
    void LoadChartPicture();

    TWindowServices services_;
    std::unique_ptr<THMIPopupMenu> popupMenu_;
    // Decoded once rather than on every paint of a chart.
    QImage chartPicture_;
    std::vector<QImage> blazons_;
    std::vector<QImage> smallBlazons_;
    std::vector<bool> blazonTransparent_;
    std::vector<std::string> htmlClasses_;
    TEntityTable entities_;
    TOutputFile output_;
    QString exportFileName_;
    QPagedPaintDevice* printer_ = nullptr;
    double printScale_ = 1.0;
    int contentWidth_ = 0;
    int contentHeight_ = 0;
    int lineHeight_ = 0;
    int pageBottom_ = 0;
    PrintedBody printedBody_;
    std::vector<SheetMarks> printedSheets_;
    struct {
        int shift = 0;
        int height = 0;
    } slice_;
    int printedWidth_ = 0;
    // The font and resolution the line heights and space width were last
    // measured for: choosing the same font again measures nothing.
    QFont measuredFont_;
    int measuredDpiX_ = 0;
    int measuredDpiY_ = 0;
};
