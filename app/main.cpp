#include "app/CliExport.h"
#include "app/CliOutput.h"
#include "app/CliProject.h"
#include "app/CommandLine.h"
#include "app/CommandLineHelp.h"
#include "app/MainWindow.h"
#include "app/Project.h"
#include "app/Translations.h"
#include "controls/ExeInfo.h"
#include "formats/VersionResource.h"
#include "platform/ErrorBox.h"
#include "platform/InterruptCleanup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

namespace {

// "tranchel <file version>" from the program file's own version record.
void PrintVersion()
{
    const QString program = QCoreApplication::applicationFilePath();
    if (VersionInfoSize(ReadVersionInfo(program)) == 0)
        throw Exception(
            QCoreApplication::translate("main", "ce programme ne porte pas de numéro de version."));
    const TExeInfo info(program);
    PrintOutput(QStringLiteral("tranchel %1\n").arg(info.FileVersion()));
}

} // namespace

int main(int argc, char *argv[])
{
    // An export or a save ended by Ctrl+C, a logout or a kill leaves no
    // temporary file behind.
    InstallInterruptCleanup();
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
    // A name the program would read with replacement characters would write
    // or read another file than the one meant.
    if (const std::optional<QString> name = UnrepresentableArgument(argc, argv)) {
        PrintError(QCoreApplication::translate(
                       "main", "«\u00a0%1\u00a0» n'est pas un texte UTF-8\u00a0: ce nom de fichier "
                               "ne peut pas être représenté exactement.")
                       .arg(*name));
        return ExitFailure;
    }
    const TParsedCommandLine parsed = ParseCommandLine(QApplication::arguments());
    if (!parsed.UsageError.isEmpty()) {
        PrintUsageError(parsed.UsageError);
        return ExitUsage;
    }
    const TCommandLine &line = parsed.Line;
    switch (line.Command) {
    case TCommand::Help:
        return RunCommand([] { PrintOutput(CommandLineHelp()); });
    case TCommand::Version:
        return RunCommand([] { PrintVersion(); });
    case TCommand::Export:
        return RunExport(line);
    case TCommand::Plan:
        return RunPlan(line);
    case TCommand::CalibrationPage:
        return RunCalibrationPage(line);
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
