#include "NameTooLong.h"

#include "FormatText.h"
#include "LangMgr.h"

#include <PathLimits.h>
#include <QDir>

namespace {

constexpr int nameTooLongText = 63655;

} // namespace

QString NameTooLongText(const TLangMgr& langMgr, const QString& name) {
    return FormatText(langMgr.GetString(nameTooLongText),
                      {QDir::toNativeSeparators(name),
                       QString::number(platform::nameBufferSize - 1),
                       QString::number(platform::componentLimit)});
}
