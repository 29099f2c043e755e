// The general page of the league editor: season, country, league name,
// sizes (shown only), author and added time.
#include "FrmEditLeague.h"

#include "CountryField.h"
#include "DataLibrary.h"
#include "DataSettings.h"
#include "LeagueTextField.h"
#include "NameBlanks.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// These numbers are only passed to text(), which gives the captions of this page's rows, its group
// box and its checkbox.
constexpr int yearText = 17103;
constexpr int countryText = 17104;
constexpr int leagueText = 17105;
constexpr int teamsText = 17101;
constexpr int daysText = 17102;
constexpr int internetText = 18100;
constexpr int userNameText = 18101;
constexpr int eMailText = 18102;
constexpr int expandedTimeText = 18104;

// Creates a line edit owned by parent, so Qt deletes it with the page, and gives it the object
// name passed in.
QLineEdit* makeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

} // namespace

// Builds the page once. The fields are kept in members that FillGeneralPage sets from the working
// copy and StoreGeneralPage reads back, so this has to run before either of them.
QWidget* TFormEditLeague::BuildGeneralPage() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelGeneral"));
    yearBegin_ = makeEdit(panel, "EditYearBegin");
    yearEnd_ = makeEdit(panel, "EditYearEnd");
    country_ = makeEdit(panel, "EditCountry");
    // Binds the country field to countryDictionary_ and the language manager. GeneralPageStorable
    // checks the text against the same pair, and StoreGeneralPage uses it to turn the text into
    // the stored name.
    countryfield::HoldToStoredCountry(*country_, countryDictionary_, langMgr(),
                                      countryfield::Listed::No);
    leagueName_ = makeEdit(panel, "EditLeague");
    teamCount_ = makeEdit(panel, "EditTeamNumber");
    dayCount_ = makeEdit(panel, "EditDayNumber");
    authorName_ = makeEdit(panel, "EditUserName");
    authorEMail_ = makeEdit(panel, "EditEmail");
    expandedTime_ = new QCheckBox(text(expandedTimeText), panel);
    expandedTime_->setObjectName(QStringLiteral("CheckBoxExpandedTime"));
    // Teams and days are shown only: StoreGeneralPage never reads these two fields, and they get
    // no textChanged link.
    teamCount_->setEnabled(false);
    dayCount_->setEnabled(false);
    for (QLineEdit* edit : {yearBegin_, yearEnd_, leagueName_, authorName_, authorEMail_})
        connect(edit, &QLineEdit::textChanged, this, &TFormEditLeague::MarkModified);
    // countryChanged_ is raised only while changes are tracked, so the text FillGeneralPage sets
    // does not count. StoreGeneralPage rewrites the stored country only when this flag is up.
    connect(country_, &QLineEdit::textChanged, this, [this] {
        if (changesTracked_)
            countryChanged_ = true;
        MarkModified();
    });
    connect(expandedTime_, &QCheckBox::toggled, this, &TFormEditLeague::MarkModified);

    auto* season = new QGroupBox(panel);
    auto* seasonRows = new QFormLayout(season);
    auto* years = new QHBoxLayout;
    years->addWidget(yearBegin_);
    years->addWidget(new QLabel(QStringLiteral("/"), season));
    years->addWidget(yearEnd_);
    seasonRows->addRow(text(yearText), years);
    seasonRows->addRow(text(countryText), country_);
    seasonRows->addRow(text(leagueText), leagueName_);
    auto* sizes = new QGroupBox(panel);
    auto* sizeRows = new QFormLayout(sizes);
    sizeRows->addRow(text(teamsText), teamCount_);
    sizeRows->addRow(text(daysText), dayCount_);
    auto* internet = new QGroupBox(text(internetText), panel);
    auto* internetRows = new QFormLayout(internet);
    internetRows->addRow(text(userNameText), authorName_);
    internetRows->addRow(text(eMailText), authorEMail_);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(season);
    layout->addWidget(sizes);
    layout->addWidget(internet);
    layout->addWidget(expandedTime_);
    layout->addStretch();
    return panel;
}

void TFormEditLeague::FillGeneralPage() {
    // Tracking is off while the fields are set, so the textChanged links do not count the loaded
    // values as edits or raise countryChanged_. It is turned back on at the end.
    SetTracked(false);
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    work()->GetYear(first, second);
    yearBegin_->setText(QString::number(first));
    yearEnd_->setText(QString::number(second));
    // The stored country name is passed through ShownCountry before the field shows it.
    country_->setText(ShownCountry(work()->GetCountryName()));
    leagueName_->setText(ToText(work()->GetLeagueName()));
    teamCount_->setText(QString::number(work()->GetNumberTeams()));
    dayCount_->setText(QString::number(work()->GetNumberDays()));
    std::string name;
    std::string eMail;
    work()->GetWeb(name, eMail);
    authorName_->setText(ToText(name));
    authorEMail_->setText(ToText(eMail));
    // Only the program's own author signs a league.
    const bool author =
        data::DataSettings::current().userName() == TDataLibrary::instance().referenceAuthorName();
    // For any other user the author fields are disabled, yet StoreGeneralPage still writes their
    // text back, so the loaded values return unchanged apart from outer blanks.
    authorName_->setEnabled(author);
    authorEMail_->setEnabled(author);
    // Only a stored 1 checks the box. StoreGeneralPage writes back 1 or 0, so any other stored
    // value becomes 0 on store.
    expandedTime_->setChecked(work()->GetExpandedTime() == 1);
    SetTracked(true);
}

// A country or a league name the league cannot keep is told beside its
// field, the page shown; the names lose the blanks around them.
bool TFormEditLeague::GeneralPageStorable() {
    // Names made only of blanks count as empty. When the league name or the country fails, the
    // tree is switched to this page and the focus goes to the league name first; it goes to the
    // country only when the league name is fine.
    const bool leagueNamed = !WithoutOuterBlanks(leagueName_->text()).isEmpty();
    if (!leagueNamed || !country_->hasAcceptableInput() ||
        WithoutOuterBlanks(country_->text()).isEmpty()) {
        treeViewPage_->setCurrentItem(treeViewPage_->topLevelItem(GeneralPage));
        (leagueNamed ? country_ : leagueName_)->setFocus();
    }
    // The && stops at a league name that is not kept, so the country is then neither checked nor
    // told.
    return NameKeptOrTold(*leagueName_) &&
           countryfield::CountryKept(*country_, countryDictionary_, langMgr());
}

void TFormEditLeague::StoreGeneralPage() {
    bool firstRead = false;
    bool secondRead = false;
    // Both years are written only when both fields read as whole numbers: if one field reads
    // "abc", the stored season stays as it was.
    const int first = yearBegin_->text().toInt(&firstRead);
    const int second = yearEnd_->text().toInt(&secondRead);
    if (firstRead && secondRead)
        work()->SetYear(static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(second));
    // An untouched country is not sent back through the dictionary, so its stored name stays as
    // loaded.
    if (countryChanged_)
        work()->SetCountryName(ToStored(countryDictionary_.StoredName(country_->text())));
    work()->SetLeagueName(ToStored(leagueName_->text()));
    work()->SetWeb(ToStored(WithoutOuterBlanks(authorName_->text())),
                   ToStored(WithoutOuterBlanks(authorEMail_->text())));
    work()->SetExpandedTime(expandedTime_->isChecked() ? 1 : 0);
}
