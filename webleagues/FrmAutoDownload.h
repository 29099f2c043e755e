#pragma once

#include "LeagueInfo.h"
#include "ProgressStep.h"

#include <array>
#include <optional>
#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class TLangMgr;
class TWebBinding;

// The progress window of the automatic update: lists the leagues here,
// downloads and reads the server's league list and fetches every followed
// league that is missing here or newer on the server, reporting each one
// fetched. It runs to its end within Execute, taking only the Cancel button.
class TFormAutoDownload : public QDialog {
public:
    TFormAutoDownload(QWidget* owner, const TLangMgr& langMgr);

    // Runs the update; true when at least one league was fetched. The
    // report's file name is in `reportFile` when it names a league: one
    // fetched, or one whose file on the server was not that league.
    bool Execute(QString& reportFile);

    void ButtonCancelClick();

protected:
    bool event(QEvent* event) override;

private:
    struct Row {
        QLabel* image;
        QLabel* label;
    };

    // A league to fetch, and the league of its name here (none when missing).
    struct Selected {
        const TRecordLeagueInfo* league;
        const TRecordLeagueInfo* here;
    };

    bool RunAutoDownload(const TWebBinding& web, QString& reportFile);
    // The data folder; empty when the data library does not give one the
    // downloads may go to.
    QString GetDataFolder() const;
    std::vector<Selected> SelectLeagues(const TLeagueInfoList& web,
                                        const TLeagueInfoList& local) const;
    // True when at least one league was fetched.
    bool DownloadLeagues(const TWebBinding& web, const QString& dataFolder,
                         const std::vector<Selected>& selected, QString& report);
    TProgressStep step(int row) const;
    QString text(int id) const;

    const TLangMgr& langMgr_;
    TStepPictures pictures_;
    std::array<Row, 4> rows_{};
    QProgressBar* progressBar_ = nullptr;
    QPushButton* buttonCancel_ = nullptr;
};
