#include "app/CliOutput.h"

#include "platform/ErrorText.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>

void PrintError(const QString &message)
{
    const QString line = QCoreApplication::translate("CommandLine", "tranchel\u00a0: %1").arg(message);
    std::fputs((line + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
}

void PrintUsageError(const QString &message)
{
    PrintError(QCoreApplication::translate("main", "%1\nVoir «\u00a0tranchel --help\u00a0».").arg(message));
}

int RunCommand(const std::function<void()> &body)
{
    try {
        body();
    } catch (const EUsageError &e) {
        PrintUsageError(e.Message());
        return ExitUsage;
    } catch (const Exception &e) {
        PrintError(e.Message());
        return ExitFailure;
    } catch (const std::bad_alloc &) {
        PrintError(QCoreApplication::translate("CliExport", "Mémoire insuffisante pour cette image."));
        return ExitFailure;
    }
    return ExitSuccess;
}

void PrintOutput(const QString &text)
{
    errno = 0;
    const bool written = std::fputs(text.toUtf8().constData(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (!written || std::ferror(stdout)) {
        const int error = errno != 0 ? errno : EIO;
        std::clearerr(stdout);
        throw Exception(QCoreApplication::translate("CliOutput", "Impossible d'écrire la sortie\u00a0: %1.")
                            .arg(FileErrorCause(error)));
    }
}
