#pragma once

#include "RegularFile.h"

#include <functional>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace platform {

// An INI file read and written by the rules of Windows profiles: section and
// key names match without regard to letter case, the file keeps its order
// and a number that does not read answers the default. Texts are 8-bit
// (Windows-1252) in the INI files of other formats; the program's own files
// (the settings keys) hold UTF-8, keys and values, and read each name and
// value that is no UTF-8 as the Windows-1252 an earlier version wrote, so
// that a key matches whatever encoding it was written in. A damaged file is read up to the damage.
// Names and values read back exactly as they were written: what a line cannot hold is encoded (see
// IniEscape.h).
//
// Several objects, in this process or others, may share one file: every read
// first re-reads the file when it changed on disk, and every change is written
// at once, atomically; a change that leaves the file's text as it is writes
// nothing. Between beginUpdate() and endUpdate() the changes are collected and
// written together.
class IniFile {
public:
    enum class Encoding { Ansi, Utf8 };

    explicit IniFile(const QString& path, Encoding encoding = Encoding::Ansi);
    // The program's own file of a settings key (see settingsKeyFile), in UTF-8.
    static IniFile settingsKey(const QString& keyPath);

    // The file that stands for a settings key such as "Brezolant\Settings":
    // the user's configuration folder (configFolder(), $XDG_CONFIG_HOME or
    // ~/.config) + the key path as a relative path + ".ini". Sub-keys of the key are the file's sections.
    static QString settingsKeyFile(const QString& keyPath);

    const QString& path() const { return path_; }
    bool exists() const;
    // False when the file exists but could not be read, is no regular file
    // (a device, FIFO or folder, never waited on) or is larger than
    // sizeLimit; it is then taken as empty and never written over.
    bool readable() const;
    // Why the file was not read when it is not readable: not regular, past
    // sizeLimit, or a failed read (None otherwise).
    ReadRefusal refusal() const;
    // Settings and short lists take a few kilobytes: a file stating more
    // than a few megabytes is refused unread.
    static constexpr qint64 sizeLimit = 4 * 1024 * 1024;

    QStringList sections() const;
    QStringList keys(const QString& section) const;
    bool hasSection(const QString& section) const;
    // The keys and values of a section in file order, bytes as stored: keys
    // that differ only in letter case stay apart.
    std::vector<std::pair<QByteArray, QByteArray>> entries(const QString& section) const;
    bool hasKey(const QString& section, const QString& key) const;
    // The lines of a section that hold no key and are neither blank nor a
    // comment: a line a damage made unreadable.
    int unreadableLines(const QString& section) const;

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = {}) const;
    // The value as the file holds it, byte for byte: a text of another
    // encoding than the file's, or one an earlier version wrote.
    QByteArray readBytes(const QString& section, const QString& key,
                         const QByteArray& defaultValue = {}) const;
    // A file or folder name, in any script: written as the file system's
    // bytes, read from those or from the Windows-1252 an earlier version wrote.
    QString readFileName(const QString& section, const QString& key,
                         const QString& defaultValue = {}) const;
    // The bytes a file or folder name is stored as (empty when missing):
    // those of a name that is no UTF-8 tell it from the same name read.
    QByteArray readFileNameBytes(const QString& section, const QString& key) const;
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // Any number but 0 is on.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    // Each answers false, with the reason in errorString(), when the change
    // could not be saved; the file then keeps its former content.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeBytes(const QString& section, const QString& key, const QByteArray& value);
    bool writeFileName(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);
    bool deleteKey(const QString& section, const QString& key);
    bool eraseSection(const QString& section);
    // Copies a section of another file with its bytes unchanged, replacing a
    // section of the same name.
    bool copySection(const IniFile& source, const QString& section);
    // Creates the file, empty, when it is missing.
    bool create();

    void beginUpdate();
    bool endUpdate();

    const QString& errorString() const { return error_; }

private:
    struct Line {
        QByteArray text;
        QByteArray key; // empty for comments, blank and unreadable lines
        QString foldedKey;
        QByteArray value;
    };
    struct Section {
        QByteArray name;
        QString foldedName;
        std::vector<Line> lines;
    };
    struct Stamp {
        bool present = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long seconds = 0;
        long nanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    using Change = std::function<void(IniFile&)>;

    Stamp currentStamp() const;
    void refresh() const;
    void load() const;
    void parse(const QByteArray& bytes) const;
    QByteArray serialize() const;
    QString decodeText(const QByteArray& bytes) const;
    QByteArray encodeText(const QString& text) const;
    QString foldStored(const QByteArray& name) const;
    QByteArray inFileEncoding(const QByteArray& stored) const;
    bool change(Change change);
    bool commit();

    const Section* findSection(const QString& section) const;
    Section* findSection(const QString& section);
    const Line* findLine(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QByteArray& value);
    void removeKey(const QString& section, const QString& key);
    void removeSection(const QString& section);

    QString path_;
    Encoding encoding_;
    mutable std::vector<Section> sections_; // the first one holds lines before any header
    mutable Stamp stamp_;
    // The file's bytes as last read (none when it does not exist).
    mutable QByteArray stored_;
    mutable bool unreadable_ = false;
    mutable ReadRefusal refusal_ = ReadRefusal::None;
    mutable QByteArray lineEnd_ = "\n";
    std::vector<Change> pending_;
    int updateDepth_ = 0;
    QString error_;
};

} // namespace platform
