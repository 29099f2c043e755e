/*
 * Shows the list-full error through the library's language manager; without a manager nothing is
 * shown.
 */
#include "QuickAddRefusal.h"

#include "DataLibrary.h"
#include "MessageForm.h"

namespace {

constexpr int listFullText = 28053;

} // namespace

void ShowListFull() {
    if (const TLangMgr* langMgr = TDataLibrary::instance().langMgr())
        ShowMessageForm(*langMgr, langMgr->GetString(listFullText), mtError, MessageButton::OK, 0);
}
