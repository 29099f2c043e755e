#pragma once

#include "DataLibrary.h"
#include "ExportBuffer.h"

#include <CodePage.h>
#include <cstdint>
#include <cstring>
#include <QString>
#include <string>

// What the exports of the data library share: no exception leaves an
// export, 8-bit texts in and out of the caller's 256-byte buffers, and the
// league behind a handle, checked against the open-league list.
namespace dataexports {

using exportbuffer::guarded;
using League = data::TLeagueData;

inline TDataLibrary& library() {
    return TDataLibrary::instance();
}

// Null before Start and for a handle that is not open.
inline League* league(std::uint32_t handle) {
    const data::TLeagueDataList* leagues = library().leagues();
    return leagues ? leagues->ValidateHandle(handle) : nullptr;
}

// A caller's text, read no further than its 256-byte buffer.
inline std::string text(const char* value) {
    return value ? std::string(value, strnlen(value, exportbuffer::callerBufferSize - 1))
                 : std::string();
}

inline QString path(const char* value) {
    return platform::fromAnsi(text(value));
}

template <typename T, typename V> void put(T* target, V value) {
    if (target)
        *target = static_cast<T>(value);
}

// Writes the league's answer, or `unknown` for a league that is not open.
template <typename T, typename V, typename Getter, typename... Args>
void answerOr(V unknown, std::uint32_t handle, T* target, Getter getter, Args... args) {
    guarded([&] {
        if (!target)
            return;
        League* open = league(handle);
        *target = static_cast<T>(open ? (open->*getter)(args...) : unknown);
    });
}

template <typename T, typename Getter, typename... Args>
void answer(std::uint32_t handle, T* target, Getter getter, Args... args) {
    answerOr(0, handle, target, getter, args...);
}

// Writes the league's answer only for an open league.
template <typename T, typename Getter, typename... Args>
void answerIfOpen(std::uint32_t handle, T* target, Getter getter, Args... args) {
    guarded([&] {
        League* open = league(handle);
        if (open && target)
            *target = static_cast<T>((open->*getter)(args...));
    });
}

// The same for getters that answer a pair through their last two arguments.
template <typename T, typename Getter, typename... Args>
void answerPairIfOpen(std::uint32_t handle, T* first, T* second, Getter getter, Args... args) {
    guarded([&] {
        League* open = league(handle);
        if (!open)
            return;
        std::int16_t a = 0;
        std::int16_t b = 0;
        (open->*getter)(args..., a, b);
        put(first, a);
        put(second, b);
    });
}

// Writes the league's text, or an empty text for a league that is not open.
template <typename Getter, typename... Args>
void answerText(std::uint32_t handle, char* buffer, Getter getter, Args... args) {
    guarded([&] {
        League* open = league(handle);
        exportbuffer::copyText(buffer, open ? (open->*getter)(args...) : std::string());
    });
}

// Arguments reach the league as they are, texts as bounded 8-bit texts.
template <typename T> T pass(T value) {
    return value;
}
inline std::string pass(const char* value) {
    return text(value);
}

// A null text is no text: the setter is not called.
template <typename T> bool given(T) {
    return true;
}
inline bool given(const char* value) {
    return value != nullptr;
}

// Calls the setter on an open league; nothing otherwise.
template <typename Setter, typename... Args>
void apply(std::uint32_t handle, Setter setter, Args... args) {
    guarded([&] {
        if (!(given(args) && ...))
            return;
        if (League* open = league(handle))
            (open->*setter)(pass(args)...);
    });
}

} // namespace dataexports
