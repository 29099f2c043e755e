#include "HiddenResults.h"

#include <FormatText.h>
#include <LangMgr.h>
#include <QStringList>

namespace leaguerules {
namespace {

constexpr int hiddenQuestionText = 63802;

} // namespace

HiddenResults FindHiddenResults(const LeagueView& league, int soundDays, int lastDay) {
    HiddenResults hidden;
    if (soundDays >= lastDay)
        return hidden;
    const auto isTeam = [&league](int team) { return team >= 1 && team <= league.teams; };
    for (int day = soundDays + 1; day <= lastDay; ++day)
        for (int game = 1; game <= league.games; ++game) {
            const auto [home, away] = league.calendar(day, game);
            if (!isTeam(home) || !isTeam(away)) {
                if (day == soundDays + 1)
                    hidden.gamesLeftOut.push_back(game);
                continue;
            }
            hidden.results += league.result(day, game) ? 1 : 0;
        }
    if (hidden.results > 0) {
        hidden.fromDay = soundDays + 1;
        hidden.toDay = lastDay;
    }
    return hidden;
}

QString HiddenResultsQuestion(const TLangMgr& texts, const HiddenResults& hidden,
                              const QString& file) {
    QStringList games;
    for (const int game : hidden.gamesLeftOut)
        games << QString::number(game);
    // Every table keeps the placeholders of the question in this order.
    return FormatText(texts.GetString(hiddenQuestionText),
                      {QString::number(hidden.fromDay), file, games.join(QStringLiteral(", ")),
                       QString::number(hidden.fromDay), QString::number(hidden.toDay),
                       QString::number(hidden.results)});
}

} // namespace leaguerules
