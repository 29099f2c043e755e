#pragma once

#include <cstddef>
#include <cstdint>

// Resources of a deliverable (bitmaps by name, data blobs) are compiled into
// it from files and read by other modules through one export:
//
//   uint8_t GetModuleResource(const char* name, const unsigned char** data, uint32_t* size)
//
// It answers 1 and points `data` / `size` at the bytes of the named resource
// (names compared without regard to letter case), or answers 0 and leaves the
// out-parameters unchanged. The bytes stay valid while the module is loaded.
extern "C" __attribute__((visibility("default"))) uint8_t
GetModuleResource(const char* name, const unsigned char** data, uint32_t* size);

// One entry of the table brezol_module_resources() generates for a module.
struct TModuleResourceEntry {
    const char* name;
    const unsigned char* data;
    uint32_t size;
};

extern const TModuleResourceEntry moduleResourceTable[];
extern const std::size_t moduleResourceCount;
