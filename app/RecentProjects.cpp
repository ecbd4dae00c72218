#include "app/RecentProjects.h"

#include "app/PrefsUpdate.h"
#include "settings/IniFiles.h"

#include <QFileInfo>

namespace {

QString Section()
{
    return QStringLiteral("RecentProjects");
}

QString Key(int i)
{
    return QStringLiteral("File%1").arg(i + 1);
}

QStringList Stored(const QString &prefsFile)
{
    QStringList files;
    if (!QFileInfo(prefsFile).isFile())
        return files;
    const TIniFile ini(prefsFile);
    for (int i = 0; i < MaxRecentProjects; ++i) {
        const QString file = ini.ReadString(Section(), Key(i), QString());
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

// Every key is written, the ones past the list emptied.
void Store(const QString &prefsFile, const QStringList &files)
{
    UpdatePrefs(prefsFile, [&](TIniUpdate &update) {
        for (int i = 0; i < MaxRecentProjects; ++i)
            update.WriteString(Section(), Key(i), files.value(i));
    });
}

} // namespace

QStringList RecentProjects(const QString &prefsFile)
{
    const QStringList stored = Stored(prefsFile);
    QStringList existing;
    for (const QString &file : stored)
        if (QFileInfo(file).isFile())
            existing << file;
    if (existing != stored)
        Store(prefsFile, existing);
    return existing;
}

void AddRecentProject(const QString &prefsFile, const QString &fileName)
{
    QStringList files = RecentProjects(prefsFile);
    files.removeAll(fileName);
    files.prepend(fileName);
    files = files.mid(0, MaxRecentProjects);
    if (files != Stored(prefsFile))
        Store(prefsFile, files);
}
