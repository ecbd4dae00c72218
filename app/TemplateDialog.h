#pragma once

#include "plan/CuttingPlan.h"
#include "plan/TemplateSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPrinter;
class TTemplatePreview;

// "Gabarit à taille réelle": the diameter and its unit, the template's
// options and paper, a live preview, and the print, preview and export
// commands. The part count and start angle come from the main window
// (SetPie); the settings go back to it for the project file (Settings).
// Typed values out of range are clamped, text that is no length is refused
// with a French message; the last accepted value stays meanwhile.
class TTemplateDialog : public QDialog {
    Q_OBJECT
public:
    explicit TTemplateDialog(QWidget *parent = nullptr);

    void SetPie(int parts, int startAngle);
    void SetSettings(const TTemplateSettings &settings);
    // The project file the exports name their files after; empty for none.
    void SetProjectFileName(const QString &fileName) { FProjectFileName = fileName; }
    TTemplateSettings Settings() const { return FSettings; }
    TCuttingPlan Plan() const;
    // What the dialog says under its fields: a refused or clamped entry,
    // numbers withheld, the page count.
    QString Message() const;

private:
    void BuildControls();
    void ShowSettings();
    void ReadDiameter();
    void ReadOptions();
    void Refresh();
    void PrintPreview();
    void Print();
    void Export(const QString &filter, const QString &ext,
                void (*write)(const TTemplateDialog &, const QString &));
    void PreparePrinter(QPrinter &printer) const;

    TTemplateSettings FSettings;
    int FParts = 8;
    int FStartAngle = 0;
    QString FEntryNote;
    QString FProjectFileName;

    QLineEdit *FDiameter = nullptr;
    QComboBox *FUnit = nullptr;
    QCheckBox *FNumbers = nullptr;
    QCheckBox *FCentreMark = nullptr;
    QDoubleSpinBox *FCentreCircle = nullptr;
    QComboBox *FPaper = nullptr;
    QCheckBox *FStrip = nullptr;
    QLabel *FMessage = nullptr;
    TTemplatePreview *FPreview = nullptr;
};
