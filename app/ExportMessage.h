#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The status bar's word after an export or a print: what was written and
// where, with "Ouvrir" and "Ouvrir le dossier" for a file. Hidden until the
// first message; each message replaces the one before.
class TExportMessage : public QWidget {
    Q_OBJECT
public:
    explicit TExportMessage(QWidget *parent = nullptr);

    // "Enregistré : gateau.pdf", the full path in the tool tip.
    void ShowFile(const QString &fileName);
    // "Gabarit envoyé à l'imprimante « name »."; no file to open.
    void ShowPrinted(const QString &printerName);

    QString Text() const;
    QString FileName() const { return FFileName; }
    QPushButton *OpenButton() const { return FOpen; }
    QPushButton *OpenFolderButton() const { return FOpenFolder; }

private:
    // Opens the file or its folder; an error box when the desktop cannot.
    void Open(const QString &path);

    QString FFileName;
    QLabel *FText = nullptr;
    QPushButton *FOpen = nullptr;
    QPushButton *FOpenFolder = nullptr;
};

// The French error for a file or folder the desktop would not open.
QString DesktopRefusalText(const QString &path);
