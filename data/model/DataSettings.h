#pragma once

#include <cstdint>
#include <QString>
#include <string>

namespace data {

// State the host gives the data library at start: the data folder that
// completes league file names, the user's name and e-mail that new leagues
// receive as their author, and what the league XML writer needs.
class DataSettings {
public:
    static DataSettings& current();

    const QString& dataFolder() const { return dataFolder_; }
    void setDataFolder(const QString& folder) { dataFolder_ = folder; }
    // A file name without a folder part, completed with the data folder.
    QString inDataFolder(const QString& fileName) const;

    const std::string& userName() const { return userName_; }
    void setUserName(const std::string& name) { userName_ = name; }
    const std::string& userEMail() const { return userEMail_; }
    void setUserEMail(const std::string& eMail) { userEMail_ = eMail; }

    // The league XML writer's option bits (DOCTYPE, DTD and stylesheet under
    // the web base address, stylesheet, first half only).
    std::uint16_t xmlOptions() const { return xmlOptions_; }
    void setXmlOptions(std::uint16_t options) { xmlOptions_ = options; }
    const std::string& webBase() const { return webBase_; }
    void setWebBase(const std::string& base) { webBase_ = base; }
    const QString& dtdFolder() const { return dtdFolder_; }
    void setDtdFolder(const QString& folder) { dtdFolder_ = folder; }
    const QString& stylesheetFolder() const { return stylesheetFolder_; }
    void setStylesheetFolder(const QString& folder) { stylesheetFolder_ = folder; }
    // The entity table ("html.txt") of the XML writer.
    const QString& entityFileName() const { return entityFileName_; }
    void setEntityFileName(const QString& fileName) { entityFileName_ = fileName; }

private:
    QString dataFolder_;
    std::string userName_;
    std::string userEMail_;
    std::uint16_t xmlOptions_ = 0;
    std::string webBase_;
    QString dtdFolder_;
    QString stylesheetFolder_;
    QString entityFileName_;
};

bool hasFolderPart(const QString& fileName);

} // namespace data
