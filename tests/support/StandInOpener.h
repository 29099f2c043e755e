#pragma once

#include "TempFolder.h"

#include <QList>
#include <QUrl>

namespace testsupport {

// The addresses handed to the stand-in xdg-open, which every test program
// finds first on its PATH, while this lives; the stand-in answers as an
// opener whose browser took the page or as one that found no browser.
class StandInOpener {
public:
    enum class Answer { Opened, NoBrowser };
    explicit StandInOpener(Answer answer = Answer::Opened);
    ~StandInOpener();
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    QList<QUrl> urls() const;

private:
    TempFolder folder_;
};

} // namespace testsupport
