#pragma once

#include "Library.h"
#include "PathLimits.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

// BrezolData.so as the host reaches it: loaded from the program folder and
// called export by export, by name. One instance serves the whole test
// program, so every test pairs its Start with a Stop.
class DataLibraryHost {
public:
    static DataLibraryHost& instance();

    bool has(const char* exportName) const { return library_.symbol(exportName) != nullptr; }

    template <typename Function> Function fn(const char* exportName) const {
        const auto function = library_.function<Function>(exportName);
        if (!function)
            throw std::runtime_error(std::string("missing export ") + exportName);
        return function;
    }

    void start(const std::string& dataFolder, void* hostWindow = nullptr,
               const std::string& userName = {});
    void stop();
    std::uint32_t create(int teams, int days, const std::string& name = "liga");
    // Opens a league file; 0 when it does not open.
    std::uint32_t open(const std::string& fileName);
    void free(std::uint32_t league);
    std::string folderName(std::uint16_t kind);

private:
    DataLibraryHost();
    platform::Library library_;
};

// A caller's buffer with guard bytes behind it, to catch a write past its
// end: 256 bytes for a text, the system's path limit for a name.
template <std::size_t Size> class GuardedBufferOf {
public:
    explicit GuardedBufferOf(const char* initial = "untouched") {
        bytes_.fill(Guard);
        std::strcpy(bytes_.data(), initial);
    }
    char* data() { return bytes_.data(); }
    // The address of the caller's text pointer.
    char** reference() {
        pointer_ = bytes_.data();
        return &pointer_;
    }
    std::string text() const { return std::string(bytes_.data(), strnlen(bytes_.data(), Size)); }
    bool intact() const {
        for (std::size_t i = Size; i < bytes_.size(); ++i) {
            if (bytes_[i] != Guard)
                return false;
        }
        return true;
    }

private:
    static constexpr char Guard = '\x5A';
    std::array<char, Size + 64> bytes_{};
    char* pointer_ = nullptr;
};

using GuardedBuffer = GuardedBufferOf<256>;
using GuardedName = GuardedBufferOf<platform::nameBufferSize>;
