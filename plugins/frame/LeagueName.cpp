/*
 * Builds the import's league-name dialog in code at fixed pixel places, fills it from a proposal
 * and hands back what the user confirms. The constructor creates the edits, ties the country and
 * league edits to their character checks, and re-evaluates OK whenever a year or a name changes.
 * Execute calls SetTitle, LoadValues and the modal loop, in that order. OK is enabled only for two
 * nonzero years, the second not before the first, and for non-blank names; clicking it also asks
 * both name edits to keep or refuse their text before the values are copied back.
 */
#include "LeagueName.h"

#include "CodePage.h"
#include "CountryNameField.h"
#include "FileName.h"
#include "ForeignProgramHeader.h"
#include "LangMgr.h"
#include "LeagueTextField.h"
#include "LibraryResolver.h"
#include "NameBlanks.h"
#include "PluginDescription.h"
#include "ProcData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace plugin {

namespace {

// Keys of texts in the language library, looked up through TLangMgr::GetString.
constexpr int captionText = 63600;
constexpr int titleText = 63601;
constexpr int yearsText = 63602;
constexpr int countryText = 63603;
constexpr int leagueText = 63604;
constexpr int createText = 63650;
constexpr int cancelText = 63651;
// "A league file cannot hold the characters %s, and this language names no
// country so: type the country as this language names it, or its name in
// Latin letters."
constexpr int namedCountryRefusalText = 63951;
// "A league file cannot hold the characters %s: type the country's name in
// Latin letters."
constexpr int latinCountryRefusalText = 63952;

// The form's client size in pixels for the standard layout; the tall layout adds tallerBy to the
// height.
constexpr int clientWidth = 359;
constexpr int clientHeight = 182;
constexpr int buttonHeight = 21;
// What the taller layout adds to the form and to its buttons.
constexpr int tallerBy = 4;
constexpr int headerWidth = 297;

// The label is created as a child of parent, so Qt deletes it with the dialog.
QLabel* label(QWidget* parent, const char* name, const QRect& place) {
    auto* created = new QLabel(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setGeometry(place);
    return created;
}

QLineEdit* edit(QWidget* parent, const char* name, const QRect& place) {
    auto* created = new QLineEdit(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setGeometry(place);
    return created;
}

// A year edit: empty is 0, else a whole number from 0 to 65535.
std::optional<std::uint16_t> year(const QLineEdit* edit) {
    const QString text = edit->text();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // A leading '+' is refused even where toUInt would take it. Examples: "2024" gives 2024,
    // "70000" gives none, and "" gives 0, which UpdateOkButton then refuses.
    if (!ok || value > 65535 || text.startsWith(u'+'))
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// The country dictionary of the language library, "<library>.country.dic"
// beside it; none without a language.
QString countryDictionaryOf(const TLangMgr& langMgr) {
    // Without a language library there is no dictionary; the constructor then leaves the
    // dictionary empty and asks for Latin letters.
    const std::string& library = langMgr.GetLanguageFileName();
    if (library.empty())
        return {};
    return platform::derivedBaseName(
               platform::resolveLibraryPath(platform::fromFileName(library))) +
           QStringLiteral("country.dic");
}

} // namespace

TFormLeagueName::TFormLeagueName(const TPluginDescription& description, const TLangMgr& langMgr,
                                 QWidget* parent, Layout layout)
    : QDialog(parent) {
    // Tall layout: a form 186 pixels high and buttons 25 high, instead of 182 and 21.
    const int taller = layout == Layout::TallButtons ? tallerBy : 0;
    setObjectName(QStringLiteral("FormLeagueName"));
    setFixedSize(clientWidth, clientHeight + taller);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    // The header is parented to the dialog, which owns it.
    new TForeignProgramHeader(this, description, headerWidth);

    editTitle_ = edit(this, "EditTitle", QRect(148, 48, 201, 21));
    editYearBegin_ = edit(this, "EditYearBegin", QRect(148, 76, 73, 21));
    editYearEnd_ = edit(this, "EditYearEnd", QRect(228, 76, 73, 21));
    editCountry_ = edit(this, "EditCountry", QRect(148, 100, 201, 21));
    editLeague_ = edit(this, "EditLeague", QRect(148, 124, 201, 21));
    // The dictionary is loaded before HoldToCountryNames, because its emptiness decides which
    // refusal text the country edit uses.
    if (const QString dictionary = countryDictionaryOf(langMgr); !dictionary.isEmpty())
        countryDictionary_.LoadFromFile(dictionary, langMgr.IsUnicode());
    // Without a dictionary no country is known: its name is typed in Latin letters.
    HoldToCountryNames(*editCountry_, countryDictionary_, langMgr,
                       countryDictionary_.IsEmpty() ? latinCountryRefusalText
                                                    : namedCountryRefusalText);
    HoldToLeagueCodePage(*editLeague_, langMgr);
    // The title edit is not watched, since it plays no part in enabling OK.
    for (QLineEdit* watched : {editYearBegin_, editYearEnd_, editCountry_, editLeague_})
        connect(watched, &QLineEdit::textChanged, this, [this] { UpdateOkButton(); });

    buttonOK_ = new QPushButton(this);
    buttonOK_->setObjectName(QStringLiteral("ButtonOK"));
    buttonOK_->setGeometry(98, 156, 75, buttonHeight + taller);
    // As the default button, OK is triggered by Enter, so its handler checks again that it is
    // enabled.
    buttonOK_->setDefault(true);
    connect(buttonOK_, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    buttonCancel_ = new QPushButton(this);
    buttonCancel_->setObjectName(QStringLiteral("ButtonCancel"));
    buttonCancel_->setGeometry(186, 156, 75, buttonHeight + taller);
    connect(buttonCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The tab order runs through the fields from top to bottom, then to OK and Cancel.
    setTabOrder(editTitle_, editYearBegin_);
    setTabOrder(editYearBegin_, editYearEnd_);
    setTabOrder(editYearEnd_, editCountry_);
    setTabOrder(editCountry_, editLeague_);
    setTabOrder(editLeague_, buttonOK_);
    setTabOrder(buttonOK_, buttonCancel_);
    // Captions come last because SetCaptions sets the button texts and makes labels buddies of the
    // edits, so all of these must already exist.
    SetCaptions(langMgr);
}

void TFormLeagueName::SetCaptions(const TLangMgr& langMgr) {
    setWindowTitle(langMgr.GetString(captionText));
    label(this, "LabelTitle", QRect(12, 52, 130, 13))->setText(langMgr.GetString(titleText));
    label(this, "LabelYear", QRect(12, 80, 130, 13))->setText(langMgr.GetString(yearsText));
    // A box naming what a field refused names it by the label whose buddy it is.
    QLabel* country = label(this, "LabelCountry", QRect(12, 104, 130, 13));
    country->setText(langMgr.GetString(countryText));
    country->setBuddy(editCountry_);
    QLabel* league = label(this, "LabelLeague", QRect(12, 128, 130, 13));
    league->setText(langMgr.GetString(leagueText));
    league->setBuddy(editLeague_);
    buttonOK_->setText(langMgr.GetString(createText));
    buttonCancel_->setText(langMgr.GetString(cancelText));
}

void TFormLeagueName::SetTitle(const QString& title) {
    editTitle_->setText(title);
}

// The whole proposal is kept in values_, so any field the dialog does not show passes through, and
// the country as loaded is what ButtonOKClick compares against.
void TFormLeagueName::LoadValues(const TLeagueNameValues& values) {
    values_ = values;
    editYearBegin_->setText(QString::number(values.firstYear));
    editYearEnd_->setText(QString::number(values.secondYear));
    editCountry_->setText(platform::fromAnsi(values.country));
    editLeague_->setText(platform::fromAnsi(values.league));
    // Evaluates OK for the loaded values directly rather than relying only on the edits' signals.
    UpdateOkButton();
}

void TFormLeagueName::UpdateOkButton() {
    const std::optional<std::uint16_t> first = year(editYearBegin_);
    const std::optional<std::uint16_t> second = year(editYearEnd_);
    // Both years must parse and be nonzero, and a season may lie within one year: 2023 to 2024 and
    // 2024 to 2024 pass, 2024 to 2023 does not.
    const bool validYears = first && second && *first != 0 && *second != 0 && *second >= *first;
    buttonOK_->setEnabled(validYears && !WithoutOuterBlanks(editCountry_->text()).isEmpty() &&
                          !WithoutOuterBlanks(editLeague_->text()).isEmpty());
}

void TFormLeagueName::ButtonOKClick() {
    // NameKeptOrTold runs on the country before the league, and the league is not checked at all
    // once the country is refused.
    if (!buttonOK_->isEnabled() || !NameKeptOrTold(*editCountry_) || !NameKeptOrTold(*editLeague_))
        return;
    // Both years parsed when OK was enabled, so value_or(0) only satisfies the types.
    values_.firstYear = year(editYearBegin_).value_or(0);
    values_.secondYear = year(editYearEnd_).value_or(0);
    // The proposal stays as the foreign file gives it; a country the user
    // typed is kept under its stored name.
    if (editCountry_->text() != platform::fromAnsi(values_.country))
        values_.country = platform::toAnsi(countryDictionary_.StoredName(editCountry_->text()));
    // The league name is stored as typed, outer blanks included; only its emptiness after trimming
    // was checked.
    values_.league = platform::toAnsi(editLeague_->text());
    accept();
}

bool TFormLeagueName::Execute(const TPluginDescription& description, const TLangMgr& langMgr,
                              const QString& title, TLeagueNameValues& values, Layout layout) {
    // The form lives on the stack for the modal call and is parented to the application window.
    TFormLeagueName form(description, langMgr, TProcData::ApplicationWindow(), layout);
    form.SetTitle(title);
    form.LoadValues(values);
    if (form.exec() != QDialog::Accepted)
        return false;
    // values is written only after OK; on Cancel the caller's proposal stays as it was.
    values = form.values();
    return true;
}

} // namespace plugin
