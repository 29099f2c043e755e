// What the install and download branches of the league management wizard
// share when a league lands over the data folder's file of the same name:
// the user's consent, the local list brought up to date, the note of where
// the replaced files are kept.
#include "FrmWizardManageLeagues.h"

#include "FileName.h"
#include "LangMgr.h"
#include "LeagueReplacement.h"
#include "MessageForm.h"
#include "RefusalNames.h"

#include <QApplication>
#include <QFileInfo>

namespace {

constexpr int replaceNewerText = 57630;
constexpr int replaceOtherText = 57633;
constexpr int keptText = 57634;

} // namespace

bool TFormWizardManageLeagues::ConfirmReplacement(const TRecordLeagueInfo* local,
                                                  const TRecordLeagueInfo& incoming) {
    QString question;
    switch (leaguereplacement::Classify(local, incoming)) {
    case leaguereplacement::Kind::none:
    case leaguereplacement::Kind::same:
        return true;
    case leaguereplacement::Kind::older:
        question = format(replaceNewerText, {DescribeLeagueTranslated(incoming)});
        break;
    case leaguereplacement::Kind::other:
        question = format(replaceOtherText,
                          {platform::fromFileName(local->FileName),
                           DescribeLeagueTranslated(*local), DescribeLeagueTranslated(incoming)});
        break;
    }
    QApplication::restoreOverrideCursor();
    // Yes replaces the league here: Enter answers No, which keeps it.
    const int answer =
        ShowMessageForm(langMgr(), question, mtConfirmation, MessageButton::Yes | MessageButton::No,
                        0, MessageButton::No);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return answer == ModalResult::Yes;
}

void TFormWizardManageLeagues::RecordInstalled(TRecordLeagueInfo* local,
                                               const TRecordLeagueInfo& incoming,
                                               const QString& path, std::int32_t lastDay) {
    if (!local_)
        return;
    auto record =
        CreateLeagueInfo(incoming.YearBegin, incoming.YearEnd, incoming.Country, incoming.League,
                         incoming.Date, incoming.AuthorName, platform::toFileName(path),
                         platform::toFileName(QFileInfo(path).fileName()), -1);
    if (local) {
        // What it holds now, which may be another league than before.
        record->LastDay = lastDay;
        *local = std::move(*record);
    } else {
        local_->push_back(std::move(record));
    }
}

QString TFormWizardManageLeagues::OutcomeText(int count, const CountTexts& texts, bool kept,
                                              const QStringList& notes) const {
    QStringList lines{count == 0   ? text(texts.none)
                      : count == 1 ? text(texts.one)
                                   : format(texts.some, {QString::number(count)})};
    if (kept)
        lines << format(keptText, {leaguereplacement::ReplacedFolder(dataFolder_)});
    return (lines + notes).join('\n');
}

void TFormWizardManageLeagues::NoteRefusal(const leaguereplacement::Installation& installation,
                                           QStringList& notes) const {
    if (const int reason = leaguereplacement::RefusalText(installation.refusal))
        notes << format(reason, {installation.file});
}
