#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>
#include <cstring>

namespace {

// The options that are commands or name files; the settings' options come
// from the schema.
constexpr const char *HelpOption = "help";
constexpr const char *VersionOption = "version";
constexpr const char *ExportOption = "export";
constexpr const char *PlanOption = "plan";
constexpr const char *ProjectOption = "project";
constexpr const char *CalibrationOption = "calibration-page";

QString NegatedOption(const TSetting &setting)
{
    return QStringLiteral("no-") + setting.Option;
}

QString Quoted(const QString &text)
{
    return QCoreApplication::translate("CommandLine", "«\u00a0%1\u00a0»").arg(text);
}

QString Dashed(const QString &option)
{
    return QStringLiteral("--") + option;
}

TParsedCommandLine UsageError(const QString &message)
{
    return {TCommandLine(), message};
}

// Why an option does not go with the command: "L'option --parts ne
// s'emploie qu'avec --export.", "L'option --size ne s'applique pas à un
// export .pdf.", "L'option --layout ne s'applique pas à --plan."
QString NotApplicable(const QString &option, unsigned uses, const TCommandLine &line)
{
    switch (line.Command) {
    case TCommand::Export:
        return QCoreApplication::translate("CommandLine", "L'option %1 ne s'applique pas à un export %2.")
            .arg(option, ExtensionOf(line.Format));
    case TCommand::Plan:
        return QCoreApplication::translate("CommandLine", "L'option %1 ne s'applique pas à --plan.")
            .arg(option);
    case TCommand::CalibrationPage:
        return QCoreApplication::translate("CommandLine",
                                           "L'option %1 ne s'applique pas à --calibration-page.")
            .arg(option);
    default:
        break;
    }
    return (uses & UsePlan
                ? QCoreApplication::translate("CommandLine",
                                              "L'option %1 ne s'emploie qu'avec --export ou --plan.")
                : QCoreApplication::translate("CommandLine", "L'option %1 ne s'emploie qu'avec --export."))
        .arg(option);
}

// The uses (TSettingUse bits) the command serves; 0 for the window.
unsigned CommandUses(const TCommandLine &line)
{
    switch (line.Command) {
    case TCommand::Export:
        return UsesOf(line.Format);
    case TCommand::Plan:
        return UsePlan;
    case TCommand::CalibrationPage:
        return UseCalibration;
    default:
        return 0;
    }
}

// The parser's own messages in French, for the application they are installed in.
class TParserFrench : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (std::strcmp(context, "QCommandLineParser") != 0)
            return {};
        static const std::pair<const char *, const char *> texts[]{
            {"Unknown option '%1'.", "Option inconnue\u00A0: «\u00A0%1\u00A0»."},
            {"Unknown options: %1.", "Options inconnues\u00A0: %1."},
            {"Missing value after '%1'.", "Valeur manquante après «\u00A0%1\u00A0»."},
            {"Unexpected value after '%1'.", "Valeur inattendue après «\u00A0%1\u00A0»."},
        };
        for (const auto &[english, french] : texts)
            if (std::strcmp(sourceText, english) == 0)
                return QString::fromUtf8(french);
        return {};
    }
};

void AddOptions(QCommandLineParser &parser)
{
    const auto add = [&](const QStringList &names, bool valued) {
        parser.addOption(QCommandLineOption(names, QString(), valued ? QStringLiteral("x") : QString()));
    };
    add({QStringLiteral("h"), QLatin1String(HelpOption)}, false);
    add({QStringLiteral("v"), QLatin1String(VersionOption)}, false);
    add({QLatin1String(ExportOption)}, true);
    add({QLatin1String(PlanOption)}, false);
    add({QLatin1String(ProjectOption)}, true);
    add({QLatin1String(CalibrationOption)}, false);
    for (const TSetting &s : SettingsSchema()) {
        if (s.Option.isEmpty())
            continue;
        const bool flag = s.Kind == TSettingKind::Flag;
        add({s.Option}, !flag);
        if (flag)
            add({NegatedOption(s)}, false);
    }
}

// The settings given, as typed, or the usage error of a flag given both ways.
QString ReadSettings(const QCommandLineParser &parser, TCommandLine &line)
{
    for (const TSetting &s : SettingsSchema()) {
        if (s.Option.isEmpty())
            continue;
        const bool on = parser.isSet(s.Option);
        const bool off = s.Kind == TSettingKind::Flag && parser.isSet(NegatedOption(s));
        if (on && off)
            return QCoreApplication::translate("CommandLine", "%1 et %2 ne s'emploient pas ensemble.")
                .arg(Dashed(s.Option), Dashed(NegatedOption(s)));
        if (s.Kind == TSettingKind::Flag && (on || off))
            line.Settings.push_back({s.Id, on ? QStringLiteral("1") : QStringLiteral("0")});
        else if (on)
            line.Settings.push_back({s.Id, parser.value(s.Option)});
    }
    return {};
}

} // namespace

const QString *TCommandLine::Given(TSettingId id) const
{
    for (const TGivenSetting &g : Settings)
        if (g.Id == id)
            return &g.Text;
    return nullptr;
}

