/*
 * Holds the one writer factory that the XML library installs; until setFactory is called,
 * factory() returns null.
 */
#include "LeagueXmlOutput.h"

namespace data {
namespace {

LeagueXmlOutput::Factory installedFactory = nullptr;

} // namespace

void LeagueXmlOutput::setFactory(Factory factory) {
    installedFactory = factory;
}

LeagueXmlOutput::Factory LeagueXmlOutput::factory() {
    return installedFactory;
}

} // namespace data
