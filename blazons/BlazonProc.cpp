/*
 * Holds one league's blazon file in memory as a vector of slots, each an optional decoded picture
 * with its stream size and transparency flag. ReadFile decodes into a copy of the slots and swaps
 * the copy in only when the whole read succeeds. SaveFile re-encodes each kept picture and writes
 * the result through saveFileAtomically. Callers number slots from 1, and slotAt maps them to the
 * vector's index. A file built from an empty name has no slots, so every slot call fails and reads
 * and saves do nothing.
 */
#include "BlazonProc.h"

#include "AtomicFile.h"
#include "BlazonFile.h"
#include "BmpStream.h"
#include "ProcessTempFolder.h"

#include <QFile>

namespace {

// Blazons are handed out under this name in the private temporary folder.
const QString blazonFile = QStringLiteral("blazon_temp.bmp");

} // namespace

TBlazonProc::TBlazonProc(const QString& leagueFileName)
    : fileName_(picture::blazonFileNameOf(leagueFileName)) {
    // Only a named file gets slots; without them slotAt rejects every slot number.
    if (!fileName_.isEmpty())
        slots_.resize(BlazonFile::slotCount);
}

bool TBlazonProc::ReadFile(QString* error) {
    if (slots_.empty() || !QFile::exists(fileName_))
        return true;
    // Working on a copy leaves the current slots as they were when the read fails partway.
    std::vector<Slot> read = slots_;
    BlazonFile::Header header;
    // Each stream is decoded as it is read and dropped: the file is never
    // held whole, nor its streams beside their pictures.
    const auto decode = [&](int slot, const QByteArray& stream) {
        auto picture = picture::decodeBmp(stream, picture::blazonLimit);
        if (picture)
            read[slot].picture = std::move(*picture);
        return picture.has_value();
    };
    if (!BlazonFile::read(fileName_, header, decode, error))
        return false;
    // Sizes and flags come from the header for every slot, empty ones included.
    for (int i = 0; i < BlazonFile::slotCount; ++i) {
        read[i].size = header.sizes[i];
        read[i].flag = header.flags[i];
    }
    slots_ = std::move(read);
    return true;
}

bool TBlazonProc::SaveFile(QString* error) const {
    if (slots_.empty())
        return true;
    BlazonFile::Content content;
    for (int i = 0; i < BlazonFile::slotCount; ++i) {
        content.flags[i] = slots_[i].flag;
        // A slot's stream is written only when it has both a picture and a nonzero size;
        // RemoveBlazon zeroes the size.
        if (slots_[i].size > 0 && slots_[i].picture)
            content.streams[i] = picture::encodeBmp(*slots_[i].picture);
    }
    return platform::saveFileAtomically(fileName_, BlazonFile::serialize(content), error);
}

TBlazonProc::Slot* TBlazonProc::slotAt(int slot) {
    // Slot 1 maps to index 0; 0, negative numbers and numbers past slotCount give null.
    return slot >= 1 && slot <= slotCount() ? &slots_[slot - 1] : nullptr;
}

const TBlazonProc::Slot* TBlazonProc::slotAt(int slot) const {
    return slot >= 1 && slot <= slotCount() ? &slots_[slot - 1] : nullptr;
}

bool TBlazonProc::CheckBlazon(int slot) const {
    const Slot* entry = slotAt(slot);
    return entry && entry->picture;
}

std::optional<TBlazonProc::Blazon> TBlazonProc::GetBlazon(int slot) const {
    const Slot* entry = slotAt(slot);
    if (!entry || !entry->picture)
        return std::nullopt;
    // Every call writes to the same path, so each blazon handed out overwrites the previous one.
    const QString path = platform::processTempFolder() + QLatin1Char('/') + blazonFile;
    if (!picture::saveBmpFile(*entry->picture, path))
        return std::nullopt;
    return Blazon{path, entry->flag == 1};
}

bool TBlazonProc::SetBlazon(int slot, const QString& bitmapFile, uint16_t flag) {
    Slot* entry = slotAt(slot);
    if (!entry)
        return false;
    auto picture = picture::loadBmpFile(bitmapFile, picture::blazonLimit);
    if (!picture)
        return false;
    // The size is measured by encoding the picture now, with the same encoder SaveFile uses.
    entry->size = static_cast<int32_t>(picture::encodeBmp(*picture).size());
    entry->picture = std::move(*picture);
    // Any flag other than 1 is stored as 0, opaque.
    entry->flag = flag == 1 ? 1 : 0;
    return true;
}

void TBlazonProc::RemoveBlazon(int slot) {
    if (Slot* entry = slotAt(slot)) {
        entry->picture.reset();
        entry->size = 0;
    }
}

void TBlazonProc::SetSizeBlazon(int width, int height) {
    maximumWidth_ = width;
    maximumHeight_ = height;
}
