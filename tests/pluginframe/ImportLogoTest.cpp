// The logo at the head of the real plug-ins' import dialogs is drawn on the
// dialog with its key colour transparent.
#include "Library.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdint>

namespace {

using StartFunction = void (*)(void*, const char*, const char*, const char*, const char*,
                               const char*);
using ConvertFunction = void (*)(const char*, const char*, const char*);

// The logo's pixels as the dialog shows them, taken while it is open;
// every other modal window is closed as a user would.
struct LogoGrabber {
    QImage logo;
    QTimer timer;
    LogoGrabber() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (auto* image = modal->findChild<QLabel*>(QStringLiteral("ImageLogo"))) {
                logo = image->pixmap().toImage();
                modal->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
            } else if (auto* ok = modal->findChild<QPushButton*>()) {
                ok->click();
            }
        });
        timer.start(5);
    }
};

TEST(ImportLogo, HasTransparentCornersInEveryImportDialog) {
    testsupport::ensureGuiApplication();
    struct Case {
        const char* library;
        const char* file;
        QByteArray content;
    };
    const Case cases[] = {
        // Two teams, one matchday without a game: the dialog comes once
        // the league file is read whole.
        {"BrezolLM.so", "league.lge",
         "2.05\r\n\"Italia Serie A 2001/2002\"\r\n2\r\n\"t1.tea\"\r\n\"t2.tea\"\r\n"
         "3\r\n1\r\n0\r\n3\r\n1\r\n0\r\n0\r\n1\r\n1\r\n0\r\n\"\"\r\n0\r\n0\r\n"},
        // Two teams, their two games.
        {"brezolgoleador.so", "league.dat",
         "NB=2\r\nGA=3\r\nNU=1\r\nPE=0\r\nAlpha          ***\r\nBravo          ***\r\n"
         "Alpha          Bravo          9999\r\nBravo          Alpha          9999\r\n"},
    };
    const testsupport::TempFolder config;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    for (const Case& c : cases) {
        const testsupport::TempFolder folder;
        const QString file = folder.write(QString::fromLatin1(c.file), c.content);
        platform::Library plugin(testsupport::programDir() + u'/' + QString::fromLatin1(c.library));
        ASSERT_TRUE(plugin.isLoaded()) << c.library;
        const auto start = plugin.function<StartFunction>("Start");
        const auto import = plugin.function<ConvertFunction>("SaveAsBrezolant");
        const auto stop = plugin.function<void (*)()>("Stop");
        ASSERT_TRUE(start && import && stop) << c.library;
        const QByteArray data = folder.path().toLocal8Bit() + '/';
        start(nullptr, "brezoldata.dll", data.constData(), "user", "mail", "id");
        LogoGrabber grabber;
        import(data.constData(), data.constData(), file.toLocal8Bit().constData());
        stop();

        const QImage& logo = grabber.logo;
        ASSERT_FALSE(logo.isNull()) << c.library;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(logo.width() - 1, 0), QPoint(0, logo.height() - 1),
              QPoint(logo.width() - 1, logo.height() - 1)})
            EXPECT_EQ(qAlpha(logo.pixel(corner)), 0)
                << c.library << " at " << corner.x() << "," << corner.y();
        // The picture itself stays.
        EXPECT_EQ(qAlpha(logo.pixel(logo.width() / 2, logo.height() / 2)), 255) << c.library;
    }
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

} // namespace
