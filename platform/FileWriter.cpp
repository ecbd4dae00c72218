#include "platform/FileWriter.h"

#include "platform/ErrorText.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>

#include <QCoreApplication>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Longest part of the target's name kept in the temporary file's name, in
// bytes: with the dot and ".tranchel-XXXXXX" it stays within NAME_MAX.
constexpr qsizetype kNameBytesKept = 200;
constexpr int kNameAttempts = 100;

[[noreturn]] void ThrowCannotCreate(const QString &fileName, const QString &cause)
{
    throw EFileError(QCoreApplication::translate("FileWriter", "Impossible de créer le fichier \"%1\". %2")
                         .arg(fileName, CauseSentence(cause)),
                     cause);
}

QByteArray RandomSuffix()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, Qt::Uninitialized);
    for (char &c : suffix)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return suffix;
}

} // namespace

// Writes straight to the temporary file; never buffers.
class TFileReplacement::TDevice : public QIODevice {
public:
    explicit TDevice(TFileReplacement &owner) : FOwner(owner)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        return FOwner.WriteAll(data, size) ? size : -1;
    }

private:
    TFileReplacement &FOwner;
};

TFileReplacement::TFileReplacement(const QString &fileName)
    : FFileName(QFileInfo(fileName).absoluteFilePath())
{
    QString target = FFileName;
    struct stat info {};
    const QByteArray given = QFile::encodeName(FFileName);
    const bool exists = ::stat(given.constData(), &info) == 0;
    if (!exists && errno != ENOENT)
        ThrowCannotCreate(FFileName, FileErrorCause(errno));
    if (exists) {
        // Never opened: opening a pipe for writing would wait for a reader.
        if (!S_ISREG(info.st_mode))
            ThrowCannotCreate(FFileName, NotRegularFileCause());
        if ((info.st_mode & 0222) == 0 || ::access(given.constData(), W_OK) != 0)
            ThrowCannotCreate(FFileName, FileErrorCause((info.st_mode & 0222) == 0 ? EACCES : errno));
        target = QFileInfo(FFileName).canonicalFilePath();
    }
    FTarget = QFile::encodeName(target);

    const QFileInfo targetInfo(target);
    const QByteArray folder = QFile::encodeName(targetInfo.absolutePath());
    const QByteArray name = QFile::encodeName(targetInfo.fileName()).left(kNameBytesKept);
    for (int attempt = 0; FHandle < 0; ++attempt) {
        FTemporary = folder + "/." + name + ".tranchel-" + RandomSuffix();
        FHandle = ::open(FTemporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (FHandle < 0 && (errno != EEXIST || attempt == kNameAttempts))
            ThrowCannotCreate(FFileName, FileErrorCause(errno));
    }
    FInterruptible.emplace(FTemporary);
    if (exists) {
        // The owner is kept where the system allows it (root, or a group of ours).
        struct stat made {};
        if (::fstat(FHandle, &made) == 0 && (made.st_uid != info.st_uid || made.st_gid != info.st_gid))
            (void)!::fchown(FHandle, info.st_uid, info.st_gid);
        if (::fchmod(FHandle, info.st_mode & 07777) != 0) {
            const int error = errno;
            ::close(FHandle);
            ::unlink(FTemporary.constData());
            ThrowCannotCreate(FFileName, FileErrorCause(error));
        }
    }
    FDevice = std::make_unique<TDevice>(*this);
}

TFileReplacement::~TFileReplacement()
{
    if (FHandle >= 0)
        ::close(FHandle);
    if (!FCommitted)
        ::unlink(FTemporary.constData());
}

QString TFileReplacement::TemporaryFileName() const
{
    return QFile::decodeName(FTemporary);
}

bool TFileReplacement::WriteAll(const char *data, qint64 size)
{
    while (FWriteError == 0 && size > 0) {
        const ssize_t n = ::write(FHandle, data, size_t(std::min<qint64>(size, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            FWriteError = n < 0 ? errno : ENOSPC;
            break;
        }
        data += n;
        size -= n;
    }
    return FWriteError == 0;
}

void TFileReplacement::ThrowWriteError(int errorNumber) const
{
    const QString cause = FileErrorCause(errorNumber);
    throw EFileError(
        QCoreApplication::translate("FileWriter", "Erreur d'écriture dans le fichier « %1 » : %2.")
            .arg(FFileName, cause),
        cause);
}

void TFileReplacement::Write(const char *data, qint64 size)
{
    if (!WriteAll(data, size))
        ThrowWriteError(FWriteError);
}

QIODevice &TFileReplacement::Device()
{
    return *FDevice;
}

void TFileReplacement::CheckWrites() const
{
    if (FWriteError != 0)
        ThrowWriteError(FWriteError);
}

void TFileReplacement::Commit()
{
    CheckWrites();
    // Some file systems report a full disk only when the data reaches it.
    if (::fsync(FHandle) != 0)
        ThrowWriteError(errno);
    const int closed = ::close(FHandle);
    FHandle = -1;
    if (closed != 0)
        ThrowWriteError(errno);
    if (::rename(FTemporary.constData(), FTarget.constData()) != 0)
        ThrowCannotCreate(FFileName, FileErrorCause(errno));
    FCommitted = true;
    // The new name on the disk too; a failure here loses nothing already written.
    const int folder =
        ::open(QFile::encodeName(QFileInfo(QFile::decodeName(FTarget)).absolutePath()).constData(),
               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void WriteWholeFile(const QString &fileName, const QByteArray &data)
{
    WriteWholeFile(fileName, [&data](const TByteSink &sink) { sink(data.constData(), data.size()); });
}

void WriteWholeFile(const QString &fileName, const std::function<void(const TByteSink &)> &produce)
{
    TFileReplacement file(fileName);
    produce([&file](const char *data, qint64 size) { file.Write(data, size); });
    file.Commit();
}
