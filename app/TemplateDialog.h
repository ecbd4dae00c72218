#pragma once

#include "app/ExportFormat.h"
#include "app/FileFolders.h"
#include "plan/CuttingPlan.h"
#include "plan/PlanExport.h"
#include "plan/PlanSettings.h"
#include "plan/SettingsSchema.h"

#include <QDialog>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QDoubleSpinBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPrinter;
class TSharesBox;
class TTierBox;
class TTemplatePreview;

// "Gabarit à taille réelle": the cake's shape, its diameter or dimensions
// and their unit, the template's
// options and paper, the layout (equal wedges or rings, with the ring and
// portion widths and the stagger), the servings planner, the shares of
// different sizes of a wedge plan, a live preview
// with the servings of the plan on show, and the print, preview and export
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
    // The preferences file that keeps the printers' corrections
    // (PrinterCorrections.h), applied to every print.
    void SetPrefsFileName(const QString &fileName);
    // "Correction de l'imprimante : 97,0 % × 98,5 %" of the default printer.
    QString CorrectionNote() const;
    // Where the exports' dialogs start, and where their folders are remembered.
    void SetFolders(const TFileFolders &folders) { FFolders = folders; }
    TTemplateSettings Settings() const { return FSettings; }
    // The plan on show; a cake of another shape than round is cut in rows or
    // bands of the planner's portion.
    TCuttingPlan Plan() const;
    // What the dialog says under its fields: a refused or clamped entry,
    // numbers withheld, the page count.
    QString Message() const;
    // The servings of the plan on show, as PlanSummaryLines gives them.
    QString Servings() const;

signals:
    // "Appliquer" chose a wedge plan of this many parts: the main window's
    // part count should follow (SetPie comes back with it).
    void partsCountApplied(int parts);
    // An export wrote this file (full path), or a print went to a file.
    void fileWritten(const QString &fileName);
    // A print went to this printer.
    void printed(const QString &printerName);

private:
    void BuildControls();
    QLayout *WithUnit(QLineEdit *field);
    void AddLayoutRows(QFormLayout *form);
    QWidget *BuildPlanner();
    void ShowSettings();
    std::optional<double> TypedLength(const QLineEdit *field);
    QString RangeNote(const QString &format, double typed, double kept, double low, double high) const;
    // FSettings brought within the schema's ranges.
    void ClampSettings();
    // The range the schema gives the setting, with the dialog's other values.
    TSettingRange RangeOf(TSettingId id) const;
    void ReadDiameter();
    void ReadDimension(QLineEdit *field);
    void ReadLength(QLineEdit *field, double &value, TSettingId id, const QString &note);
    void ReadOptions();
    void ReadRingWidths(QLineEdit *field);
    void ReadCustomPortion(QLineEdit *field);
    void ApplyPlanner();
    // A share list typed or proposed: kept, or refused with the reason.
    void ReadShareList(const QString &list);
    void Refresh();
    void PrintPreview();
    void Print();
    // The save dialog, then write, with a progress dialog for work that lasts.
    void Export(TFileKind kind, const QString &filter, const QString &ext,
                void (*write)(const TTemplateDialog &, const QString &, const TPageProgress &));
    void PreparePrinter(QPrinter &printer) const;
    // A stack's PDF, or one SVG or DXF per tier (WriteTieredFile); false
    // for a single cake.
    bool WriteTiered(const QString &fileName, TExportFormat format) const;
    void PrintOn(QPrinter &printer, const TPageProgress &progress = {}) const;
    void ShowCorrection();

    TTemplateSettings FSettings;
    int FParts = TSettingValues().Parts;
    int FStartAngle = 0;
    QString FEntryNote;
    QString FProjectFileName;
    QString FPrefsFileName;
    TFileFolders FFolders;

    QLineEdit *FDiameter = nullptr;
    QComboBox *FShape = nullptr;
    QLineEdit *FLength = nullptr;
    QLineEdit *FWidth = nullptr;
    QComboBox *FUnit = nullptr;
    QCheckBox *FNumbers = nullptr;
    QCheckBox *FCentreMark = nullptr;
    QDoubleSpinBox *FCentreCircle = nullptr;
    QComboBox *FPaper = nullptr;
    QCheckBox *FStrip = nullptr;
    QCheckBox *FCutFile = nullptr;
    QCheckBox *FPieces = nullptr;
    QDoubleSpinBox *FKerf = nullptr;
    QComboBox *FLayout = nullptr;
    QLineEdit *FRingWidth = nullptr;
    QLineEdit *FPortionWidth = nullptr;
    QCheckBox *FStagger = nullptr;
    QComboBox *FPreset = nullptr;
    QLineEdit *FCustomLength = nullptr;
    QLineEdit *FCustomWidth = nullptr;
    QLabel *FProposal = nullptr;
    TSharesBox *FShares = nullptr;
    TTierBox *FTiers = nullptr;
    QLabel *FServings = nullptr;
    std::vector<QLabel *> FUnitLabels;
    QLabel *FMessage = nullptr;
    QLabel *FCorrection = nullptr;
    TTemplatePreview *FPreview = nullptr;
};
