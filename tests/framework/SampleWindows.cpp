/*
 * Fixture that copies the sample leagues into a temporary data folder and builds the program's
 * data interface, resource and catalogue over them. It then shows a main window with an MDI area
 * and a window factory on it. OpenLeague loads one of the copied leagues; Open asks the factory
 * for a window of a kind with its integers. TearDown closes the sub-windows first and then frees
 * the rest in roughly the reverse order of SetUp.
 */
#include "SampleWindows.h"

#include "FileName.h"
#include "TestPaths.h"
#include "WindowDump.h"
#include "windows/framework/FormMDITmpl.h"

#include <QDir>
#include <QFile>
#include <QMdiSubWindow>

namespace frameworktest {

void SampleWindows::SetUp() {
    environment_ = std::make_unique<commandstest::ProgramEnvironment>();
    const QDir samples(testsupport::programDir() + QStringLiteral("/sample"));
    // Copies every *.chp league, so tests load copies and never change the samples.
    for (const QString& league : samples.entryList({QStringLiteral("*.chp")}))
        ASSERT_TRUE(QFile::copy(samples.filePath(league), folder_.filePath(league)));
    data_ = std::make_unique<TDataInterface>();
    ASSERT_TRUE(data_->IsValid());
    SetDataInterface(data_.get());
    resource_ = std::make_unique<CResource>();
    TPrmSoftware& settings = *environment_->settings;
    // Folder 1 of the settings points at the copies, which the catalogue below is built over.
    settings.SetFolder(1, folder_.path());
    catalogue_ = windowdump::BuildCatalogue(settings, *environment_->libraries,
                                            *environment_->language, application_);
    main_.setCentralWidget(area_);
    main_.resize(1200, 900);
    main_.show();
    factory_ = std::make_unique<CLoadWindow>(
        main_, *area_, [](bool) {},
        [this] {
            TWindowServices services{*environment_->language, *environment_->settings};
            services.openLeague = [this] { return league_.get(); };
            services.application = &application_;
            services.resource = resource_.get();
            services.catalogue = catalogue_.get();
            services.blazons = blazons_;
            services.flags = flags_;
            return services;
        });
}

void SampleWindows::TearDown() {
    // The windows go first, while the league, catalogue and resource they use still exist.
    for (QMdiSubWindow* frame : area_->subWindowList())
        delete frame;
    factory_.reset();
    league_.reset();
    catalogue_.reset();
    resource_.reset();
    // Clears the interface registered in SetUp before its object is destroyed, so nothing keeps a
    // pointer to freed data.
    SetDataInterface(nullptr);
    data_.reset();
    environment_.reset();
}

void SampleWindows::OpenLeague(const char* name) {
    league_ = std::make_unique<TLeagueDataExpanded>(
        platform::toFileName(folder_.filePath(QLatin1String(name))), environment_->settings.get());
    // A handle of 0 means the league could not be opened.
    ASSERT_NE(league_->GetLeagueHandle(), 0u) << name;
}

TFormMDITmpl* SampleWindows::Open(std::int32_t kind, const std::vector<std::int32_t>& parameters) {
    TParam values;
    // Copies the integers in order into the window's parameter block.
    for (std::int32_t value : parameters)
        values.values[values.count++] = value;
    return dynamic_cast<TFormMDITmpl*>(factory_->OpenWindow(kind, true, values));
}

TFormMDITmpl* SampleWindows::Open(const WindowItem& item) {
    // An item's first integer is the window kind; the rest are its parameters.
    return Open(item.parameters.front(),
                std::vector<std::int32_t>(item.parameters.begin() + 1, item.parameters.end()));
}

} // namespace frameworktest
