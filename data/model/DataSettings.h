#pragma once

#include <QString>
#include <string>

namespace data {

// State the host gives the data library at start: the data folder that
// completes league file names, and the user's name and e-mail that new
// leagues receive as their author.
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

private:
    QString dataFolder_;
    std::string userName_;
    std::string userEMail_;
};

bool hasFolderPart(const QString& fileName);

} // namespace data
