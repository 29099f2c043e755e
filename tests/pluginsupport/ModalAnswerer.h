#pragma once

#include <QStringList>
#include <QTimer>

namespace plugintest {

// Answers the plug-in's modal windows as a user would, in order: the
// league-name dialog (OK, or Cancel when told so or when OK is disabled) and the message boxes
// (OK; a question Yes when told so, else No). Each is logged: "dialog
// <title>|<years>|<country>|<league>" or the box's text.
class ModalAnswerer {
public:
    ModalAnswerer();
    bool cancelDialog = false;
    bool answerYes = false;
    QStringList log;

private:
    QTimer timer_;
};

} // namespace plugintest
