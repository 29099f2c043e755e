/*
 * Wraps one language library so tests can call its exports by name with the signatures given at
 * each call site. Each text query passes a stack buffer through withBuffer, which prepares it,
 * checks the answer is terminated and returns it as a std::string. call looks up the export and
 * throws if it is absent, so a missing export fails the test instead of calling null. Scalar
 * queries preset sentinel values, so an export that writes nothing gives a recognisable answer.
 */
#pragma once

#include "Library.h"
#include "LibraryResolver.h"
#include "TestPaths.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <QString>
#include <string>
#include <vector>

// A language library of the program folder, called through its exports as
// every caller does: by name, with the caller's buffers.
class LanguageLibrary {
public:
    explicit LanguageLibrary(const char* name)
        : library_(platform::resolveLibraryPath(name, testsupport::programDir())) {}

    bool loaded() const { return library_.isLoaded(); }
    bool has(const char* exportName) const { return library_.symbol(exportName) != nullptr; }

    std::string text(int32_t id) const {
        return withBuffer<1025>(
            [&](char** b) { call<void (*)(int32_t, char**)>("LoadStringLanguage")(id, b); });
    }
    std::string languageName() const {
        return withBuffer<256>([&](char** b) { call<void (*)(char**)>("GetLanguageName")(b); });
    }
    std::string ordinal(int32_t number, bool feminine) const {
        return withBuffer<256>([&](char** b) {
            call<void (*)(int32_t, uint8_t, char**)>("OrdinalNumber")(number, feminine, b);
        });
    }
    std::string date(uint8_t day, uint8_t month, int32_t year, bool weekday, bool numeric) const {
        return withBuffer<256>([&](char** b) {
            call<void (*)(uint8_t, uint8_t, int32_t, uint8_t, uint8_t, char**)>("StringDate")(
                day, month, year, weekday, numeric, b);
        });
    }
    std::string shortDate(uint8_t day, uint8_t month) const {
        return withBuffer<256>([&](char** b) {
            call<void (*)(uint8_t, uint8_t, char**)>("ShortStringDate")(day, month, b);
        });
    }
    std::string matchday(uint8_t day) const {
        return withBuffer<256>(
            [&](char** b) { call<void (*)(uint8_t, char**)>("StringDay")(day, b); });
    }
    bool feminine(const std::string& word) const {
        // 7 is neither 0 nor 1, so only an explicit 1 written by the export counts as feminine; if
        // nothing is written, the result is false.
        uint8_t answer = 7;
        call<void (*)(const char*, uint8_t*)>("IsFeminine")(word.c_str(), &answer);
        return answer == 1;
    }
    uint16_t number16(const char* exportName) const {
        // 0xFFFF survives as the answer when the export leaves the value unwritten.
        uint16_t value = 0xFFFF;
        call<void (*)(uint16_t*)>(exportName)(&value);
        return value;
    }
    std::vector<int> order(const char* exportName) const {
        // The count starts at -1 so an unwritten count yields an empty vector through std::max; a
        // count of 3 returns the first three column bytes.
        int32_t count = -1;
        uint8_t columns[16] = {};
        call<void (*)(int32_t*, uint8_t*)>(exportName)(&count, columns);
        return std::vector<int>(columns, columns + std::max(count, 0));
    }

    template <typename Function> Function call(const char* exportName) const {
        const auto function = library_.function<Function>(exportName);
        if (!function)
            throw std::runtime_error(std::string("missing export ") + exportName);
        return function;
    }

private:
    template <std::size_t size, typename Call> static std::string withBuffer(Call call) {
        char buffer[size];
        // Filling with 'x' leaves no stray zero, so the check below finds only the leading
        // terminator or one the export wrote.
        std::fill(buffer, buffer + size, 'x');
        // An export that writes nothing yields an empty string.
        buffer[0] = '\0';
        char* pointer = buffer;
        // The export receives the address of the buffer pointer, matching the char** parameter of
        // each signature.
        call(&pointer);
        EXPECT_NE(std::find(buffer, buffer + size, '\0'), buffer + size) << "answer not terminated";
        return std::string(buffer);
    }

    platform::Library library_;
};
