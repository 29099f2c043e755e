#pragma once

#include "CfgHMIXML.h"
#include "HMIButtonBar.h"

#include <map>

// Reads "buttonbar.xml" into the toolbar in its constructor: buttons with
// their strips, glyphs, groups and actions, spaces, and the popup menus the
// buttons name. A button or popup item that cannot be read is left out and
// traced; the rest of the file is read all the same.
class TButtonBarXML : public TCfgHMIXML {
public:
    TButtonBarXML(THMIButtonBar& toolbar, QWidget* owner, const TLangMgr& texts,
                  const std::string& fileName, THMIButtonBar::ButtonHandler onButton,
                  menuaction::ClickHandler onPopupItem);

protected:
    void LoadFile(const std::string& fileName, const std::string& xpath) override;
    void HandleNode(std::int32_t param, XmlNode* node) override;

private:
    void ReadButton(XmlNode* node);
    THMIPopupMenu* BuildPopup(std::int32_t popupId);
    void ReadPopupItem(THMIPopupMenu& popup, std::int32_t parentId, XmlNode* node);
    XmlNode* FindById(const char* path, std::int32_t id) const;

    THMIButtonBar& toolbar_;
    QWidget* owner_;
    const TLangMgr& texts_;
    THMIButtonBar::ButtonHandler onButton_;
    menuaction::ClickHandler onPopupItem_;
    THMIPopupMenu::Item* lastPopupItem_ = nullptr;
    std::map<std::int32_t, THMIPopupMenu*> popups_;
    bool sizeRead_ = false;
};
