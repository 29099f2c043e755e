#include "BlazonProc.h"

#include "AtomicFile.h"
#include "BlazonFile.h"
#include "BmpStream.h"
#include "ProcessTempFolder.h"
#include "RegularFile.h"

#include <QFile>

namespace {

constexpr int extensionLength = 4;
const QString blazonExtension = QStringLiteral(".ecu");
// Blazons are handed out under this name in the private temporary folder.
const QString blazonFile = QStringLiteral("blazon_temp.bmp");

} // namespace

TBlazonProc::TBlazonProc(const QString& leagueFileName)
    : fileName_(blazonFileNameOf(leagueFileName)) {
    if (!fileName_.isEmpty())
        slots_.resize(BlazonFile::slotCount);
}

QString TBlazonProc::blazonFileNameOf(const QString& leagueFileName) {
    if (leagueFileName.size() < extensionLength)
        return leagueFileName;
    return leagueFileName.chopped(extensionLength) + blazonExtension;
}

bool TBlazonProc::ReadFile(QString* error) {
    if (slots_.empty() || !QFile::exists(fileName_))
        return true;
    platform::ReadFailure failure;
    const std::optional<QByteArray> bytes =
        platform::readRegularFile(fileName_, BlazonFile::sizeLimit, &failure);
    if (!bytes) {
        if (error)
            *error = failure.message;
        return false;
    }
    const auto content = BlazonFile::parse(*bytes, error);
    if (!content)
        return false;
    std::vector<Slot> read = slots_;
    for (int i = 0; i < BlazonFile::slotCount; ++i) {
        read[i].size = content->sizes[i];
        read[i].flag = content->flags[i];
        if (content->sizes[i] == 0)
            continue;
        auto picture = picture::decodeBmp(content->streams[i], picture::blazonLimit);
        if (!picture) {
            if (error)
                *error = QStringLiteral("the picture of slot %1 is damaged").arg(i + 1);
            return false;
        }
        read[i].picture = std::move(*picture);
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
        if (slots_[i].size > 0 && slots_[i].picture)
            content.streams[i] = picture::encodeBmp(*slots_[i].picture);
    }
    return platform::saveFileAtomically(fileName_, BlazonFile::serialize(content), error);
}

TBlazonProc::Slot* TBlazonProc::slotAt(int slot) {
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
    entry->size = static_cast<int32_t>(picture::encodeBmp(*picture).size());
    entry->picture = std::move(*picture);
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
