#include "app/WindowSizePrefs.h"

#include "app/Strings.h"
#include "settings/IniFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString PrefsFilePath(const QString &programFile)
{
    const QFileInfo program(programFile);
    if (QFileInfo(program.absolutePath()).isWritable()) {
        const QString base = program.suffix().isEmpty() || program.completeBaseName().isEmpty()
                                 ? program.fileName()
                                 : program.completeBaseName();
        return QDir(program.absolutePath()).filePath(base + QStringLiteral(".ini"));
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tranchel/tranchel.ini");
}

std::optional<QSize> LoadWindowSize(const QString &FileName)
{
    if (!QFileInfo(FileName).isFile())
        return std::nullopt;
    const TIniFile ini(FileName);
    const int height = ini.ReadInteger(Strings::MainForm(), Strings::FormHeight(), 250);
    const int width = ini.ReadInteger(Strings::MainForm(), Strings::FormWidth(), 300);
    return QSize(width, height);
}

bool CanWritePrefs(const QString &FileName)
{
    try {
        TIniFile ini(FileName);
        ini.WriteBool(Strings::Test(), Strings::CanWrite(), true);
        return true;
    } catch (...) {
        return false;
    }
}

void SaveWindowSize(const QString &FileName, QSize size)
{
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    if (!CanWritePrefs(FileName))
        return;
    TIniUpdate update(FileName);
    update.WriteInteger(Strings::MainForm(), Strings::FormHeight(), size.height());
    update.WriteInteger(Strings::MainForm(), Strings::FormWidth(), size.width());
    update.Commit();
}
