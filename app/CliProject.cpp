#include "app/CliProject.h"

#include "app/Project.h"
#include "platform/Exceptions.h"
#include "platform/FileReader.h"

#include <QCoreApplication>
#include <QFile>

void LoadProjectFile(TProject &project, const QString &fileName)
{
    // The INI store reads a missing or unreadable file as empty: check first,
    // so that a mistyped name is not silently the defaults.
    QFile file;
    const TReadResult opened = OpenRegularFile(file, fileName);
    if (!opened.Ok())
        throw Exception(QCoreApplication::translate(
                            "CliProject", "Impossible d'ouvrir le projet «\u00a0%1\u00a0»\u00a0: %2.")
                            .arg(fileName, opened.Cause()));
    file.close();
    project.Load(fileName);
}