void InstallCommandLineFrench()
{
    QCoreApplication::installTranslator(new TParserFrench(QCoreApplication::instance()));
}

TParsedCommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    AddOptions(parser);
    parser.addPositionalArgument(QStringLiteral("project"), QString());
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());

    TParsedCommandLine result;
    TCommandLine &line = result.Line;
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(QLatin1String(HelpOption))) {
        line.Command = TCommand::Help;
        return result;
    }
    if (parser.isSet(QLatin1String(VersionOption))) {
        line.Command = TCommand::Version;
        return result;
    }
    const bool exporting = parser.isSet(QLatin1String(ExportOption));
    const bool planning = parser.isSet(QLatin1String(PlanOption));
    if (exporting && planning)
        return UsageError(
            QCoreApplication::translate("CommandLine", "--export et --plan ne s'emploient pas ensemble."));
    if (exporting) {
        line.Command = TCommand::Export;
        line.ExportFile = parser.value(QLatin1String(ExportOption));
        if (line.ExportFile.isEmpty())
            return UsageError(
                QCoreApplication::translate("CommandLine", "--export demande un nom de fichier."));
        const std::optional<TExportFormat> format = ExportFormatOf(line.ExportFile);
        if (!format)
            return UsageError(
                QCoreApplication::translate("CommandLine",
                                            "Format inconnu pour %1\u00A0; les extensions possibles sont %2.")
                    .arg(Quoted(line.ExportFile), ExportExtensions()));
        line.Format = *format;
        if (parser.isSet(QLatin1String(CalibrationOption))) {
            if (line.Format != TExportFormat::Pdf)
                return UsageError(QCoreApplication::translate(
                                      "CommandLine", "--calibration-page s'exporte en PDF, pas en %1.")
                                      .arg(ExtensionOf(line.Format)));
            line.Command = TCommand::CalibrationPage;
        }
    } else if (parser.isSet(QLatin1String(CalibrationOption))) {
        return UsageError(
            QCoreApplication::translate("CommandLine", "--calibration-page demande --export FICHIER.pdf."));
    } else if (planning) {
        line.Command = TCommand::Plan;
    }

    const QString flags = ReadSettings(parser, line);
    if (!flags.isEmpty())
        return UsageError(flags);
    // The share list sets the part count.
    if (line.Given(TSettingId::Parts) && line.Given(TSettingId::Shares))
        return UsageError(
            QCoreApplication::translate("CommandLine", "%1 et %2 ne s'emploient pas ensemble.")
                .arg(Dashed(Setting(TSettingId::Parts).Option), Dashed(Setting(TSettingId::Shares).Option)));
    const unsigned uses = CommandUses(line);
    for (const TGivenSetting &g : line.Settings) {
        const TSetting &s = Setting(g.Id);
        if (!(s.Uses & uses))
            return UsageError(NotApplicable(
                Dashed(g.Text == QLatin1String("0") && s.Kind == TSettingKind::Flag ? NegatedOption(s)
                                                                                    : s.Option),
                s.Uses, line));
    }
    if (line.Command == TCommand::OpenWindow) {
        if (parser.isSet(QLatin1String(ProjectOption)))
            return UsageError(NotApplicable(Dashed(QLatin1String(ProjectOption)), UsePlan, line));
        if (positional.size() > 1)
            return UsageError(
                QCoreApplication::translate("CommandLine", "Un seul projet à la fois\u00A0: %1 est en trop.")
                    .arg(Quoted(positional[1])));
        line.ProjectFile = positional.value(0);
        return result;
    }
    if (!positional.isEmpty())
        return UsageError(
            QCoreApplication::translate("CommandLine",
                                        "%1 est en trop\u00A0: le projet d'un %2 se donne par --project.")
                .arg(Quoted(positional[0]), exporting ? QStringLiteral("export") : QStringLiteral("plan")));
    if (line.Command == TCommand::CalibrationPage && parser.isSet(QLatin1String(ProjectOption)))
        return UsageError(NotApplicable(Dashed(QLatin1String(ProjectOption)), UsePlan, line));
    line.ProjectFile = parser.value(QLatin1String(ProjectOption));
    if (planning && !line.Given(TSettingId::Diameter) && !line.Given(TSettingId::Length) &&
        !line.Given(TSettingId::Tiers) && !line.Given(TSettingId::Guests))
        return UsageError(
            QCoreApplication::translate("CommandLine", "--plan demande le diamètre du gâteau (--diameter)."));
    return result;
}

bool ChooseOffscreenPlatform(int argc, const char *const *argv)
{
    bool noWindow = false;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const QByteArray argument(argv[i]);
        for (const char *name : {HelpOption, VersionOption, ExportOption, PlanOption, CalibrationOption}) {
            const QByteArray longName = QByteArray("--") + name;
            noWindow = noWindow || argument == longName || argument.startsWith(longName + '=');
        }
        noWindow = noWindow || argument == "-h" || argument == "-v";
    }
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (noWindow || noDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return noDisplay && !noWindow;
}

std::optional<QString> UnrepresentableArgument(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const QString text = QString::fromUtf8(raw);
        if (text.toUtf8() != raw)
            return text;
    }
    return std::nullopt;
}
