/*
 * Loads the main menu's XML definition into THMIMainMenu: LoadFile points the base loader at the
 * menu section, HandleNode turns each element into an item, separator or special-menu anchor and
 * recurses into its sub-items, and LoadIcon resolves each item's icon references against the
 * file's icon table.
 */
#include "MainMenuXML.h"

#include "FileName.h"
#include "PictureFileLimit.h"
#include "RegularFile.h"

namespace {

constexpr char menuPath[] = "/mainmenu/menu";
constexpr char enabledValue[] = "1";

// These children describe the item itself, so the recursion skips them.
bool isItemPart(const std::string& name) {
    return name == "icon" || name == "action" || name == "stat";
}

} // namespace

TMainMenuXML::TMainMenuXML(THMIMainMenu& menu, const std::string& fileName,
                           menuaction::ClickHandler onClick, definition::ResourceBitmaps bitmaps)
    : menu_(menu), onClick_(std::move(onClick)), bitmaps_(std::move(bitmaps)) {
    Open(fileName);
}

// The path passed in is ignored; the menu section is always read.
void TMainMenuXML::LoadFile(const std::string& fileName, const std::string&) {
    TCfgHMIXML::LoadFile(fileName, menuPath);
}

void TMainMenuXML::HandleNode(std::int32_t parentId, XmlNode* node) {
    const std::string name = NodeName(node);
    if (name == "separator") {
        menu_.AddSeparator(parentId);
        return;
    }
    if (name == "insertmenu") {
        menu_.SetSpecialMenu(parentId, GetAttribute(node, "name"));
        return;
    }
    std::int32_t id = 0, caption = 0, hint = 0;
    definition::Action action;
    // A value that fails to convert drops this element and all its children with a trace; its
    // siblings are read as usual.
    try {
        id = GetAttributeInt(node, "id");
        caption = GetAttributeInt(node, "caption");
        hint = GetAttributeInt(node, "hint");
        action = definition::ReadAction(node);
    } catch (const ConversionError& error) {
        definition::TraceSkipped(FileName(), node, error.what());
        return;
    }
    THMIMainMenu::Item* item = menu_.AddItem(parentId, id, onClick_, false, hint, caption);
    const std::string enable = GetAttribute(node, "enable");
    // Later calls and the children use the id held by the record, not the attribute's value.
    id = item->id;
    // A missing enable attribute or one of "1" enables the item; any other value disables it.
    menu_.SetEnabled(id, enable.empty() || enable == enabledValue);
    LoadIcon(id, node);
    item->actionType = action.type;
    item->parameters = std::move(action.parameters);
    last_ = item;
    for (XmlNode* child : ChildElements(node))
        if (!isItemPart(NodeName(child)))
            HandleNode(id, child);
}

// A picture that does not load leaves the item without one from it.
void TMainMenuXML::LoadIcon(std::int32_t id, const XmlNode* node) {
    for (const XmlNode* icon : ChildElements(node, "icon")) {
        std::vector<XmlNode*> definitions;
        try {
            // A non-integer iconref leaves the list empty, so that icon is skipped.
            definitions = Select("/mainmenu/icons/icon[@id=\"" +
                                 std::to_string(GetAttributeInt(icon, "iconref")) + "\"]");
        } catch (const ConversionError&) {
        }
        if (definitions.empty())
            continue;
        const std::string resource = GetAttribute(definitions.front(), "resourceid");
        const std::string file = GetFileNameAttribute(definitions.front(), "filename");
        // A resource picture is set first; a named file then sets its picture too, and a file that
        // fails to read sets a null image.
        try {
            if (!resource.empty() && bitmaps_)
                menu_.SetItemBitmap(id, bitmaps_(ToInteger(resource)));
        } catch (const ConversionError&) {
        }
        if (file.empty())
            continue;
        const std::optional<QByteArray> picture = platform::readRegularFile(
            platform::fromFileName(ResolvePath(file)), picture::pictureFileLimit);
        menu_.SetItemBitmap(id, picture ? QImage::fromData(*picture) : QImage());
    }
}
