/*
 * Holds an INI file in memory as sections of lines, each keeping its original text, so a rewrite
 * changes only the lines written. Every read calls refresh, which reparses when the file's stat
 * stamp differs and replays the changes not yet committed. Every write goes through change, which
 * applies a closure to memory and keeps it in pending_. The closure is committed at once, or at
 * the last endUpdate after beginUpdate. commit saves atomically and reloads, so memory then
 * matches the disk.
 */
#include "IniFile.h"

#include "AtomicFile.h"
#include "CodePage.h"
#include "EnvironmentFolders.h"
#include "FileName.h"
#include "IniEscape.h"
#include "RegularFile.h"

#include <algorithm>
#include <limits>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>

namespace platform {
namespace {

QString fold(const QString& name) {
    return name.toCaseFolded();
}
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A whole decimal number of 32 bits, blanks around it allowed.
bool parseInteger(const QString& text, int* value) {
    bool ok = false;
    // " 42 " gives 42; "0x10", "1.5" and 3000000000, past 32 bits, are refused and leave *value
    // untouched.
    const qlonglong number = text.trimmed().toLongLong(&ok, 10);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    *value = static_cast<int>(number);
    return true;
}

} // namespace

// The file is read at once, and a missing file reads as empty.
IniFile::IniFile(const QString& path, Encoding encoding) : path_(path), encoding_(encoding) {
    load();
}

IniFile IniFile::settingsKey(const QString& keyPath) {
    return IniFile(settingsKeyFile(keyPath), Encoding::Utf8);
}

QString IniFile::settingsKeyFile(const QString& keyPath) {
    const QString base = configFolder();
    QStringList parts;
    // Both kinds of slash separate parts, so `App\..\Editor` becomes "<configuration
    // folder>/App/Editor.ini".
    for (const QString& part : keyPath.split(QRegularExpression(QStringLiteral("[\\\\/]")))) {
        // A key path never leaves the configuration folder.
        if (!part.isEmpty() && part != QLatin1String(".") && part != QLatin1String(".."))
            parts << part;
    }
    return base + '/' + parts.join('/') + QStringLiteral(".ini");
}

bool IniFile::exists() const {
    return currentStamp().present;
}

bool IniFile::readable() const {
    refresh();
    return !unreadable_;
}

ReadRefusal IniFile::refusal() const {
    refresh();
    return refusal_;
}

IniFile::Stamp IniFile::currentStamp() const {
    struct stat status {};
    // stat follows a link, so the stamp is that of the file it leads to; a failed stat gives the
    // empty stamp, which exists() reads as absent.
    if (::stat(QFile::encodeName(path_).constData(), &status) != 0)
        return {};
    return {true,           status.st_dev,         status.st_ino,
            status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

void IniFile::refresh() const {
    // Device, inode, size and modification time are all equal, so there is nothing to reload.
    if (currentStamp() == stamp_)
        return;
    // load rebuilds everything in memory and loses the uncommitted changes, which is why they are
    // replayed. A change takes a file to modify, hence the cast in this const method.
    load();
    // Changes not yet written apply on top of what another writer saved.
    for (const Change& change : pending_)
        change(const_cast<IniFile&>(*this));
}

void IniFile::load() const {
    stamp_ = currentStamp();
    unreadable_ = false;
    refusal_ = ReadRefusal::None;
    stored_.clear();
    if (!stamp_.present) {
        parse({});
        return;
    }
    // A device, a FIFO or a file past the limit is no INI file: unreadable,
    // and so never replaced.
    ReadFailure failure;
    const std::optional<QByteArray> bytes = readRegularFile(path_, sizeLimit, &failure);
    if (!bytes) {
        unreadable_ = true;
        refusal_ = failure.refusal;
        parse({});
        return;
    }
    stored_ = *bytes;
    parse(stored_);
}

void IniFile::parse(const QByteArray& bytes) const {
    // Section 0 is the unnamed part before any header. findSection starts at 1, so keys there are
    // written back but no name reaches them.
    sections_.assign(1, Section{});
    // A zero byte is damage: the text ends there.
    const QByteArray text =
        bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    const qsizetype firstEnd = text.indexOf('\n');
    // The first line's end sets the end of every line written back: "a=1\r\nb=2\n" is rewritten
    // with "\r\n" throughout.
    lineEnd_ = firstEnd > 0 && text.at(firstEnd - 1) == '\r' ? "\r\n" : "\n";
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            const qsizetype close = trimmed.indexOf(']');
            // The name runs to the first "]", or to the line's end without one. serialize rebuilds
            // the header as "[name]", so text after the "]" is not written back.
            const QByteArray name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
            sections_.push_back({name, foldStored(name), {}});
            continue;
        }
        Line entry{line, {}, {}, {}};
        const qsizetype equals = line.indexOf('=');
        // A key needs a non-blank name before its first "=". "=1", "; a=1" and text without "="
        // stay lines with no key, kept as they are.
        if (equals > 0 && !trimmed.startsWith(';') && !line.left(equals).trimmed().isEmpty()) {
            entry.key = line.left(equals).trimmed();
            entry.foldedKey = foldStored(entry.key);
            entry.value = line.mid(equals + 1).trimmed();
        }
        sections_.back().lines.push_back(std::move(entry));
    }
    // The split leaves an empty piece after the last line end.
    auto& last = sections_.back().lines;
    if (!last.empty() && last.back().text.isEmpty() && (text.isEmpty() || text.endsWith('\n')))
        last.pop_back();
}

QByteArray IniFile::serialize() const {
    QByteArray bytes;
    for (std::size_t index = 0; index < sections_.size(); ++index) {
        const Section& section = sections_[index];
        // Section 0 has no header line. Every line gets lineEnd_, so a last line without a line
        // end gains one.
        if (index > 0)
            bytes += '[' + section.name + ']' + lineEnd_;
        for (const Line& line : section.lines)
            bytes += line.text + lineEnd_;
    }
    return bytes;
}

QString IniFile::decodeText(const QByteArray& bytes) const {
    // A UTF-8 file falls back to fromAnsi for bytes that are no UTF-8.
    return encoding_ == Encoding::Utf8 ? fromUtf8OrAnsi(view(bytes)) : fromAnsi(view(bytes));
}

QByteArray IniFile::encodeText(const QString& text) const {
    return encoding_ == Encoding::Utf8 ? text.toUtf8() : QByteArray::fromStdString(toAnsi(text));
}

// Names are matched as they read, whatever encoding they were stored in.
QString IniFile::foldStored(const QByteArray& name) const {
    return fold(decodeText(iniescape::decode(name)));
}

// A name an earlier version stored in Windows-1252, as a UTF-8 file holds it
// (the escapes are ASCII and stay as they are).
QByteArray IniFile::inFileEncoding(const QByteArray& stored) const {
    if (encoding_ == Encoding::Ansi || isUtf8(view(stored)))
        return stored;
    return fromAnsi(view(stored)).toUtf8();
}

const IniFile::Section* IniFile::findSection(const QString& section) const {
    const QString folded = fold(section);
    // The first of two sections of the same name answers both reads and writes.
    for (std::size_t index = 1; index < sections_.size(); ++index) {
        if (sections_[index].foldedName == folded)
            return &sections_[index];
    }
    return nullptr;
}

IniFile::Section* IniFile::findSection(const QString& section) {
    return const_cast<Section*>(std::as_const(*this).findSection(section));
}

const IniFile::Line* IniFile::findLine(const QString& section, const QString& key) const {
    const Section* found = findSection(section);
    if (!found)
        return nullptr;
    const QString folded = fold(key);
    for (const Line& line : found->lines) {
        if (!line.key.isEmpty() && line.foldedKey == folded)
            return &line;
    }
    return nullptr;
}

QStringList IniFile::sections() const {
    refresh();
    QStringList names;
    for (std::size_t index = 1; index < sections_.size(); ++index)
        names << decodeText(iniescape::decode(sections_[index].name));
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    refresh();
    QStringList names;
    if (const Section* found = findSection(section)) {
        for (const Line& line : found->lines) {
            if (!line.key.isEmpty())
                names << decodeText(iniescape::decode(line.key));
        }
    }
    return names;
}

std::vector<std::pair<QByteArray, QByteArray>> IniFile::entries(const QString& section) const {
    refresh();
    std::vector<std::pair<QByteArray, QByteArray>> found;
    if (const Section* entry = findSection(section)) {
        for (const Line& line : entry->lines) {
            if (!line.key.isEmpty())
                found.emplace_back(line.key, line.value);
        }
    }
    return found;
}

int IniFile::unreadableLines(const QString& section) const {
    refresh();
    int unreadable = 0;
    if (const Section* entry = findSection(section))
        for (const Line& line : entry->lines) {
            const QByteArray trimmed = line.text.trimmed();
            // Counts lines holding text that is neither a comment nor a key, such as "junk" or
            // "=1".
            unreadable += line.key.isEmpty() && !trimmed.isEmpty() && !trimmed.startsWith(';');
        }
    return unreadable;
}

bool IniFile::hasSection(const QString& section) const {
    refresh();
    return findSection(section) != nullptr;
}

bool IniFile::hasKey(const QString& section, const QString& key) const {
    refresh();
    return findLine(section, key) != nullptr;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    refresh();
    const Line* line = findLine(section, key);
    return line ? decodeText(iniescape::decode(line->value)) : defaultValue;
}

QByteArray IniFile::readBytes(const QString& section, const QString& key,
                              const QByteArray& defaultValue) const {
    refresh();
    const Line* line = findLine(section, key);
    return line ? line->value : defaultValue;
}

QString IniFile::readFileName(const QString& section, const QString& key,
                              const QString& defaultValue) const {
    refresh();
    const Line* line = findLine(section, key);
    // File names read as UTF-8, else Windows-1252, whatever the file's encoding, matching
    // writeFileName's file system bytes.
    return line ? fromUtf8OrAnsi(iniescape::decode(line->value).toStdString()) : defaultValue;
}

QByteArray IniFile::readFileNameBytes(const QString& section, const QString& key) const {
    refresh();
    const Line* line = findLine(section, key);
    // An absent key and an empty value both give an empty array.
    return line ? iniescape::decode(line->value) : QByteArray();
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    int value = defaultValue;
    // Text that is no whole 32-bit number gives defaultValue.
    return parseInteger(readString(section, key), &value) ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    // Any non-zero number is true: "2" reads as true, and "yes" reads as the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::setValue(const QString& section, const QString& key, const QByteArray& value) {
    const QByteArray stored = iniescape::encodeValue(value);
    Section* found = findSection(section);
    if (!found) {
        // A new section goes at the end of the file, its name in the file's encoding and escaped.
        sections_.push_back({iniescape::encodeSection(encodeText(section)), fold(section), {}});
        found = &sections_.back();
    }
    found->name = inFileEncoding(found->name);
    const QString folded = fold(key);
    for (Line& line : found->lines) {
        if (!line.key.isEmpty() && line.foldedKey == folded) {
            line.key = inFileEncoding(line.key);
            line.value = stored;
            // The line is rebuilt from key and value, so "Key = old" becomes "Key=new"; only the
            // first line of that key changes.
            line.text = line.key + '=' + stored;
            return;
        }
    }
    // A new key goes after the section's last entry, before trailing blank lines.
    auto position = found->lines.end();
    // Lines "a=1", "", "" put the new key at index 1, before both blank lines.
    while (position != found->lines.begin() && std::prev(position)->text.trimmed().isEmpty())
        --position;
    const QByteArray storedKey = iniescape::encodeKey(encodeText(key));
    found->lines.insert(position, Line{storedKey + '=' + stored, storedKey, folded, stored});
}

void IniFile::removeKey(const QString& section, const QString& key) {
    if (Section* found = findSection(section)) {
        const QString folded = fold(key);
        // Every line of that key goes, duplicates included.
        std::erase_if(found->lines, [&](const Line& line) {
            return !line.key.isEmpty() && line.foldedKey == folded;
        });
    }
}

void IniFile::removeSection(const QString& section) {
    const QString folded = fold(section);
    for (std::size_t index = 1; index < sections_.size(); ++index) {
        // Only the first section of that name is erased.
        if (sections_[index].foldedName == folded) {
            sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
    }
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // The value is encoded now and captured, so a replay in refresh writes the same bytes.
    return change(
        [section, key, v = encodeText(value)](IniFile& file) { file.setValue(section, key, v); });
}

bool IniFile::writeFileName(const QString& section, const QString& key, const QString& value) {
    return change([section, key, v = QByteArray::fromStdString(toFileName(value))](IniFile& file) {
        file.setValue(section, key, v);
    });
}

bool IniFile::writeBytes(const QString& section, const QString& key, const QByteArray& value) {
    return change([section, key, value](IniFile& file) { file.setValue(section, key, value); });
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeInteger(section, key, value ? 1 : 0);
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
    return change([section, key](IniFile& file) { file.removeKey(section, key); });
}

bool IniFile::eraseSection(const QString& section) {
    return change([section](IniFile& file) { file.removeSection(section); });
}

bool IniFile::copySection(const IniFile& source, const QString& section) {
    source.refresh();
    const Section* found = source.findSection(section);
    if (!found)
        return true;
    // The copy keeps the source's stored bytes, name and lines unchanged. It replaces the first
    // section of that name here and is appended at the end.
    return change([copy = *found](IniFile& file) {
        file.removeSection(file.decodeText(iniescape::decode(copy.name)));
        file.sections_.push_back(copy);
    });
}

bool IniFile::create() {
    if (exists())
        return true;
    // An empty change still commits. serialize gives no bytes, but stamp_ is not present, so
    // commit writes an empty file.
    return change([](IniFile&) {});
}

void IniFile::beginUpdate() {
    ++updateDepth_;
}

bool IniFile::endUpdate() {
    // Starting from depth 2, the first endUpdate leaves 1 and returns true, and the second reaches
    // 0 and commits. Without a beginUpdate, endUpdate commits at once.
    if (updateDepth_ > 0 && --updateDepth_ > 0)
        return true;
    return commit();
}

bool IniFile::change(Change change) {
    // Refreshing first applies the change to what the disk holds now.
    refresh();
    change(*this);
    // The change is kept so refresh can replay it if another writer saves before the commit.
    pending_.push_back(std::move(change));
    return updateDepth_ > 0 || commit();
}

bool IniFile::commit() {
    if (pending_.empty())
        return true;
    // Another writer's save since the last read is taken in, with the pending changes replayed on
    // it.
    refresh();
    const QByteArray bytes = serialize();
    if (!unreadable_ && stamp_.present && bytes == stored_) {
        // The changes leave the text as it is: nothing to write or to read back.
        pending_.clear();
        error_.clear();
        return true;
    }
    bool saved = false;
    if (unreadable_) {
        // Writing would replace content that was never read.
        error_ = QStringLiteral("%1 cannot be read").arg(path_);
    } else {
        // Missing parent folders are made first, so the save has a folder to write into.
        QDir().mkpath(QFileInfo(path_).absolutePath());
        saved = saveFileAtomically(path_, bytes, &error_);
    }
    // The changes are dropped on failure too, so a later commit does not retry them.
    pending_.clear();
    // After a failure memory goes back to what the file holds.
    load();
    // error_ keeps the message of a failed save or of an unreadable file.
    if (saved)
        error_.clear();
    return saved;
}

} // namespace platform
