#pragma once

#include "DlgForm.h"
#include "LeagueArchive.h"
#include "LeagueInfo.h"
#include "ProgressStep.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <QDate>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TLeagueTreeWidget;
class TWebBinding;
class TWizardTop;

namespace leaguereplacement {
struct Installation;
}
namespace platform {
struct FolderLeagueFiles;
}

// The league management wizard: install leagues from a folder or zip
// archives, download leagues from the server, delete or archive leagues of
// the data folder. Twelve steps; Next and Previous follow the chosen branch.
// The property "step" tells the step shown, "ready" that its work is done.
class TFormWizardManageLeagues : public TDlgForm {
public:
    enum Step {
        actionStep = 1,
        addFolderStep,
        internetListStep,
        deleteListStep,
        archiveFolderStep,
        deleteConfirmStep,
        deleteResultStep,
        addListStep,
        addResultStep,
        archiveListStep,
        archiveResultStep,
        internetResultStep,
    };

    TFormWizardManageLeagues(QWidget* owner, const TLangMgr& langMgr, const std::string& helpFile);
    ~TFormWizardManageLeagues() override;

    void SetStartStep(int step);
    bool leaguesChanged() const { return leaguesChanged_; }
    void ButtonNextClick();
    void ButtonPreviousClick();

    static QString DefaultArchiveName(const QDate& today);
    static int NextStep(int step, int action);
    static int PreviousStep(int step);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Row {
        QLabel* image;
        QLabel* label;
    };
    template <std::size_t N> using Rows = std::array<Row, N>;

    void BuildPages(const std::string& helpFile);
    QWidget* addPage();
    template <std::size_t N>
    Rows<N> addRows(QWidget* page, const char* prefix, std::array<int, N> texts);
    TLeagueTreeWidget* addTree(QWidget* page, const char* name, bool hideUnderRows);
    QLineEdit* addFolderField(QWidget* page, const char* edit, const char* browse);
    TProgressStep step(const Row& row) const;
    // Labels shown in normal weight, pictures hidden.
    template <std::size_t N> static void resetRows(const Rows<N>& rows) {
        for (const Row& row : rows) {
            row.image->setVisible(false);
            row.label->setVisible(true);
            QFont font = row.label->font();
            font.setBold(false);
            row.label->setFont(font);
        }
    }
    // Rows and pictures out of the way of the tree shown over them.
    template <std::size_t N> static void hideRows(const Rows<N>& rows) {
        for (const Row& row : rows) {
            row.image->setVisible(false);
            row.label->setVisible(false);
        }
    }

    void ShowStep();
    void PollConnection();
    int CheckedAction() const;
    bool UsableFolder(const QString& folder) const;
    void UpdateTreeNext(TLeagueTreeWidget* tree);
    void ProgressToFront(bool front);
    bool EnsureLocalList(const Row& row);
    void RebuildLocalTrees();
    // The tree's hint names the selected league; other nodes have none.
    void ShowLeagueHint(QTreeWidget* tree, const QTreeWidgetItem* node);
    // Whether the league may replace the local one of its name: the user is
    // asked first when it is older than the one here or another league.
    bool ConfirmReplacement(const TRecordLeagueInfo* local, const TRecordLeagueInfo& incoming);
    // The local list after `incoming` landed in the data folder as `path`,
    // over `local` when there was one.
    void RecordInstalled(TRecordLeagueInfo* local, const TRecordLeagueInfo& incoming,
                         const QString& path, std::int32_t lastDay);
    // The texts that count the leagues an install or a download landed.
    struct CountTexts {
        int none, one, some;
    };
    // The outcome: the count of leagues landed, where replaced files were
    // kept when some were, then the notes.
    QString OutcomeText(int count, const CountTexts& texts, bool kept,
                        const QStringList& notes) const;
    // Adds to `notes` the line naming the file an install or a download
    // was refused over, and why.
    void NoteRefusal(const leaguereplacement::Installation& installation, QStringList& notes) const;

