#include "platform/FileReader.h"

#include "platform/ErrorText.h"

#include <QFile>
#include <cerrno>

#include <QCoreApplication>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TReadResult Failure(int errorNumber)
{
    if (errorNumber == ENOENT || errorNumber == ENOTDIR)
        return {TReadStatus::Missing, errorNumber};
    return {TReadStatus::Failed, errorNumber};
}

} // namespace

QString TReadResult::Cause() const
{
    switch (Status) {
    case TReadStatus::Read:
        return {};
    case TReadStatus::Missing:
        return QCoreApplication::translate("FileReader", "fichier introuvable");
    case TReadStatus::NotRegularFile:
        return NotRegularFileCause();
    case TReadStatus::TooLarge:
        return QCoreApplication::translate("FileReader", "fichier trop volumineux");
    case TReadStatus::Failed:
        break;
    }
    return FileErrorCause(ErrorNumber);
}

TReadResult OpenRegularFile(QFile &file, const QString &fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    struct stat info {};
    if (name.isEmpty())
        return {TReadStatus::Missing, ENOENT};
    if (::stat(name.constData(), &info) != 0)
        return Failure(errno);
    // Opening a device can have effects of its own: only a regular file is opened.
    if (!S_ISREG(info.st_mode))
        return {TReadStatus::NotRegularFile, 0};
    // Non-blocking: a pipe put in the file's place meanwhile opens at once.
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return Failure(errno);
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(handle);
        return {TReadStatus::NotRegularFile, 0};
    }
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return {TReadStatus::Failed, EIO};
    }
    return {TReadStatus::Read, 0};
}

TReadResult ReadFileBounded(const QString &fileName, qint64 maxBytes, QByteArray &bytes)
{
    QFile file;
    const TReadResult opened = OpenRegularFile(file, fileName);
    if (!opened.Ok())
        return opened;
    if (file.size() > maxBytes)
        return {TReadStatus::TooLarge, 0};
    // Read to its end: a file that grows meanwhile is still held to maxBytes.
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray content;
    for (;;) {
        const qsizetype at = content.size();
        content.resize(at + qsizetype(kChunk));
        const qint64 n = file.read(content.data() + at, kChunk);
        if (n < 0)
            return {TReadStatus::Failed, EIO};
        content.truncate(at + qsizetype(n));
        if (content.size() > maxBytes)
            return {TReadStatus::TooLarge, 0};
        if (n == 0)
            break;
    }
    bytes = content;
    return opened;
}
