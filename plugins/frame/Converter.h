#pragma once

#include "DataInterface.h"

#include <initializer_list>
#include <QString>
#include <string>

class QWidget;
class TLangMgr;

namespace plugin {

// The conversion engine of a plug-in, created by Start and freed by Stop.
// It owns the plug-in's binding of the data library and starts the data
// library once more for the plug-in's life; what goes wrong inside a
// conversion is told to the user in the plug-in's message box, nothing
// crosses the library boundary.
class TConverter {
public:
    // As the host passes them to Start.
    struct StartTexts {
        std::string dataLibraryFileName;
        std::string dataFolder;
        std::string userName;
        std::string userEMail;
        std::string userText;
    };

    TConverter(const StartTexts& texts, const TLangMgr& langMgr);
    virtual ~TConverter() = default;
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;

    // SaveAsBrezolant: foreign files into league files.
    virtual void ImportFolder(const std::string& sourceFolder, const std::string& dataFolder,
                              const std::string& fileName) = 0;
    // SaveFromBrezolant: a league file into the foreign format.
    virtual void ExportFile(const std::string& targetFolder, const std::string& dataFolder,
                            const std::string& leagueFileName) = 0;

    const StartTexts& texts() const { return texts_; }
    TDataInterface& data() { return data_; }

protected:
    const TLangMgr& langMgr() const { return langMgr_; }
    QString Text(int id) const;
    // The text with its "%d" replaced by the numbers in order.
    QString Text(int id, std::initializer_list<int> numbers) const;
    // Boxes with one OK button, owned by the plug-in's application window.
    void ShowError(const QString& text) const;
    void ShowInformation(const QString& text) const;

private:
    StartTexts texts_;
    const TLangMgr& langMgr_;
    TDataInterface data_;
};

// Holds a league the converter opened or created and releases it.
class TOpenedLeague {
public:
    explicit TOpenedLeague(TDataInterface& data) : data_(data) {}
    ~TOpenedLeague() {
        if (handle)
            data_.FreeFile(handle);
    }
    TOpenedLeague(const TOpenedLeague&) = delete;
    TOpenedLeague& operator=(const TOpenedLeague&) = delete;

    LeagueHandle handle = 0;

private:
    TDataInterface& data_;
};

// The folder texts the conversions receive: empty stands for the program
// folder, and a folder always ends with "/".
std::string CompletedFolder(const std::string& folder);

} // namespace plugin
