#include "LeagueDataUpDown.h"

#include "CodePage.h"
#include "RegularFile.h"
#include "XmlDocument.h"
#include "XmlParserUse.h"

#include <libxml/parser.h>
#include <memory>
#include <QFile>

namespace data {

namespace {

// The leagues up/down file names a few leagues per country: some kilobytes.
// One stating more than a few megabytes is refused unread.
constexpr qint64 upDownFileLimit = 4 * 1024 * 1024;

struct DocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

// An attribute as the league files store names.
std::string storedAttribute(const xmlNode* node, const char* name) {
    const auto value = xmlnodes::attribute(node, name);
    return value ? platform::toAnsi(QString::fromUtf8(value->c_str())) : std::string();
}

} // namespace

TLeagueDataUpDown::TLeagueDataUpDown(QString fileName) : fileName_(std::move(fileName)) {}

bool TLeagueDataUpDown::Load(const std::string& country, const std::string& league) {
    Clear();
    beginXmlParserUse();
    // Nothing is fetched and no entity is expanded; the names are compared
    // here rather than put into a query, so any character in them is safe.
    const std::optional<QByteArray> bytes = platform::readRegularFile(fileName_, upDownFileLimit);
    const std::unique_ptr<xmlDoc, DocumentFree> document(
        bytes ? xmlReadMemory(bytes->constData(), int(bytes->size()),
                              QFile::encodeName(fileName_).constData(), nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)
              : nullptr);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!root || xmlStrcmp(root->name, reinterpret_cast<const xmlChar*>("leaguesupdown")) != 0)
        return false;
    for (const xmlNode* countryNode : xmlnodes::children(root, "country")) {
        if (storedAttribute(countryNode, "name") != country)
            continue;
        for (const xmlNode* leagueNode : xmlnodes::children(countryNode, "league")) {
            if (storedAttribute(leagueNode, "name") != league)
                continue;
            for (const auto& [element, kind] : {std::pair{"down", 1}, std::pair{"up", 0}}) {
                for (const xmlNode* entry : xmlnodes::children(leagueNode, element)) {
                    const std::string name = storedAttribute(entry, "name");
                    if (name.empty())
                        continue;
                    const auto teams = xmlnodes::number(xmlnodes::attribute(entry, "teams"));
                    entries_.push_back({name, teams.value_or(0), kind});
                }
            }
        }
    }
    return !entries_.empty();
}

bool TLeagueDataUpDown::FindLeague(const std::string& league, std::int32_t& teams) const {
    for (const Entry& entry : entries_) {
        if (entry.league == league) {
            teams = entry.teams;
            return true;
        }
    }
    return false;
}

} // namespace data
