#pragma once

#include <QString>

class QWidget;

// A file-open or file-save dialog that keeps its settings between uses, as
// the main window's two dialogs do: default extension, filter, initial
// folder, and the name last chosen (or proposed) in it.
class TFileDialog {
public:
    enum class Kind { Open, Save };

    explicit TFileDialog(Kind kind);

    // Extension without the dot ("dat"), appended to a name typed without one;
    // once the person picks another type in the dialog, that type's extension.
    QString DefaultExt;
    // "description|pattern" pairs separated by "|" ("Fichier projet (*.dat)|*.dat").
    QString Filter;
    QString InitialDir;
    // The proposed name before Execute, the chosen full path after it.
    QString FileName;
    // A save dialog asks before replacing an existing file.
    bool OverwritePrompt = false;

    // Shows the dialog modally; false when the user cancels (nothing changes then).
    bool Execute(QWidget *parent);

    // The Qt name filters for a "description|pattern|..." filter string.
    static QStringList NameFilters(const QString &filter);

private:
    Kind FKind;
};
