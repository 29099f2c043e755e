// The exports of BrezolBlazon.so.
#include "BitmapFileName.h"
#include "BlazonDataList.h"
#include "ExportBuffer.h"

#include <cstdint>
#include <QDebug>

namespace {

// Answered by GetInterfaceNumber and GetVersion.
constexpr exportbuffer::LibraryVersion version{2, 1, 1, 0};

TBlazonDataList& blazonFiles() {
    // A function-local static is built on first use, so the list exists whichever export is called
    // first.
    static TBlazonDataList list;
    return list;
}

// The open file of a handle; null before Start and for unknown handles.
TBlazonProc* openFile(uint32_t handle) {
    // Checking started() first makes every per-file export do nothing before Start.
    return blazonFiles().started() ? blazonFiles().find(handle) : nullptr;
}

} // namespace

BREZOL_EXPORT void GetInterfaceNumber(uint16_t* number) {
    version.answerInterface(number);
}

BREZOL_EXPORT void GetVersion(uint16_t* major, uint16_t* minor, uint16_t* release) {
    version.answerVersion(major, minor, release);
}

BREZOL_EXPORT void Start(const char* text1, const char* text2) {
    exportbuffer::guarded(
        [&] { blazonFiles().Start(exportbuffer::textOf(text1), exportbuffer::textOf(text2)); });
}

BREZOL_EXPORT void Stop() {
    exportbuffer::guarded([] { blazonFiles().Stop(); });
}

// The five values after the league file name are not used.
BREZOL_EXPORT void SetFileName(const char* leagueFileName, uint16_t, const char*, const char*,
                               uint16_t, uint16_t, uint32_t* handle, uint16_t* ok) {
    exportbuffer::guarded([&] {
        // ok is cleared first, so every early return reports failure.
        exportbuffer::writeNumber(ok, 0);
        if (!blazonFiles().started())
            return;
        const uint32_t opened = blazonFiles().open(exportbuffer::nameOf(leagueFileName));
        // 0 is what open() answers for a file that cannot be read.
        if (opened == 0)
            return;
        // With a null handle address the file is still opened and ok is set to 1, but the caller
        // holds no handle to reach it.
        if (handle)
            *handle = opened;
        exportbuffer::writeNumber(ok, 1);
    });
}

BREZOL_EXPORT void GetFileName(uint32_t handle, char** buffer) {
    exportbuffer::guarded([&] {
        const TBlazonProc* file = openFile(handle);
        // An unknown handle answers an empty name.
        exportbuffer::copyName(buffer, file ? file->fileName() : QString());
    });
}

BREZOL_EXPORT void LoadFile(uint32_t handle, uint16_t* ok) {
    exportbuffer::guarded([&] {
        exportbuffer::writeNumber(ok, 0);
        // ok is 1 only when the read succeeds; a missing blazon file counts as success because
        // ReadFile changes nothing and answers true.
        if (TBlazonProc* file = openFile(handle))
            exportbuffer::writeNumber(ok, file->ReadFile() ? 1 : 0);
    });
}

// Answers 1 when the file was written, 0 when the save failed (the old file
// then stays whole); a caller that takes no answer loses nothing.
BREZOL_EXPORT uint16_t SaveFile(uint32_t handle) {
    // saved stays 0 for an unknown handle and before Start, since the lambda then returns without
    // touching it.
    uint16_t saved = 0;
    exportbuffer::guarded([&] {
        const TBlazonProc* file = openFile(handle);
        if (!file)
            return;
        QString error;
        saved = file->SaveFile(&error) ? 1 : 0;
        if (!saved)
            qWarning().noquote() << "BrezolBlazon: cannot save" << file->fileName() << ":" << error;
    });
    return saved;
}

BREZOL_EXPORT void FreeFile(uint32_t handle) {
    exportbuffer::guarded([&] {
        // The lookup goes through openFile, so nothing is freed before Start.
        if (openFile(handle))
            blazonFiles().free(handle);
    });
}

BREZOL_EXPORT void GetNumberBlazons(uint32_t handle, uint16_t* count) {
    exportbuffer::guarded([&] {
        const TBlazonProc* file = openFile(handle);
        // The count is the number of slots: 22 for a file with a name, and 0 for a nameless file
        // or an unknown handle.
        exportbuffer::writeNumber(count, file ? static_cast<uint16_t>(file->slotCount()) : 0);
    });
}

BREZOL_EXPORT void CheckBlazon(uint32_t handle, uint16_t slot, uint16_t* present) {
    exportbuffer::guarded([&] {
        const TBlazonProc* file = openFile(handle);
        exportbuffer::writeNumber(present, file && file->CheckBlazon(slot) ? 1 : 0);
    });
}

BREZOL_EXPORT void GetBlazon(uint32_t handle, uint16_t slot, uint16_t* ok, char** buffer,
                             uint16_t* flag) {
    exportbuffer::guarded([&] {
        exportbuffer::writeNumber(ok, 0);
        const TBlazonProc* file = openFile(handle);
        // Both a missing file and a failed GetBlazon leave ok at 0 and leave the buffer and flag
        // untouched.
        const auto blazon = file ? file->GetBlazon(slot) : std::nullopt;
        if (!blazon)
            return;
        exportbuffer::copyName(buffer, blazon->fileName);
        exportbuffer::writeNumber(flag, blazon->transparent ? 1 : 0);
        exportbuffer::writeNumber(ok, 1);
    });
}

BREZOL_EXPORT void SetBlazon(uint32_t handle, uint16_t slot, const char* pictureFile,
                             uint16_t flag) {
    exportbuffer::guarded([&] {
        TBlazonProc* file = openFile(handle);
        // The slot range is checked here, before the picture name is looked up, so an out-of-range
        // slot does no work.
        if (!file || slot < 1 || slot > file->slotCount())
            return;
        // The caller gets no answer: a failed SetBlazon leaves the slot as it was.
        if (const auto bitmap = bitmapFileName(exportbuffer::nameOf(pictureFile)))
            file->SetBlazon(slot, *bitmap, flag);
    });
}

BREZOL_EXPORT void RemoveBlazon(uint32_t handle, uint16_t slot) {
    exportbuffer::guarded([&] {
        if (TBlazonProc* file = openFile(handle))
            file->RemoveBlazon(slot);
    });
}

BREZOL_EXPORT void GetBitmapFileName(char** fileName, uint16_t* ok) {
    exportbuffer::guarded([&] {
        exportbuffer::writeNumber(ok, 0);
        // The name is read from and written back into the same caller buffer. It is answered only
        // while the library is started with at least one file open.
        if (!fileName || !*fileName || !blazonFiles().started() || !blazonFiles().anyOpen())
            return;
        const auto bitmap = bitmapFileName(exportbuffer::nameOf(*fileName));
        if (!bitmap)
            return;
        exportbuffer::copyName(fileName, *bitmap);
        exportbuffer::writeNumber(ok, 1);
    });
}

BREZOL_EXPORT void SetSizeBlazon(uint32_t handle, uint16_t width, uint16_t height) {
    exportbuffer::guarded([&] {
        // The 16-bit width and height widen to int.
        if (TBlazonProc* file = openFile(handle))
            file->SetSizeBlazon(width, height);
    });
}
