#pragma once

#include "RegularFile.h"

#include <cstdint>
#include <memory>
#include <QString>
#include <vector>

namespace data {

class TLeagueDataTemplate;

// The league XML documents of one league object. The writer lives in the XML
// library, which installs its factory; the model only keeps one writer per
// league object, made at its first XML write.
class LeagueXmlOutput {
public:
    // A file a document names beside it (its DTD, its style sheet) that the
    // regular-file gate refused to copy there: not a regular file, or larger
    // than `limit` bytes. The document is written without naming it.
    struct RefusedCopy {
        platform::ReadRefusal reason = platform::ReadRefusal::None;
        QString file;
        qint64 limit = 0;
    };

    using Factory = std::unique_ptr<LeagueXmlOutput> (*)(TLeagueDataTemplate& league);

    virtual ~LeagueXmlOutput() = default;
    virtual bool WriteLeagueXML(std::uint16_t kind, std::int32_t first, std::int32_t second,
                                const QString& fileName) = 0;
    virtual bool WritePlayersXML(std::int16_t team, const QString& fileName) = 0;
    // The copies refused for the last document written, each once.
    virtual const std::vector<RefusedCopy>& RefusedCopies() const = 0;

    // Without a factory the league objects write no XML.
    static void setFactory(Factory factory);
    static Factory factory();
};

} // namespace data
