/*
 * Implements the colour picker combo box. The entries table gives each fixed colour and its three
 * built-in names. The items are created once, and ShowEntries rewrites their texts and swatches
 * whenever the language or a user name changes. SetColorValue selects the item and updates
 * colorValue_ and htmlColor_; the HTML setter and the user's choice both go through it. The
 * "More..." item keeps the last colour that is not in the table.
 */
#include "ColorNameComboBox.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace {

using Color = TColorNameComboBox::Color;

constexpr int creationWidth = 120;
constexpr QSize swatchSize(20, 12);

struct NamedColor {
    Color color;
    const char* english;
    const char* portuguese;
    const char* danish;
};

// The sixteen colours and the first colour of "More...", 0x00BBGGRR.
const NamedColor entries[TColorNameComboBox::EntryCount] = {
    {0x000000, "Black", "Preto", "Sort"},
    {0x000080, "Maroon", "Marron", "Rødbrun"},
    {0x008000, "Green", "Verde", "Grøn"},
    {0x008080, "Olive", "Oliva", "Olivenfarve"},
    {0x800000, "Navy", "Azul Escuro", "Marineblåt"},
    {0x800080, "Purple", "Roxo", "Lilla"},
    {0x808000, "Teal", "Azul-petróleo", "Dystergrøn"},
    {0x808080, "Gray", "Cinza", "Grå"},
    {0xC0C0C0, "Silver", "Prata", "Sølvgrå"},
    {0x0000FF, "Red", "Vermelho", "Rød"},
    {0x00FF00, "Lime", "Limão", "Neon Grøn"},
    {0x00FFFF, "Yellow", "Amarelo", "Gul"},
    {0xFF0000, "Blue", "Azul", "Blå"},
    {0xFF00FF, "Fuchsia", "Rosa", "Neon Lilla"},
    {0xFFFF00, "Aqua", "Turquesa", "Vandblåt"},
    {0xFFFFFF, "White", "Branco", "Hvid"},
    {0xE6E6E6, "More...", "Mais...", "Andre..."},
};

// Colours are 0x00BBGGRR, so the low byte is red: 0x0080FF gives red 255, green 128, blue 0.
QColor qColor(Color color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

Color colorOf(const QColor& color) {
    return Color(color.red()) | Color(color.green()) << 8 | Color(color.blue()) << 16;
}

QIcon swatch(Color color) {
    QPixmap picture(swatchSize);
    picture.fill(qColor(color));
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    // The outline is drawn one pixel short on each side so it lies inside the 20×12 picture.
    painter.drawRect(0, 0, swatchSize.width() - 1, swatchSize.height() - 1);
    return QIcon(picture);
}

} // namespace

TColorNameComboBox::TColorNameComboBox(QWidget* parent)
    : QComboBox(parent), moreColor_(entries[MoreEntry].color) {
    resize(creationWidth, height());
    setIconSize(swatchSize);
    for (int index = 0; index < EntryCount; ++index)
        userNames_[std::size_t(index)] = QString::fromUtf8(entries[index].english);
    for (int index = 0; index < EntryCount; ++index)
        addItem(QString());
    ShowEntries();
    setCurrentIndex(0);
    // Qt emits activated only for the user's choice, not for setCurrentIndex, and also when the
    // current item is chosen again, so picking "More..." twice reopens the dialog.
    connect(this, &QComboBox::activated, this, &TColorNameComboBox::EntryChosen);
}

void TColorNameComboBox::ShowEntries() {
    for (int index = 0; index < EntryCount; ++index) {
        setItemText(index, EntryName(index));
        setItemIcon(index, swatch(EntryColor(index)));
    }
}

void TColorNameComboBox::SetLanguage(TCLanguage language) {
    language_ = language;
    ShowEntries();
}

void TColorNameComboBox::SetColorName(int index, const QString& name) {
    if (index < 0 || index >= EntryCount)
        return;
    userNames_[std::size_t(index)] = name;
    ShowEntries();
}

QString TColorNameComboBox::EntryName(int index) const {
    if (index < 0 || index >= EntryCount)
        return {};
    switch (language_) {
    case lgPortuguese:
        return QString::fromUtf8(entries[index].portuguese);
    case lgEnglish:
        return QString::fromUtf8(entries[index].english);
    case lgDanish:
        return QString::fromUtf8(entries[index].danish);
    default:
        return userNames_[std::size_t(index)];
    }
}

TColorNameComboBox::Color TColorNameComboBox::EntryColor(int index) const {
    if (index == MoreEntry)
        return moreColor_;
    // An index outside 0..16 gives black.
    return index >= 0 && index < EntryCount ? entries[index].color : 0;
}

void TColorNameComboBox::SetColorValue(Color color) {
    // There is no break, so the last entry with that colour wins, and that includes "More..." when
    // moreColor_ matches.
    int match = -1;
    for (int index = 0; index < EntryCount; ++index)
        if (EntryColor(index) == color)
            match = index;
    if (match < 0) {
        moreColor_ = color;
        setItemIcon(MoreEntry, swatch(color));
        match = MoreEntry;
    }
    setCurrentIndex(match);
    colorValue_ = color;
    htmlColor_ = ColorToHTML(color);
}

// Example: 0x0080FF gives "#FF8000", that is red, green, blue, each as two upper-case hex digits.
QString TColorNameComboBox::ColorToHTML(Color color) {
    return QStringLiteral("#%1%2%3")
        .arg(color & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

void TColorNameComboBox::SetHTMLcolor(const QString& text) {
    const QString upper = text.isEmpty() ? QStringLiteral("#000000") : text.toUpper();
    if (upper.size() < 7)
        return;
    bool ok = false;
    // Reorders the pairs at characters 1-6 into BBGGRR: "#FF8000" becomes "0080FF", which is
    // 0x0080FF. Characters past the seventh are not parsed but are kept in htmlColor_.
    const uint value = (upper.mid(5, 2) + upper.mid(3, 2) + upper.mid(1, 2)).toUInt(&ok, 16);
    if (!ok)
        return;
    // An unchanged value leaves the selection alone; htmlColor_ still takes the new spelling.
    if (value != colorValue_)
        SetColorValue(value);
    htmlColor_ = upper;
}

void TColorNameComboBox::EntryChosen(int index) {
    if (index == MoreEntry) {
        // The dialog starts at the current "More..." colour. A cancelled dialog leaves the value
        // unchanged, but OnChange still runs.
        colorDlg_ = new QColorDialog(qColor(moreColor_), this);
        colorDlg_->setObjectName(QStringLiteral("ColorDlg"));
        colorDlg_->setOption(QColorDialog::DontUseNativeDialog);
        if (colorDlg_->exec() == QDialog::Accepted)
            SetColorValue(colorOf(colorDlg_->selectedColor()));
        delete colorDlg_;
        colorDlg_ = nullptr;
    } else if (index >= 0) {
        SetColorValue(EntryColor(index));
    }
    if (OnChange)
        OnChange();
}
