#pragma once

#include "platform/Exceptions.h"

#include <QString>
#include <functional>

// What the command line writes to its standard streams, and its exit statuses.

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1; // a file not written, a value refused, output lost
inline constexpr int ExitUsage = 2;   // arguments that make no sense

// Arguments that make no sense together, found once the project is read (an
// option that does not apply to the project's layout): exit status 2.
class EUsageError : public Exception {
public:
    using Exception::Exception;
};

// Writes "tranchel : <message>" and a line end to standard error, in UTF-8.
void PrintError(const QString &message);
// Writes a usage error and the pointer to the help to standard error.
void PrintUsageError(const QString &message);

// Runs a command's body and tells its failure on standard error: the exit
// status (EUsageError 2 with the pointer to the help, any other Exception
// or a lack of memory 1, success 0).
int RunCommand(const std::function<void()> &body);

// Writes the text to standard output, in UTF-8, and makes sure it left the
// program: throws Exception ("Impossible d'écrire la sortie : disque
// plein.") when standard output refused it (a full disk, a closed pipe).
void PrintOutput(const QString &text);
