/*
 * Fills the status-bar panels, which it finds by object name in the status area. Any of them may
 * be missing, so every use checks for null. UpdateStatusBar writes the season, country, league and
 * last-matchday texts and sizes the country panel around the optional animated flag.
 * UpdateCountryFlag reloads the flag with its timer held. PaintCountryName shows one flag frame
 * per call and moves on to the next. The language, data and connection symbols each have a load
 * step that builds an image and hint, and a paint step that puts that image into its box. The
 * connection picture is cut from a strip by state.
 */
#include "StatusBarMgr.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "binding/Web.h"
#include "shell/AnimFlag.h"
#include "shell/commands/LeagueState.h"
#include "shell/leaguemenus/MenuContext.h"
#include "TransparentColour.h"
#include "utilities/PictureFit.h"

#include "AsTyped.h"
#include "CodePage.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

namespace {

// Language string numbers for the matchday and language texts; 16 is the flag given to
// TLeagueState::Has.
constexpr int noLeagueText = 9010;
constexpr int noMatchdayText = 9009;
constexpr int nonePlayedText = 9004;
constexpr int seasonFinishedText = 9006;
constexpr std::int16_t hasLateGames = 16;
constexpr int languageNoteText = 53;
// Connection hints are consecutive strings: state 1 uses 54, state 2 uses 55, and so on.
constexpr int firstConnectionText = 54;
// The connection picture strip: a column per state, three rows.
constexpr int connectionRows = 3;
// The margins of the country panel's layout around its flag and name boxes.
constexpr int countryMargins = 2;

// findChild returns null when no child has that name, so any panel pointer may be null.
QLabel* panel(QWidget& area, const char* name) {
    return area.findChild<QLabel*>(QLatin1String(name));
}

QColor buttonFace() {
    // The default palette's button colour, used as the background of drawn symbols.
    return QPalette().color(QPalette::Button);
}

void show(QLabel* box, const QImage& picture) {
    if (box)
        box->setPixmap(QPixmap::fromImage(picture));
}

void setHint(QWidget* box, const QString& hint) {
    if (box)
        box->setToolTip(hint);
}

} // namespace

TStatusBarMgr::TStatusBarMgr(TMenuContext& context, QWidget& statusArea)
    : context_(context), season_(panel(statusArea, "PanelSaison")),
      country_(panel(statusArea, "PanelPays")), league_(panel(statusArea, "PanelChampionnat")),
      lastMatchday_(panel(statusArea, "PanelDerniereJournee")),
      flagBox_(panel(statusArea, "PaintBoxPays")),
      countryName_(panel(statusArea, "PaintBoxNomPays")),
      languageBox_(panel(statusArea, "PaintBoxFlagLanguage")),
      dataPanel_(statusArea.findChild<QWidget*>(QStringLiteral("PanelSymbolData"))),
      dataBox_(panel(statusArea, "PaintBoxSymbolData")),
      connectionBox_(panel(statusArea, "PaintBoxSymbolConnection")),
      flagTimer_(statusArea.window()->findChild<QTimer*>(QStringLiteral("TimerAnimationDrapeau"))) {
    // flag_ exists only with flag data and a flag box, and later uses check it for null.
    if (context_.flags && flagBox_)
        flag_ = std::make_unique<TAnimFlag>(*context_.flags, flagBox_->width(), buttonFace(),
                                            flagBox_->height());
}

TStatusBarMgr::~TStatusBarMgr() = default;

int TStatusBarMgr::BlankWidth() const {
    // The width of one space in the default font, used as the indent and as part of the country
    // width.
    return QFontMetrics(QFont()).horizontalAdvance(QLatin1Char(' '));
}

void TStatusBarMgr::SetPanel(QLabel* panel, const QString& text) const {
    if (!panel)
        return;
    astyped::setLabel(*panel, text);
    // The panel is as wide as its text with its frame and indent.
    panel->setFixedWidth(panel->sizeHint().width());
    panel->show();
}

QString TStatusBarMgr::LastMatchdayText() const {
    const TLeagueState s = TLeagueState::Read(context_.catalogue);
    const TLanguage& language = context_.language;
    // With no matchdays at all, the no-matchday text is shown.
    if (s.days == 0)
        return language.GetString(noMatchdayText);
    const int shown = std::min(s.days, s.calendarDays);
    const int played = s.lastDay;
    if (played == 0)
        return language.GetString(nonePlayedText);
    // The season is finished only when the last played day equals the shown count, the calendar
    // holds every day, more than one day is played and flag 16 is clear. With days 34,
    // calendarDays 34 and lastDay 34 it reads finished; with lastDay 33 it reads day 33.
    if (played == shown && s.calendarDays == s.days && played != 1 && !s.Has(hasLateGames))
        return language.GetString(seasonFinishedText);
    return language.StringDay(static_cast<std::uint8_t>(played));
}

