#include "app/CalibrationDialog.h"

#include "app/CalibrationTexts.h"
#include "app/PlanTexts.h"
#include "app/PrinterCorrections.h"
#include "plan/Length.h"
#include "plan/PlanPrint.h"
#include "platform/ErrorBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

void PrintCalibrationPage(const QString &printer, const QString &prefsFile)
{
    QPrinter device(QPrinterInfo::printerInfo(printer), QPrinter::HighResolution);
    device.setDocName(CalibrationTitle());
    const TPrinterCorrection correction = LoadPrinterCorrection(prefsFile, printer);
    const TCalibrationPage page =
        ComposedCalibrationPage(device.pageLayout().pageSize(), printer, correction);
    PrintComposition(page.Composition, device, correction);
}

TCalibrationDialog::TCalibrationDialog(const QString &prefsFile, QWidget *parent)
    : QDialog(parent), FPrefsFile(prefsFile)
{
    setWindowTitle(tr("Calibrer l'imprimante"));
    FPrinter = new QComboBox(this);
    FPrinter->setObjectName(QStringLiteral("printer"));
    FPrinter->addItems(QPrinterInfo::availablePrinterNames());
    FPrinter->setCurrentText(QPrinterInfo::defaultPrinterName());
    FHorizontal = new QLineEdit(this);
    FHorizontal->setObjectName(QStringLiteral("horizontal"));
    FVertical = new QLineEdit(this);
    FVertical->setObjectName(QStringLiteral("vertical"));
    FCorrection = new QLabel(this);
    FCorrection->setObjectName(QStringLiteral("correction"));
    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("message"));
    FMessage->setWordWrap(true);
    FMessage->setMinimumWidth(360);

    auto *print = new QPushButton(tr("&Imprimer la page de calibration"), this);
    print->setObjectName(QStringLiteral("printPage"));
    print->setAutoDefault(false);
    auto *intro = new QLabel(tr("Imprimez la page, mesurez ses deux règles de 100 mm, puis saisissez les "
                                "longueurs mesurées."),
                             this);
    intro->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(tr("Im&primante\u00a0:"), FPrinter);
    form->addRow(QString(), FCorrection);
    form->addRow(QString(), print);
    form->addRow(tr("Règle &horizontale mesurée (mm)\u00a0:"), FHorizontal);
    form->addRow(tr("Règle &verticale mesurée (mm)\u00a0:"), FVertical);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *save = buttons->addButton(tr("Enregistrer la correction"), QDialogButtonBox::ActionRole);
    QPushButton *reset = buttons->addButton(tr("Sans correction"), QDialogButtonBox::ActionRole);
    buttons->addButton(tr("Fermer"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, [this] { Guarded([this] { Save(); }); });
    connect(reset, &QPushButton::clicked, this, [this] { Guarded([this] { Reset(); }); });
    connect(print, &QPushButton::clicked, this,
            [this] { Guarded([this] { PrintCalibrationPage(Printer(), FPrefsFile); }); });
    connect(FPrinter, &QComboBox::currentTextChanged, this,
            [this] { Guarded([this] { ShowCorrection(); }); });

    const bool printers = FPrinter->count() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{FPrinter, print, FHorizontal, FVertical, save, reset})
        w->setEnabled(printers);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(FMessage);
    layout->addWidget(buttons);
    ShowCorrection();
    if (!printers)
        FMessage->setText(tr("Aucune imprimante n'est installée."));
}

QString TCalibrationDialog::Printer() const
{
    return FPrinter->currentText();
}

void TCalibrationDialog::SetPrinter(const QString &printer)
{
    FPrinter->setCurrentText(printer);
    ShowCorrection();
}

TPrinterCorrection TCalibrationDialog::Correction() const
{
    return LoadPrinterCorrection(FPrefsFile, Printer());
}

QString TCalibrationDialog::Message() const
{
    return FMessage->text();
}

void TCalibrationDialog::ShowCorrection()
{
    FCorrection->setText(CorrectionText(Correction()));
    FMessage->clear();
}

void TCalibrationDialog::Save()
{
    const std::optional<double> h = ParseLength(FHorizontal->text(), TLengthUnit::Millimetre);
    const std::optional<double> v = ParseLength(FVertical->text(), TLengthUnit::Millimetre);
    if (!h || !v) {
        FMessage->setText(LengthNotUnderstood((h ? FVertical : FHorizontal)->text()));
        return;
    }
    const TMeasuredCorrection measured = MeasuredCorrection(*h, *v, Correction());
    if (measured.Refusal) {
        FMessage->setText(CorrectionRefusalText(*measured.Refusal));
        return;
    }
    SavePrinterCorrection(FPrefsFile, Printer(), measured.Correction);
    ShowCorrection();
    FHorizontal->clear();
    FVertical->clear();
    FMessage->setText(tr("Correction enregistrée pour «\u00a0%1\u00a0»\u00a0: imprimez la page de nouveau "
                         "pour vérifier.")
                          .arg(Printer()));
}

void TCalibrationDialog::Reset()
{
    SavePrinterCorrection(FPrefsFile, Printer(), {});
    ShowCorrection();
}
