#pragma once

#include <QComboBox>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QColorDialog;

// A drop-down list of sixteen named colours and a seventeenth entry, "More...",
// that opens the colour dialog and then shows the colour chosen there. Each
// entry shows a swatch of its colour and its name from one of four name
// tables. Colours are 0x00BBGGRR.
class TColorNameComboBox : public QComboBox {
public:
    using Color = std::uint32_t;
    enum TCLanguage { lgDanish, lgEnglish, lgPortuguese, lgUserDefined };
    static constexpr int EntryCount = 17;
    static constexpr int MoreEntry = 16;

    explicit TColorNameComboBox(QWidget* parent = nullptr);

    TCLanguage Language() const { return language_; }
    void SetLanguage(TCLanguage language);
    // The user-defined name of an entry 0..16; another index is ignored.
    void SetColorName(int index, const QString& name);
    // The entry's name in the table of Language.
    QString EntryName(int index) const;
    Color EntryColor(int index) const;

    Color ColorValue() const { return colorValue_; }
    // Selects the last entry of that colour, else puts it into "More...".
    void SetColorValue(Color color);
    const QString& HTMLcolor() const { return htmlColor_; }
    // "#RRGGBB"; a text that is not hexadecimal there changes nothing.
    void SetHTMLcolor(const QString& text);
    static QString ColorToHTML(Color color);

    // Exists only while "More..." is being answered.
    QColorDialog* ColorDlg() const { return colorDlg_; }
    // Runs after the user chose an entry.
    std::function<void()> OnChange;

private:
    void EntryChosen(int index);
    void ShowEntries();

    TCLanguage language_ = lgEnglish;
    std::array<QString, EntryCount> userNames_;
    Color moreColor_;
    Color colorValue_ = 0;
    QString htmlColor_ = QStringLiteral("#000000");
    QColorDialog* colorDlg_ = nullptr;
};
