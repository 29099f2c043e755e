#pragma once

#include "IniFile.h"
#include "Library.h"
#include "TempFolder.h"
#include "TestHttpServer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

// brezolweb.so loaded by name as its callers load it, started on a settings key
// of a private configuration folder whose "WEB"/"URL" names a test server on
// 127.0.0.1. Retry pauses are kept short through the settings.
class WebLibraryTest : public ::testing::Test {
public:
    // The library's download window, shown or not.
    static QWidget* downloadWindow();

protected:
    struct LogLine {
        std::string text;
        std::string date;
        std::uint16_t level;
    };
    struct Answer {
        std::uint16_t code;
        std::string text; // the caller's buffer after the call
    };

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    template <typename Function> static Function function(const char* name) {
        auto found = reinterpret_cast<Function>(library->symbol(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void setting(const QString& key, const QString& value);
    QString settingsFile() const;
    void start(const char* userText = "Jo #7/x");
    void stop();

    // A download export with a folder in, a code and a text out.
    Answer folderCall(const char* name, const std::string& folder);
    Answer folderCall(const char* name, const char* argument, const std::string& folder);
    std::vector<LogLine> logLines() const;
    bool logged(const std::string& text, std::uint16_t level) const;
    std::vector<QByteArray> targets() const;
    void serve(const QByteArray& path, const QByteArray& body);

    static platform::Library* library;
    testsupport::TestHttpServer server;
    testsupport::TempFolder config;
    testsupport::TempFolder target;
    std::uint16_t log = 0;
};
