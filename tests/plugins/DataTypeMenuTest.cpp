#include "OptionsTestSupport.h"
#include "PluginTestSupport.h"

#include "binding/DataInterface.h"
#include "binding/GestLeague.h"
#include "binding/PrmSoftware.h"
#include "menus/GestMenuDataType.h"
#include "menus/HMIMainMenu.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/leaguemenus/MenuContext.h"

#include "LangMgr.h"
#include "Library.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>

#include <memory>

namespace pluginstest {
namespace {

constexpr std::int32_t dataTypeMenu = TGestMenuDataType::DataTypeMenu;
constexpr int sportFile = 3;
const decltype(MessageSink::messages) settingsChanged = {
    {TGestMenuDataType::SettingsChangedMessage, 0}};

// The Start calls a data library has not yet matched with a Stop: the Stop
// calls it takes until it no longer answers its limits, which it does only
// while started. Leaves the library stopped.
int pendingStarts(const platform::Library& library) {
    auto limit = library.function<void (*)(std::uint16_t, std::uint16_t*)>("GetUpperLimit");
    auto stop = library.function<void (*)()>("Stop");
    const auto started = [&limit] {
        std::uint16_t value = 0;
        limit(1, &value);
        return value != 0;
    };
    int starts = 0;
    for (; starts < 10 && started(); ++starts)
        stop();
    return starts;
}

// Two data-type libraries in the program folder (the soccer one, and the
// probe over the same exports with a status-bar symbol of its own), the
// first bound as at start-up, and the data-type menu attached.
class DataTypeMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(testsupport::programDir() + QStringLiteral("/BrezolData.so"),
                                folder_.path() + QStringLiteral("/BrezolData.so")));
        folder_.AddProbe("datatypeprobe", QStringLiteral("BrezolSecond"));
        SetDataInterface(&data_);
        catalogue_ = std::make_unique<TGestLeague>(*services_.settings, nullptr);
        ASSERT_EQ(catalogue_->DataTypes().size(), 2u);
        catalogue_->Initialize(nullptr);
        ASSERT_EQ(catalogue_->GetCurrentDataType(), 1);
        // Held loaded, so that their Start count outlives the switches.
        for (int n : {0, 1})
            ASSERT_TRUE(libraries_[n].load(folder_.path() + '/' + FileName(n + 1)));

        menu_ = std::make_unique<THMIMainMenu>(&window_, nullptr, texts_,
                                               folder_.path() + QStringLiteral("/key.ini"));
        menu_->AddTextItem(0, dataTypeMenu, nullptr, true, QString(), QStringLiteral("Data"));
        dataTypes_ = std::make_unique<TGestMenuDataType>(&owner_, *catalogue_);
        dataTypes_->SetLeaguesReload([this] { ++reloads_; });
        for (const TGestLeague::DataType& type : catalogue_->DataTypes())
            dataTypes_->AddDataType(type.name, type.menuPicture);
        dataTypes_->CheckDataType(catalogue_->GetCurrentDataType());
        dataTypes_->AttachMainMenu(menu_.get());
    }
    void TearDown() override {
        dataTypes_.reset();
        catalogue_.reset();
        SetDataInterface(nullptr);
    }

    QString FileName(int type) const {
        return QString::fromStdString(catalogue_->DataTypes()[std::size_t(type - 1)].fileName);
    }
    QAction* Item(std::int32_t id) const { return menu_->FindItem(id)->menuItem; }
    void Choose(int type) const { Item(dataTypeMenu + type)->trigger(); }

    GuiApplication application_;
    PluginFolder folder_;
    ProgramServices services_{folder_.path()};
    platform::Library libraries_[2];
    TDataInterface data_{std::string()};
    QMainWindow window_;
    TLangMgr texts_;
    MessageSink owner_;
    std::unique_ptr<TGestLeague> catalogue_;
    std::unique_ptr<THMIMainMenu> menu_;
    std::unique_ptr<TGestMenuDataType> dataTypes_;
    int reloads_ = 0;
};

