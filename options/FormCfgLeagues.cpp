// The league comparison page of the options dialog: the leagues of the
// user's catalogue by country, each chosen or not for the comparison window.
#include "FormCfg.h"

#include "FormCfgPlace.h"
#include "LeagueListFile.h"
#include "PrmSoftwareBase.h"

#include "DicCountry.h"
#include "LangMgr.h"
#include "StateTree.h"

#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

using formcfg::place;

namespace {

constexpr const char* ownLibrary = "brezolcfg.dll";
constexpr int numberRole = Qt::UserRole;
constexpr int countryRole = Qt::UserRole + 1;
constexpr int leagueRole = Qt::UserRole + 2;

struct LeagueEntry {
    TLeagueListFile::Pair pair;
    QString translatedCountry;
    bool chosen;
};

using ComparisonList = std::vector<std::pair<QString, QString>>;

ComparisonList readComparisonList(const TPrmSoftwareBase& settings) {
    ComparisonList list;
    const int count = settings.GetLeagueCompareCount();
    for (int n = 1; n <= count; ++n) {
        QString country, league;
        settings.GetLeagueCompare(n, country, league);
        list.emplace_back(country, league);
    }
    return list;
}

bool chosenIn(const ComparisonList& list, const TLeagueListFile::Pair& pair) {
    return std::find(list.begin(), list.end(), std::make_pair(pair.country, pair.league)) !=
           list.end();
}

} // namespace

void TFormCfgDlg::CreateLeagueComparisonPage() {
    PanelLeagueComparison = MakePanel("PanelLeagueComparison");
    TreeLeagueComparison =
        place<QTreeWidget>(PanelLeagueComparison, "TreeLeagueComparison", {4, 8, 261, 225});
    TreeLeagueComparison->setHeaderHidden(true);
    TreeLeagueComparison->setIndentation(19);
    new TStateTree(
        TreeLeagueComparison, ownLibrary, [this](QTreeWidgetItem* node) { ToggleLeagueNode(node); },
        true);
}

std::optional<std::vector<TLeagueListFile::Pair>> TFormCfgDlg::LeagueListPairs() const {
    if (leagueListFileName_.isEmpty())
        return std::nullopt;
    return TLeagueListFile::Read(leagueListFileName_);
}

void TFormCfgDlg::FillLeagueComparisonTree() {
    const auto pairs = LeagueListPairs();
    if (!pairs)
        return;
    TDicCountry dictionary;
    if (!dictionaryFileName_.isEmpty())
        dictionary.LoadFromFile(dictionaryFileName_, langMgr_.IsUnicode());
    const ComparisonList current = readComparisonList(settings_);
    std::vector<LeagueEntry> entries;
    for (const TLeagueListFile::Pair& pair : *pairs) {
        LeagueEntry entry{pair, {}, chosenIn(current, pair)};
        dictionary.Translate(pair.country, entry.translatedCountry);
        entries.push_back(std::move(entry));
    }
    // Countries by their translated names; the leagues of a country by the
    // codes of their letters.
    std::stable_sort(
        entries.begin(), entries.end(), [](const LeagueEntry& a, const LeagueEntry& b) {
            const int countries = a.translatedCountry.localeAwareCompare(b.translatedCountry);
            return countries != 0 ? countries < 0 : a.pair.league < b.pair.league;
        });
    QTreeWidgetItem* country = nullptr;
    std::vector<QTreeWidgetItem*> chosen;
    for (const LeagueEntry& entry : entries) {
        if (!country || country->data(0, countryRole).toString() != entry.pair.country) {
            country = new QTreeWidgetItem(TreeLeagueComparison, {entry.translatedCountry});
            country->setData(0, numberRole, entry.pair.number);
            country->setData(0, countryRole, entry.pair.country);
            // The country's state follows the rule of ToggleLeagueNode only.
            country->setFlags(country->flags() & ~Qt::ItemIsAutoTristate);
            country->setCheckState(0, Qt::Unchecked);
        }
        auto* league = new QTreeWidgetItem(country, {entry.pair.league});
        league->setData(0, numberRole, entry.pair.number);
        league->setData(0, countryRole, entry.pair.country);
        league->setData(0, leagueRole, entry.pair.league);
        league->setCheckState(0, Qt::Unchecked);
        if (entry.chosen)
            chosen.push_back(league);
    }
    // Once every league of a country is in, so that the country's state counts them all.
    for (QTreeWidgetItem* league : chosen)
        ToggleLeagueNode(league);
    TreeLeagueComparison->expandAll();
}

// A league switches between chosen and not, and its country shows whether
// none, some or all of its leagues are chosen; a country chooses all its
// leagues, or none when all were.
void TFormCfgDlg::ToggleLeagueNode(QTreeWidgetItem* node) {
    if (QTreeWidgetItem* country = node->parent()) {
        node->setCheckState(0, node->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        int chosen = 0;
        for (int i = 0; i < country->childCount(); ++i)
            chosen += country->child(i)->checkState(0) == Qt::Checked ? 1 : 0;
        country->setCheckState(0, chosen == 0                       ? Qt::Unchecked
                                  : chosen == country->childCount() ? Qt::Checked
                                                                    : Qt::PartiallyChecked);
    } else {
        const Qt::CheckState state =
            node->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        node->setCheckState(0, state);
        for (int i = 0; i < node->childCount(); ++i)
            node->child(i)->setCheckState(0, state);
    }
}

// The chosen leagues in the order of the tree, then the pairs of the former
// list that the league list does not hold: those cannot be checked here and
// are kept. Without a readable league list the list stays as it is.
void TFormCfgDlg::SaveLeagueComparison() {
    const auto pairs = LeagueListPairs();
    if (!pairs)
        return;
    ComparisonList chosen;
    for (QTreeWidgetItemIterator it(TreeLeagueComparison); *it; ++it) {
        const QTreeWidgetItem* node = *it;
        if (!node->parent() || node->checkState(0) != Qt::Checked)
            continue;
        const int number = node->data(0, numberRole).toInt();
        const auto pair = std::find_if(pairs->begin(), pairs->end(),
                                       [&](const auto& pair) { return pair.number == number; });
        if (pair != pairs->end())
            chosen.emplace_back(pair->country, pair->league);
    }
    for (const auto& compared : readComparisonList(settings_)) {
        const auto& country = compared.first;
        const auto& league = compared.second;
        const bool listed = std::any_of(pairs->begin(), pairs->end(), [&](const auto& pair) {
            return pair.country == country && pair.league == league;
        });
        if (!listed && std::find(chosen.begin(), chosen.end(), std::make_pair(country, league)) ==
                           chosen.end())
            chosen.emplace_back(country, league);
    }
    if (!settings_.ClearLeagueCompare())
        return;
    for (const auto& [country, league] : chosen)
        settings_.AddLeagueCompare(country, league);
}
