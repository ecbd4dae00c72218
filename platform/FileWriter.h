#pragma once

#include "platform/InterruptCleanup.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

// Receives a file's bytes piece by piece, in order.
using TByteSink = std::function<void(const char *data, qint64 size)>;

// A file replaced whole or not at all. The bytes go to a temporary file
// ".<name>.tranchel-XXXXXX" beside the target (same folder, so that the final
// rename is atomic), which replaces the target only at Commit. Until then the
// target is untouched; a failure or the object's end without Commit removes
// the temporary file, and so do SIGINT, SIGTERM and SIGHUP once
// InstallInterruptCleanup has run, so only a killed process can leave one
// behind, under that recognisable name. A link is followed: the file it names is replaced.
// A replaced file keeps its permission bits (and, where allowed, its owner).
//
// Failures throw EFileError (platform/ErrorText.h), whose cause is a French
// phrase from FileErrorCause:
//   "Impossible de créer le fichier \"<absolute path>\". <Cause>."
//     when the target exists and is not a regular file (a folder, a pipe, a
//     device, a socket: checked without opening it), has no write permission
//     (for root too: a file without any write bit), or the temporary file
//     cannot be created or renamed (missing folder, read-only folder...);
//   "Erreur d'écriture dans le fichier « <absolute path> » : <cause>."
//     when the bytes cannot all be stored (a full disk).
class TFileReplacement {
public:
    // Checks the target and creates the temporary file.
    explicit TFileReplacement(const QString &fileName);
    // Removes the temporary file unless Commit succeeded.
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement &) = delete;
    TFileReplacement &operator=(const TFileReplacement &) = delete;

    // Appends bytes to the temporary file; throws the write error.
    void Write(const char *data, qint64 size);
    // The temporary file as an open, write-only, unbuffered device, for code
    // that writes to a QIODevice: a failed write returns -1 and Commit then
    // throws the write error.
    QIODevice &Device();
    // Throws the write error when a write to Device() has failed.
    void CheckWrites() const;
    // Stores the bytes on the disk and renames the temporary file over the
    // target. Throws the write error for a failed write before or now, the
    // creation error when the rename fails.
    void Commit();

    // The absolute name of the file to replace, as given.
    QString FileName() const { return FFileName; }
    // The temporary file's absolute name.
    QString TemporaryFileName() const;

private:
    class TDevice;
    [[noreturn]] void ThrowWriteError(int errorNumber) const;
    bool WriteAll(const char *data, qint64 size);

    QString FFileName;
    QByteArray FTarget;    // encoded name of the file the rename replaces (a link's target)
    QByteArray FTemporary; // encoded name of the temporary file
    int FHandle = -1;
    std::optional<TInterruptibleFile> FInterruptible;
    int FWriteError = 0; // errno of the first failed write
    bool FCommitted = false;
    std::unique_ptr<TDevice> FDevice;
};

// Writes a file whole or not at all through TFileReplacement, with its errors.
void WriteWholeFile(const QString &fileName, const QByteArray &data);
// The same, with the content handed over in pieces: produce calls the sink as
// often as it needs (a large picture need not exist whole in memory).
void WriteWholeFile(const QString &fileName, const std::function<void(const TByteSink &)> &produce);
