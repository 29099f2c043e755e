#pragma once

#include "LeagueConvert.h"
#include "LeagueFileWriter.h"

#include "LangMgr.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTimer>

#include <memory>

#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace lm98test {

// Answers the plug-in's modal windows as a user would, in order: the
// league-name dialog (OK, or Cancel when told so or when OK is disabled) and the message boxes
// (OK). Each is logged: "dialog <title>|<years>|<country>|<league>" or the
// box's text.
class ModalAnswerer {
public:
    ModalAnswerer();
    bool cancelDialog = false;
    QStringList log;

private:
    QTimer timer_;
};

// The LigaManager '98 converter over the real data library, on a private
// data folder, with English texts.
class ConvertTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString DataFolder() const { return folder_.filePath(QStringLiteral("data")); }
    std::string DataFolderText() const { return DataFolder().toStdString() + "/"; }
    // A small league file of the data folder, named <name>.chp: 4 teams over
    // 6 matchdays, two of them played (the second game of matchday 2 is a day
    // later and without a score), or none.
    QString WriteSmallLeague(const QString& name, bool firstLeague = true, bool played = true);
    // The es-2015-16 season as a league file of the data folder.
    QString WriteRealSeason(const QString& name);
    // A foreign file of the test's folder.
    QString WriteForeign(const QString& name, const QByteArray& text) const;

    plugin::TDataInterface& data() { return convert_->data(); }

    testsupport::TempFolder folder_;
    TLangMgr langMgr_;
    std::unique_ptr<ligamanager98::TLeagueConvert> convert_;
    std::unique_ptr<TLeagueFileWriter> writer_;
    ModalAnswerer answers_;
};

// The league as the LigaManager '98 format holds it, one line per fact, for
// comparing two leagues.
QStringList HeldFacts(plugin::TDataInterface& data, const QString& leagueFile);

} // namespace lm98test
