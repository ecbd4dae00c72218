// tranchel_mkman LANGUAGE TEMPLATE OUTPUT
// Build-time tool: writes the manual page in LANGUAGE ("fr" or "en") from its
// template, whose line "@OPTIONS@" becomes every option of the command line
// as --help describes it (app/CommandLineHelp.h), so that the page's options,
// ranges and defaults are the settings schema's.

#include "app/CommandLineHelp.h"
#include "app/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>

namespace {

// Text for roff: backslashes kept, an option's dashes as minus signs (the
// hyphens of words stay hyphens), no line taken for a request.
QString Roff(QString text)
{
    text.replace(u'\\', QStringLiteral("\\e"));
    static const QRegularExpression option(QStringLiteral("(^|[\\s(])(-[-\\w]+)"));
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch &m : option.globalMatch(text)) {
        out += text.mid(last, m.capturedStart(2) - last);
        out += m.captured(2).replace(u'-', QStringLiteral("\\-"));
        last = m.capturedEnd(2);
    }
    out += text.mid(last);
    return out.startsWith(u'.') || out.startsWith(u'\'') ? QStringLiteral("\\&") + out : out;
}

// "--parts <N>" as "\fB\-\-parts\fR \fIN\fR"; "--numbers, --no-numbers" with
// each name in bold.
QString Names(const QString &names)
{
    QStringList parts;
    static const QRegularExpression valued(QStringLiteral("^(\\S+)(?: <(.+)>)?$"));
    for (const QString &name : names.split(QStringLiteral(", "))) {
        const QRegularExpressionMatch m = valued.match(name);
        QString part = QStringLiteral("\\fB%1\\fR").arg(Roff(m.captured(1)));
        if (!m.captured(2).isEmpty())
            part += QStringLiteral(" \\fI%1\\fR").arg(Roff(m.captured(2)));
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fputs("usage: tranchel_mkman fr|en TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    InstallTranslations(app, args[1] == QLatin1String("en") ? TLanguage::English : TLanguage::French);
    QFile in(args[2]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tranchel_mkman: cannot read %s\n", qPrintable(args[2]));
        return 1;
    }
    QString options;
    for (const TOptionHelp &option : CommandLineOptions())
        options += QStringLiteral(".TP\n") + Names(option.Names) + u'\n' + Roff(option.Description) + u'\n';
    QString page = QString::fromUtf8(in.readAll());
    page.replace(QStringLiteral("@OPTIONS@\n"), options);
    QFile out(args[3]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(page.toUtf8()) < 0) {
        std::fprintf(stderr, "tranchel_mkman: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
