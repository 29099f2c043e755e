#include "CommandsFixture.h"

#include "shell/commands/WebCommands.h"

#include "MessageForm.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Closes every message box that opens while it lives and keeps its text.
class MessageBoxes {
public:
    MessageBoxes() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = dynamic_cast<TMessageForm*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts.append(box->findChild<QLabel*>(QStringLiteral("Message"))->text());
            box->reject();
        });
        timer_.start(10);
    }
    QStringList texts;

private:
    QTimer timer_;
};

class WebCommands : public ::testing::Test {
protected:
    commandstest::ProgramEnvironment environment_;
    const TLanguage& language() const { return *environment_.language; }
};

} // namespace

TEST_F(WebCommands, AFailedDownloadIsToldOnceWithItsReason) {
    const QString noConnection = language().GetString(9900);
    struct Case {
        int status;
        QString told; // empty: no message
    } cases[] = {{webcommands::Downloaded, {}},
                 {webcommands::NotConnected, noConnection},
                 {webcommands::ConnectionLost, noConnection},
                 {1000, QStringLiteral("The server could not be reached, or it did not send the "
                                       "file.\n\nDetails: code 1000")},
                 {1001, QStringLiteral("Web access is switched off.\n\nDetails: code 1001")},
                 {1004, QStringLiteral("The downloaded file is damaged.\n\nDetails: code 1004")},
                 {0, QStringLiteral("The download failed (code 0).")}};
    for (const Case& c : cases) {
        MessageBoxes boxes;
        webcommands::TellDownloadStatus(language(), c.status);
        EXPECT_EQ(boxes.texts, c.told.isEmpty() ? QStringList() : QStringList{c.told}) << c.status;
    }
}

TEST_F(WebCommands, WithoutTheWebOnlyTheManualDownloadTellsThatItCannotConnect) {
    QWidget window;
    int refreshed = 0;
    const webcommands::LeagueDownload download{window, language(), nullptr, nullptr,
                                               [&refreshed] { ++refreshed; }};
    std::string report;
    {
        MessageBoxes boxes;
        EXPECT_FALSE(webcommands::UpdateLeaguesFromWeb(download, false, report));
        EXPECT_EQ(boxes.texts, QStringList{language().GetString(9900)});
    }
    {
        MessageBoxes boxes;
        EXPECT_FALSE(webcommands::UpdateLeaguesFromWeb(download, true, report));
        EXPECT_TRUE(boxes.texts.isEmpty());
    }
    EXPECT_EQ(refreshed, 0);
}
