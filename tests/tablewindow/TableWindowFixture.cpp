#include "TableWindowFixture.h"

#include "TestApplication.h"

#include <CodePage.h>

#include <QFile>

namespace tabletest {

void TableWindowTest::SetUp() {
    testsupport::ensureGuiApplication();
    environment_ = std::make_unique<commandstest::ProgramEnvironment>();
    TableTest::SetUp();
}

void TableWindowTest::TearDown() {
    window_.reset();
    TableTest::TearDown();
    environment_.reset();
}

TFormMDITmpl& TableWindowTest::MakeWindow(Creator create, TLeagueDataExpanded& league,
                                          std::initializer_list<int> values) {
    TWindowServices services{*environment_->language, *environment_->settings};
    services.openLeague = [&league] { return &league; };
    TParam parameters;
    for (int value : values)
        parameters.values[parameters.count++] = value;
    window_.reset(create(services, parameters));
    return *window_;
}

QStringList TableWindowTest::Text(TFenetreMDI& window) {
    const QString file = out_.filePath(QStringLiteral("window.txt"));
    window.SaveAsText(file);
    QFile text(file);
    EXPECT_TRUE(text.open(QIODevice::ReadOnly));
    return platform::fromAnsi(text.readAll().toStdString()).split(QLatin1Char('\n'));
}

} // namespace tabletest