void TStatusBarMgr::UpdateStatusBar() {
    const TGestLeague* catalogue = context_.catalogue;
    // With no catalogue or no league, three panels are hidden and the season panel carries the
    // no-league text.
    if (!catalogue || catalogue->GetLeagueCount() == 0) {
        for (QLabel* hidden : {country_, league_, lastMatchday_})
            if (hidden)
                hidden->hide();
        SetPanel(season_, context_.language.GetString(noLeagueText));
        return;
    }
    const QString blank = QStringLiteral(" ");
    // Each panel text is padded with one space on each side.
    SetPanel(season_, blank +
                          TGestLeague::FormatSeason(catalogue->GetCurrentYear(true),
                                                    catalogue->GetCurrentYear(false), true) +
                          blank);
    QString country;
    catalogue->GetCurrentCountry(true, country);
    SetPanel(country_, blank + country + blank);
    // Frames left from an earlier league are not this league's flag once
    // the setting turned the flag off.
    const bool animated = flag_ && context_.settings.GetAnimatedFlag() && flag_->FrameCount() > 0;
    // With the flag, the name box beside it keeps the name's whole width
    // after its indent, inside the panel's frame and margins.
    if (country_ && animated)
        country_->setFixedWidth(2 * country_->frameWidth() + countryMargins + flag_->Width() +
                                BlankWidth() +
                                country_->fontMetrics().horizontalAdvance(blank + country + blank));
    if (flagBox_)
        flagBox_->setVisible(animated);
    std::string name;
    catalogue->GetCurrentLeagueName(name);
    SetPanel(league_, blank + TLanguage::AnsiToWide(name) + blank);
    if (league_) {
        std::string author;
        std::string eMail;
        const int current = catalogue->GetCurrentIndex();
        catalogue->GetEntryAuthorName(current, author);
        catalogue->GetEntryAuthorEMail(current, eMail);
        QString hint;
        // The hint reads "author (e-mail)"; with no author it is empty even when an e-mail is
        // known.
        if (!author.empty()) {
            hint = TLanguage::AnsiToWide(author);
            if (!eMail.empty())
                hint += QStringLiteral(" (") + TLanguage::AnsiToWide(eMail) + QLatin1Char(')');
        }
        league_->setToolTip(astyped::toolTip(hint));
    }
    SetPanel(lastMatchday_, blank + LastMatchdayText() + blank);
}

void TStatusBarMgr::UpdateCountryFlag() {
    // The animation timer is held while the flag reloads and restarted at the end, whether or not
    // a league is loaded.
    if (flagTimer_)
        flagTimer_->stop();
    const TGestLeague* catalogue = context_.catalogue;
    if (catalogue && catalogue->GetLeagueCount() > 0 && flagBox_) {
        // The box shows again only when the flag loaded, with the load's notice as its hint.
        flagBox_->hide();
        QString country;
        catalogue->GetCurrentCountry(false, country);
        std::string notice;
        if (flag_ && context_.settings.GetAnimatedFlag() &&
            flag_->LoadCountry(platform::toAnsi(country), notice)) {
            flagBox_->setToolTip(astyped::toolTip(TLanguage::AnsiToWide(notice)));
            flagBox_->show();
        } else {
            flagBox_->setToolTip(QString());
        }
        // The status bar is redone here so the country panel's width follows the new flag; this
        // does not happen without a league.
        UpdateStatusBar();
    }
    if (flagTimer_)
        flagTimer_->start();
}

void TStatusBarMgr::PaintCountryName() {
    const TGestLeague* catalogue = context_.catalogue;
    // Nothing is drawn without a league or an enabled flag.
    if (!catalogue || catalogue->GetLeagueCount() == 0 || !flag_ || !flag_->IsEnabled())
        return;
    if (countryName_) {
        QString country;
        catalogue->GetCurrentCountry(true, country);
        countryName_->setIndent(BlankWidth());
        astyped::setLabel(*countryName_, country);
    }
    // The current frame is shown and the next one selected, so repeated calls step through the
    // animation.
    if (const QImage* frame = flag_->CurrentFrame()) {
        if (flagBox_) {
            flagBox_->setIndent(BlankWidth());
            show(flagBox_, *frame);
        }
        flag_->NextFrame();
    }
}

void TStatusBarMgr::RepaintCountryPanel() {
    for (QLabel* box : {flagBox_, countryName_})
        if (box)
            box->repaint();
}

void TStatusBarMgr::LoadLanguageSymbol() {
    const TLanguage& language = context_.language;
    // If the bitmap does not load, the symbol is cleared, so painting leaves only the background.
    if (language.LoadLanguageBitmap("FLAGLANGUAGE", languageSymbol_)) {
        QString hint = language.GetLibraryDescription();
        const QString note = language.GetString(languageNoteText);
        if (!note.isEmpty())
            hint += QLatin1Char('\n') + note;
        setHint(languageBox_, hint);
    } else {
        languageSymbol_ = QImage();
        setHint(languageBox_, QString());
    }
}

