// The XML buttons of the matchday editor: one game or the whole matchday of
// the working copy as a league XML document.
#include "FrmEditDay.h"

#include "CodePage.h"
#include "DataLibrary.h"
#include "EditorFileDialogs.h"
#include "FileName.h"

#include <QApplication>
#include <QPushButton>

namespace {

constexpr int gameXmlText = 15057;
constexpr int gameXmlHint = 15058;
constexpr int dayXmlText = 15059;
constexpr int dayXmlHint = 15060;
// Document kinds passed to WriteLeagueXML, one for a single game and one for the whole matchday.
constexpr std::uint16_t gameDocument = 2;
constexpr std::uint16_t matchdayDocument = 5;

} // namespace

// Both buttons go through SaveXml: true saves the game of the current page, false the whole
// matchday.
void TFormEditDay::BuildXmlButtons() {
    buttonSaveGameXML_ = makeButton("ButtonSaveGameXML", gameXmlText);
    buttonSaveGameXML_->setToolTip(text(gameXmlHint));
    buttonSaveDayXML_ = makeButton("ButtonSaveDayXML", dayXmlText);
    buttonSaveDayXML_->setToolTip(text(dayXmlHint));
    connect(buttonSaveGameXML_, &QPushButton::clicked, this, [this] { SaveXml(true); });
    connect(buttonSaveDayXML_, &QPushButton::clicked, this, [this] { SaveXml(false); });
}

// Names as "<folder><last year><first year>_<country>_<league>_<matchday>",
// then, for one game, "_<home>_<away>"; ".xml".
QString TFormEditDay::DefaultXmlName(int game) {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    work()->GetYear(first, second);
    // first + 1 is written before first, so the second year that GetYear returns is not used in
    // the name.
    std::string name = std::to_string(first + 1) + std::to_string(first) + "_" +
                       work()->GetCountryName() + "_" + work()->GetLeagueName() + "_" +
                       std::to_string(matchday_);
    // Game 0, the whole matchday, adds no team names.
    if (game > 0) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        work()->GetCalendarMatch(static_cast<std::int16_t>(matchday_),
                                 static_cast<std::int16_t>(game), home, away);
        name += "_" + work()->GetTeamName(home) + "_" + work()->GetTeamName(away);
    }
    return platform::fromFileName(TDataLibrary::instance().xmlFolder()) +
           platform::fromAnsi(name + ".xml");
}

void TFormEditDay::SaveXml(bool oneGame) {
    // Nothing is asked when there is no working copy.
    if (!work())
        return;
    // pageGame_ maps the current page to its game, and 0 stands for the whole matchday.
    const int game = oneGame ? pageGame_[static_cast<std::size_t>(CurrentPage())] : 0;
    const QString file = editorfiledialogs::AskSaveXml(this, langMgr(), DefaultXmlName(game));
    // An empty name means the dialog gave no file, and nothing is written.
    if (file.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written =
        work()->WriteLeagueXML(oneGame ? gameDocument : matchdayDocument, matchday_, game, file);
    // The cursor is restored before the result message, which is shown whether or not the write
    // succeeded.
    QApplication::restoreOverrideCursor();
    editorfiledialogs::ShowXmlSaved(langMgr(), file, written, work()->XmlRefusedCopies());
}
