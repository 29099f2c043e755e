/*
 * Keeps the line, stamped with the current time, only if its level fits the mask.
 */
#include "LogFile.h"

void TLogFile::offer(const std::string& text, std::uint16_t level) {
    if ((level & mask_) == level)
        entries_.push_back({text, QDateTime::currentDateTime(), level});
}
