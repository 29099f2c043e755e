/*
 * Builds the update configuration's tree and saves from it. FillTree scans the data folder into
 * local_, sorts it, builds the tree and checks the followed leagues from the settings, setting
 * built_ only when all of this succeeds. Save then rewrites the followed leagues from the checked
 * nodes, or, when built_ is false, from a copy of those already saved.
 */
#include "FollowedLeaguesTree.h"

#include "CfgUpdate.h"
#include "LeaguesLibrary.h"
#include "LeagueTree.h"
#include "LeagueTreeWidget.h"
#include "LocalLeagues.h"
#include "ProgressStep.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QThread>
#include <vector>

TFollowedLeaguesTree::Fill TFollowedLeaguesTree::FillTree(QProgressBar* progressBar,
                                                          const TProgressStep& scan,
                                                          const TProgressStep& build) {
    // The cancel flag is shared through leaguesLibrary(), so it is reset here to keep an earlier
    // Cancel from stopping this fill.
    leaguesLibrary().cancelRequested = false;
    if (!ScanLocalLeagues(local_, nullptr, progressBar, scan)) {
        build.fail();
        return Fill::failed;
    }
    build.begin();
    QCoreApplication::processEvents();
    // An empty data folder ends the build row as a success but leaves built_ false, so Save keeps
    // the leagues followed so far.
    if (local_->empty()) {
        build.end(true);
        return Fill::empty;
    }
    SortLeagueInfoList(*local_);
    if (!BuildLeagueTree(tree_, nullptr, progressBar, false, false, false, nullptr, &*local_)) {
        build.end(false);
        return Fill::cancelled;
    }
    if (const TCfgUpdate* cfg = leaguesLibrary().cfgUpdate())
        MarkFollowedLeagues(false, progressBar, tree_, *local_, *cfg);
    built_ = true;
    build.end(true);
    return Fill::built;
}

void TFollowedLeaguesTree::Save(TCfgUpdate& cfg, int frequency, bool follow,
                                QProgressBar* progressBar) const {
    std::vector<TCfgUpdate::League> kept;
    // Copied before Clear, which erases the league entries.
    if (!built_)
        for (int n = 1, count = cfg.GetLeagueCount(); n <= count; ++n)
            kept.push_back(cfg.GetLeague(n));
    cfg.Clear();
    cfg.SetFrequency(frequency);
    if (!follow)
        return;
    if (!built_) {
        for (const TCfgUpdate::League& league : kept)
            cfg.AddLeague(league);
        return;
    }
    const QList<QTreeWidgetItem*> nodes = tree_->LeagueNodes();
    if (progressBar)
        progressBar->setRange(0, int(nodes.size()));
    int done = 0;
    for (const QTreeWidgetItem* node : nodes) {
        // Any state but unchecked counts as followed, so partly checked nodes are kept too; a node
        // with no record adds nothing.
        if (leaguetree::NodeState(node) != leaguetree::unchecked)
            if (const TRecordLeagueInfo* record = leaguetree::NodeRecord(node))
                cfg.AddLeague({record->YearBegin, record->YearEnd, record->Country, record->League,
                               record->AuthorName});
        if (progressBar)
            progressBar->setValue(++done);
        // Lets the progress bar repaint during a long save.
        QCoreApplication::processEvents();
        QThread::yieldCurrentThread();
    }
}
