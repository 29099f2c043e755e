/*
 * Fixture that loads the web library once per suite and calls its exports by name through
 * function. Each test gets its own configuration folder. SetUp writes the test server's address
 * and a short retry pause into the "WEB" section of the settings file, and start later passes the
 * same settings key to Start; TearDown calls Stop. The helpers serve files, pass folders to
 * download exports and read the fixture's log back line by line.
 */
#include "WebLibraryTest.h"

#include "LibraryResolver.h"
#include "PathLimits.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <QApplication>
#include <QPushButton>

#include <limits>
#include <vector>

// Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, so every test of
// the suite shares one loaded library.
platform::Library* WebLibraryTest::library = nullptr;

namespace {

constexpr const char* settingsKey = "BrezolTest\\Settings";
const QString webSection = QStringLiteral("WEB");

} // namespace

void WebLibraryTest::SetUpTestSuite() {
    testsupport::ensureGuiApplication();
    library = new platform::Library(
        platform::resolveLibraryPath(QStringLiteral("brezolweb.dll"), testsupport::programDir()));
    // Every export is looked up in this library, so a failed load stops the suite here with the
    // loader's message.
    ASSERT_TRUE(library->isLoaded()) << library->errorString().toStdString();
}

void WebLibraryTest::TearDownTestSuite() {
    delete library;
    library = nullptr;
}

void WebLibraryTest::SetUp() {
    // Set before the first setting is written, so each test's settings go to its own temporary
    // folder.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    setting(QStringLiteral("URL"), server.baseUrl());
    setting(QStringLiteral("SleepBetweenAttempts"), QStringLiteral("10"));
}

void WebLibraryTest::TearDown() {
    stop();
}

QString WebLibraryTest::settingsFile() const {
    return platform::IniFile::settingsKeyFile(QString::fromLatin1(settingsKey));
}

void WebLibraryTest::setting(const QString& key, const QString& value) {
    platform::IniFile(settingsFile()).writeString(webSection, key, value);
}

void WebLibraryTest::start(const char* userText) {
    function<void (*)(const char*, const char*, const char*, const char*)>("Start")(
        settingsKey, "Brezolant", userText, "Brezolant 1.0");
    function<void (*)(const char*)>("SetLanguage")(WEB_LANGUAGE_PROBE);
    // The test log is opened right after Start with mask 15, so it keeps lines of every level the
    // tests look for.
    function<void (*)(const char*, std::uint16_t*)>("SetLogFile")("test", &log);
    function<void (*)(std::uint16_t, std::uint16_t)>("SetLogLevel")(log, 15);
}

void WebLibraryTest::stop() {
    function<void (*)()>("Stop")();
}

WebLibraryTest::Answer WebLibraryTest::folderCall(const char* name, const std::string& folder) {
    char buffer[platform::nameBufferSize] = {};
    // The copy stops one byte short of the zeroed buffer, so a terminator always remains, and the
    // export reads or rewrites the folder through pointer.
    folder.copy(buffer, sizeof buffer - 1);
    char* pointer = buffer;
    // 7777 shows up in the answer when the export never wrote the code.
    std::uint16_t code = 7777;
    function<void (*)(char**, std::uint16_t*)>(name)(&pointer, &code);
    return {code, buffer};
}

WebLibraryTest::Answer WebLibraryTest::folderCall(const char* name, const char* argument,
                                                  const std::string& folder) {
    char buffer[platform::nameBufferSize] = {};
    folder.copy(buffer, sizeof buffer - 1);
    char* pointer = buffer;
    std::uint16_t code = 7777;
    function<void (*)(const char*, char**, std::uint16_t*)>(name)(argument, &pointer, &code);
    return {code, buffer};
}

std::vector<WebLibraryTest::LogLine> WebLibraryTest::logLines() const {
    std::uint16_t count = 0;
    function<void (*)(std::uint16_t, std::uint16_t*)>("GetLogCount")(log, &count);
    const auto entry = function<void (*)(std::uint16_t, std::uint16_t, std::uint16_t, char**,
                                         std::uint16_t, char**, std::uint16_t*)>("GetLogEntry");
    std::vector<LogLine> lines;
    // The count is taken once, so lines logged while this loop runs are not read.
    for (std::uint16_t index = 0; index < count; ++index) {
        // The largest size the export takes: an entry may name a path of the
        // system's limit.
        std::vector<char> text(std::numeric_limits<std::uint16_t>::max());
        char date[32] = {};
        char* textPointer = text.data();
        char* datePointer = date;
        std::uint16_t level = 0;
        entry(log, index, std::uint16_t(text.size()), &textPointer, sizeof date, &datePointer,
              &level);
        lines.push_back({text.data(), date, level});
    }
    return lines;
}

bool WebLibraryTest::logged(const std::string& text, std::uint16_t level) const {
    for (const LogLine& line : logLines()) {
        // Both text and level must match exactly; the same text at another level does not count.
        if (line.text == text && line.level == level)
            return true;
    }
    return false;
}

std::vector<QByteArray> WebLibraryTest::targets() const {
    std::vector<QByteArray> result;
    for (const auto& request : server.requests())
        result.push_back(request.target);
    return result;
}

void WebLibraryTest::serve(const QByteArray& path, const QByteArray& body) {
    testsupport::TestHttpServer::Route route;
    route.body = body;
    server.setRoute(path, route);
}

QWidget* WebLibraryTest::downloadWindow() {
    // Returns the first top-level widget that has a ButtonCancel child, or null when there is
    // none.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->findChild<QPushButton*>(QStringLiteral("ButtonCancel")))
            return window;
    return nullptr;
}
