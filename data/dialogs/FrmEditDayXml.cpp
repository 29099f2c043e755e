// The XML buttons of the matchday editor: one game or the whole matchday of
// the working copy as a league XML document.
#include "FrmEditDay.h"

#include "CodePage.h"
#include "DataLibrary.h"
#include "MessageForm.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>

namespace {

constexpr int gameXmlText = 15057;
constexpr int gameXmlHint = 15058;
constexpr int dayXmlText = 15059;
constexpr int dayXmlHint = 15060;
constexpr int filterText = 17064;
constexpr int notWrittenText = 15061;
constexpr std::uint16_t gameDocument = 2;
constexpr std::uint16_t matchdayDocument = 5;

// "XML files (*.xml)|*.xml" as a file dialog filter.
QString dialogFilter(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (int n = 0; n + 1 < parts.size(); n += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[n].section(QLatin1String(" ("), 0, 0),
                                                 parts[n + 1]);
    return filters.join(QLatin1String(";;"));
}

} // namespace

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
    std::string name = TDataLibrary::instance().xmlFolder() + std::to_string(first + 1) +
                       std::to_string(first) + "_" + work()->GetCountryName() + "_" +
                       work()->GetLeagueName() + "_" + std::to_string(matchday_);
    if (game > 0) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        work()->GetCalendarMatch(static_cast<std::int16_t>(matchday_),
                                 static_cast<std::int16_t>(game), home, away);
        name += "_" + work()->GetTeamName(home) + "_" + work()->GetTeamName(away);
    }
    return platform::fromAnsi(name + ".xml");
}

void TFormEditDay::SaveXml(bool oneGame) {
    if (!work())
        return;
    const int game = oneGame ? pageGame_[static_cast<std::size_t>(CurrentPage())] : 0;
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(dialogFilter(text(filterText)));
    dialog.selectFile(DefaultXmlName(game));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().front();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written =
        work()->WriteLeagueXML(oneGame ? gameDocument : matchdayDocument, matchday_, game, file);
    QApplication::restoreOverrideCursor();
    if (!written)
        ShowMessageForm(
            langMgr(),
            text(notWrittenText).replace(QLatin1String("%s"), QDir::toNativeSeparators(file)),
            mtError, MessageButton::OK, 0);
}
