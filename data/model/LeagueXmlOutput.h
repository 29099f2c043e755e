#pragma once

#include <cstdint>
#include <memory>
#include <QString>

namespace data {

class TLeagueDataTemplate;

// The league XML documents of one league object. The writer lives in the XML
// library, which installs its factory; the model only keeps one writer per
// league object, made at its first XML write.
class LeagueXmlOutput {
public:
    using Factory = std::unique_ptr<LeagueXmlOutput> (*)(TLeagueDataTemplate& league);

    virtual ~LeagueXmlOutput() = default;
    virtual bool WriteLeagueXML(std::uint16_t kind, std::int32_t first, std::int32_t second,
                                const QString& fileName) = 0;
    virtual bool WritePlayersXML(std::int16_t team, const QString& fileName) = 0;

    // Without a factory the league objects write no XML.
    static void setFactory(Factory factory);
    static Factory factory();
};

} // namespace data
