#pragma once

class QLineEdit;
class TDicCountry;
class TLangMgr;

// The country fields of the league editor and the creation wizard: they show
// a country translated and keep it as league files store it.
namespace countryfield {

// Whether the field offers the countries in a list to pick from.
enum class Listed { No, Yes };

// The field takes the current language's country names (CountryNameField)
// and refuses every edit after which the stored country would be longer
// than a league file keeps, which a box tells, but for the first letters of
// a known country whose translation is longer: a known country shows whole,
// in any script.
// The box of a refused text tells to pick from the list where there is one.
// The dictionary must outlive the edit's use.
void HoldToStoredCountry(QLineEdit& edit, const TDicCountry& dictionary, const TLangMgr& langMgr,
                         Listed listed);

// Whether the field's text, without the blanks before and after it, is a
// country a league file can keep; where it is not (empty, or the first
// letters of a name in a script the file cannot hold), the box tells what
// to do, and the answer is false. A text in the file's characters longer
// than the file keeps is cut to what it keeps, which the box tells, and the
// answer is false too: the user sees the name as it will be kept before
// going on.
bool CountryKept(QLineEdit& edit, const TDicCountry& dictionary, const TLangMgr& langMgr);

} // namespace countryfield
