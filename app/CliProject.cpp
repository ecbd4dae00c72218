#include "app/CliProject.h"

#include "app/Project.h"
#include "platform/Exceptions.h"
#include "platform/FileReader.h"

#include <QFile>

void LoadProjectFile(TProject &project, const QString &fileName)
{
    // The INI store reads a missing or unreadable file as empty: check first,
    // so that a mistyped name is not silently the defaults.
    QFile file;
    const TReadResult opened = OpenRegularFile(file, fileName);
    if (!opened.Ok())
        throw Exception(QStringLiteral("Impossible d'ouvrir le projet «\u00A0%1\u00A0»\u00A0: %2.")
                            .arg(fileName, opened.Cause()));
    file.close();
    project.Load(fileName);
}
