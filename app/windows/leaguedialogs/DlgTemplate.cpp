/*
 * Implements the shared dialog base. The constructor fixes the size and font and centres the
 * dialog on the screen. showEvent grows the dialog to its translated texts and its title. Text,
 * AddHelpButton and reject give subclasses language lookups, a help button and the Cancel answer
 * on closing. LoadTeamBlazons fills a vector of icons indexed by team number, with slot 0 unused,
 * which TeamBlazon reads.
 */
#include "DlgTemplate.h"

#include "FitToTexts.h"

#include <QShowEvent>

#include "binding/Language.h"
#include "binding/LeagueBlazons.h"
#include "binding/Resource.h"
#include "HelpPage.h"
#include "LeagueDialogContext.h"
#include "MessageForm.h"
#include "TitleFit.h"
#include "TransparentColour.h"
#include "utilities/PictureFit.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int fontPixels = 11;
constexpr std::int32_t helpText = 70;
// The picture of a team without a blazon.
constexpr int defaultBlazonBitmap = 55;

} // namespace

TDlgTemplate::TDlgTemplate(QWidget* parent, const TLanguage& language, const QSize& clientSize)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      language_(language) {
    setFixedSize(clientSize);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(fontPixels);
    setFont(font);
    // Placed before it is shown: a dialog with a parent is then not centred
    // over that parent instead.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TDlgTemplate::showEvent(QShowEvent* event) {
    FitToTexts(*this);
    // FitToTexts runs first, so the title check sees the already grown width; the width only ever
    // increases here.
    if (width() < TitleBarWidth(windowTitle()))
        setFixedWidth(TitleBarWidth(windowTitle()));
    QDialog::showEvent(event);
}

void TDlgTemplate::AddHelpButton(const QRect& place, std::int32_t helpContext,
                                 const QString& helpFile) {
    auto* button = AddControl<QPushButton>("ButtonHelp", place);
    button->setText(Text(helpText));
    // helpContext and helpFile are captured by value, so the button keeps them after AddHelpButton
    // returns.
    connect(button, &QPushButton::clicked, this, [this, helpContext, helpFile] {
        OpenHelpPage(language_.Texts(), helpFile, helpContext);
    });
}

void TDlgTemplate::reject() {
    // Escape, the close box and the Cancel buttons all end here, so every close without OK answers
    // Cancel.
    done(ModalResult::Cancel);
}

QString TDlgTemplate::Text(std::int32_t id) const {
    return language_.GetString(id);
}

QIcon TDlgTemplate::TeamBlazon(int team) const {
    // Slot 0 is never filled, and the vector stays empty when no blazons were loaded, so these
    // cases all give a null icon.
    if (team < 1 || team >= static_cast<int>(teamBlazons_.size()))
        return {};
    return teamBlazons_[static_cast<std::size_t>(team)];
}

void TDlgTemplate::LoadTeamBlazons(const TLeagueDialogContext& context, int width, int height) {
    teamBlazons_.clear();
    // Without a blazon source the vector stays empty and every team gets a null icon.
    if (!context.blazons)
        return;
    const std::vector<TTeamBlazon> blazons =
        LoadLeagueBlazons(*context.blazons, context.league, context.leagueFile);
    if (blazons.empty())
        return;
    const QColor window = palette().color(QPalette::Window);
    QImage defaultPicture;
    if (context.resource)
        context.resource->LoadBitmapOnColor(defaultPicture, defaultBlazonBitmap, window);
    // Sized like the loaded list, which is indexed by team number; slot 0 is skipped by the loop
    // and stays a null icon.
    teamBlazons_.resize(blazons.size());
    for (std::size_t team = 1; team < blazons.size(); ++team) {
        const TTeamBlazon& blazon = blazons[team];
        // The default picture is itself null when no resource library was given.
        const QImage& picture = blazon.picture.isNull() ? defaultPicture : blazon.picture;
        QImage fitted;
        FitGraphicIntoBitmap(picture, fitted, true, window, width - 1, height - 1);
        // Only a real blazon flagged transparent has its original top-left pixel keyed out. The
        // result is then painted onto an opaque image of the window colour, so the icon ends up
        // with no alpha.
        if (blazon.transparent && !blazon.picture.isNull()) {
            MakeColourTransparent(fitted, blazon.picture.pixel(0, 0));
            QImage onWindow(fitted.size(), QImage::Format_ARGB32);
            onWindow.fill(window);
            QPainter(&onWindow).drawImage(0, 0, fitted);
            fitted = onWindow;
        }
        teamBlazons_[team] = QIcon(QPixmap::fromImage(fitted));
    }
}
