// The texts an import takes into its league, through the one rule of imports.
#include "Converter.h"

namespace plugin {

std::vector<std::string> TConverter::HeldTeamNames(const std::vector<QByteArray>& names) {
    std::vector<std::string> held;
    for (const QByteArray& name : names)
        held.push_back(
            importedTexts_.TakeBytes({TImportedTexts::Kind::Team, int(held.size()) + 1},
                                     std::string_view(name.constData(), std::size_t(name.size()))));
    return held;
}

bool TConverter::TextsRefused() {
    return importedTexts_.Refused() && !Refuse(importedTexts_.Refusal(langMgr_));
}

QString TConverter::ChangedTextLines() const {
    const QString changes = importedTexts_.Changes(langMgr_);
    return changes.isEmpty() ? QString() : u'\n' + changes;
}

} // namespace plugin
