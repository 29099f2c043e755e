/*
 * Reads a definition element's action and traces definition entries that are left out.
 */
#include "DefinitionSupport.h"

#include "binding/Trace.h"

namespace definition {

namespace {

constexpr std::uint16_t commandAction = 1;
constexpr std::uint16_t windowAction = 2;
constexpr std::uint16_t startModule = 3;
constexpr std::uint16_t definitionRecord[] = {3, 12, 1};

std::vector<std::int32_t> parametersOf(const XmlNode* node, const char* childName) {
    std::vector<std::int32_t> parameters{TCfgHMIXML::GetAttributeInt(node, "id")};
    for (const XmlNode* child : TCfgHMIXML::ChildElements(node, childName))
        parameters.push_back(TCfgHMIXML::ToInteger(TCfgHMIXML::NodeText(child)));
    return parameters;
}

} // namespace

// Each action child and then each stat child overwrites the result, so the last stat wins over any
// action; with neither, the default Action is returned. parametersOf starts with the child's id
// and adds each named child's text as an integer, throwing ConversionError on bad text.
Action ReadAction(const XmlNode* node, const char* actionParameter) {
    Action action;
    for (const XmlNode* child : TCfgHMIXML::ChildElements(node, "action"))
        action = {commandAction, parametersOf(child, actionParameter)};
    for (const XmlNode* child : TCfgHMIXML::ChildElements(node, "stat"))
        action = {windowAction, parametersOf(child, nullptr)};
    return action;
}

// Nothing is written without a global trace; the text reads file:line: reason, e.g. "bar.xml:42:
// 'x' is not a valid integer value".
void TraceSkipped(const std::string& fileName, const XmlNode* node, const std::string& reason) {
    if (CTrace* trace = globalTrace())
        trace->AddTraceString(
            0, startModule, definitionRecord[0], definitionRecord[1], definitionRecord[2],
            fileName + ":" + std::to_string(TCfgHMIXML::LineOf(node)) + ": " + reason);
}

} // namespace definition
