// The fonts page of the options dialog.
#include "FormCfg.h"

#include "FormCfgPlace.h"
#include "PrmSoftwareBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>

using formcfg::place;

namespace {

// These texts fill the kind list; row r edits font kind r + 1.
constexpr int fontKindTexts[] = {58400, 58401, 58402, 58403};
constexpr int fontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 30};
// This is the highest font kind, and ShowFont also uses it when no row is current.
constexpr int copyrightFont = 4;
// Size stored when the size box does not hold a number.
constexpr int defaultFontSize = 10;
// Side in pixels of the square icon.
constexpr int trueTypeSignSide = 12;

namespace Text {
constexpr int Type = 58410;
constexpr int Name = 58411;
constexpr int Size = 58412;
constexpr int Bold = 58413;
constexpr int Italic = 58314;
} // namespace Text

// The sign drawn before the name of a scalable font.
QIcon trueTypeSign() {
    // Draws a bold "T" twice on a transparent pixmap, dark grey and then blue, with the blue copy
    // shifted 3 pixels right and 2 down.
    QPixmap sign(trueTypeSignSide, trueTypeSignSide);
    sign.fill(Qt::transparent);
    QPainter painter(&sign);
    QFont font = painter.font();
    font.setPixelSize(trueTypeSignSide - 2);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    painter.drawText(QRect(0, 0, trueTypeSignSide - 3, trueTypeSignSide - 2), Qt::AlignCenter,
                     QStringLiteral("T"));
    painter.setPen(Qt::blue);
    painter.drawText(QRect(3, 2, trueTypeSignSide - 3, trueTypeSignSide - 2), Qt::AlignCenter,
                     QStringLiteral("T"));
    return QIcon(sign);
}

} // namespace

// The name list sorts itself, so names appear in alphabetical order whatever order FillFontNames
// adds them in.
void TFormCfgDlg::CreateFontPage() {
    PanelFont = MakePanel("PanelFont");
    LabelFontTitle = place<QLabel>(PanelFont, "LabelFontTitle", {4, 4, 265, 13});
    ListBoxFontTitle = place<QListWidget>(PanelFont, "ListBoxFontTitle", {3, 20, 262, 69});
    LabelFontName = place<QLabel>(PanelFont, "LabelFontName", {4, 96, 181, 13});
    ListBoxFontName = place<QListWidget>(PanelFont, "ListBoxFontName", {3, 112, 182, 69});
    ListBoxFontName->setSortingEnabled(true);
    LabelFontSize = place<QLabel>(PanelFont, "LabelFontSize", {196, 96, 69, 13});
    ComboBoxFontSize = place<QComboBox>(PanelFont, "ComboBoxFontSize", {196, 112, 69, 21});
    ComboBoxFontSize->setEditable(true);
    CheckBoxFontBold = place<QCheckBox>(PanelFont, "CheckBoxFontBold", {4, 188, 265, 17});
    CheckBoxFontItalic = place<QCheckBox>(PanelFont, "CheckBoxFontItalic", {4, 208, 265, 17});
    connect(ListBoxFontTitle, &QListWidget::currentRowChanged, this,
            &TFormCfgDlg::ListBoxFontTitleClick);
}

void TFormCfgDlg::InitFontPage() {
    LabelFontTitle->setText(Text(Text::Type));
    LabelFontName->setText(Text(Text::Name));
    LabelFontSize->setText(Text(Text::Size));
    CheckBoxFontBold->setText(Text(Text::Bold));
    CheckBoxFontItalic->setText(Text(Text::Italic));
    {
        // Blocking signals keeps ListBoxFontTitleClick from running while the list is filled. Its
        // StoreFont would otherwise write the still empty controls into the settings.
        const QSignalBlocker quiet(ListBoxFontTitle);
        for (int id : fontKindTexts)
            ListBoxFontTitle->addItem(Text(id));
        ListBoxFontTitle->setCurrentRow(0);
    }
    FillFontNames();
    for (int size : fontSizes)
        ComboBoxFontSize->addItem(QString::number(size));
    ComboBoxFontSize->setCurrentIndex(0);
    fontKind_ = 1;
    ShowFont();
}

// The scalable font families of the screen, each once, sorted.
void TFormCfgDlg::FillFontNames() {
    // One icon is shared by every name item.
    const QIcon sign = trueTypeSign();
    QStringList names;
    for (const QString& family : QFontDatabase::families()) {
        // Skips families that cannot scale, and names already added in any letter case, so "Arial"
        // and "arial" appear once.
        if (!QFontDatabase::isScalable(family) || names.contains(family, Qt::CaseInsensitive))
            continue;
        names << family;
        ListBoxFontName->addItem(new QListWidgetItem(sign, family));
    }
}

void TFormCfgDlg::ShowFont() {
    const int row = ListBoxFontTitle->currentRow();
    // Row 0 to 3 gives kind 1 to 4, and row -1 (no row) gives kind 4. For example, row 2 gives
    // kind 3.
    fontKind_ = row >= 0 && row < copyrightFont ? row + 1 : copyrightFont;
    const QString name = settings_.GetFontName(fontKind_);
    // A family that is not installed is drawn in the one the font system puts in its
    // place: show that one, so that OK keeps the windows' font as it is.
    QList<QListWidgetItem*> found = ListBoxFontName->findItems(name, Qt::MatchFixedString);
    if (found.isEmpty())
        found = ListBoxFontName->findItems(QFontInfo(QFont(name)).family(), Qt::MatchFixedString);
    if (!found.isEmpty())
        ListBoxFontName->setCurrentItem(found.constFirst());
    else if (ListBoxFontName->count() > 0)
        ListBoxFontName->setCurrentRow(0);
    // setEditText also shows sizes that are not in the list, such as 13.
    ComboBoxFontSize->setEditText(QString::number(settings_.GetFontSize(fontKind_)));
    CheckBoxFontBold->setChecked(settings_.GetFontBold(fontKind_));
    CheckBoxFontItalic->setChecked(settings_.GetFontItalic(fontKind_));
}

// Writes to fontKind_, the kind shown before the row change, so it must run before ShowFont
// recomputes fontKind_ from the new row.
void TFormCfgDlg::StoreFont() {
    if (const QListWidgetItem* name = ListBoxFontName->currentItem())
        settings_.SetFontName(fontKind_, name->text());
    bool isNumber = false;
    // A text of " 12 " stores 12; an empty text or "abc" leaves isNumber false and stores 10.
    const int size = ComboBoxFontSize->currentText().trimmed().toInt(&isNumber);
    settings_.SetFontSize(fontKind_, isNumber ? size : defaultFontSize);
    settings_.SetFontBold(fontKind_, CheckBoxFontBold->isChecked());
    settings_.SetFontItalic(fontKind_, CheckBoxFontItalic->isChecked());
}

void TFormCfgDlg::ListBoxFontTitleClick() {
    StoreFont();
    ShowFont();
}
