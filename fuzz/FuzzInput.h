#pragma once

#include <cstddef>
#include <cstdint>
#include <QByteArray>
#include <QList>
#include <QString>

// What every harness shares: an offscreen application object, a private
// folder for the process, and the program folder of the build.
namespace fuzz {

// Starts the application object once; harnesses call it from their
// LLVMFuzzerInitialize.
void initialize(int* argc, char*** argv);

// The process's own folder, removed when it ends normally.
QString folder();

// Writes the input to the named file of that folder and answers its path.
QString writeInput(const std::uint8_t* data, std::size_t size, const QString& name);

// A folder of that name inside the process's folder, emptied; its path.
QString emptyFolder(const QString& name);

// An input made of several files: its parts between lines of "==".
QList<QByteArray> parts(const QByteArray& input);

// The program folder of this build: libraries, DTDs, language tables.
QString programFolder();

} // namespace fuzz
