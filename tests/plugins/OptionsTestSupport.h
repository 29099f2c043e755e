#pragma once

#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "TempFolder.h"

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace pluginstest {

// The program's services on a configuration folder of the test's own: the
// English language of the build's program folder and fresh settings. The
// program folder is the test's own again afterwards.
class ProgramServices {
public:
    explicit ProgramServices(const QString& programFolder);
    ~ProgramServices();
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

    std::unique_ptr<TGestLibrairies> libraries;
    std::unique_ptr<TLanguage> language;
    std::unique_ptr<TPrmSoftware> settings;

private:
    testsupport::TempFolder config_;
    QByteArray savedConfig_;
};

// A window that records the numbered messages it receives: the number and
// the first parameter.
class MessageSink : public QObject {
public:
    std::vector<std::pair<std::uint32_t, std::intptr_t>> messages;

protected:
    bool event(QEvent* event) override;
};

} // namespace pluginstest
