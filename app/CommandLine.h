#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the program is asked to do by its arguments.
enum class TCommand {
    OpenWindow, // the main window, on ProjectFile when one is given
    Help,       // the help text on standard output
    Version,    // "tranchel <file version>" on standard output
    Export,     // one picture written to ExportFile, no window
    Plan,       // the servings planner's plan on standard output, no window
};

// The command line, read but not yet checked against its ranges: values are
// as typed, so that the command using them clamps or refuses them.
struct TCommandLine {
    TCommand Command = TCommand::OpenWindow;
    QString ProjectFile; // the PROJET argument or --project's value; empty when none
    QString ExportFile;
    std::optional<QString> Parts;
    std::optional<QString> Angle;
    std::optional<QString> Size;
    std::optional<QString> Diameter;
    std::optional<QString> Layout; // "parts" or "anneaux", checked; only for a template export
    std::optional<QString> Portion;
};

// The outcome of reading the arguments: the command line, or a usage error
// (exit status 2) with its French message.
struct TParsedCommandLine {
    TCommandLine Line;
    QString UsageError; // empty when the arguments make sense
};

// Exit statuses.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1; // a file not written, an input refused
inline constexpr int ExitUsage = 2;   // arguments that make no sense

// Reads the arguments, program name first, Qt's own options (-style,
// -platform...) already taken out by the application object. A
// QCoreApplication must exist: the parser's own texts are translated
// through it (see InstallCommandLineFrench).
TParsedCommandLine ParseCommandLine(const QStringList &arguments);

// The French help text, as --help prints it.
QString CommandLineHelp();

// Makes the command-line parser's own texts ("Usage: %1", "Unknown option
// '%1'."...) French for the running application; call once after it exists.
void InstallCommandLineFrench();

// Before any application object exists: whether the raw arguments ask for a
// command that needs no window (export, plan, help, version), looking only for
// those options' names. Such a command, or a start without any display
// (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM), gets Qt's offscreen
// platform, so that it runs on a machine without a screen. Returns true when
// offscreen was chosen for want of a display.
bool ChooseOffscreenPlatform(int argc, const char *const *argv);

// Writes "tranchel : <message>" and a line end to standard error, in UTF-8.
void PrintError(const QString &message);
// Writes the text to standard output, in UTF-8.
void PrintOutput(const QString &text);
