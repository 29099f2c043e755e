#pragma once

#include "Library.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

// BrezolLeagues.so as the host reaches it: loaded from the program folder by
// name and called export by export. One instance serves the test program.
class LeaguesLibraryHost {
public:
    static LeaguesLibraryHost& instance();

    template <typename Function> Function fn(const char* exportName) const {
        const auto function = library_.function<Function>(exportName);
        EXPECT_NE(function, nullptr) << exportName;
        return function;
    }

    void start(void* window, const char* settingsKey);
    void stop();
    void setText(const char* exportName, const std::string& value);
    std::uint16_t answer(const char* exportName, std::uint16_t initial = 77);
    std::string libraryName();

private:
    LeaguesLibraryHost();
    platform::Library library_;
};
