/*
 * Builds the league the team-pair dialog tests run on, and gives those tests ways to read labels,
 * pick teams and answer message boxes. OpenLeague writes the sample league and fills every
 * matchday from the calendar table through the data library's exports. It saves and frees the
 * library's handle, and only then opens the file as league_ with context_ over it, so a test must
 * call it before building a dialog. MessageRecorder polls for message boxes, records their text
 * and answers each with OK.
 */
#include "TeamPairLeague.h"

#include "MessageForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

namespace leaguedialogstest {

namespace {

using Handle = std::uint32_t;

// Indexed [matchday - 1][game - 1], each entry holding {home, away}.
constexpr int calendar[6][2][2] = {{{1, 2}, {3, 4}}, {{4, 1}, {2, 3}}, {{1, 3}, {2, 4}},
                                   {{4, 3}, {2, 1}}, {{1, 4}, {3, 2}}, {{4, 2}, {3, 1}}};

} // namespace

void TeamPairLeague::OpenLeague(const std::vector<std::pair<int, int>>& emptyPlaces) {
    file_ = WriteSampleLeague();
    Handle league = 0;
    std::uint16_t opened = 0;
    exportOf<void (*)(const char*, Handle*, std::uint16_t*)>("SetDataFile")(file_.c_str(), &league,
                                                                            &opened);
    ASSERT_NE(league, 0u);
    const auto setGame =
        exportOf<void (*)(Handle, std::int16_t, std::int16_t, std::int16_t, std::int16_t)>(
            "SetCalendarMatch");
    const auto setDate = exportOf<void (*)(Handle, std::int16_t, std::int16_t, std::int16_t,
                                           std::int16_t, std::uint16_t)>("SetMatchDay");
    for (std::int16_t d = 1; d <= 6; ++d) {
        for (std::int16_t g = 1; g <= 2; ++g) {
            // A place listed in emptyPlaces gets team 0 on both sides but still gets its date; {6,
            // 2}, for example, leaves 3-1 unset and so ends the complete calendar at matchday 5.
            const bool empty = std::find(emptyPlaces.begin(), emptyPlaces.end(),
                                         std::pair<int, int>(d, g)) != emptyPlaces.end();
            const auto& teams = calendar[d - 1][g - 1];
            setGame(league, d, g, static_cast<std::int16_t>(empty ? 0 : teams[0]),
                    static_cast<std::int16_t>(empty ? 0 : teams[1]));
            // Day 2d + g of month 9, 2004: matchday 4, game 2 falls on the 10th.
            setDate(league, d, g, static_cast<std::int16_t>(2 * d + g), 9, 2004);
        }
    }
    exportOf<std::uint8_t (*)(Handle)>("SaveFile")(league);
    exportOf<void (*)(Handle)>("FreeFile")(league);
    // Opened only after the library handle is freed, so league_ reads the saved file.
    league_ = std::make_unique<TLeagueDataExpanded>(file_);
    context_.emplace(TLeagueDialogContext{*environment_.language, *league_, file_});
}

std::pair<int, int> TeamPairLeague::GameInFile(int matchday, int game) const {
    TLeagueData fresh;
    fresh.SetDataFile(file_);
    std::uint8_t home = 0;
    std::uint8_t away = 0;
    fresh.GetCalendarMatch(static_cast<std::int16_t>(matchday), static_cast<std::int16_t>(game),
                           home, away);
    return {home, away};
}

QString TeamPairLeague::Shown(const QDialog& dialog, const char* label) {
    const auto* shown = dialog.findChild<QLabel*>(label);
    // A missing label reads "(none)", so it fails the comparison with a readable text.
    return shown ? shown->text() : QStringLiteral("(none)");
}

void TeamPairLeague::Choose(const QDialog& dialog, const char* box, const QString& team) {
    auto* list = dialog.findChild<QComboBox*>(box);
    ASSERT_TRUE(list);
    // findText matches the whole text exactly, so the name must be given as the box holds it; a
    // team not found fails the test before any index is set.
    const int row = list->findText(team);
    ASSERT_GE(row, 0) << team.toStdString();
    // Changing the current index emits the box's change signal, so the dialog reacts, including
    // refusing the same team twice.
    list->setCurrentIndex(row);
}

QString TeamPairLeague::Chosen(const QDialog& dialog, const char* box) {
    const auto* list = dialog.findChild<QComboBox*>(box);
    // An empty text stands for a missing box.
    return list ? list->currentText() : QString();
}

MessageRecorder::MessageRecorder() {
    // Runs every 10 ms, also inside a modal box's loop; an active modal widget that is not a
    // TMessageForm is left alone, and a missing Message label records an empty text.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = dynamic_cast<TMessageForm*>(QApplication::activeModalWidget());
        if (!box)
            return;
        const auto* text = box->findChild<QLabel*>(QStringLiteral("Message"));
        messages.append(text ? text->text() : QString());
        box->done(ModalResult::OK);
    });
    timer_.start(10);
}

} // namespace leaguedialogstest
