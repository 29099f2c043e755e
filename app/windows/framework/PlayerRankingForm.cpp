/*
 * Shows one player ranking in a window and hands its drawing and every export to the table that
 * ShownTable returns. Each export first runs the base class's version and then the table's, under
 * the title from Titre_Fenetre. That title is the language text chosen by FinalRanking, followed
 * by TitleSuffix. Page popup items made by AddPageItems set Page when clicked, then re-check the
 * items and lay the window out again.
 */
#include "PlayerRankingForm.h"

#include "binding/Language.h"
#include "menus/HMIPopupMenu.h"
#include "PrintTablePlayer.h"

TPlayerRankingForm::TPlayerRankingForm(const TWindowServices& services, int kind)
    : TFormMDITmpl(services, kind) {}

TPlayerRankingForm::~TPlayerRankingForm() = default;

// Built on the first call and initialised with the window's StyleKind and Page as they are at that
// moment. Later calls return the same table without calling Init again, so later changes of
// StyleKind or Page do not reach it.
TPrintTablePlayer& TPlayerRankingForm::NoRanking() {
    if (!noRanking_) {
        noRanking_ = std::make_unique<TPrintTablePlayer>(this);
        noRanking_->Init(StyleKind, Page);
    }
    return *noRanking_;
}

QString TPlayerRankingForm::Titre_Fenetre() const {
    return Language().GetString(TitleTextId(FinalRanking())) + TitleSuffix();
}

void TPlayerRankingForm::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    // BeginPage may move x and y. Paint then returns x as the table's right edge and y one line
    // below it, so ExtendContent and EndPage receive the extent of the drawn table.
    BeginPage(canvas, x, y);
    ShownTable().Paint(x, y, EmptyTextId(), canvas);
    ExtendContent(x, y);
    EndPage(canvas, x, y);
}

void TPlayerRankingForm::SaveAsText(const QString& fileName) {
    TFormMDITmpl::SaveAsText(fileName);
    ShownTable().SaveAsText(Titre_Fenetre(), EmptyTextId(), fileName);
}

void TPlayerRankingForm::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    ShownTable().SaveAsHTML(true, Titre_Fenetre(), EmptyTextId(), fileName);
}

void TPlayerRankingForm::SaveAsXML(const QString& fileName, int pass) {
    TFormMDITmpl::SaveAsXML(fileName, pass);
    ShownTable().SaveAsXML(Titre_Fenetre(), EmptyTextId(), fileName, pass);
}

// Item ids count up from pageItemBase_: three captions give items 100, 101 and 102, and each
// lambda captures its own id. PageCount then equals the number of captions.
void TPlayerRankingForm::AddPageItems(const std::vector<std::int32_t>& captions) {
    pageItems_ = captions;
    for (std::size_t page = 0; page < captions.size(); ++page) {
        const int item = pageItemBase_ + int(page);
        PopupMenu()->AddItem(
            0, item, [this, item](QAction*) { PageClick(item); }, 0, 0, captions[page]);
    }
}

void TPlayerRankingForm::ApplyParameters(int page, int venue) {
    // Out-of-range values fall back to 1. For example, page 0 or page 4 of 3 gives page 1, and
    // venue 5 gives venue 1.
    SetPage(page >= 1 && page <= PageCount() ? page : 1);
    SetPlaceFilter(venue >= 1 && venue <= 3 ? venue : 1);
}

void TPlayerRankingForm::UpdatePopupChecks() {
    if (!PopupMenu())
        return;
    // Only the item of the shown page is checked. When ShownPage is 2, item 101 is checked and the
    // others are cleared.
    for (std::size_t page = 0; page < pageItems_.size(); ++page)
        PopupMenu()->SetChecked(pageItemBase_ + int(page), int(page) + 1 == ShownPage());
    CheckPlaceFilterItem(true);
    RefreshCaption();
}

void TPlayerRankingForm::PageClick(int item) {
    // Item 101 gives Page 2. Page is stored unclamped, and ShownPage maps an out-of-range value to
    // 1.
    Page = std::uint8_t(item - pageItemBase_ + 1);
    UpdatePopupChecks();
    Relayout();
}
