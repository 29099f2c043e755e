#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One AddTrace call as the recording probe keeps it.
struct ProbeRecord {
    std::uint16_t first;
    std::uint16_t module;
    std::uint16_t numbers[3];
    std::string data;
};

// What the recording probe exports to the tests, beside the trace exports.
// (pointers: the exports have C linkage).
using ProbeRecordsFunction = std::vector<ProbeRecord>* (*)();
using ProbeAssignedFileFunction = std::string* (*)();
