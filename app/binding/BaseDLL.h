#pragma once

#include "Library.h"

#include <cstdint>
#include <string>

// The base of the bindings that load a library once and keep it for their
// lifetime. It offers the three acceptance tests of a library (it loads, its
// interface number is the expected one, its version reaches a minimum); a
// failed test writes a trace record, shows an error box when asked to, and
// marks the binding invalid for good. Services of a derived binding do
// nothing while it is invalid.
class TBaseDLL {
public:
    TBaseDLL() = default;
    virtual ~TBaseDLL() = default;
    TBaseDLL(const TBaseDLL&) = delete;
    TBaseDLL& operator=(const TBaseDLL&) = delete;

    // Trace record numbers of the failed tests.
    static constexpr std::uint16_t FailedLoad = 1;
    static constexpr std::uint16_t WrongInterface = 2;
    static constexpr std::uint16_t TooOld = 3;

    // A bare name such as "brezolweb.dll" is looked for in the program folder.
    void SetLibraryName(const std::string& name) { name_ = name; }
    std::string GetLibraryName() const { return name_; }
    void SetShowErrors(bool show) { showErrors_ = show; }

    bool LoadLibraryChecked(std::uint16_t module);
    // Asked of the library at each call; 0 without the export.
    std::uint16_t GetInterfaceNumber() const;
    bool CheckInterfaceNumber(std::uint16_t expected);
    // Asked of the library at each call; all 0 without the export.
    void GetVersion(std::uint16_t& major, std::uint16_t& minor, std::uint16_t& release) const;
    // The release number takes no part.
    bool CheckMinimumVersion(std::uint16_t major, std::uint16_t minor);

    void SetValid(bool valid) { valid_ = valid; }
    bool IsValid() const { return valid_; }

protected:
    // What a derived binding's constructor runs: load, then the interface
    // test, then the version test, each only when the one before passed.
    bool Bind(const std::string& name, std::uint16_t module, std::uint16_t interfaceNumber,
              std::uint16_t minimumMajor, std::uint16_t minimumMinor, bool showErrors);
    const platform::Library& library() const { return library_; }

private:
    // The file the boxes name: the library's own file ("brezolres.so"), not
    // the name the program asks for it by ("brezolres.dll").
    std::string FileName() const;
    void Reject(std::uint16_t module, std::uint16_t failure, const std::string& data,
                const QString& message);

    platform::Library library_;
    std::string name_;
    std::uint16_t module_ = 0;
    bool valid_ = true;
    bool showErrors_ = true;
};
