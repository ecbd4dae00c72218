#include "app/CommandLine.h"

#include "app/CliExport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The commands an option goes with, as bits.
constexpr unsigned ForExport = 1, ForPlan = 2;

// One option of the program. An option is accepted only with the commands
// in UsedBy (0: a command itself); Field, when set, receives its value as
// typed. Adding an option: one row here (and a member of TCommandLine for
// its value).
struct TOptionRow {
    const char *ShortName; // "" for none
    const char *Name;
    const char *ValueName;   // "" for a switch
    const char *Description; // French source text, shown translated
    std::optional<QString> TCommandLine::*Field = nullptr;
    bool NoWindow = false; // its presence alone means no window
    unsigned UsedBy = 0;
};

const std::vector<TOptionRow> &Options()
{
    static const std::vector<TOptionRow> rows{
        {"h", "help", "", QT_TRANSLATE_NOOP("CommandLine", "Affiche cette aide et quitte."), nullptr, true},
        {"v", "version", "", QT_TRANSLATE_NOOP("CommandLine", "Affiche la version du programme et quitte."),
         nullptr, true},
        {"", "export", QT_TRANSLATE_NOOP("CommandLine", "FICHIER"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Écrit une image dans FICHIER et quitte, sans fenêtre ni écran.\n"
                           "L'extension choisit le format : .bmp, .png, .wmf, .emf pour la\n"
                           "zone de dessin, .pdf, .svg, .dxf pour le gabarit à taille réelle."),
         nullptr, true},
        {"", "plan", "",
         QT_TRANSLATE_NOOP("CommandLine", "Affiche le plan de découpe que propose le planificateur de\n"
                                          "portions pour --diameter et --portion, un anneau par ligne,\n"
                                          "et quitte, sans fenêtre ni écran."),
         nullptr, true},
        {"", "project", QT_TRANSLATE_NOOP("CommandLine", "PROJET"),
         QT_TRANSLATE_NOOP("CommandLine", "Projet dont l'export ou le plan reprend les valeurs."), nullptr,
         false, ForExport | ForPlan},
        {"", "parts", "N", QT_TRANSLATE_NOOP("CommandLine", "Nombre de parts, de 1 à 1000."),
         &TCommandLine::Parts, false, ForExport},
        {"", "angle", "A", QT_TRANSLATE_NOOP("CommandLine", "Angle de départ en degrés, de 0 à 359."),
         &TCommandLine::Angle, false, ForExport},
        {"", "size", "PIXELS",
         QT_TRANSLATE_NOOP("CommandLine",
                           "Côté de la zone de dessin exportée, en pixels\n(de 16 à 8000 ; 317 par défaut)."),
         &TCommandLine::Size, false, ForExport},
        {"", "diameter", QT_TRANSLATE_NOOP("CommandLine", "LONGUEUR"),
         QT_TRANSLATE_NOOP("CommandLine", "Diamètre du gabarit : 24cm, 240mm, 9.5in (un nombre seul\nest en "
                                          "cm ; celui du projet par défaut, "
                                          "sinon 24 cm)."),
         &TCommandLine::Diameter, false, ForExport | ForPlan},
        {"", "layout", QT_TRANSLATE_NOOP("CommandLine", "DISPOSITION"),
         QT_TRANSLATE_NOOP("CommandLine", "Découpe d'un export .pdf, .svg, .dxf : parts (parts égales,\n"
                                          "par défaut) ou anneaux (anneaux de la portion --portion)."),
         &TCommandLine::Layout, false, ForExport},
        {"", "portion", QT_TRANSLATE_NOOP("CommandLine", "PORTION"),
         QT_TRANSLATE_NOOP("CommandLine", "Portion : mariage (2,5 × 5 cm), fete (4 × 5 cm), genereuse\n"
                                          "(5 × 7,5 cm) ou LxW, longueur vers le centre puis largeur\n"
                                          "au bord (5x2.5, 50mmx25mm) ; celle du projet par défaut,\n"
                                          "sinon mariage."),
         &TCommandLine::Portion, false, ForExport | ForPlan},
    };
    return rows;
}

// An option's text in the interface's language; its French source when no
// translation has it (a name such as "N" has none).
QString Translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

QCommandLineOption ParserOption(const TOptionRow &row)
{
    QStringList names;
    if (*row.ShortName)
        names << QString::fromLatin1(row.ShortName);
    names << QString::fromLatin1(row.Name);
    return QCommandLineOption(names, Translated(row.Description), Translated(row.ValueName));
}

QString Quoted(const QString &text)
{
    return QCoreApplication::translate("CommandLine", "«\u00a0%1\u00a0»").arg(text);
}

TParsedCommandLine UsageError(const QString &message)
{
    return {TCommandLine(), message};
}

// "L'option --parts ne s'emploie qu'avec --export."
QString OnlyWith(const TOptionRow &row)
{
    QStringList commands;
    if (row.UsedBy & ForExport)
        commands << QStringLiteral("--export");
    if (row.UsedBy & ForPlan)
        commands << QStringLiteral("--plan");
    return QCoreApplication::translate("CommandLine", "L'option --%1 ne s'emploie qu'avec %2.")
        .arg(QString::fromLatin1(row.Name),
             commands.join(QCoreApplication::translate("CommandLine", " ou ")));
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

} // namespace

