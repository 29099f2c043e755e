/*
 * Reads the data library's league files into a sorted TLeagueInfoList, with a progress bar and the
 * shared Cancel flag. ScanLocalLeagues scans only when the optional list is empty, so later calls
 * reuse it, and a failed or cancelled scan leaves it empty again.
 */
#include "LocalLeagues.h"

#include "DataBinding.h"
#include "FileName.h"
#include "LeaguesLibrary.h"
#include "ProgressStep.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QWidget>

namespace {

bool scan(TLeagueInfoList& list, QWidget* panel, QProgressBar* progressBar) {
    const TDataBinding data(leaguesLibrary().dataLibraryName());
    if (!data.CanScan())
        return false;
    const int count = data.GetFileNumber();
    if (panel)
        panel->raise();
    if (progressBar)
        progressBar->setRange(0, count);
    // Files are numbered from 1; a number without a file is skipped but still moves the bar.
    for (int i = 1; i <= count && !leaguesLibrary().cancelRequested; ++i) {
        if (const auto file = data.GetFileName(i)) {
            const QString path = QDir(file->folder).filePath(file->fileName);
            const QFileInfo info(path);
            std::string authorName;
            std::int32_t lastDay = 0;
            data.ReadLeague(file->fileName, authorName, lastDay);
            list.push_back(CreateLeagueInfo(
                file->firstYear, file->secondYear, file->country, file->league,
                info.exists() ? info.lastModified() : QDateTime::currentDateTime(), authorName,
                platform::toFileName(path), platform::toFileName(file->fileName), lastDay));
        }
        if (progressBar)
            progressBar->setValue(i);
        QCoreApplication::processEvents();
    }
    // A cancelled scan returns false, and the caller drops the partial list.
    if (leaguesLibrary().cancelRequested)
        return false;
    SortLeagueInfoList(list);
    return true;
}

} // namespace

bool ScanLocalLeagues(std::optional<TLeagueInfoList>& list, QWidget* panel,
                      QProgressBar* progressBar, const TProgressStep& step) {
    step.begin();
    if (list) {
        step.end(true);
        return true;
    }
    list.emplace();
    const bool scanned = scan(*list, panel, progressBar);
    if (!scanned)
        list.reset();
    step.end(scanned);
    return scanned;
}

int GetLeagueFileCount() {
    return TDataBinding(leaguesLibrary().dataLibraryName()).GetFileNumber();
}
