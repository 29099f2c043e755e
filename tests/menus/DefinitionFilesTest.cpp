#include "AccessKeys.h"
#include "binding/Resource.h"
#include "FileName.h"
#include "LangMgr.h"
#include "menus/ButtonBarXML.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "menus/MainMenuXML.h"
#include "ProgramFolder.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace {

// One element of a definition that the readers turn into a record.
struct Element {
    std::int32_t parentId = 0;
    std::uint16_t actionType = 0;
    std::vector<std::int32_t> parameters;
};

// The parts of an item element that are not sub-items.
bool isItemPart(QStringView name) {
    return name == u"icon" || name == u"action" || name == u"stat" || name == u"image" ||
           name == u"group" || name == u"param" || name == u"popupmenu";
}

QString definitionPath(const char* name) {
    return testsupport::programDir() + "/" + QLatin1String(name);
}

// Every element with an id below `root`, read independently of the readers:
// its parent element's id, its action type and its parameters.
std::map<std::int32_t, Element> elementsWithId(const char* file, QStringView root) {
    QFile input(definitionPath(file));
    EXPECT_TRUE(input.open(QIODevice::ReadOnly)) << file;
    QXmlStreamReader xml(&input);
    std::map<std::int32_t, Element> elements;
    std::vector<std::int32_t> parents{0};
    bool inside = false;
    std::int32_t owner = 0; // the item an action or stat belongs to
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            if (name == root)
                inside = true;
            const auto id = xml.attributes().value("id");
            if (!inside) {
                parents.push_back(parents.back());
                continue;
            }
            if (name == u"action" || name == u"stat") {
                Element& element = elements[owner];
                element.actionType = name == u"action" ? 1 : 2;
                element.parameters = {id.toInt()};
            } else if (name == u"param") {
                elements[owner].parameters.push_back(xml.readElementText().toInt());
                continue;
            }
            const bool item = !isItemPart(name) && !id.isEmpty() && name != root;
            if (item) {
                owner = id.toInt();
                EXPECT_EQ(elements.count(owner), 0u) << file << ": id " << owner << " twice";
                elements[owner].parentId = parents.back();
            }
            parents.push_back(item ? owner : parents.back());
        } else if (xml.isEndElement()) {
            parents.pop_back();
            if (name == root)
                inside = false;
        }
    }
    EXPECT_FALSE(xml.hasError()) << file << ": " << xml.errorString().toStdString();
    return elements;
}

// Every caption, hint and text number the two definitions use.
std::set<int> textNumbers() {
    std::set<int> numbers;
    for (const char* file : {"mainmenu.xml", "buttonbar.xml"}) {
        QFile input(definitionPath(file));
        EXPECT_TRUE(input.open(QIODevice::ReadOnly)) << file;
        QXmlStreamReader xml(&input);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement)
                for (const char* attribute : {"caption", "hint"})
                    if (const int number = xml.attributes().value(attribute).toInt())
                        numbers.insert(number);
    }
    return numbers;
}

class DefinitionFiles : public ::testing::Test {
protected:
    void SetUp() override { platform::setProgramFolder(testsupport::programDir()); }
    void TearDown() override { platform::setProgramFolder(QString()); }

    // Widgets below need the application first.
    const bool application_ = (testsupport::ensureGuiApplication(), true);
    testsupport::TempFolder folder_;
    TLangMgr texts_;
    QMainWindow window_;
};

