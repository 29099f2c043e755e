#pragma once

#include <QString>

class QLineEdit;
class TDicCountry;
class TLangMgr;

// The country fields of the league editor and the creation wizard: they show
// a country translated and keep it as league files store it.
namespace countryfield {

// The country as league files store it: the dictionary's original of the
// shown name, or the shown name itself when the dictionary does not know it.
QString StoredCountry(const TDicCountry& dictionary, const QString& shown);
// Refuses every edit after which the stored country would be longer than a
// league file keeps, or would hold characters a league file cannot (the box
// of HoldToLeagueCodePage names them); a known country whose translation is
// longer, or in another script, shows whole. The dictionary must outlive the
// edit's use.
void HoldToStoredCountry(QLineEdit& edit, const TDicCountry& dictionary, const TLangMgr& langMgr);

} // namespace countryfield
