#pragma once

#include "Library.h"
#include "TempFolder.h"

#include <cstdint>
#include <QString>
#include <string>

// BrezolData.so loaded from the program folder and started on a data folder
// "data" inside a private root folder, as the host leaves it for the web leagues library: league
// files made in the folder and listed by the library's scan.
class DataFolderFixture {
public:
    struct League {
        std::string fileName; // without ".chp"
        std::uint16_t year;
        const char* country;
        const char* league;
        const char* author;
    };

    DataFolderFixture();
    ~DataFolderFixture();

    QString folder() const { return root_.filePath(QStringLiteral("data")); }
    QString root() const { return root_.path(); }
    QString leaguePath(const std::string& fileName) const;
    // Creates and saves the league file; the scan lists it after detect().
    void add(const League& league);
    void detect();

private:
    template <typename Function> Function fn(const char* name) const {
        return library_.function<Function>(name);
    }

    testsupport::TempFolder root_;
    platform::Library library_;
};
