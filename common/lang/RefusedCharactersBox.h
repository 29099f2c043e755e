#pragma once

#include <QPointer>
#include <QString>
#include <string>

class QLineEdit;
class TLangMgr;
class TMessageForm;

// The box that names the characters a line edit refused, in the words of a
// language text whose "%s" takes them. It shows below the edit without taking
// the keyboard: what the user goes on typing reaches the edit, and no key
// answers the box, which its OK button closes. Characters refused while it
// shows join those it names, each named once; once it is closed, the next
// refusal brings a box of its own.
class TRefusedCharactersBox {
public:
    TRefusedCharactersBox(QLineEdit& edit, const TLangMgr& langMgr, int textNumber);
    ~TRefusedCharactersBox();
    TRefusedCharactersBox(const TRefusedCharactersBox&) = delete;
    TRefusedCharactersBox& operator=(const TRefusedCharactersBox&) = delete;

    void Tell(const QString& characters);

private:
    void Place(TMessageForm& box) const;

    QLineEdit& edit_;
    const TLangMgr& langMgr_;
    int textNumber_;
    QPointer<TMessageForm> box_;
    std::u32string named_;
};
