#pragma once

#include <cstdint>
#include <QDialog>
#include <QString>
#include <string>

class QHBoxLayout;
class QPushButton;
class TLangMgr;

// Base of the library's dialogs: a fixed-size box centred on the screen,
// modal to its owner (the host window), captioned from the language tables.
class TDlgForm : public QDialog {
public:
    TDlgForm(QWidget* owner, const TLangMgr& langMgr, const char* name);

    // Fixes the size the layout asks for, centres and shows the box modally.
    int runModal();

protected:
    QString text(int32_t id) const;
    const TLangMgr& langMgr() const { return langMgr_; }
    QPushButton* makeButton(const char* name, int32_t textId);
    // The row of `ButtonOK` (the default, closes with OK; a form may name it
    // otherwise) and `ButtonCancel`, to the right; a form with a Help button
    // adds it at the end.
    QHBoxLayout* makeOkCancelRow(int32_t okText, int32_t cancelText,
                                 const char* okName = "ButtonOK");
    // Shown only when the host gave a help file; shows the context and leaves
    // the dialog open.
    QPushButton* makeHelpButton(const std::string& helpFile, int32_t context);
    // After a layout change: the box takes the size its layout asks for,
    // and is at least as wide as its title needs.
    void refitSize();

private:
    const TLangMgr& langMgr_;
};