TEST_F(DefinitionFiles, MainMenuLoadsEveryItemWithItsAction) {
    const std::map<std::int32_t, Element> expected = elementsWithId("mainmenu.xml", u"mainmenu");
    ASSERT_GT(expected.size(), 100u);

    THMIMainMenu menu(&window_, window_.menuBar(), texts_, folder_.filePath("key.ini"));
    menu.BeginBuild();
    {
        // A name whose folder does not exist: the copy beside the program is read.
        TMainMenuXML reader(menu, platform::toFileName(folder_.filePath("none/mainmenu.xml")),
                            nullptr, nullptr);
    }
    menu.EndBuild();

    for (const auto& [id, element] : expected) {
        const THMIMainMenu::Item* item = menu.FindItem(id);
        ASSERT_NE(item, nullptr) << "item " << id << " was skipped";
        EXPECT_EQ(item->parentId, element.parentId) << id;
        EXPECT_EQ(item->actionType, element.actionType) << id;
        EXPECT_EQ(item->parameters, element.parameters) << id;
    }
    // The owners of the dynamic sub-menus find their anchors.
    for (auto kind : {THMIMainMenu::Leagues, THMIMainMenu::Languages, THMIMainMenu::PluginConfig})
        EXPECT_NE(menu.FindSpecialMenu(kind), nullptr) << kind;
    // The fixed items that the commands, the window factory and the menu
    // manager address by number.
    for (std::int32_t id :
         {100, 101, 102, 104,  105,  106,  107,  109,  110,  111,  112,  113, 120, 121,
          200, 203, 206, 210,  211,  212,  214,  216,  219,  223,  225,  226, 228, 300,
          301, 302, 303, 304,  305,  306,  307,  308,  309,  401,  402,  500, 600, 700,
          708, 709, 711, 712,  713,  714,  801,  814,  817,  820,  821,  822, 901, 902,
          903, 905, 918, 5000, 5001, 5017, 5093, 6000, 6001, 6101, 6200, 6201})
        EXPECT_NE(menu.FindItem(id), nullptr) << id;
    EXPECT_TRUE(menu.FindItem(822)->menuItem->isSeparator());
}

TEST_F(DefinitionFiles, ToolbarLoadsEveryButtonAndPopupItemWithPictures) {
    const std::map<std::int32_t, Element> buttons = elementsWithId("buttonbar.xml", u"buttons");
    const std::map<std::int32_t, Element> popupItems =
        elementsWithId("buttonbar.xml", u"popupmenus");
    const CResource resource;
    ASSERT_TRUE(resource.IsValid());
    THMIButtonBar bar(window_.addToolBar("tools"), texts_, [&](std::int32_t number) {
        QImage bitmap;
        resource.LoadBitmap(number, bitmap);
        return bitmap;
    });
    TButtonBarXML reader(bar, &window_, texts_,
                         platform::toFileName(definitionPath("buttonbar.xml")), nullptr, nullptr);

    for (const auto& [id, element] : buttons) {
        const THMIButtonBar::Button* button = bar.FindButton(id);
        ASSERT_NE(button, nullptr) << "button " << id << " was skipped";
        EXPECT_EQ(button->actionType, element.actionType) << id;
        EXPECT_EQ(button->parameters, element.parameters) << id;
        // Row 2, row 3, row 1 of a 24-pixel strip cell.
        EXPECT_EQ(button->glyph.size(), QSize(72, 24)) << id;
    }
    for (std::int32_t id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 18, 19, 21})
        EXPECT_NE(bar.FindButton(id), nullptr) << id;
    EXPECT_EQ(bar.FindButton(11)->popupItemIds, (std::vector<std::int32_t>{602, 604, 606, 608}));

    std::map<std::int32_t, const THMIPopupMenu::Item*> built;
    for (int n = 1; n <= bar.PopupCount(); ++n)
        for (int i = 0; i < bar.PopupAt(n)->Count(); ++i)
            if (const THMIPopupMenu::Item* item = bar.PopupAt(n)->ItemAt(i); item->id != 0)
                built[item->id] = item;
    ASSERT_EQ(built.size(), popupItems.size());
    for (const auto& [id, element] : popupItems) {
        ASSERT_EQ(built.count(id), 1u) << "popup item " << id << " was skipped";
        EXPECT_EQ(built[id]->parameters, element.parameters) << id;
    }
    EXPECT_TRUE(built[602]->refresh);
    EXPECT_EQ(built[300]->group, built[302]->group);
}

