#pragma once

#include <QObject>

class QLabel;
class QWidget;

namespace plugin {

struct TPluginDescription;

// The head of a plug-in dialog: the plug-in's picture ("ImageLogo", a click
// opens the foreign program's web page), the program's name
// ("LabelApplication") and its author's credit ("LabelCopyright", a click
// writes a mail to the author), the labels `labelWidth` wide.
class TForeignProgramHeader : public QObject {
public:
    TForeignProgramHeader(QWidget* dialog, const TPluginDescription& description, int labelWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TPluginDescription& description_;
    QLabel* imageLogo_;
    QLabel* labelCopyright_;
};

} // namespace plugin
