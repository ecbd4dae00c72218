#pragma once

// The built program (TRANCHEL_PROGRAM) run as a separate process by the
// command-line tests.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct TRun {
    int Status = -1;
    QString Out;
    QString Err;
};

// The program with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset; with
// a locale, in that locale alone (LANG, nothing above it); with an output
// file, its standard output going there.
inline TRun RunProgram(const QStringList &args, const QString &locale = {}, const QString &output = {},
                       const QString &program = QStringLiteral(TRANCHEL_PROGRAM))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (!locale.isEmpty()) {
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert("LANG", locale);
    }
    QProcess p;
    p.setProcessEnvironment(env);
    if (!output.isEmpty())
        p.setStandardOutputFile(output);
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
