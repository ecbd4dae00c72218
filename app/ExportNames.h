#pragma once

#include <QString>

// The full name an export's save dialog proposes for a picture of the given
// extension (without its dot: "bmp", "wmf", "pdf"...): the project file's name
// without its last extension, in the project's folder ("/a/gateau.dat" →
// "/a/gateau.bmp"), so that a routine Enter never proposes the project itself;
// with no project (an empty projectFile), "sans titre" in the user's pictures
// folder, or in the home folder when there is no pictures folder.
QString ProposedExportName(const QString &projectFile, const QString &extension);
