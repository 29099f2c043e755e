#pragma once

#include <QString>

class QWidget;

// A folder picker: Execute shows a modal folder chooser, owned by the given
// window, at FolderName; when the user confirms a folder, FolderName becomes
// its path and DisplayName its name.
class TBrowseForFolder {
public:
    enum TBrowseFlag {
        bf_BrowseForComputer = 0x1,
        bf_BrowseForPrinter = 0x2,
        bf_DontGoBelowDomain = 0x4,
        bf_statustext = 0x8,
        bf_ReturnFSanceStors = 0x10,
        bf_ReturnOnlyFSDIRS = 0x20,
        // Accepted but never kept: the chooser always has its edit box.
        bf_EditBox = 0x40,
    };
    using TBrowseFlags = int;
    // Where the chooser starts when FolderName is empty: the user's home
    // folder (bl_STANDART, bl_CUSTOM), else the special folder of that name
    // where the platform has one.
    enum TBrowseLocation {
        bl_STANDART,
        bl_CUSTOM,
        bl_DESKTOP,
        bl_PROGRAMS,
        bl_CONTROLS,
        bl_PRINTERS,
        bl_PERSONAL,
        bl_FAVORITES,
        bl_STARTUP,
        bl_RECENT,
        bl_SENDTO,
        bl_BITBUCKET,
        bl_STARTMENU,
        bl_DESKTOPDIRECTORY,
        bl_DRIVES,
        bl_NETWORK,
        bl_NETHOOD,
        bl_FONTS,
        bl_TEMPLATES,
        bl_COMMON_STARTMENU,
        bl_COMMON_PROGRAMS,
        bl_COMMON_STARTUP,
        bl_COMMON_DESKTOPDIRECTORY,
        bl_APPDATA,
        bl_PRINTHOOD,
    };

    explicit TBrowseForFolder(QWidget* owner);

    QString FolderName;
    QString DisplayName;
    // Kept for a chooser with a status line; ours has none.
    QString StatusText = QStringLiteral("Please select folder");
    QString Caption = QStringLiteral("Select Folder");
    TBrowseLocation Root = bl_STANDART;

    TBrowseFlags Flags() const { return flags_; }
    void SetFlags(TBrowseFlags flags) { flags_ = flags & ~bf_EditBox; }

    // True when the user confirmed a folder.
    bool Execute();

private:
    QString StartFolder() const;

    QWidget* owner_;
    TBrowseFlags flags_ = 0;
};
