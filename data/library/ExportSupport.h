#pragma once

#include "DataLibrary.h"
#include "ExportBuffer.h"

#include <cstdint>
#include <cstring>
#include <FileName.h>
#include <QString>
#include <string>

// What the exports of the data library share: no exception leaves an
// export, 8-bit texts in and out of the caller's 256-byte buffers, file and
// folder names whole in and out of its name buffers, and the
// league behind a handle, checked against the open-league list. The league's
// getter or setter is a template argument of the helpers, named by
// BREZOL_LEAGUE, so that each export calls it directly (the league class
// being final, without its virtual table) and a field read through an
// export costs a few nanoseconds.

namespace dataexports {

// The league's member function of that name, as a helper's template argument.
#define BREZOL_LEAGUE(member)                                                                      \
    [](dataexports::League& league, auto&&... arguments) -> decltype(auto) {                       \
        return league.member(std::forward<decltype(arguments)>(arguments)...);                     \
    }

using exportbuffer::guarded;
using League = data::TLeagueData;

inline TDataLibrary& library() {
    return TDataLibrary::instance();
}

// Null before Start and for a handle that is not open. A library not made
// yet has no league open.
inline League* league(std::uint32_t handle) {
    const TDataLibrary* made = TDataLibrary::existing();
    const data::TLeagueDataList* leagues = made ? made->leagues() : nullptr;
    return leagues ? leagues->ValidateHandle(handle) : nullptr;
}

// A caller's text, read no further than its 256-byte buffer.
inline std::string text(const char* value) {
    return value ? std::string(value, strnlen(value, exportbuffer::callerBufferSize - 1))
                 : std::string();
}

// A caller's file or folder name, as the file system's bytes.
inline std::string name(const char* value) {
    return exportbuffer::nameBytesOf(value);
}

inline QString path(const char* value) {
    return exportbuffer::nameOf(value);
}

template <typename T, typename V> void put(T* target, V value) {
    if (target)
        *target = static_cast<T>(value);
}

// Writes the league's answer, or `unknown` for a league that is not open.
template <auto getter, typename T, typename V, typename... Args>
void answerOr(V unknown, std::uint32_t handle, T* target, Args... args) {
    guarded([&] {
        if (!target)
            return;
        League* open = league(handle);
        *target = static_cast<T>(open ? getter(*open, args...) : unknown);
    });
}

template <auto getter, typename T, typename... Args>
void answer(std::uint32_t handle, T* target, Args... args) {
    answerOr<getter>(0, handle, target, args...);
}

// Writes the league's answer only for an open league.
template <auto getter, typename T, typename... Args>
void answerIfOpen(std::uint32_t handle, T* target, Args... args) {
    guarded([&] {
        League* open = league(handle);
        if (open && target)
            *target = static_cast<T>(getter(*open, args...));
    });
}

// The same for getters that answer a pair through their last two arguments.
template <auto getter, typename T, typename... Args>
void answerPairIfOpen(std::uint32_t handle, T* first, T* second, Args... args) {
    guarded([&] {
        League* open = league(handle);
        if (!open)
            return;
        std::int16_t a = 0;
        std::int16_t b = 0;
        getter(*open, args..., a, b);
        put(first, a);
        put(second, b);
    });
}

// Writes the league's text, or an empty text for a league that is not open.
template <auto getter, typename... Args>
void answerText(std::uint32_t handle, char* buffer, Args... args) {
    guarded([&] {
        League* open = league(handle);
        exportbuffer::copyText(buffer, open ? getter(*open, args...) : std::string());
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
template <auto setter, typename... Args> void apply(std::uint32_t handle, Args... args) {
    guarded([&] {
        if (!(given(args) && ...))
            return;
        if (League* open = league(handle))
            setter(*open, pass(args)...);
    });
}

} // namespace dataexports
