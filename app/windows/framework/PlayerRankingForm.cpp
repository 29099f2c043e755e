#include "PlayerRankingForm.h"

#include "binding/Language.h"
#include "PrintTablePlayer.h"

TPlayerRankingForm::TPlayerRankingForm(const TWindowServices& services, int kind)
    : TFormMDITmpl(services, kind) {}

TPlayerRankingForm::~TPlayerRankingForm() = default;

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
