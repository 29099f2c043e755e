#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A private folder for one test, removed with the object; its name holds
// characters of another script each time (ScriptNames.h). One that is there
// again once the test program's tests ran (written into after its removal)
// fails the run and is removed then.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // Writes bytes to a file of the folder and answers its path.
    QString write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};

QByteArray readFile(const QString& path);

// Dates a file's last change an hour back, as one left from an earlier run.
void backdate(const QString& path);

} // namespace testsupport
