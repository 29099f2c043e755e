#pragma once

#include "LeagueInfo.h"

#include <optional>

class QProgressBar;
class TCfgUpdate;
class TLeagueTreeWidget;
class TProgressStep;

// The tree of the update configuration: the leagues of the data folder, the
// followed ones checked; saving rewrites the followed leagues from it.
class TFollowedLeaguesTree {
public:
    enum class Fill { failed, empty, built, cancelled };

    explicit TFollowedLeaguesTree(TLeagueTreeWidget* tree) : tree_(tree) {}

    // Scans the data folder (row `scan`) and builds the tree (row `build`).
    Fill FillTree(QProgressBar* progressBar, const TProgressStep& scan, const TProgressStep& build);
    // Clears the settings and writes the frequency and, with `follow`, the
    // checked leagues. When no tree could be built, the leagues followed so
    // far are kept.
    void Save(TCfgUpdate& cfg, int frequency, bool follow, QProgressBar* progressBar) const;

private:
    TLeagueTreeWidget* tree_;
    std::optional<TLeagueInfoList> local_;
    bool built_ = false;
};