void TStatusBarMgr::PaintLanguageSymbol() {
    if (!languageBox_)
        return;
    QImage box(languageBox_->size(), QImage::Format_ARGB32);
    box.fill(buttonFace());
    // The symbol is centred in the box; a null symbol draws nothing and leaves the button face.
    QPainter(&box).drawImage((box.width() - languageSymbol_.width()) / 2,
                             (box.height() - languageSymbol_.height()) / 2, languageSymbol_);
    show(languageBox_, box);
}

void TStatusBarMgr::LoadDataSymbol(int width, int height) {
    const TGestLeague* catalogue = context_.catalogue;
    // The data panel is hidden when the catalogue has no data types.
    const bool anyDataType = catalogue && !catalogue->DataTypes().empty();
    if (dataPanel_)
        dataPanel_->setVisible(anyDataType);
    if (!anyDataType)
        return;
    QImage bitmap;
    if (!catalogue->LoadLibraryBitmap("DATASYMBOL", bitmap) || bitmap.isNull()) {
        dataSymbol_ = QImage();
        setHint(dataBox_, QString());
        return;
    }
    // A size of -1 takes the previous symbol's size when there is one; otherwise -1 is passed on
    // unchanged.
    if (width == -1 && dataSymbol_.width() > 0)
        width = dataSymbol_.width();
    if (height == -1 && dataSymbol_.height() > 0)
        height = dataSymbol_.height();
    // The top-left pixel is taken as the background colour: it is used as the fill while fitting
    // and then made transparent.
    const QRgb corner = bitmap.pixel(0, 0);
    FitGraphicIntoBitmap(bitmap, dataSymbol_, true, QColor::fromRgb(corner), width, height);
    MakeColourTransparent(dataSymbol_, corner);
    std::string name;
    catalogue->GetNameData(name);
    setHint(dataBox_, astyped::toolTip(TLanguage::AnsiToWide(name)));
}

void TStatusBarMgr::PaintDataSymbol() {
    show(dataBox_, dataSymbol_);
}

void TStatusBarMgr::LoadConnectionSymbol(int width, int height) {
    // Without a web binding the connection symbol is left as it is.
    if (!context_.web)
        return;
    QImage strip;
    if (!context_.web->LoadBitmapResource("CONNECTION", strip))
        strip = QImage();
    SetConnectionStrip(strip, width, height);
}

void TStatusBarMgr::SetConnectionStrip(const QImage& strip, int width, int height) {
    connectionStrip_ = strip;
    // The symbol starts blank at the given size with no hint. connectionState_ keeps its old
    // value, so redrawing the same state after this needs force.
    connectionSymbol_ = QImage(width, height, QImage::Format_ARGB32);
    connectionSymbol_.fill(buttonFace());
    setHint(connectionBox_, QString());
}

bool TStatusBarMgr::SetConnectionState(int state, bool force) {
    // Returns false for a missing image or a state outside 1..ConnectionStates.
    if (connectionSymbol_.isNull() || connectionStrip_.isNull() || state < 1 ||
        state > ConnectionStates)
        return false;
    if (state != connectionState_ || force) {
        connectionState_ = state;
        // State s takes the strip's s-th column, one ConnectionStates-th of the width, and only
        // the top of its three rows.
        const int w = connectionStrip_.width() / ConnectionStates;
        const int h = connectionStrip_.height() / connectionRows;
        // The cell is scaled onto a transparent symbol, and the strip's top-left colour is then
        // made transparent.
        connectionSymbol_.fill(Qt::transparent);
        QPainter(&connectionSymbol_)
            .drawImage(connectionSymbol_.rect(), connectionStrip_, QRect((state - 1) * w, 0, w, h));
        MakeColourTransparent(connectionSymbol_, connectionStrip_.pixel(0, 0));
        UpdateConnectionHint();
        PaintConnectionSymbol();
    }
    return true;
}

void TStatusBarMgr::UpdateConnectionHint() {
    // A hint is set only for a valid state.
    if (connectionState_ >= 1 && connectionState_ <= ConnectionStates)
        setHint(connectionBox_,
                context_.language.GetString(firstConnectionText + connectionState_ - 1));
}

void TStatusBarMgr::PaintConnectionSymbol() {
    if (!connectionBox_)
        return;
    if (!connectionSymbol_.isNull()) {
        show(connectionBox_, connectionSymbol_);
        return;
    }
    // Without a symbol, the box shows a plain button-face fill at its own size.
    QImage empty(connectionBox_->size(), QImage::Format_ARGB32);
    empty.fill(buttonFace());
    show(connectionBox_, empty);
}
