#include "platform/FileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

TFileDialog::TFileDialog(Kind kind) : FKind(kind) {}

namespace {

// The extension of a Qt name filter's first pattern ("png" for "Image PNG
// (*.png)"); empty when it has none.
QString FirstExtension(const QString &nameFilter)
{
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.(\w+))"));
    return pattern.match(nameFilter).captured(1);
}

} // namespace

QStringList TFileDialog::NameFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt takes the patterns from the parentheses of the description; give
        // it exactly the pattern part so that the description is shown as written.
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        if (parts[i].contains(u'(') && parts[i].endsWith(u')') && parts[i].contains(patterns))
            result << parts[i];
        else
            result << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return result;
}

bool TFileDialog::Execute(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(FKind == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Neither dialog requires the chosen file to exist: opening one that cannot be read is refused with a
    // message by the open command.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !OverwritePrompt);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setDefaultSuffix(DefaultExt);
    dialog.setNameFilters(NameFilters(Filter));
    // A name typed without an extension gets the one of the type chosen in the list.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &nameFilter) {
        const QString extension = FirstExtension(nameFilter);
        if (!extension.isEmpty())
            dialog.setDefaultSuffix(extension);
    });

    const QFileInfo proposed(FileName);
    if (!FileName.isEmpty() && proposed.isAbsolute()) {
        dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    } else {
        dialog.setDirectory(InitialDir.isEmpty() ? QDir::currentPath() : InitialDir);
        if (!FileName.isEmpty())
            dialog.selectFile(FileName);
    }
    if (FKind == Kind::Open)
        dialog.setWindowTitle(QCoreApplication::translate("FileDialog", "Ouvrir"));
    else
        dialog.setWindowTitle(QCoreApplication::translate("FileDialog", "Enregistrer sous"));

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    return true;
}
