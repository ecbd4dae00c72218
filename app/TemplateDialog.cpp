#include "app/TemplateDialog.h"

#include "app/ExportNames.h"
#include "app/TemplatePreview.h"
#include "plan/PlanExport.h"
#include "plan/PlanPrint.h"
#include "platform/ErrorBox.h"
#include "platform/FileDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace {

struct TPaperChoice {
    const char *Name;
    QPageSize::PageSizeId Id;
};
constexpr std::array Papers{TPaperChoice{"A4", QPageSize::A4}, TPaperChoice{"A3", QPageSize::A3},
                            TPaperChoice{"A5", QPageSize::A5}, TPaperChoice{"Lettre US", QPageSize::Letter}};

QString OrientationName(QPageLayout::Orientation o)
{
    return o == QPageLayout::Portrait ? QStringLiteral("portrait") : QStringLiteral("paysage");
}

} // namespace

TTemplateDialog::TTemplateDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Gabarit à taille réelle"));
    BuildControls();
    ShowSettings();
    Refresh();
}

void TTemplateDialog::BuildControls()
{
    FDiameter = new QLineEdit(this);
    FDiameter->setObjectName(QStringLiteral("diameter"));
    FUnit = new QComboBox(this);
    FUnit->setObjectName(QStringLiteral("unit"));
    for (TLengthUnit u : {TLengthUnit::Millimetre, TLengthUnit::Centimetre, TLengthUnit::Inch})
        FUnit->addItem(UnitSymbol(u), int(u));
    auto *diameterRow = new QHBoxLayout;
    diameterRow->addWidget(FDiameter, 1);
    diameterRow->addWidget(FUnit);

    FNumbers = new QCheckBox(QStringLiteral("Numéros des parts"), this);
    FCentreMark = new QCheckBox(QStringLiteral("Repère du centre"), this);
    FCentreCircle = new QDoubleSpinBox(this);
    FCentreCircle->setObjectName(QStringLiteral("centreCircle"));
    FCentreCircle->setRange(0, MaxDiameter / 2 * MaxCentreCircleShare);
    FCentreCircle->setDecimals(1);
    FCentreCircle->setSuffix(QStringLiteral("\u00A0mm"));
    FCentreCircle->setSpecialValueText(QStringLiteral("aucun"));
    FPaper = new QComboBox(this);
    FPaper->setObjectName(QStringLiteral("paper"));
    for (const TPaperChoice &p : Papers)
        FPaper->addItem(QString::fromUtf8(p.Name), int(p.Id));
    FStrip = new QCheckBox(QStringLiteral("Bande de circonférence"), this);

    auto *form = new QFormLayout;
    auto *diameterLabel = new QLabel(QStringLiteral("&Diamètre\u00A0:"), this);
    diameterLabel->setBuddy(FDiameter);
    form->addRow(diameterLabel, diameterRow);
    form->addRow(QString(), FNumbers);
    form->addRow(QString(), FCentreMark);
    form->addRow(QStringLiteral("&Rayon du cercle central\u00A0:"), FCentreCircle);
    form->addRow(QStringLiteral("&Papier\u00A0:"), FPaper);
    form->addRow(QString(), FStrip);
    FMessage = new QLabel(this);
    FMessage->setWordWrap(true);
    FMessage->setMinimumWidth(260);

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(FMessage);
    left->addStretch(1);
    FPreview = new TTemplatePreview(this);
    FPreview->setObjectName(QStringLiteral("preview"));
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(FPreview, 1);

    auto *buttons = new QDialogButtonBox(this);
    const auto add = [&](const QString &text, auto slot) {
        QPushButton *b = buttons->addButton(text, QDialogButtonBox::ActionRole);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, slot] { Guarded([&] { (this->*slot)(); }); });
    };
    add(QStringLiteral("Aperçu..."), &TTemplateDialog::PrintPreview);
    add(QStringLiteral("Imprimer..."), &TTemplateDialog::Print);
    const auto exporter = [&](const QString &text, const QString &filter, const QString &ext,
                              void (*write)(const TTemplateDialog &, const QString &)) {
        QPushButton *b = buttons->addButton(text, QDialogButtonBox::ActionRole);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [=, this] { Guarded([&] { Export(filter, ext, write); }); });
    };
    exporter(QStringLiteral("Exporter PDF..."), QStringLiteral("Document PDF (*.pdf)|*.pdf"),
             QStringLiteral("pdf"), [](const TTemplateDialog &d, const QString &f) {
                 ExportPlanPdf(d.Plan(), d.FSettings.Page, f);
             });
    exporter(QStringLiteral("Exporter SVG..."), QStringLiteral("Dessin SVG (*.svg)|*.svg"),
             QStringLiteral("svg"),
             [](const TTemplateDialog &d, const QString &f) { ExportPlanSvg(d.Plan(), f); });
    exporter(QStringLiteral("Exporter DXF..."), QStringLiteral("Dessin DXF (*.dxf)|*.dxf"),
             QStringLiteral("dxf"),
             [](const TTemplateDialog &d, const QString &f) { ExportPlanDxf(d.Plan(), f); });
    QPushButton *close = buttons->addButton(QStringLiteral("Fermer"), QDialogButtonBox::RejectRole);
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);

    connect(FDiameter, &QLineEdit::editingFinished, this, [this] { Guarded([this] { ReadDiameter(); }); });
    connect(FUnit, &QComboBox::currentIndexChanged, this, [this] {
        Guarded([this] {
            FSettings.Plan.Unit = TLengthUnit(FUnit->currentData().toInt());
            FEntryNote.clear();
            ShowSettings();
            Refresh();
        });
    });
    for (QCheckBox *box : {FNumbers, FCentreMark, FStrip})
        connect(box, &QCheckBox::toggled, this, [this] { Guarded([this] { ReadOptions(); }); });
    connect(FCentreCircle, &QDoubleSpinBox::valueChanged, this,
            [this] { Guarded([this] { ReadOptions(); }); });
    connect(FPaper, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { ReadOptions(); }); });
}

