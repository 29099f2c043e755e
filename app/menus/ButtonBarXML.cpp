/*
 * Builds a toolbar from a button bar definition: the base class loads the file and hands each
 * child of /buttonbar/buttons to HandleNode, which adds separators and spaces directly and reads
 * every other element as a button. A button gathers its id, caption, group, action, image strips
 * and glyph file, then is added with an optional dropdown. Dropdowns are built on first use from
 * /buttonbar/popupmenus, cached by id in popups_ during the load and handed to the toolbar to
 * keep; items are read recursively, so nested elements become submenus.
 */
#include "ButtonBarXML.h"

#include "CodePage.h"

#include <QToolButton>

namespace {

constexpr char buttonsPath[] = "/buttonbar/buttons/*";
constexpr char enabledValue[] = "1";
constexpr char pressedIndex[] = "1";

bool isEnabled(const std::string& enable) {
    // A missing or empty enable counts as enabled; otherwise only the exact text "1" enables, so
    // "0" or "yes" disables.
    return enable.empty() || enable == enabledValue;
}

// Children with these names belong to the item itself and are not read as submenu items.
bool isItemPart(const std::string& name) {
    return name == "icon" || name == "action" || name == "stat";
}

} // namespace

TButtonBarXML::TButtonBarXML(THMIButtonBar& toolbar, QWidget* owner, const TLangMgr& texts,
                             const std::string& fileName, THMIButtonBar::ButtonHandler onButton,
                             menuaction::ClickHandler onPopupItem)
    : toolbar_(toolbar), owner_(owner), texts_(texts), onButton_(std::move(onButton)),
      onPopupItem_(std::move(onPopupItem)) {
    Open(fileName);
}

// The xpath argument is replaced by the buttons path; once every node is read, the toolbar is
// finished and the popup cache emptied, as the toolbar now holds the menus.
void TButtonBarXML::LoadFile(const std::string& fileName, const std::string&) {
    TCfgHMIXML::LoadFile(fileName, buttonsPath);
    toolbar_.EndLoad();
    popups_.clear();
}

XmlNode* TButtonBarXML::FindById(const char* path, std::int32_t id) const {
    const std::vector<XmlNode*> found =
        Select(std::string(path) + "[@id=\"" + std::to_string(id) + "\"]");
    return found.empty() ? nullptr : found.front();
}

void TButtonBarXML::HandleNode(std::int32_t, XmlNode* node) {
    try {
        // The size is read once, when the first button element arrives; a ConversionError in width
        // or height skips that first node and the size is not tried again.
        if (!sizeRead_) {
            sizeRead_ = true;
            const std::vector<XmlNode*> buttons = Select("/buttonbar/buttons");
            if (!buttons.empty())
                toolbar_.SetButtonSize(GetAttributeInt(buttons.front(), "width"),
                                       GetAttributeInt(buttons.front(), "height"));
        }
        const std::string name = NodeName(node);
        if (name == "separator")
            toolbar_.AddSeparator();
        else if (name == "space")
            toolbar_.AddSpace();
        else
            ReadButton(node);
    } catch (const ConversionError& error) {
        definition::TraceSkipped(FileName(), node, error.what());
    }
}

