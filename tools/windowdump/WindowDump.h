#pragma once

#include <QStringList>

#include <iosfwd>
#include <memory>

class CApplication;
class CWindowKinds;
class TGestLeague;
class TGestLibrairies;
class TLanguage;
class TPrmSoftware;

// The developer tool that writes one statistics window's outputs, without a
// screen: `windowdump LEAGUE.chp KIND [--param N]... [--text T]
// [--page N|all] [--item N]... [--data DIR] [--language LIB] [--config DIR]
// --out DIR`. The league file is opened through the data library of the
// program folder; the settings are a fresh set in a private folder unless
// --config names the configuration folder to read. --data gives the window
// the league catalogue of that data folder, where it finds other seasons;
// each --item chooses that popup item of the window, in order, on every page
// before it is written. For each page it writes KIND-PAGE.png and, where the
// window offers them, KIND-PAGE.txt (UTF-8), .html and .xml.
namespace windowdump {

enum ExitCode { Made = 0, Failed = 1, NoSuchKind = 2 };

// The arguments without the program name; the reason of a failure goes to
// errors.
int Run(const QStringList& arguments, const CWindowKinds& kinds, std::ostream& errors);

// The league catalogue of the settings' data folder, built as the program
// builds it at its start: the data-type library is chosen, bound and started
// on that folder, and its leagues are listed with their countries translated.
std::unique_ptr<TGestLeague> BuildCatalogue(TPrmSoftware& settings,
                                            const TGestLibrairies& libraries,
                                            const TLanguage& language,
                                            const CApplication& application);

} // namespace windowdump
