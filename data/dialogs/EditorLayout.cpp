/*
 * Builds the widgets every editor shares and arranges them together with those the editor adds.
 * NewEditorParts comes first. The editor then sets pages, underPages and the button lists of the
 * returned parts, and LayOutEditor places everything on the form: logos over the tree at the left,
 * the title over the pages at the right, a separator line, then the button row. FitPageTree widens
 * the tree later, once its captions are set.
 */
#include "EditorLayout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

TEditorParts NewEditorParts(QWidget* form, int treeWidth) {
    TEditorParts parts;
    parts.tree = new QTreeWidget(form);
    parts.tree->setObjectName(QStringLiteral("TreeViewPage"));
    parts.tree->setHeaderHidden(true);
    // A fixed width keeps the tree column from growing with the form; FitPageTree may reset it.
    parts.tree->setFixedWidth(treeWidth);
    parts.dialogLogo = new QLabel(form);
    parts.dialogLogo->setObjectName(QStringLiteral("ImageLogoDialog"));
    parts.pageLogo = new QLabel(form);
    parts.pageLogo->setObjectName(QStringLiteral("ImageLogoPage"));
    parts.title = new QLabel(form);
    parts.title->setObjectName(QStringLiteral("PanelTitle"));
    parts.title->setFrameShape(QFrame::Panel);
    QFont titleFont = parts.title->font();
    titleFont.setBold(true);
    parts.title->setFont(titleFont);
    return parts;
}

void LayOutEditor(QWidget* form, const TEditorParts& parts) {
    auto* logos = new QHBoxLayout;
    logos->addWidget(parts.dialogLogo);
    logos->addStretch();
    logos->addWidget(parts.pageLogo);
    auto* left = new QVBoxLayout;
    left->addLayout(logos);
    left->addWidget(parts.tree);
    auto* right = new QVBoxLayout;
    right->addWidget(parts.title);
    // Stretch 1 gives the pages all the spare height of the right column.
    right->addWidget(parts.pages, 1);
    if (parts.underPages)
        right->addLayout(parts.underPages);
    auto* upper = new QHBoxLayout;
    upper->addLayout(left);
    // Stretch 1 here gives the right column all the spare width, so the tree keeps its fixed
    // width.
    upper->addLayout(right, 1);
    auto* line = new QFrame(form);
    line->setFrameShape(QFrame::HLine);
    auto* buttons = new QHBoxLayout;
    for (QWidget* button : parts.leftButtons)
        buttons->addWidget(button);
    // The stretch pushes the right buttons to the far edge and keeps the left ones at the start.
    buttons->addStretch();
    for (QWidget* button : parts.rightButtons)
        buttons->addWidget(button);
    // Passing the form makes this the form's top layout, which takes in the inner layouts and the
    // line.
    auto* layout = new QVBoxLayout(form);
    layout->addLayout(upper, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);
}

void FitPageTree(QTreeWidget& tree, int narrowest) {
    // The tree's own measure, indentation included (public through the view).
    const int needs =
        static_cast<const QAbstractItemView&>(tree).sizeHintForColumn(0) + 2 * tree.frameWidth();
    // A caption needing 120 pixels with a 1-pixel frame needs 122; with narrowest at 140 the tree
    // stays 140 wide.
    tree.setFixedWidth(std::max(narrowest, needs));
}