TEST_F(DataTypeMenu, ListsEachLibraryAndChecksTheBoundOne) {
    EXPECT_TRUE(Item(dataTypeMenu)->isVisible());
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        ASSERT_NE(menu_->FindItem(dataTypeMenu + type), nullptr);
        QAction* item = Item(dataTypeMenu + type);
        EXPECT_EQ(item->text(),
                  QString::fromStdString(catalogue_->DataTypes()[std::size_t(type - 1)].name));
        EXPECT_FALSE(item->icon().isNull());
        EXPECT_EQ(item->isChecked(), type == 1);
    }
    EXPECT_EQ(menu_->FindItem(dataTypeMenu + 3), nullptr);
}

TEST_F(DataTypeMenu, OneLibraryKeepsTheMenuHidden) {
    THMIMainMenu menu(&window_, nullptr, texts_, folder_.path() + QStringLiteral("/other.ini"));
    menu.AddTextItem(0, dataTypeMenu, nullptr, true, QString(), QStringLiteral("Data"));
    TGestMenuDataType dataTypes(&owner_, *catalogue_);
    // An 8-bit name, and no menu picture.
    dataTypes.AddDataType("F\xfatbol", QImage());
    dataTypes.CheckDataType(1);
    dataTypes.AttachMainMenu(&menu);
    EXPECT_FALSE(menu.FindItem(dataTypeMenu)->menuItem->isVisible());
    QAction* item = menu.FindItem(dataTypeMenu + 1)->menuItem;
    EXPECT_EQ(item->text(), QStringLiteral("F\u00fatbol"));
    EXPECT_TRUE(item->isChecked());
}

TEST_F(DataTypeMenu, TheNewLibraryIsToldTheLanguageOnceBoundAndStarted) {
    std::vector<std::string> informed; // the library bound when told
    catalogue_->SetLanguageInform([this, &informed] {
        std::string bound;
        data_.GetLibraryFileName(bound);
        informed.push_back(bound);
    });
    Choose(2);
    EXPECT_EQ(informed, std::vector<std::string>{FileName(2).toStdString()});
    Choose(1);
    EXPECT_EQ(informed.size(), 2u);
    EXPECT_EQ(informed.back(), FileName(1).toStdString());
}

TEST_F(DataTypeMenu, SwitchingStopsTheOldLibraryAndStartsTheNewOnce) {
    Choose(2);
    EXPECT_FALSE(Item(dataTypeMenu + 1)->isChecked());
    EXPECT_TRUE(Item(dataTypeMenu + 2)->isChecked());
    EXPECT_EQ(catalogue_->GetCurrentDataType(), 2);
    std::string bound;
    data_.GetLibraryFileName(bound);
    EXPECT_EQ(QString::fromStdString(bound), FileName(2));
    // Saved at once, before any league of the new type is listed.
    const TPrmSoftware saved(QStringLiteral("Brezolant\\OptionsFormer"),
                             QStringLiteral("Brezolant\\Options"),
                             QStringList{QStringLiteral("brezol")});
    EXPECT_EQ(saved.GetFileName(sportFile), FileName(2));
    EXPECT_EQ(reloads_, 1);
    EXPECT_EQ(owner_.messages, settingsChanged);
    EXPECT_EQ(pendingStarts(libraries_[0]), 0);
    EXPECT_EQ(pendingStarts(libraries_[1]), 1);
}

// A library switched to and away from again is left stopped.
TEST_F(DataTypeMenu, SwitchingBackLeavesNoStartBehind) {
    Choose(2);
    Choose(1);
    EXPECT_TRUE(Item(dataTypeMenu + 1)->isChecked());
    EXPECT_FALSE(Item(dataTypeMenu + 2)->isChecked());
    EXPECT_EQ(reloads_, 2);
    EXPECT_EQ(pendingStarts(libraries_[1]), 0);
    EXPECT_EQ(pendingStarts(libraries_[0]), 1);
}

