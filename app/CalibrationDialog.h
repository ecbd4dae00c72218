#pragma once

#include "plan/PrinterCorrection.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

// Prints the calibration page on the printer (a queue name) under the
// correction kept for it in prefsFile, on the printer's own paper. Throws
// Exception when the paper refuses the page or the printer's output fails.
void PrintCalibrationPage(const QString &printer, const QString &prefsFile);

// "Calibrer l'imprimante": a printer, its correction in force, a button
// printing the calibration page under it, and the lengths the printer made
// of the page's two 100 mm rulers, from which "Enregistrer" keeps the
// printer's new correction (the one in force times 100 / measured on each
// axis) in the preferences file. A length that is no length, or a
// correction outside 90 % to 110 %, is refused with the reason and the
// correction in force stays. "Sans correction" removes it.
class TCalibrationDialog : public QDialog {
    Q_OBJECT
public:
    TCalibrationDialog(const QString &prefsFile, QWidget *parent = nullptr);

    QString Printer() const;
    void SetPrinter(const QString &printer);
    // The correction kept for the printer on show.
    TPrinterCorrection Correction() const;
    // What the dialog says under its fields: the correction in force, or
    // why the lengths were refused.
    QString Message() const;

private:
    void ShowCorrection();
    void Save();
    void Reset();

    QString FPrefsFile;
    QComboBox *FPrinter = nullptr;
    QLineEdit *FHorizontal = nullptr;
    QLineEdit *FVertical = nullptr;
    QLabel *FCorrection = nullptr;
    QLabel *FMessage = nullptr;
};