void TButtonBarXML::ReadButton(XmlNode* node) {
    const std::int32_t id = GetAttributeInt(node, "id");
    const std::int32_t caption = GetAttributeInt(node, "caption");
    const std::int32_t popupRef = GetAttributeInt(node, "popupmenuref");
    const definition::Action action = definition::ReadAction(node);
    std::int32_t groupIndex = 0;
    bool pressed = false;
    // With several group children the last one wins; index "1" makes the button start pressed.
    for (const XmlNode* group : ChildElements(node, "group")) {
        groupIndex = ToInteger(NodeText(group));
        pressed = GetAttribute(group, "index") == pressedIndex;
    }

    std::vector<std::int32_t> pairs;
    std::int32_t imageIndex = 0;
    std::string glyphFile;
    std::int32_t glyphCount = 0;
    // A resource with a filename gives the glyph file and count; any other adds the pair (index,
    // popupmenuindexref) and loads the strip whose id is its idref, as a numbered resource when
    // value is set, else from the strip's file.
    for (const XmlNode* image : ChildElements(node, "image"))
        for (const XmlNode* resource : ChildElements(image, "resource")) {
            const std::string file = GetFileNameAttribute(resource, "filename");
            if (!file.empty()) {
                glyphFile = ResolvePath(file);
                glyphCount = GetAttributeInt(resource, "number");
                continue;
            }
            imageIndex = GetAttributeInt(resource, "index");
            pairs.push_back(imageIndex);
            pairs.push_back(GetAttributeInt(resource, "popupmenuindexref"));
            const XmlNode* strip =
                FindById("/buttonbar/resources/resourceimage", GetAttributeInt(resource, "idref"));
            if (!strip)
                continue;
            const std::string value = GetAttribute(strip, "value");
            const std::int32_t columns = GetAttributeInt(strip, "buttons");
            const std::int32_t rows = GetAttributeInt(strip, "lines");
            if (!value.empty())
                toolbar_.LoadStripResource(ToInteger(value), columns, rows);
            else
                toolbar_.LoadStripFile(ResolvePath(GetFileNameAttribute(strip, "filename")),
                                       columns, rows);
        }

    QMenu* dropdown = nullptr;
    if (popupRef != 0)
        if (THMIPopupMenu* popup = BuildPopup(popupRef))
            dropdown = popup->PopupMenu();
    // More than one entry means at least one indexed resource was read, so the pairs are used;
    // otherwise the button gets image 0.
    THMIButtonBar::Button* record =
        pairs.size() > 1
            ? toolbar_.AddButtonImages(id, pairs, onButton_, dropdown, groupIndex, caption)
            : toolbar_.AddButton(id, 0, onButton_, dropdown, groupIndex, caption);
    record->imageIndex = imageIndex;
    if (!glyphFile.empty())
        toolbar_.LoadButtonGlyph(id, glyphFile, glyphCount);
    if (pressed)
        toolbar_.SetDown(id, true, true);
    if (!isEnabled(GetAttribute(node, "enable")))
        toolbar_.SetEnabled(id, false);
    record->actionType = action.type;
    record->parameters = action.parameters;
}

// Buttons naming the same popup id share one menu; an id with no definition gives null and the
// button gets no dropdown.
THMIPopupMenu* TButtonBarXML::BuildPopup(std::int32_t popupId) {
    if (const auto known = popups_.find(popupId); known != popups_.end())
        return known->second;
    XmlNode* definition = FindById("/buttonbar/popupmenus/popupmenu", popupId);
    if (!definition)
        return nullptr;
    auto popup = std::make_unique<THMIPopupMenu>(owner_, texts_);
    popup->BeginBuild();
    for (XmlNode* child : ChildElements(definition))
        ReadPopupItem(*popup, 0, child);
    popup->EndBuild();
    THMIPopupMenu* built = popup.get();
    popups_[popupId] = built;
    toolbar_.AddPopup(std::move(popup));
    return built;
}

// A ConversionError in id, group, caption, hint or action parameters traces and leaves out this
// item and all its children.
void TButtonBarXML::ReadPopupItem(THMIPopupMenu& popup, std::int32_t parentId, XmlNode* node) {
    const std::string name = NodeName(node);
    if (name == "separator") {
        popup.AddSeparator(parentId);
        return;
    }
    // Before any item has been read, an insertmenu element is not treated specially and is read
    // below as an ordinary item.
    if (name == "insertmenu" && lastPopupItem_) {
        popup.SetSpecialMenu(parentId, GetAttribute(node, "name"));
        return;
    }
    std::int32_t id = 0, group = 0, caption = 0, hint = 0;
    definition::Action action;
    try {
        id = GetAttributeInt(node, "id");
        group = GetAttributeInt(node, "group");
        caption = GetAttributeInt(node, "caption");
        hint = GetAttributeInt(node, "hint");
        action = definition::ReadAction(node, "param");
    } catch (const ConversionError& error) {
        definition::TraceSkipped(FileName(), node, error.what());
        return;
    }
    const std::string text = GetAttribute(node, "text");
    // A definition's item written "-" without a caption number is its
    // separator line, as <separator/> is.
    if (caption == 0 && text == "-") {
        popup.AddSeparator(parentId);
        return;
    }
    THMIPopupMenu::Item* item =
        caption != 0 ? popup.AddItem(parentId, id, onPopupItem_, 0, hint, caption)
                     : popup.AddTextItem(parentId, id, onPopupItem_, 0, QString(),
                                         platform::fromAnsi(text));
    item->group = group;
    popup.SetEnabled(id, isEnabled(GetAttribute(node, "enable")));
    item->actionType = action.type;
    item->parameters = action.parameters;
    for (const XmlNode* child : ChildElements(node, "action"))
        item->refresh = GetAttribute(child, "refresh") == "1";
    lastPopupItem_ = item;
    // Nested elements other than icon, action and stat become items under this one, with its id as
    // their parent id.
    for (XmlNode* child : ChildElements(node))
        if (!isItemPart(NodeName(child)))
            ReadPopupItem(popup, id, child);
}