// An item's text as a tip writes it: without accelerator marks or shortcut.
QString plainCaption(const QAction& item) {
    QString text = item.text().section(u'\t', 0, 0);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

// Follows a menu path as a tip writes it ("Item > Sub-item ...") from the
// items of the menu: each step is the longest item caption the text starts
// with, as a whole word. Empty when the path leads to an item; else the part
// that no item of the menu reached starts.
QString unreachedPath(const QMenu& menu, const QString& path) {
    const QAction* found = nullptr;
    for (const QAction* item : menu.actions()) {
        const QString caption = plainCaption(*item);
        const QChar after = caption.size() < path.size() ? path[caption.size()] : QChar();
        if (!item->isSeparator() && !caption.isEmpty() && path.startsWith(caption) &&
            !after.isLetterOrNumber() && (!found || caption.size() > plainCaption(*found).size()))
            found = item;
    }
    if (!found)
        return path.left(60);
    const QString rest = path.mid(plainCaption(*found).size());
    const QString step = QStringLiteral(" > ");
    if (found->menu() && rest.startsWith(step))
        return unreachedPath(*found->menu(), rest.mid(step.size()));
    return {};
}

constexpr const char* allLanguages[] = {"brezolen", "brezolesp", "BrezolPort", "brezolfr",
                                        "brezolde", "brezolgr",  "brezolgren"};

// The main menu and the toolbar's popups of one language, as the program
// builds them from the definitions.
struct LanguageMenus {
    LanguageMenus(const char* language, const QString& keyFile)
        : menu(&window, window.menuBar(), texts, keyFile) {
        texts.LoadLanguageLibrary(
            platform::toFileName(definitionPath(language) + QStringLiteral(".so")));
        menu.BeginBuild();
        {
            TMainMenuXML reader(menu, platform::toFileName(definitionPath("mainmenu.xml")), nullptr,
                                nullptr);
        }
        menu.EndBuild();
        TButtonBarXML reader(bar, &window, texts,
                             platform::toFileName(definitionPath("buttonbar.xml")), nullptr,
                             nullptr);
    }

    TLangMgr texts;
    QMainWindow window;
    THMIMainMenu menu;
    THMIButtonBar bar{window.addToolBar("tools"), texts, [](std::int32_t) { return QImage(); }};
};

// Every menu path a shipped tip names ("Menu > Item", "Menu > Sub-menu >
// Item") leads through the menus of its language to an item, step by step.
TEST_F(DefinitionFiles, EveryMenuPathOfTheTipsLeadsToAnItem) {
    QStringList unreached;
    for (const char* language : allLanguages) {
        LanguageMenus menus(language, folder_.filePath("key.ini"));
        const QMainWindow& window = menus.window;
        QFile file(definitionPath(language) + QStringLiteral(".txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language;
        const QString tips = QString::fromUtf8(file.readAll());
        int paths = 0;
        for (const QAction* top : window.menuBar()->actions()) {
            const QString start = plainCaption(*top) + QStringLiteral(" > ");
            for (qsizetype at = tips.indexOf(start); at >= 0; at = tips.indexOf(start, at + 1)) {
                if (at > 0 && tips[at - 1].isLetterOrNumber())
                    continue;
                ++paths;
                const QString rest = unreachedPath(*top->menu(), tips.mid(at + start.size()));
                if (!rest.isEmpty())
                    unreached << QStringLiteral("%1: %2... %3").arg(language, start, rest);
            }
        }
        EXPECT_GT(paths, 5) << language;
    }
    EXPECT_TRUE(unreached.isEmpty()) << unreached.join(u'\n').toStdString();
}

// In every language, no two items of a menu level, and no two menus of the
// menu bar, answer the same access key: a key shared by two items, even by a
// greyed one, only moves between them.
TEST_F(DefinitionFiles, EveryMenuLevelHasItsOwnAccessKeys) {
    QStringList clashes;
    for (const char* language : allLanguages) {
        LanguageMenus menus(language, folder_.filePath("key.ini"));
        const QString name = QLatin1String(language);
        clashes << testsupport::menuAccessKeyClashes(menus.window.menuBar()->actions(), name);
        for (int n = 1; n <= menus.bar.PopupCount(); ++n)
            clashes << testsupport::menuAccessKeyClashes(
                menus.bar.PopupAt(n)->PopupMenu()->actions(),
                QStringLiteral("%1 toolbar popup %2").arg(name).arg(n));
    }
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
}

// A language table: number -> text, from its source file.
std::map<int, std::string> languageTable(const char* name) {
    QFile input(QStringLiteral(LANGUAGE_TEXTS_DIR "/%1.txt").arg(QLatin1String(name)));
    EXPECT_TRUE(input.open(QIODevice::ReadOnly)) << name;
    std::map<int, std::string> table;
    while (!input.atEnd()) {
        const QByteArray line = input.readLine().chopped(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype tab = line.indexOf('\t');
        table[line.left(tab).toInt()] = line.mid(tab + 1).toStdString();
    }
    return table;
}

TEST(DefinitionTexts, EveryNumberExistsInAllSevenTables) {
    const std::set<int> numbers = textNumbers();
    ASSERT_GT(numbers.size(), 100u);
    for (const char* name : allLanguages) {
        const std::map<int, std::string> table = languageTable(name);
        for (int number : numbers) {
            const auto text = table.find(number);
            EXPECT_TRUE(text != table.end() && !text->second.empty()) << name << ": " << number;
        }
    }
}

} // namespace
