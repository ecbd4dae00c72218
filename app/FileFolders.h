#pragma once

#include <QString>

// The kinds of file the window and the template dialog choose in their file
// dialogs; each kind remembers the folder it was last saved to or opened from.
enum class TFileKind { Project, Bitmap, Metafile, Pdf, Svg, Dxf };

// Where the file dialogs start, kept in the preferences file, section
// "Folders" (keys "Project", "Bitmap", "Metafile", "Pdf", "Svg", "Dxf").
struct TFileFolders {
    QString PrefsFileName;
    // The program's folder, where the project dialogs start while a person
    // may write there.
    QString AppDir;

    // The folder last used for the kind when it still exists; empty otherwise.
    QString Remembered(TFileKind kind) const;
    // Remembers the folder of fileName (a full path) for the kind; silently
    // nothing when the preferences cannot be written.
    void Remember(TFileKind kind, const QString &fileName) const;

    // Where the open and save dialogs of projects start: the remembered
    // folder, else the program's folder when it can be written, else the
    // user's documents folder (the home folder when there is none).
    QString ProjectFolder() const;
    // The name an export's dialog proposes: ProposedExportName's name in
    // the remembered folder of the kind when there is one; without a project
    // and a remembered folder, in the user's pictures folder for pictures
    // (Bitmap, Metafile) and documents folder for templates (Pdf, Svg, Dxf).
    QString ExportName(TFileKind kind, const QString &projectFile, const QString &extension) const;
};

// The user's documents folder, or pictures folder for pictures; the home
// folder when the desktop has none.
QString UserFolder(TFileKind kind);
