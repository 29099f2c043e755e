#pragma once

class QLineEdit;
class TDicCountry;
class TLangMgr;

// What a league file keeps of a country's name, in characters.
inline constexpr int StoredCountryLength = 18;

// A line edit taking a country as the current language names it: a name
// the dictionary knows is kept under the name league files store, whatever
// its script; the first letters of such a name pass while typing; any
// other text holds only characters a league file can, or the box of text
// `refusalText` names the others and says what to type, and no more
// characters than a league file keeps of a country, or a box tells that
// what was typed past them was refused. The dictionary must outlive the
// edit's use.
void HoldToCountryNames(QLineEdit& edit, const TDicCountry& dictionary, const TLangMgr& langMgr,
                        int refusalText);
