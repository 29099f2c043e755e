#pragma once

#include <cstdint>

// GetData of an XML-command plug-in: the address of the pointer to the
// host's 1025-byte buffer, which holds the request and receives the answer
// (or the pointer is set to the plug-in's own text).
using XmlCommandExchange = void (*)(char**);

// Sends the "version" command and reads the three numbers of the answer;
// each part that is missing or not a number is 0.
void ReadXmlCommandVersion(XmlCommandExchange getData, std::uint16_t& major, std::uint16_t& minor,
                           std::uint16_t& release);
