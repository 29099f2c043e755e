#pragma once

#include "DataServices.h"

#include <cstdint>
#include <QString>
#include <string>

class TWebLibrary;

// A country's flag and a league's blazons from the server, each asked for at
// most once between Start and Stop.
class TServerPictures {
public:
    explicit TServerPictures(TWebLibrary& library) : library_(library) {}

    // Unzips the country's flag into `folder`, which then names the file;
    // `ok` is 1 then, else 0 or the failing fetch's code.
    void checkFlagCountry(const QString& country, QString& folder, std::uint16_t& ok);
    // Stores the league's blazon file as `targetFile` when no such file exists.
    void checkBlazonsLeague(std::uint16_t firstYear, std::uint16_t secondYear,
                            const QString& country, const QString& league,
                            const QString& targetFile, std::uint16_t& ok);

    struct Listing;

private:
    // The server's list of the kind names the archive of `entry`; true when
    // it was fetched and unzipped into `folder`. The lists are deleted.
    bool fetchArchive(const Listing& listing, const TDataServices::Key& key, const QString& entry,
                      const QString& folder, QString& archive, QString& name, std::uint16_t& ok);

    TWebLibrary& library_;
};
