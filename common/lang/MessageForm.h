#pragma once

#include <cstdint>
#include <functional>
#include <QDialog>
#include <QLabel>
#include <QString>
#include <string>

class QPushButton;
class TLangMgr;

// Kinds of message box: each has its icon and its title text.
enum TMsgDlgType : int {
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3,
    mtCustom = 4, // no icon, the application's title
};

// Buttons of a message box, one bit each; bits above 10 are ignored.
namespace MessageButton {
constexpr uint16_t Yes = 1 << 0;
constexpr uint16_t No = 1 << 1;
constexpr uint16_t OK = 1 << 2;
constexpr uint16_t Cancel = 1 << 3;
constexpr uint16_t Abort = 1 << 4;
constexpr uint16_t Retry = 1 << 5;
constexpr uint16_t Ignore = 1 << 6;
constexpr uint16_t All = 1 << 7;
constexpr uint16_t NoToAll = 1 << 8;
constexpr uint16_t YesToAll = 1 << 9;
constexpr uint16_t Help = 1 << 10;
} // namespace MessageButton

// Modal results the buttons answer (0: closed without a result button).
namespace ModalResult {
constexpr int None = 0;
constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
constexpr int All = 8;
constexpr int NoToAll = 9;
constexpr int YesToAll = 10;
} // namespace ModalResult

// The text of a message box. Its lines break between words and, where a word
// is longer than a line (a path without spaces, a name shown byte by byte),
// inside that word, so that the box keeps to its width and shows it whole.
class TMessageText : public QLabel {
public:
    TMessageText(const QString& text, QWidget* parent);

    // The size the text takes in lines at most `width` wide.
    static QSize TextSize(const QFont& font, const QString& text, int width);
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The message box of a library, captioned in the current language. Its
// children are named "Image", "Message" and "Button1" to "Button11".
class TMessageForm : public QDialog {
public:
    explicit TMessageForm(QWidget* parent = nullptr);

    // The texts caption the box that tells when no browser shows the help.
    void setHelp(int32_t context, const QString& file, std::function<QString(int32_t)> texts);
    int32_t helpContext() const { return helpContext_; }
    // The button Enter presses and the one Escape presses; null when none.
    QPushButton* defaultButton() const { return defaultButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    void setRoleButtons(QPushButton* defaultButton, QPushButton* cancelButton);

    // Shows the help page of the form's help context; the box stays open.
    void HelpButtonClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int32_t helpContext_ = 0;
    QString helpFile_;
    std::function<QString(int32_t)> texts_;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// Where a box takes its title and button captions: language texts by number.
// A library's box reads them through its language manager; the main program
// through its own language access.
using MessageTexts = std::function<QString(int32_t)>;

// Builds the box without showing it; the caller owns the form. Enter presses
// the first of OK, Yes and Retry in `buttons`, or `defaultButton` when it is
// one of them: a question whose Yes gives something up preselects No.
TMessageForm* BuildMessageForm(const MessageTexts& texts, const QString& text, int dialogType,
                               uint16_t buttons, uint16_t defaultButton = 0);
TMessageForm* BuildMessageForm(const TLangMgr& langMgr, const QString& text, int dialogType,
                               uint16_t buttons, uint16_t defaultButton = 0);
// Shows the box modally at `left` / `top` (each kept centred when below 0) and
// answers its modal result.
int ShowMessageFormPos(const MessageTexts& texts, const QString& text, int dialogType,
                       uint16_t buttons, int32_t helpContext, int left, int top,
                       const std::string& helpFile, uint16_t defaultButton = 0);
int ShowMessageFormPos(const TLangMgr& langMgr, const QString& text, int dialogType,
                       uint16_t buttons, int32_t helpContext, int left, int top,
                       const std::string& helpFile, uint16_t defaultButton = 0);
int ShowMessageForm(const TLangMgr& langMgr, const QString& text, int dialogType, uint16_t buttons,
                    int32_t helpContext, uint16_t defaultButton = 0);