// The whole switch runs again, but the bound library is not started a
// second time without a stop.
TEST_F(DataTypeMenu, ChoosingTheBoundTypeAgainStartsNothing) {
    Choose(1);
    EXPECT_TRUE(Item(dataTypeMenu + 1)->isChecked());
    EXPECT_FALSE(Item(dataTypeMenu + 2)->isChecked());
    EXPECT_EQ(catalogue_->GetCurrentDataType(), 1);
    EXPECT_EQ(reloads_, 1);
    EXPECT_EQ(owner_.messages, settingsChanged);
    EXPECT_EQ(pendingStarts(libraries_[0]), 1);
    EXPECT_EQ(pendingStarts(libraries_[1]), 0);
}

// The program's switch hook: the status bar shows the symbol of the library
// just bound, fitted to the size of the one it replaces.
TEST_F(DataTypeMenu, TheStatusBarShowsTheSymbolOfTheChosenDataType) {
    auto* area = new QWidget(&window_);
    auto* layout = new QHBoxLayout(area);
    auto* dataPanel = new QWidget(area);
    dataPanel->setObjectName(QStringLiteral("PanelSymbolData"));
    auto* box = new QLabel(dataPanel);
    box->setObjectName(QStringLiteral("PaintBoxSymbolData"));
    layout->addWidget(dataPanel);
    window_.setCentralWidget(area);
    TMenuContext context{.mainMenu = *menu_,
                         .settings = *services_.settings,
                         .language = *services_.language,
                         .texts = texts_,
                         .catalogue = catalogue_.get()};
    TMainMenuMgr menus(context, *area, TMainMenuMgr::Handlers{});
    dataTypes_->SetLeaguesReload([&menus] { menus.DataTypeChanged(); });
    menus.StatusBar().LoadDataSymbol(16, 16);
    menus.StatusBar().PaintDataSymbol();

    // The probe's symbol is a blue disc; the soccer one a white ball.
    const auto shownCentre = [box] {
        const QImage shown = box->pixmap().toImage();
        EXPECT_EQ(shown.size(), QSize(16, 16));
        return shown.pixelColor(8, 11);
    };
    const QColor blue(0x20, 0x40, 0xff);
    EXPECT_NE(shownCentre(), blue);
    Choose(2);
    EXPECT_EQ(shownCentre(), blue);
    EXPECT_FALSE(box->toolTip().isEmpty());
    Choose(1);
    EXPECT_NE(shownCentre(), blue);
}

// Without any data-type library the status bar has no data-type symbol.
TEST(DataTypeSymbol, WithoutADataTypeLibraryTheSymbolPanelIsHidden) {
    GuiApplication application;
    PluginFolder folder;
    ProgramServices services{folder.path()};
    TGestLeague catalogue(*services.settings, nullptr);
    ASSERT_TRUE(catalogue.DataTypes().empty());
    QMainWindow window;
    TLangMgr texts;
    THMIMainMenu menu(&window, nullptr, texts, folder.path() + QStringLiteral("/key.ini"));
    auto* area = new QWidget(&window);
    auto* layout = new QHBoxLayout(area);
    auto* dataPanel = new QWidget(area);
    dataPanel->setObjectName(QStringLiteral("PanelSymbolData"));
    layout->addWidget(dataPanel);
    window.setCentralWidget(area);
    window.show();
    TMenuContext context{.mainMenu = menu,
                         .settings = *services.settings,
                         .language = *services.language,
                         .texts = texts,
                         .catalogue = &catalogue};
    TMainMenuMgr menus(context, *area, TMainMenuMgr::Handlers{});
    menus.StatusBar().LoadDataSymbol(16, 16);
    EXPECT_TRUE(dataPanel->isHidden());
}

} // namespace
} // namespace pluginstest
