/*
 * Opens a separate league object on the file of an open league, and writes it back with Save,
 * which needs a successful Open first and reports a failed write in an error box.
 */
#include "WorkLeague.h"

#include "DataLibrary.h"
#include "MessageForm.h"

#include <QDir>

namespace {

constexpr int notSavedText = 9902;

} // namespace

bool TWorkLeague::Open(std::uint32_t handle) {
    // A failed Open leaves no copy from an earlier call.
    league_.reset();
    const data::TLeagueDataList* leagues = TDataLibrary::instance().leagues();
    data::TLeagueData* open = leagues ? leagues->ValidateHandle(handle) : nullptr;
    if (!open)
        return false;
    // The copy moves into league_ only after OpenFile succeeds.
    auto copy = std::make_unique<data::TLeagueData>(leagues->GetWndHandle());
    if (!copy->OpenFile(open->GetLeagueFileName(), true))
        return false;
    league_ = std::move(copy);
    return true;
}

bool TWorkLeague::Save() {
    if (!league_)
        return false;
    if (league_->SaveFile())
        return true;
    // Without a language manager no box is shown, but the answer is still false.
    if (const TLangMgr* langMgr = TDataLibrary::instance().langMgr()) {
        const QString file = QDir::toNativeSeparators(league_->GetLeagueFileName());
        ShowMessageForm(*langMgr,
                        langMgr->GetString(notSavedText).replace(QLatin1String("%s"), file),
                        mtError, MessageButton::OK, 0);
    }
    return false;
}
