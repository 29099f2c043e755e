#pragma once

#include "ConvertTestSupport.h"

#include "PluginDescription.h"
#include "PluginParameters.h"

namespace plugintest {

// The Goleador converter with its folder, parameter 1, in "out" of the
// test's folder.
class Goleador : public ConvertTest {
protected:
    void SetUp() override {
        ConvertTest::SetUp();
        convert_->SetSettingsKey("Test/Key");
        plugin::TPluginParameters(plugin::Description(), "Test/Key")
            .SetParameter(1, Out().toStdString());
    }
    QString Out() const { return folder_.filePath(QStringLiteral("out")); }
    void ImportText(const QByteArray& text) {
        convert_->ImportFolder(std::string(), DataFolderText(),
                               WriteForeign(QStringLiteral("ligue.dat"), text).toStdString());
    }
    // Each game of a league of n teams: teams 1..n paired in order.
    static QByteArray File(int teams, int gameLines) {
        QByteArray text = "NB=" + QByteArray::number(teams) + "\r\nGA=3\r\nNU=1\r\nPE=0\r\n";
        for (int t = 1; t <= teams; ++t)
            text += ("Team " + QByteArray::number(t)).leftJustified(15, ' ') + "***\r\n";
        for (int g = 0; g < gameLines; ++g) {
            const int home = (2 * g) % teams + 1;
            const int away = (2 * g + 1) % teams + 1;
            text += ("Team " + QByteArray::number(home)).leftJustified(15, ' ') +
                    ("team " + QByteArray::number(away)).leftJustified(15, ' ') + "0201\r\n";
            text += "\r\n"; // lines of another length do not count
        }
        return text;
    }
};

} // namespace plugintest