void InstallCommandLineFrench()
{
    QCoreApplication::installTranslator(new TParserFrench(QCoreApplication::instance()));
}

TParsedCommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    for (const TOptionRow &row : Options())
        parser.addOption(ParserOption(row));
    parser.addPositionalArgument(Translated(QT_TRANSLATE_NOOP("CommandLine", "PROJET")), QString(),
                                 QCoreApplication::translate("CommandLine", "[PROJET]"));
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());

    TParsedCommandLine result;
    TCommandLine &line = result.Line;
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("help"))) {
        line.Command = TCommand::Help;
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        line.Command = TCommand::Version;
        return result;
    }
    const bool exporting = parser.isSet(QStringLiteral("export"));
    const bool planning = parser.isSet(QStringLiteral("plan"));
    if (exporting && planning)
        return UsageError(
            QCoreApplication::translate("CommandLine", "--export et --plan ne s'emploient pas ensemble."));
    const unsigned command = exporting ? ForExport : planning ? ForPlan : 0;
    for (const TOptionRow &row : Options())
        if (row.UsedBy && !(row.UsedBy & command) && parser.isSet(QString::fromLatin1(row.Name)))
            return UsageError(OnlyWith(row));
    if (!command) {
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
    line.ProjectFile = parser.value(QStringLiteral("project"));
    for (const TOptionRow &row : Options())
        if (row.Field && parser.isSet(QString::fromLatin1(row.Name)))
            line.*row.Field = parser.value(QString::fromLatin1(row.Name));

    if (planning) {
        line.Command = TCommand::Plan;
        if (!line.Diameter)
            return UsageError(QCoreApplication::translate(
                "CommandLine", "--plan demande le diamètre du gâteau (--diameter)."));
        return result;
    }
    line.Command = TCommand::Export;
    line.ExportFile = parser.value(QStringLiteral("export"));
    if (line.ExportFile.isEmpty())
        return UsageError(QCoreApplication::translate("CommandLine", "--export demande un nom de fichier."));
    const std::optional<TExportFormat> format = ExportFormatOf(line.ExportFile);
    if (!format)
        return UsageError(
            QCoreApplication::translate("CommandLine",
                                        "Format inconnu pour %1\u00A0; les extensions possibles sont %2.")
                .arg(Quoted(line.ExportFile), ExportExtensions()));
    if (line.Layout) {
        if (!IsTemplateFormat(*format))
            return UsageError(QCoreApplication::translate(
                "CommandLine", "--layout ne s'emploie qu'avec un export .pdf, .svg ou .dxf."));
        if (!LayoutOf(*line.Layout))
            return UsageError(QCoreApplication::translate(
                                  "CommandLine",
                                  "Disposition inconnue\u00A0: %1\u00A0; les dispositions possibles sont %2.")
                                  .arg(Quoted(*line.Layout), LayoutNames()));
    }
    if (line.Portion && LayoutOf(line.Layout.value_or(QString())) != TPlanLayout::Rings)
        return UsageError(QCoreApplication::translate(
            "CommandLine", "--portion ne s'emploie à l'export qu'avec --layout anneaux."));
    return result;
}

QString CommandLineHelp()
{
    constexpr int column = 26;
    const QString indent(column, u' ');
    QString text = QCoreApplication::translate(
        "CommandLine", "Utilisation\u00a0: tranchel [options] [PROJET]\n"
                       "Dessine le gabarit d'un gâteau rond coupé en parts égales.\n\n"
                       "  PROJET                  Fichier projet à ouvrir dans la fenêtre.\n\n"
                       "Options\u00a0:\n");
    for (const TOptionRow &row : Options()) {
        QString names =
            *row.ShortName ? QStringLiteral("-%1, ").arg(QString::fromLatin1(row.ShortName)) : QString();
        names += QStringLiteral("--") + QString::fromLatin1(row.Name);
        if (*row.ValueName)
            names += QStringLiteral(" <%1>").arg(Translated(row.ValueName));
        QString description = Translated(row.Description);
        description.replace(u'\n', u'\n' + indent);
        text += QStringLiteral("  ") + names.leftJustified(column - 3) + u' ' + description + u'\n';
    }
    text += QCoreApplication::translate("CommandLine",
                                        "\nÉtat de sortie\u00a0: 0 réussite, 1 fichier non écrit ou valeur "
                                        "refusée,\n2 erreur d'utilisation.\n");
    return text;
}

bool ChooseOffscreenPlatform(int argc, const char *const *argv)
{
    bool noWindow = false;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const QByteArray argument(argv[i]);
        for (const TOptionRow &row : Options()) {
            if (!row.NoWindow)
                continue;
            const QByteArray longName = QByteArray("--") + row.Name;
            noWindow = noWindow || argument == longName || argument.startsWith(longName + '=') ||
                       (*row.ShortName && argument == QByteArray("-") + row.ShortName);
        }
    }
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (noWindow || noDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return noDisplay && !noWindow;
}

void PrintError(const QString &message)
{
    const QString line = QCoreApplication::translate("CommandLine", "tranchel\u00a0: %1").arg(message);
    std::fputs((line + u'\n').toUtf8().constData(), stderr);
}

void PrintOutput(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
}