void TTemplateDialog::SetPie(int parts, int startAngle)
{
    FParts = parts;
    FStartAngle = startAngle;
    Refresh();
}

void TTemplateDialog::SetSettings(const TTemplateSettings &settings)
{
    FSettings = settings;
    FSettings.Plan = Clamped(settings.Plan);
    FEntryNote.clear();
    ShowSettings();
    Refresh();
}

TCuttingPlan TTemplateDialog::Plan() const
{
    return TCuttingPlan(FSettings.Plan, FParts, FStartAngle);
}

QString TTemplateDialog::Message() const
{
    return FMessage->text();
}

// Puts the settings into the fields without their signals reading them back.
void TTemplateDialog::ShowSettings()
{
    const TPlanSettings &p = FSettings.Plan;
    const QSignalBlocker b1(FUnit), b2(FNumbers), b3(FCentreMark), b4(FCentreCircle), b5(FPaper), b6(FStrip);
    FDiameter->setText(FormatLengthValue(p.Diameter, p.Unit));
    FUnit->setCurrentIndex(FUnit->findData(int(p.Unit)));
    FNumbers->setChecked(p.Numbers);
    FCentreMark->setChecked(p.CentreMark);
    FCentreCircle->setValue(p.CentreCircle);
    const int paper = FPaper->findData(int(FSettings.Page.PageSize.id()));
    FPaper->setCurrentIndex(paper >= 0 ? paper : 0);
    FStrip->setChecked(FSettings.Page.CircumferenceStrip);
}

void TTemplateDialog::ReadDiameter()
{
    const QString text = FDiameter->text();
    const std::optional<double> mm = ParseLength(text, FSettings.Plan.Unit);
    if (!mm) {
        FEntryNote = LengthNotUnderstood(text);
    } else {
        TPlanSettings wanted = FSettings.Plan;
        wanted.Diameter = *mm;
        FSettings.Plan = Clamped(wanted);
        const TLengthUnit unit = FSettings.Plan.Unit;
        FEntryNote = FSettings.Plan.Diameter == *mm
                         ? QString()
                         : QStringLiteral("Diamètre ramené à %1 (de %2 à %3).")
                               .arg(FormatLength(FSettings.Plan.Diameter, unit),
                                    FormatLength(MinDiameter, unit), FormatLength(MaxDiameter, unit));
    }
    FDiameter->setText(FormatLengthValue(FSettings.Plan.Diameter, FSettings.Plan.Unit));
    Refresh();
}

void TTemplateDialog::ReadOptions()
{
    FSettings.Plan.Numbers = FNumbers->isChecked();
    FSettings.Plan.CentreMark = FCentreMark->isChecked();
    FSettings.Plan.CentreCircle = FCentreCircle->value();
    FSettings.Plan = Clamped(FSettings.Plan);
    FSettings.Page.PageSize = QPageSize(QPageSize::PageSizeId(FPaper->currentData().toInt()));
    FSettings.Page.CircumferenceStrip = FStrip->isChecked();
    Refresh();
}

void TTemplateDialog::Refresh()
{
    const TCuttingPlan plan = Plan();
    FPreview->SetDrawing(plan.Drawing());
    const TComposition composition = ComposePages(plan, FSettings.Page);
    const int pages = int(composition.Pages.size());
    QStringList lines;
    if (!FEntryNote.isEmpty())
        lines << FEntryNote;
    if (!plan.NumbersWithheldReason().isEmpty())
        lines << plan.NumbersWithheldReason();
    lines << QStringLiteral("%1 parts depuis %2°, %3 page%4 %5 %6.")
                 .arg(plan.Parts())
                 .arg(plan.StartAngle())
                 .arg(pages)
                 .arg(pages > 1 ? QStringLiteral("s") : QString())
                 .arg(composition.Layout.pageSize().name(),
                      OrientationName(composition.Layout.orientation()));
    FMessage->setText(lines.join(QLatin1Char('\n')));
}

// The printer starts on the chosen paper; the print dialog may change it.
void TTemplateDialog::PreparePrinter(QPrinter &printer) const
{
    printer.setPageLayout(ComposePages(Plan(), FSettings.Page).Layout);
}

void TTemplateDialog::PrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) {
        Guarded([&] { PrintPlan(Plan(), PageOptionsOf(*p, FSettings.Page), *p); });
    });
    preview.exec();
}

void TTemplateDialog::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintPlan(Plan(), PageOptionsOf(printer, FSettings.Page), printer);
}

void TTemplateDialog::Export(const QString &filter, const QString &ext,
                             void (*write)(const TTemplateDialog &, const QString &))
{
    TFileDialog dialog(TFileDialog::Kind::Save);
    dialog.Filter = filter;
    dialog.DefaultExt = ext;
    dialog.OverwritePrompt = true;
    dialog.FileName = ProposedExportName(FProjectFileName, ext);
    if (dialog.Execute(this))
        write(*this, dialog.FileName);
}
