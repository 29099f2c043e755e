// The texts an import takes into its league, through the one rule of imports.
#include "Converter.h"

namespace plugin {

// Each name is taken in order under its 1-based team number, counted from the names already held,
// so the third name is taken as team 3.
std::vector<std::string> TConverter::HeldTeamNames(const std::vector<QByteArray>& names) {
    std::vector<std::string> held;
    for (const QByteArray& name : names)
        held.push_back(
            importedTexts_.TakeBytes({TImportedTexts::Kind::Team, int(held.size()) + 1},
                                     std::string_view(name.constData(), std::size_t(name.size()))));
    return held;
}

bool TConverter::AskLeagueName(const QString& title, TLeagueNameValues& values,
                               TFormLeagueName::Layout layout) {
    using Kind = TImportedTexts::Kind;
    values.country = importedTexts_.TakeBytes({Kind::Country}, values.country);
    values.league = importedTexts_.TakeBytes({Kind::League}, values.league);
    // The taken values are kept so that only an edit made in the form marks a text as replaced; a
    // text left as proposed stays the import's own.
    const TLeagueNameValues proposed = values;
    if (!TFormLeagueName::Execute(description(), langMgr_, title, values, layout))
        return false;
    if (values.country != proposed.country)
        importedTexts_.Replaced({Kind::Country});
    if (values.league != proposed.league)
        importedTexts_.Replaced({Kind::League});
    return true;
}

// True only when texts were refused and Refuse, after reporting it, returns false; with nothing
// refused, Refuse is never called.
bool TConverter::TextsRefused() {
    return importedTexts_.Refused() && !Refuse(importedTexts_.Refusal(langMgr_));
}

void TConverter::NameScorersUnread(int matchday, int game, int count) {
    constexpr int scorersUnreadText = 64423;
    scorersUnreadLines_ << Text(scorersUnreadText, {matchday, game, count}, {importedFile_});
}

// Only the last values named are kept; a later call replaces an earlier one.
void TConverter::NameLeagueValuesLeftOut(const QString& values) {
    leagueValuesLeftOut_ = values;
}

QString TConverter::ChangedTextLines() const {
    constexpr int leagueValuesLeftOutText = 64426;
    const QString changes = importedTexts_.Changes(langMgr_);
    // Each piece opens with its own line break, so an empty result means nothing to report.
    QString lines = changes.isEmpty() ? QString() : u'\n' + changes;
    for (const QString& line : scorersUnreadLines_)
        lines += u'\n' + line;
    if (!leagueValuesLeftOut_.isEmpty())
        lines +=
            u'\n' + Text(leagueValuesLeftOutText, QStringList{importedFile_, leagueValuesLeftOut_});
    return lines;
}

} // namespace plugin
