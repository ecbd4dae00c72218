#pragma once

#include <QByteArray>

// Temporary files that SIGINT, SIGTERM or SIGHUP must not leave behind.
//
// While a file is being replaced (platform/FileWriter.h) its temporary file
// is registered here; once the handlers are installed, one of those signals
// removes every registered file, then ends the process the way the signal
// would have without a handler, so that the parent sees the usual status.
// A signal that was ignored when the handlers were installed (nohup) stays
// ignored. The registry is process-wide because a signal handler can reach
// nothing else; it holds up to MaxInterruptibleFiles names at once, and a
// file beyond them is only removed by its own owner, as before.

inline constexpr int MaxInterruptibleFiles = 32;

// Installs the handlers; once, before any file is written (main).
void InstallInterruptCleanup();

// A registered temporary file for the lifetime of the object; an encoded
// name that does not fit (longer than PATH_MAX) is not registered.
class TInterruptibleFile {
public:
    explicit TInterruptibleFile(const QByteArray &encodedName);
    ~TInterruptibleFile();
    TInterruptibleFile(const TInterruptibleFile &) = delete;
    TInterruptibleFile &operator=(const TInterruptibleFile &) = delete;

private:
    int FSlot = -1;
};
