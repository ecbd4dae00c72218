#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>
#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Makes in folder a file that is not a regular file and returns its path:
// kind "fifo", "folder", "socket", or a device ("/dev/null", "/dev/full")
// given by its own path. An empty path fails the calling test.
inline QString MakeSpecialFile(const QString &folder, const QString &kind)
{
    if (kind.startsWith("/dev/"))
        return kind;
    const QString path = folder + "/special." + kind;
    const QByteArray name = QFile::encodeName(path);
    if (kind == "fifo" && mkfifo(name.constData(), 0600) == 0)
        return path;
    if (kind == "folder" && QDir().mkdir(path))
        return path;
    if (kind == "socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const int handle = socket(AF_UNIX, SOCK_STREAM, 0);
        if (handle >= 0 && size_t(name.size()) < sizeof address.sun_path) {
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            const bool bound = bind(handle, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
            close(handle); // the socket file stays
            if (bound)
                return path;
        }
    }
    return {};
}

// Ends the test process with SIGALRM when it lives longer than the given
// seconds: an operation that would wait for ever (opening a pipe that has
// no other end) fails the test instead of hanging the suite.
class THangGuard {
public:
    explicit THangGuard(unsigned seconds) { alarm(seconds); }
    ~THangGuard() { alarm(0); }
    THangGuard(const THangGuard &) = delete;
    THangGuard &operator=(const THangGuard &) = delete;
};
