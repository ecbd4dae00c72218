#pragma once

#include "app/ExportFormat.h"
#include "plan/SettingsSchema.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What the program is asked to do by its arguments.
enum class TCommand {
    OpenWindow,      // the main window, on ProjectFile when one is given
    Help,            // the help text on standard output
    Version,         // "tranchel <file version>" on standard output
    Export,          // one file written to ExportFile, no window
    Plan,            // the servings planner's plan on standard output, no window
    CalibrationPage, // the printer calibration page written as the PDF ExportFile, no window
};

// A setting's option as typed: its value, or "1" and "0" for a flag's
// --option and --no-option.
struct TGivenSetting {
    TSettingId Id = TSettingId::Parts;
    QString Text;
};

// The command line, read and checked against the outputs its options apply
// to, but not against their ranges: the command refuses values out of range
// once the project they override is read.
struct TCommandLine {
    TCommand Command = TCommand::OpenWindow;
    QString ProjectFile; // the PROJET argument or --project's value; empty when none
    QString ExportFile;
    TExportFormat Format = TExportFormat::Bmp; // Export and CalibrationPage
    // The settings' options given, in the schema's order.
    std::vector<TGivenSetting> Settings;

    // The text given for the setting; nullptr when its option is absent.
    const QString *Given(TSettingId id) const;
};

// The outcome of reading the arguments: the command line, or a usage error
// (exit status 2) with its message.
struct TParsedCommandLine {
    TCommandLine Line;
    QString UsageError; // empty when the arguments make sense
};

// Reads the arguments, program name first, Qt's own options (-style,
// -platform...) already taken out by the application object. An option
// that does not apply to the command (to the export's format) is a usage
// error naming it. A QCoreApplication must exist: the parser's own texts
// are translated through it (see InstallCommandLineFrench).
TParsedCommandLine ParseCommandLine(const QStringList &arguments);

// Makes the command-line parser's own texts ("Unknown option '%1'."...)
// French for the running application; call once after it exists.
void InstallCommandLineFrench();

// Before any application object exists: whether the raw arguments ask for a
// command that needs no window (export, plan, help, version), looking only for
// those options' names. Such a command, or a start without any display
// (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM), gets Qt's offscreen
// platform, so that it runs on a machine without a screen. Returns true when
// offscreen was chosen for want of a display.
bool ChooseOffscreenPlatform(int argc, const char *const *argv);

// The first argument whose bytes are not UTF-8, as the program reads it
// (with replacement characters): a file of that name cannot be named
// exactly. Nothing when every argument can.
std::optional<QString> UnrepresentableArgument(int argc, const char *const *argv);
