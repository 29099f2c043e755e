#pragma once

#include <functional>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace plugintest {

// Answers the plug-in's modal windows as a user would, in order: the
// league-name dialog (OK, or Cancel when told so or when OK is disabled) and the message boxes
// (OK; a question Yes when told so, else No, or by Enter when told so). Each
// is logged: "dialog <title>|<years>|<country>|<league>" or the box's text.
class ModalAnswerer {
public:
    ModalAnswerer();
    bool cancelDialog = false;
    bool answerYes = false;
    // A question answered by Enter, as a user taking its preselected answer.
    bool answerEnter = false;
    // Acts on the export dialog of the text exports before it is logged and
    // its OK pressed, as a user choosing a folder with its "..." button.
    std::function<void(QWidget*)> beforeExport;
    // Acts on the league-name dialog before its OK is pressed, as a user
    // typing in its edits; the log keeps what it proposed.
    std::function<void(QWidget*)> beforeLeagueName;
    QStringList log;

private:
    QTimer timer_;
};

} // namespace plugintest