    // Install from a folder (steps 2, 8, 9).
    void ShowAddListStep();
    bool ScanAddFolder();
    // Names to the user the files of the folder the scan leaves out: those
    // whose names are no UTF-8, links to what is no file, and league files
    // under names the data folder may not take; the league files to read.
    QStringList NoteLeftOutFiles(const QString& folder,
                                 const platform::FolderLeagueFiles& leagueFiles,
                                 const platform::FolderLeagueFiles& archives);
    // Lists the league files of the folder's archives, by their names, from
    // their directories; their count.
    int ListArchives(const QString& folder, const QStringList& names, const QString& extension);
    // At most once a second, the searching row's caption followed by one,
    // two or three dots in turn.
    void AnimateSearchRow();
    // Reads the league files of the folder by their listed names.
    bool ReadFolderLeagues(const QString& folder, const QStringList& names);
    // Reads the listed league files, each inflated into the work folder only
    // while it is read.
    void ReadArchiveLeagues();
    // The work folder, or the folder it could not be made in.
    QString WorkFolderTried() const;
    // The file to install for the record: a league file of the folder, or
    // the archive's inflated again into the work folder; none, and a line
    // added to `notes` naming the league and why, when the archive's can no
    // longer be.
    QString InstallSource(const TRecordLeagueInfo& record, QStringList& notes);
    void InstallLeagues();
    // Download from the server (steps 3, 12).
    void ShowInternetListStep();
    void DownloadLeagues();
    // The web library's log of the list download, newest line first.
    void StartLogView();
    void EndLogView(bool listed);
    void RefreshLogView();
    static int ManageSetting(const char* key, int defaultValue);
    // Delete and archive (steps 4 to 7, 10, 11).
    void ShowLocalTreeStep(TLeagueTreeWidget* tree, const Rows<2>& rows);
    void ShowDeleteConfirmStep();
    void DeleteLeagues();
    void UpdateArchiveNext();
    void ArchiveLeagues();

    QString text(int id) const;
    QString format(int id, const QStringList& values) const;
    // Text `id` naming an archive, its entries listed one a line below it.
    QString ListedEntries(int id, QStringList values, const QStringList& entries) const;

    TStepPictures pictures_;
    std::unique_ptr<TWebBinding> web_;
    QTimer connectionPoll_;
    QTimer logTimer_;
    std::uint16_t log_ = 0;
    std::array<QIcon, 4> logPictures_;
    // The folder the work folder is made in, and the work folder, where the
    // league files of archives are inflated to be read and installed.
    QString workBase_;
    QTemporaryDir workFolder_;
    QString dataFolder_;
    int step_ = actionStep;
    int startStep_ = actionStep;
    bool leaguesChanged_ = false;
    bool firstShow_ = true;

    std::optional<TLeagueInfoList> local_;
    TLeagueInfoList addList_;
    struct ListedArchive {
        QString path;
        leaguearchive::Listing listing;
    };
    struct ArchivedLeague {
        QString archive;
        leaguearchive::Entry entry;
    };
    std::vector<ListedArchive> listedArchives_;
    // The add list's records read from archives.
    std::map<const TRecordLeagueInfo*, ArchivedLeague> archivedLeagues_;
    std::optional<TLeagueInfoList> webList_;
    QString lastScannedFolder_;
    QString searchCaption_;
    QElapsedTimer searchAnimation_;
    int searchDots_ = 0;
    bool addListComplete_ = false;
    int deleteCount_ = 0;

    TWizardTop* top_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QStackedWidget* bottom_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* buttonPrevious_ = nullptr;
    QPushButton* buttonNext_ = nullptr;
    QPushButton* buttonTerminate_ = nullptr;
    std::array<QRadioButton*, 4> actions_{};
    QLineEdit* addFolder_ = nullptr;
    QLineEdit* archiveFolder_ = nullptr;
    QLineEdit* archiveFile_ = nullptr;
    QLabel* deleteConfirmation_ = nullptr;
    QRadioButton* deleteYes_ = nullptr;
    QRadioButton* deleteNo_ = nullptr;
    QLabel* deleteSuccess_ = nullptr;
    QLabel* deleteError_ = nullptr;
    QLabel* addSuccess_ = nullptr;
    QLabel* archiveSuccess_ = nullptr;
    QLabel* internetDownload_ = nullptr;
    // Under the rows of the list download: why it failed.
    QLabel* internetFailure_ = nullptr;
    TLeagueTreeWidget* treeInternet_ = nullptr;
    QListWidget* logList_ = nullptr;
    TLeagueTreeWidget* treeDelete_ = nullptr;
    TLeagueTreeWidget* treeAdd_ = nullptr;
    TLeagueTreeWidget* treeArchive_ = nullptr;
    Rows<4> internetRows_{};
    Rows<2> deleteRows_{};
    Rows<4> addRows_{};
    Rows<2> archiveRows_{};
};
