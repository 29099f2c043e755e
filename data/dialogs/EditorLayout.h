#pragma once

#include <vector>

class QLabel;
class QLayout;
class QTreeWidget;
class QWidget;

// The frame the two editors share: at the left the dialog and page logos
// above the page tree, at the right the page title above the pages (and an
// optional row under them), and a row of buttons at the bottom, split into
// those at the left and those at the right.
struct TEditorParts {
    QLabel* dialogLogo = nullptr;
    QLabel* pageLogo = nullptr;
    QTreeWidget* tree = nullptr;
    QLabel* title = nullptr;
    QWidget* pages = nullptr;
    QLayout* underPages = nullptr;
    std::vector<QWidget*> leftButtons;
    std::vector<QWidget*> rightButtons;
};

// The parts every editor has alike, made on the form under the names its
// tests find them by: the page tree (no header, as wide as given), both logos
// and the bold framed page title. The editor adds its pages and buttons.
TEditorParts NewEditorParts(QWidget* form, int treeWidth);

void LayOutEditor(QWidget* form, const TEditorParts& parts);

// The page tree as wide as its widest page caption needs, and never
// narrower than the width given: after its pages are named.
void FitPageTree(QTreeWidget& tree, int narrowest);
