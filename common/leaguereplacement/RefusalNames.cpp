#include "RefusalNames.h"

#include "RefusalTexts.h"

namespace leaguereplacement {

namespace {

struct RefusalEntry {
    Refusal refusal;
    const char* name;
    int text;
};

constexpr RefusalEntry refusals[] = {
    {Refusal::notRegular, "NotRegular", notRegularFileText},
    {Refusal::readOnly, "ReadOnly", readOnlyLeagueText},
    {Refusal::noSpace, "NoSpace", noSpaceForLeagueText},
    {Refusal::diskFull, "DiskFull", diskFullLeagueText},
    {Refusal::failed, "Failed", leagueNotReplacedText},
};

const RefusalEntry* EntryOf(Refusal refusal) {
    for (const RefusalEntry& entry : refusals)
        if (entry.refusal == refusal)
            return &entry;
    return nullptr;
}

} // namespace

QByteArray RefusalName(Refusal refusal) {
    const RefusalEntry* entry = EntryOf(refusal);
    return entry ? QByteArray(entry->name) : QByteArray();
}

Refusal RefusalOfName(QStringView name) {
    for (const RefusalEntry& entry : refusals)
        if (name == QLatin1String(entry.name))
            return entry.refusal;
    return Refusal::none;
}

int RefusalText(Refusal refusal) {
    const RefusalEntry* entry = EntryOf(refusal);
    return entry ? entry->text : 0;
}

} // namespace leaguereplacement
