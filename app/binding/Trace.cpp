/*
 * Binds the trace library and keeps the process-wide pointer to the trace object. The constructor
 * accepts the library only when its three required exports, its interface and its version pass.
 * Only then are addTrace_ and valid_ set and the log file assigned, so each write through a
 * rejected library is dropped. AddTraceString and AddMessage build on AddTrace, and TraceMessage
 * reaches the global object.
 */
#include "Trace.h"

#include "FileName.h"
#include "ProgramFolder.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

const char traceLibraryName[] = "trace.dll";
constexpr std::uint16_t traceInterface = 2;
// Version 3.0 as major * 256 + minor.
constexpr int minimumTraceVersion = 3 * 256 + 0;

CTrace* currentTrace = nullptr;

} // namespace

CTrace::CTrace(const std::string& traceName) {
    if (!library_.load(QString::fromLatin1(traceLibraryName)))
        return;
    // A library without the exports the program calls is treated as absent.
    const auto getVersion =
        library_.function<void (*)(std::uint16_t*, std::uint16_t*, std::uint16_t*)>("GetVersion");
    const auto getInterface = library_.function<void (*)(std::uint16_t*)>("GetInterfaceNumber");
    const auto assignFile = library_.function<void (*)(const char*)>("Assign_File");
    const auto addTrace = library_.function<AddTraceFunction>("AddTrace");
    if (!getVersion || !assignFile || !addTrace)
        return;
    getVersion(&major_, &minor_, &release_);
    std::uint16_t interfaceNumber = 0;
    // A missing GetInterfaceNumber leaves 0, which fails the interface test below.
    if (getInterface)
        getInterface(&interfaceNumber);
    // Version 2.9 gives 2*256+9 = 521 and is rejected; 3.0 gives 768 and passes. The version
    // fields stay filled even when the library is rejected.
    if (interfaceNumber != traceInterface || major_ * 256 + minor_ < minimumTraceVersion)
        return;
    addTrace_ = addTrace;
    valid_ = true;
    // The program folder path is converted to file-name form before the trace name is appended.
    const std::string logName = platform::toFileName(platform::programFolder() + '/') + traceName;
    assignFile(logName.c_str());
}

void CTrace::AddTrace(std::uint16_t first, std::uint16_t module, std::uint16_t number1,
                      std::uint16_t number2, std::uint16_t number3, std::uint16_t length,
                      const void* data) const {
    if (addTrace_)
        addTrace_(first, module, number1, number2, number3, length,
                  static_cast<const std::uint8_t*>(data));
}

void CTrace::AddTraceString(std::uint16_t first, std::uint16_t module, std::uint16_t number1,
                            std::uint16_t number2, std::uint16_t number3,
                            const std::string& text) const {
    if (!addTrace_)
        return;
    // The length field has 16 bits: a longer text is cut, keeping its zero byte.
    const std::size_t length =
        std::min<std::size_t>(text.size() + 1, std::numeric_limits<std::uint16_t>::max());
    std::vector<char> buffer(length, '\0');
    std::copy_n(text.data(), length - 1, buffer.data());
    AddTrace(first, module, number1, number2, number3, static_cast<std::uint16_t>(length),
             buffer.data());
}

void CTrace::AddMessage(const std::string& text) const {
    AddTraceString(0, MessageModule, 0, 0, 0, text);
}

void CTrace::GetLibraryVersion(std::uint16_t& major, std::uint16_t& minor,
                               std::uint16_t& release) const {
    major = major_;
    minor = minor_;
    release = release_;
}

CTrace* globalTrace() {
    return currentTrace;
}

void setGlobalTrace(CTrace* trace) {
    currentTrace = trace;
}

void TraceMessage(const std::string& text) {
    if (currentTrace)
        currentTrace->AddMessage(text);
}
