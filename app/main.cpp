#include "app/CliExport.h"
#include "app/CliProject.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/Project.h"
#include "app/Translations.h"
#include "controls/ExeInfo.h"
#include "formats/VersionResource.h"
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

namespace {

// "tranchel <file version>" from the program file's own version record.
int PrintVersion()
{
    const QString program = QCoreApplication::applicationFilePath();
    if (VersionInfoSize(ReadVersionInfo(program)) == 0) {
        PrintError(QCoreApplication::translate("main", "ce programme ne porte pas de numéro de version."));
        return ExitFailure;
    }
    const TExeInfo info(program);
    PrintOutput(QStringLiteral("tranchel %1\n").arg(info.FileVersion()));
    return ExitSuccess;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before the application: the platform is chosen when it is created.
    const bool noDisplay = ChooseOffscreenPlatform(argc, argv);
    // A widget application for every command: the exports draw with the
    // window's own chart widget, never shown.
    QApplication app(argc, argv);
    // The parser's own messages are English already: they need French only.
    const TLanguage language = InterfaceLanguage(QLocale::system().uiLanguages());
    InstallTranslations(app, language);
    if (language == TLanguage::French)
        InstallCommandLineFrench();
    const TParsedCommandLine parsed = ParseCommandLine(QApplication::arguments());
    if (!parsed.UsageError.isEmpty()) {
        PrintError(QCoreApplication::translate("main", "%1\nVoir «\u00a0tranchel --help\u00a0».")
                       .arg(parsed.UsageError));
        return ExitUsage;
    }
    const TCommandLine &line = parsed.Line;
    switch (line.Command) {
    case TCommand::Help:
        PrintOutput(CommandLineHelp());
        return ExitSuccess;
    case TCommand::Version:
        return PrintVersion();
    case TCommand::Export:
        return RunExport(line);
    case TCommand::Plan:
        return RunPlan(line);
    case TCommand::OpenWindow:
        break;
    }
    if (noDisplay) {
        PrintError(QCoreApplication::translate(
            "main", "aucun écran pour ouvrir la fenêtre (ni DISPLAY ni "
                    "WAYLAND_DISPLAY)\u00a0; --export écrit une image sans écran."));
        return ExitFailure;
    }

    // The main window owns everything; the program ends when it has closed.
    TfmMain window;
    window.show();
    // A project that cannot be opened leaves the defaults and says why.
    if (!line.ProjectFile.isEmpty())
        Guarded([&] { LoadProjectFile(*window.Project, line.ProjectFile); });
    return app.exec();
}
