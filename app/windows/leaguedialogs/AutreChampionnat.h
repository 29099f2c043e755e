#pragma once

#include "DlgTemplate.h"

class CResource;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TGestLeague;
class TPrmSoftware;

// The other-league dialog: the catalogue's leagues from a given entry on, in
// a tree of seasons, countries (with their flag icons) and leagues. OK, only
// enabled on a league, makes that league the catalogue's current entry and
// answers 1; Cancel answers 2 and leaves the catalogue as it was.
class TAutreChampionnat : public TDlgTemplate {
public:
    // Without a resource library the season and league nodes have no picture.
    TAutreChampionnat(QWidget* parent, const TLanguage& language, TGestLeague& catalogue,
                      const TPrmSoftware& settings, const CResource* resource);

    // Fills the tree with the catalogue entries from first (1-based) to the
    // last one; called once before the dialog is shown.
    void PrepareTree(int first);

    // OK is enabled exactly while a league node is selected.
    void TntTreeViewLeaguesClick();
    // Makes the selected league the current entry and closes with OK.
    void ButtonOKClick();

private:
    // The selected league node, null when another node or none is selected.
    QTreeWidgetItem* SelectedLeague() const;

    TGestLeague& catalogue_;
    const TPrmSoftware& settings_;
    const CResource* resource_;
    QTreeWidget* tree_ = nullptr;
    QPushButton* buttonOK_ = nullptr;
    QPushButton* buttonCancel_ = nullptr;
};
