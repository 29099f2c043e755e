#pragma once

#include "CfgHMIXML.h"
#include "DefinitionSupport.h"
#include "HMIMainMenu.h"

// Reads "mainmenu.xml" into the main menu in its constructor: every menu
// element with its sub-items, separators, anchors of dynamic sub-menus,
// pictures and actions. An item that cannot be read is left out, with its
// sub-items, and traced; the rest of the file is read all the same.
class TMainMenuXML : public TCfgHMIXML {
public:
    TMainMenuXML(THMIMainMenu& menu, const std::string& fileName, menuaction::ClickHandler onClick,
                 definition::ResourceBitmaps bitmaps);

    THMIMainMenu::Item* LastItem() const { return last_; }

protected:
    void LoadFile(const std::string& fileName, const std::string& xpath) override;
    void HandleNode(std::int32_t parentId, XmlNode* node) override;

private:
    void LoadIcon(std::int32_t id, const XmlNode* node);

    THMIMainMenu& menu_;
    menuaction::ClickHandler onClick_;
    definition::ResourceBitmaps bitmaps_;
    THMIMainMenu::Item* last_ = nullptr;
};
