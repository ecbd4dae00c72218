#include "app/TemplateDialog.h"

#include "app/CalibrationDialog.h"
#include "app/CalibrationTexts.h"
#include "app/ExportNames.h"
#include "app/PageTexts.h"
#include "app/PlanTexts.h"
#include "app/PrinterCorrections.h"
#include "app/SettingTexts.h"
#include "app/SharesBox.h"
#include "app/TemplatePreview.h"
#include "app/TierBox.h"
#include "app/TierExport.h"
#include "app/TierTexts.h"
#include "app/WorkProgress.h"
#include "plan/PlanExport.h"
#include "plan/PlanPrint.h"
#include "plan/ServingsPlanner.h"
#include "plan/TierPages.h"
#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"
#include "platform/FileDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace {

struct TPaperChoice {
    const char *Name;
    QPageSize::PageSizeId Id;
};
constexpr std::array Papers{
    TPaperChoice{QT_TRANSLATE_NOOP("TTemplateDialog", "A4"), QPageSize::A4},
    TPaperChoice{QT_TRANSLATE_NOOP("TTemplateDialog", "A3"), QPageSize::A3},
    TPaperChoice{QT_TRANSLATE_NOOP("TTemplateDialog", "A5"), QPageSize::A5},
    TPaperChoice{QT_TRANSLATE_NOOP("TTemplateDialog", "Lettre US"), QPageSize::Letter}};

} // namespace

TTemplateDialog::TTemplateDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Gabarit à taille réelle"));
    BuildControls();
    ShowSettings();
    Refresh();
    ShowCorrection();
}

void TTemplateDialog::SetPrefsFileName(const QString &fileName)
{
    FPrefsFileName = fileName;
    ShowCorrection();
}

QString TTemplateDialog::CorrectionNote() const
{
    return FCorrection->text();
}

// The default printer's correction, which a print keeps unless the print
// dialog picks another printer.
void TTemplateDialog::ShowCorrection()
{
    const QString printer = QPrinterInfo::defaultPrinterName();
    FCorrection->setText(printer.isEmpty() ? tr("Aucune imprimante")
                                           : CorrectionText(LoadPrinterCorrection(FPrefsFileName, printer)));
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
    FShape = new QComboBox(this);
    FShape->setObjectName(QStringLiteral("shape"));
    for (TCakeShape shape : {TCakeShape::Round, TCakeShape::Square, TCakeShape::Rectangle,
                             TCakeShape::Hexagon, TCakeShape::Oval})
        FShape->addItem(ShapeName(shape), int(shape));
    FLength = new QLineEdit(this);
    FLength->setObjectName(QStringLiteral("length"));
    FWidth = new QLineEdit(this);
    FWidth->setObjectName(QStringLiteral("width"));
    auto *dimensionsRow = new QHBoxLayout;
    dimensionsRow->addWidget(FLength, 1);
    dimensionsRow->addWidget(new QLabel(QStringLiteral("\u00D7"), this));
    dimensionsRow->addLayout(WithUnit(FWidth), 1);

    FNumbers = new QCheckBox(tr("Numéros des parts"), this);
    FCentreMark = new QCheckBox(tr("Repère du centre"), this);
    FCentreCircle = new QDoubleSpinBox(this);
    FCentreCircle->setObjectName(QStringLiteral("centreCircle"));
    FCentreCircle->setSpecialValueText(tr("aucun"));
    FPaper = new QComboBox(this);
    FPaper->setObjectName(QStringLiteral("paper"));
    for (const TPaperChoice &p : Papers)
        FPaper->addItem(tr(p.Name), QVariant::fromValue(QPageSize(p.Id)));
    FStrip = new QCheckBox(tr("Bande de circonférence"), this);
    FCutFile = new QCheckBox(tr("Fichier de découpe (SVG, DXF : contour et coupes seuls)"), this);
    FCutFile->setObjectName(QStringLiteral("cutFile"));
    FPieces = new QCheckBox(tr("Contours des parts (SVG, DXF), largeur de coupe\u00a0:"), this);
    FPieces->setObjectName(QStringLiteral("pieces"));
    FKerf = new QDoubleSpinBox(this);
    FKerf->setObjectName(QStringLiteral("kerf"));
    FKerf->setRange(0, MaxKerf);
    FKerf->setDecimals(2);
    FKerf->setSingleStep(0.05);
    FKerf->setSuffix(QStringLiteral("\u00a0mm"));
    auto *piecesRow = new QHBoxLayout;
    piecesRow->addWidget(FPieces);
    piecesRow->addWidget(FKerf);
    piecesRow->addStretch(1);

    auto *form = new QFormLayout;
    form->addRow(tr("&Forme\u00a0:"), FShape);
    auto *diameterLabel = new QLabel(tr("&Diamètre\u00a0:"), this);
    diameterLabel->setBuddy(FDiameter);
    form->addRow(diameterLabel, diameterRow);
    auto *dimensionsLabel = new QLabel(tr("D&imensions\u00a0:"), this);
    dimensionsLabel->setBuddy(FLength);
    form->addRow(dimensionsLabel, dimensionsRow);
    form->addRow(QString(), FNumbers);
    form->addRow(QString(), FCentreMark);
    form->addRow(tr("&Rayon du cercle central\u00a0:"), FCentreCircle);
    form->addRow(tr("&Papier\u00a0:"), FPaper);
    form->addRow(QString(), FStrip);
    form->addRow(QString(), FCutFile);
    form->addRow(QString(), piecesRow);
    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("message"));
    FMessage->setWordWrap(true);
    FMessage->setMinimumWidth(260);
    FServings = new QLabel(this);
    FServings->setObjectName(QStringLiteral("servings"));
    FServings->setWordWrap(true);

    FCorrection = new QLabel(this);
    FCorrection->setObjectName(QStringLiteral("correction"));
    auto *check = new QPushButton(tr("Vérifier la calibration..."), this);
    check->setObjectName(QStringLiteral("checkCalibration"));
    check->setAutoDefault(false);
    check->setEnabled(!QPrinterInfo::defaultPrinterName().isEmpty());
    connect(check, &QPushButton::clicked, this, [this] {
        Guarded([this] { PrintCalibrationPage(QPrinterInfo::defaultPrinterName(), FPrefsFileName); });
    });
    auto *correction = new QHBoxLayout;
    correction->addWidget(FCorrection, 1);
    correction->addWidget(check);

    auto *left = new QVBoxLayout;
    AddLayoutRows(form);
    left->addLayout(form);
    left->addWidget(BuildPlanner());
    FShares = new TSharesBox(this);
    left->addWidget(FShares);
    FTiers = new TTierBox(this);
    left->addWidget(FTiers);
    left->addWidget(FServings);
    left->addWidget(FMessage);
    left->addLayout(correction);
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
    add(tr("Aperçu..."), &TTemplateDialog::PrintPreview);
    add(tr("Imprimer..."), &TTemplateDialog::Print);
    const auto exporter =
        [&](const QString &text, TFileKind kind, const QString &filter, const QString &ext,
            void (*write)(const TTemplateDialog &, const QString &, const TPageProgress &)) {
            QPushButton *b = buttons->addButton(text, QDialogButtonBox::ActionRole);
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this,
                    [=, this] { Guarded([&] { Export(kind, filter, ext, write); }); });
        };
    exporter(tr("Exporter PDF..."), TFileKind::Pdf, tr("Document PDF (*.pdf)|*.pdf"), QStringLiteral("pdf"),
             [](const TTemplateDialog &d, const QString &f, const TPageProgress &progress) {
                 if (!d.WriteTiered(f, TExportFormat::Pdf))
                     ExportPlanPdf(ComposedPages(d.Plan(), d.FSettings.Page), PdfTitle(), f, {}, progress);
             });
    exporter(tr("Exporter SVG..."), TFileKind::Svg, tr("Dessin SVG (*.svg)|*.svg"), QStringLiteral("svg"),
             [](const TTemplateDialog &d, const QString &f, const TPageProgress &) {
                 if (!d.WriteTiered(f, TExportFormat::Svg))
                     ExportPlanSvg(d.Plan(), d.FSettings.File, f);
             });
    exporter(tr("Exporter DXF..."), TFileKind::Dxf, tr("Dessin DXF (*.dxf)|*.dxf"), QStringLiteral("dxf"),
             [](const TTemplateDialog &d, const QString &f, const TPageProgress &) {
                 if (!d.WriteTiered(f, TExportFormat::Dxf))
                     ExportPlanDxf(d.Plan(), d.FSettings.File, f);
             });
    QPushButton *close = buttons->addButton(tr("Fermer"), QDialogButtonBox::RejectRole);
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);

    connect(FDiameter, &QLineEdit::editingFinished, this, [this] { Guarded([this] { ReadDiameter(); }); });
    connect(FShape, &QComboBox::currentIndexChanged, this, [this] {
        Guarded([this] {
            FSettings.Plan.Shape = TCakeShape(FShape->currentData().toInt());
            FEntryNote.clear();
            ShowSettings();
            Refresh();
        });
    });
    for (QLineEdit *field : {FLength, FWidth})
        connect(field, &QLineEdit::editingFinished, this,
                [this, field] { Guarded([this, field] { ReadDimension(field); }); });
    connect(FUnit, &QComboBox::currentIndexChanged, this, [this] {
        Guarded([this] {
            FSettings.Plan.Unit = TLengthUnit(FUnit->currentData().toInt());
            FEntryNote.clear();
            ShowSettings();
            Refresh();
        });
    });
    for (QCheckBox *box : {FNumbers, FCentreMark, FStrip, FCutFile, FPieces})
        connect(box, &QCheckBox::toggled, this, [this] { Guarded([this] { ReadOptions(); }); });
    connect(FKerf, &QDoubleSpinBox::valueChanged, this, [this] { Guarded([this] { ReadOptions(); }); });
    // Read only when it changes: its shown value is rounded to the unit's decimals.
    connect(FCentreCircle, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        Guarded([this, value] {
            FSettings.Plan.CentreCircle = value * UnitLength(FSettings.Plan.Unit);
            ReadOptions();
        });
    });
    connect(FPaper, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { ReadOptions(); }); });
    connect(FShares, &TSharesBox::listChosen, this,
            [this](const QString &list) { Guarded([&] { ReadShareList(list); }); });
    connect(FTiers, &TTierBox::settingsChanged, this, [this](const TTemplateSettings &s) {
        FSettings.Tiers = s.Tiers;
        FSettings.KeepTop = s.KeepTop;
        FSettings.Guests = s.Guests;
        FSettings.Reserve = s.Reserve;
    });
    connect(FShares, &TSharesBox::guestsRefused, this, [this](const QString &message) {
        Guarded([&] {
            FEntryNote = message;
            Refresh();
        });
    });
}

// The field followed by the plan's unit, which ShowSettings keeps up.
QLayout *TTemplateDialog::WithUnit(QLineEdit *field)
{
    auto *row = new QHBoxLayout;
    row->addWidget(field, 1);
    FUnitLabels.push_back(new QLabel(this));
    row->addWidget(FUnitLabels.back());
    return row;
}

// The layout's rows, below the template's in the same form so that their
// labels share one column: wedges or rings, the ring and portion widths in
// the plan's unit, the stagger.
void TTemplateDialog::AddLayoutRows(QFormLayout *form)
{
    FLayout = new QComboBox(this);
    FLayout->setObjectName(QStringLiteral("layout"));
    FLayout->addItem(tr("Parts égales"), int(TPlanLayout::Wedges));
    FLayout->addItem(tr("Anneaux"), int(TPlanLayout::Rings));
    FRingWidth = new QLineEdit(this);
    FRingWidth->setObjectName(QStringLiteral("ringWidth"));
    FPortionWidth = new QLineEdit(this);
    FPortionWidth->setObjectName(QStringLiteral("portionWidth"));
    FStagger = new QCheckBox(tr("Décaler les coupes d'un anneau à l'autre"), this);
    FStagger->setObjectName(QStringLiteral("stagger"));

    form->addRow(tr("Dé&coupe\u00a0:"), FLayout);
    for (auto [text, field] : {std::pair{tr("Largeur d'&anneau\u00a0:"), FRingWidth},
                               std::pair{tr("&Largeur de part\u00a0:"), FPortionWidth}}) {
        auto *label = new QLabel(text, this);
        label->setBuddy(field);
        form->addRow(label, WithUnit(field));
    }
    form->addRow(QString(), FStagger);

    connect(FLayout, &QComboBox::currentIndexChanged, this, [this] {
        Guarded([this] {
            FSettings.Plan.Layout = TPlanLayout(FLayout->currentData().toInt());
            ShowSettings();
            Refresh();
        });
    });
    for (QLineEdit *field : {FRingWidth, FPortionWidth})
        connect(field, &QLineEdit::editingFinished, this,
                [this, field] { Guarded([this, field] { ReadRingWidths(field); }); });
    connect(FStagger, &QCheckBox::toggled, this, [this](bool on) {
        Guarded([this, on] {
            FSettings.Plan.Stagger = on;
            Refresh();
        });
    });
}

// The servings planner: a portion size, its proposal and "Appliquer".
QWidget *TTemplateDialog::BuildPlanner()
{
    auto *box = new QGroupBox(tr("Portions"), this);
    FPreset = new QComboBox(box);
    FPreset->setObjectName(QStringLiteral("portionPreset"));
    for (TPortionPreset preset :
         {TPortionPreset::Wedding, TPortionPreset::Party, TPortionPreset::Generous, TPortionPreset::Custom})
        FPreset->addItem(PresetName(preset), int(preset));
    FCustomLength = new QLineEdit(box);
    FCustomLength->setObjectName(QStringLiteral("customLength"));
    FCustomWidth = new QLineEdit(box);
    FCustomWidth->setObjectName(QStringLiteral("customWidth"));
    auto *apply = new QPushButton(tr("Appliquer"), box);
    apply->setObjectName(QStringLiteral("applyPlanner"));
    apply->setAutoDefault(false);
    FProposal = new QLabel(box);
    FProposal->setObjectName(QStringLiteral("proposal"));
    FProposal->setWordWrap(true);

    auto *sizes = new QHBoxLayout;
    sizes->addWidget(FCustomLength);
    sizes->addWidget(new QLabel(QStringLiteral("\u00D7"), box));
    sizes->addLayout(WithUnit(FCustomWidth));
    auto *form = new QFormLayout(box);
    form->addRow(tr("P&ortion\u00a0:"), FPreset);
    form->addRow(tr("Longueur \u00d7 largeur\u00a0:"), sizes);
    // The proposal and its reason on a row of their own, the whole width: a
    // word-wrapped label beside a button would be cut to the button's height.
    form->addRow(FProposal);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(apply);
    form->addRow(row);

    connect(FPreset, &QComboBox::currentIndexChanged, this, [this] {
        Guarded([this] {
            FSettings.Portion = TPortionPreset(FPreset->currentData().toInt());
            ShowSettings();
            Refresh();
        });
    });
    for (QLineEdit *field : {FCustomLength, FCustomWidth})
        connect(field, &QLineEdit::editingFinished, this,
                [this, field] { Guarded([this, field] { ReadCustomPortion(field); }); });
    connect(apply, &QPushButton::clicked, this, [this] { Guarded([this] { ApplyPlanner(); }); });
    return box;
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
    if (FPreset->findData(int(settings.Portion)) < 0)
        FSettings.Portion = TTemplateSettings().Portion;
    ClampSettings();
    FEntryNote.clear();
    ShowSettings();
    Refresh();
}

TCuttingPlan TTemplateDialog::Plan() const
{
    if (FSettings.Plan.Shape != TCakeShape::Round)
        return ProposedPlan(FSettings.Plan, PresetSize(FSettings.Portion, FSettings.CustomPortion));
    return TCuttingPlan(FSettings.Plan, FParts, FStartAngle);
}

QString TTemplateDialog::Message() const
{
    return FMessage->text();
}

QString TTemplateDialog::Servings() const
{
    return FServings->text();
}

void TTemplateDialog::ClampSettings()
{
    TSettingValues values;
    values.Template = FSettings;
    ::ClampSettings(values, TClampScope::ReadFromFile);
    FSettings = values.Template;
}

TSettingRange TTemplateDialog::RangeOf(TSettingId id) const
{
    TSettingValues values;
    values.Template = FSettings;
    return Setting(id).Range(values);
}

// Puts the settings into the fields without their signals reading them back.
void TTemplateDialog::ShowSettings()
{
    const TPlanSettings &p = FSettings.Plan;
    const QSignalBlocker b1(FUnit), b2(FNumbers), b3(FCentreMark), b4(FCentreCircle), b5(FPaper), b6(FStrip),
        b7(FLayout), b8(FStagger), b9(FPreset), b10(FCutFile), b11(FShape), b12(FPieces), b13(FKerf);
    const bool round = p.Shape == TCakeShape::Round;
    FShape->setCurrentIndex(FShape->findData(int(p.Shape)));
    FDiameter->setText(FormatLengthValue(p.Diameter, p.Unit));
    FLength->setText(FormatLengthValue(p.Length, p.Unit));
    FWidth->setText(FormatLengthValue(p.Width, p.Unit));
    FDiameter->setEnabled(round);
    FLength->setEnabled(!round);
    FWidth->setEnabled(p.Shape == TCakeShape::Rectangle || p.Shape == TCakeShape::Oval);
    for (QWidget *w : std::initializer_list<QWidget *>{FCentreCircle, FStrip, FLayout, FShares})
        w->setEnabled(round);
    FUnit->setCurrentIndex(FUnit->findData(int(p.Unit)));
    FNumbers->setChecked(p.Numbers);
    FCentreMark->setChecked(p.CentreMark);
    // The centre circle's radius in the plan's unit, as the diameter.
    const TSettingRange centre = RangeOf(TSettingId::CentreCircle);
    const double unit = UnitLength(p.Unit);
    FCentreCircle->setDecimals(p.Unit == TLengthUnit::Millimetre ? 1 : 2);
    FCentreCircle->setSuffix(QChar(0x00A0) + UnitSymbol(p.Unit));
    FCentreCircle->setSingleStep(p.Unit == TLengthUnit::Inch         ? 0.25
                                 : p.Unit == TLengthUnit::Centimetre ? 0.5
                                                                     : 1);
    FCentreCircle->setRange(centre.Min / unit, centre.Max / unit);
    FCentreCircle->setValue(p.CentreCircle / unit);
    // A paper of the project's that the list lacks (another standard size
    // or the project's own) joins it under its name.
    const QVariant paper = QVariant::fromValue(FSettings.Page.PageSize);
    if (FPaper->findData(paper) < 0)
        FPaper->addItem(FSettings.Page.PageSize.name(), paper);
    FPaper->setCurrentIndex(FPaper->findData(paper));
    FStrip->setChecked(FSettings.Page.CircumferenceStrip);
    FCutFile->setChecked(FSettings.File.CutFile);
    FPieces->setChecked(FSettings.File.Pieces);
    FKerf->setValue(FSettings.File.Kerf);
    FKerf->setEnabled(FSettings.File.Pieces);
    const bool rings = p.Layout == TPlanLayout::Rings;
    FLayout->setCurrentIndex(FLayout->findData(int(p.Layout)));
    FRingWidth->setText(FormatLengthValue(p.RingWidth, p.Unit));
    FPortionWidth->setText(FormatLengthValue(p.PortionWidth, p.Unit));
    FStagger->setChecked(p.Stagger);
    for (QWidget *w : std::initializer_list<QWidget *>{FRingWidth, FPortionWidth, FStagger})
        w->setEnabled(round && rings);
    FPreset->setCurrentIndex(FPreset->findData(int(FSettings.Portion)));
    const TPortionSize portion = PresetSize(FSettings.Portion, FSettings.CustomPortion, FSettings.Plan.Unit);
    FCustomLength->setText(FormatLengthValue(portion.Length, p.Unit));
    FCustomWidth->setText(FormatLengthValue(portion.Width, p.Unit));
    for (QLabel *label : FUnitLabels)
        label->setText(UnitSymbol(p.Unit));
    const bool custom = FSettings.Portion == TPortionPreset::Custom;
    FCustomLength->setEnabled(custom);
    FCustomWidth->setEnabled(custom);
    FShares->ShowList(p.Shares);
    FTiers->ShowSettings(FSettings);
}

std::optional<double> TTemplateDialog::TypedLength(const QLineEdit *field)
{
    const std::optional<double> mm = ParseLength(field->text(), FSettings.Plan.Unit);
    if (!mm)
        FEntryNote = LengthNotUnderstood(field->text());
    return mm;
}

// The note for a typed length that was clamped to `kept` in [low, high]:
// `format` with the kept value for %1, the range's ends for %2 and %3
// ("Diamètre ramené à %1 (de %2 à %3)."). Empty when nothing was clamped.
QString TTemplateDialog::RangeNote(const QString &format, double typed, double kept, double low,
                                   double high) const
{
    const TLengthUnit unit = FSettings.Plan.Unit;
    if (kept == typed)
        return {};
    return format.arg(FormatLength(kept, unit), FormatLength(low, unit), FormatLength(high, unit));
}

// A diameter typed with its unit ("16 in") makes it the plan's unit.
void TTemplateDialog::ReadDiameter()
{
    if (const std::optional<double> mm = TypedLength(FDiameter)) {
        if (const std::optional<TLengthUnit> unit = TypedUnit(FDiameter->text()))
            FSettings.Plan.Unit = *unit;
        const TSettingRange range = RangeOf(TSettingId::Diameter);
        FSettings.Plan.Diameter = *mm;
        ClampSettings();
        FEntryNote = RangeNote(tr("Diamètre ramené à %1 (de %2 à %3)."), *mm, FSettings.Plan.Diameter,
                               range.Min, range.Max);
    }
    ShowSettings();
    Refresh();
}

// A typed length into `value`, brought within setting id's range; `note`
// tells of a clamped value (RangeNote's format).
void TTemplateDialog::ReadLength(QLineEdit *field, double &value, TSettingId id, const QString &note)
{
    if (const std::optional<double> mm = TypedLength(field)) {
        value = *mm;
        const TSettingRange range = RangeOf(id);
        ClampSettings();
        FEntryNote = RangeNote(note, *mm, value, range.Min, range.Max);
    }
    ShowSettings();
    Refresh();
}

// A square's side and a hexagon's width across flats are the length; a
// rectangle's and an oval's width is the second field.
void TTemplateDialog::ReadDimension(QLineEdit *field)
{
    const bool length = field == FLength;
    ReadLength(field, length ? FSettings.Plan.Length : FSettings.Plan.Width,
               length ? TSettingId::Length : TSettingId::Width, tr("Dimension ramenée à %1 (de %2 à %3)."));
}

void TTemplateDialog::ReadRingWidths(QLineEdit *field)
{
    const bool ring = field == FRingWidth;
    ReadLength(field, ring ? FSettings.Plan.RingWidth : FSettings.Plan.PortionWidth,
               ring ? TSettingId::RingWidth : TSettingId::PortionWidth,
               ring ? tr("Largeur d'anneau ramenée à %1 (de %2 à %3).")
                    : tr("Largeur de part ramenée à %1 (de %2 à %3)."));
}

void TTemplateDialog::ReadCustomPortion(QLineEdit *field)
{
    const bool length = field == FCustomLength;
    ReadLength(field, length ? FSettings.CustomPortion.Length : FSettings.CustomPortion.Width,
               length ? TSettingId::CustomLength : TSettingId::CustomWidth,
               tr("Portion ramenée à %1 (de %2 à %3)."));
}

// The planner's plan becomes the plan on show: its layout and widths go
// into the settings (numbered when NumberedByDefault), a wedge plan's part
// count to the main window.
void TTemplateDialog::ApplyPlanner()
{
    const TPortionSize portion = PresetSize(FSettings.Portion, FSettings.CustomPortion, FSettings.Plan.Unit);
    const TCuttingPlan plan = ProposedPlan(FSettings.Plan, portion, FStartAngle);
    FSettings.Plan = plan.Settings();
    FSettings.Plan.Numbers = FSettings.Plan.Numbers || NumberedByDefault(FSettings.Plan);
    FEntryNote.clear();
    const bool wedges = plan.IsRound() && plan.Layout() == TPlanLayout::Wedges;
    if (wedges)
        FParts = plan.Parts();
    ShowSettings();
    Refresh();
    if (wedges)
        emit partsCountApplied(plan.Parts());
}

void TTemplateDialog::ReadShareList(const QString &list)
{
    TSettingValues values;
    values.Template = FSettings;
    const TSetting &setting = Setting(TSettingId::Shares);
    if (const std::optional<TSettingRefusal> refusal =
            ReadSetting(setting, list, FSettings.Plan.Unit, values)) {
        // The list typed stays in its field, to be mended.
        FEntryNote = RefusalText(*refusal, FSettings.Plan.Unit);
        Refresh();
        return;
    }
    FSettings = values.Template;
    FEntryNote.clear();
    ShowSettings();
    Refresh();
}

void TTemplateDialog::ReadOptions()
{
    FSettings.Plan.Numbers = FNumbers->isChecked();
    FSettings.Plan.CentreMark = FCentreMark->isChecked();
    ClampSettings();
    FSettings.Page.PageSize = FPaper->currentData().value<QPageSize>();
    FSettings.Page.CircumferenceStrip = FStrip->isChecked();
    FSettings.File.CutFile = FCutFile->isChecked();
    FSettings.File.Pieces = FPieces->isChecked();
    FSettings.File.Kerf = FKerf->value();
    FKerf->setEnabled(FSettings.File.Pieces);
    Refresh();
}

void TTemplateDialog::Refresh()
{
    const TCuttingPlan plan = Plan();
    const TPortionSize portion = PresetSize(FSettings.Portion, FSettings.CustomPortion, FSettings.Plan.Unit);
    FShares->ShowPlan(plan);
    if (FSettings.Tiers.empty()) {
        FPreview->SetDrawing(plan.Drawing());
        FServings->setText(PlanSummaryLines(plan).join(QLatin1Char('\n')));
    } else {
        // A stack is what gets printed and exported: the preview and the servings follow it.
        const TStackPlan stack = PlanStack(FSettings.Plan, FSettings.Tiers, portion, FSettings.KeepTop);
        FPreview->SetDrawing(StackDrawing(stack));
        FServings->setText(StackPlanLines(stack).join(QLatin1Char('\n')));
    }
    const TCuttingPlan proposed = ProposedPlan(FSettings.Plan, portion, FStartAngle);
    if (!proposed.IsRound())
        FProposal->setText(tr("Proposition\u00a0: %1 parts").arg(proposed.Parts()));
    else
        FProposal->setText(
            (proposed.Layout() == TPlanLayout::Wedges ? tr("Proposition\u00a0: %1 parts égales (%2)")
                                                      : tr("Proposition\u00a0: %1 parts en anneaux (%2)"))
                .arg(proposed.Parts())
                .arg(ProposalReason(proposed.Settings().Diameter, portion, FSettings.Plan.Unit)));
    const TComposition composition = ComposePages(plan, FSettings.Page, PageTexts(plan));
    const int pages = int(composition.Pages.size());
    QStringList lines;
    if (!FEntryNote.isEmpty())
        lines << FEntryNote;
    if (plan.NumbersWithheld())
        lines << NumbersWithheldText(plan);
    const bool portrait = composition.Layout.orientation() == QPageLayout::Portrait;
    const QString pageFormat = pages > 1 ? (portrait ? tr("%1 parts depuis %2°, %3 pages %4 portrait.")
                                                     : tr("%1 parts depuis %2°, %3 pages %4 paysage."))
                                         : (portrait ? tr("%1 parts depuis %2°, %3 page %4 portrait.")
                                                     : tr("%1 parts depuis %2°, %3 page %4 paysage."));
    const QString shapeFormat =
        pages > 1 ? (portrait ? tr("%1 parts, %2 pages %3 portrait.") : tr("%1 parts, %2 pages %3 paysage."))
                  : (portrait ? tr("%1 parts, %2 page %3 portrait.") : tr("%1 parts, %2 page %3 paysage."));
    const QString paper = composition.Layout.pageSize().name();
    if (composition.Refusal)
        lines << PageRefusalText(*composition.Refusal);
    else if (plan.IsRound())
        lines << pageFormat.arg(plan.Parts()).arg(plan.StartAngle()).arg(pages).arg(paper);
    else
        lines << shapeFormat.arg(plan.Parts()).arg(pages).arg(paper);
    FMessage->setText(lines.join(QLatin1Char('\n')));
}

// The printer starts on the chosen paper; the print dialog may change it.
// Throws Exception with the reason when the chosen paper refuses the plan.
void TTemplateDialog::PreparePrinter(QPrinter &printer) const
{
    printer.setPageLayout(ComposedPages(Plan(), FSettings.Page).Layout);
}

void TTemplateDialog::PrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *p) { Guarded([&] { PrintOn(*p); }); });
    preview.exec();
}

// A print to a file that "Annuler" stopped leaves no part of a file behind.
void TTemplateDialog::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString file = printer.outputFileName();
    try {
        TWorkProgress progress(this, tr("Impression du gabarit..."));
        PrintOn(printer, progress.Callback());
    } catch (const EAbort &) {
        if (!file.isEmpty())
            QFile::remove(file);
        throw;
    }
    if (file.isEmpty())
        emit printed(printer.printerName());
    else
        emit fileWritten(QFileInfo(file).absoluteFilePath());
}

// Prints the plan on the printer's paper under the printer's correction, or
// refuses it with the reason before anything is painted.
void TTemplateDialog::PrintOn(QPrinter &printer, const TPageProgress &progress) const
{
    const TPrinterCorrection correction = printer.outputFormat() == QPrinter::NativeFormat
                                              ? LoadPrinterCorrection(FPrefsFileName, printer.printerName())
                                              : TPrinterCorrection();
    const TPageOptions options = PageOptionsOf(printer, FSettings.Page);
    if (!FSettings.Tiers.empty()) {
        // A stack prints as its PDF: the summary page, then each tier's pages.
        const TPortionSize portion =
            PresetSize(FSettings.Portion, FSettings.CustomPortion, FSettings.Plan.Unit);
        PrintCompositions(
            TieredCompositions(PlanStack(FSettings.Plan, FSettings.Tiers, portion, FSettings.KeepTop),
                               options),
            printer, correction, progress);
        return;
    }
    PrintComposition(ComposedPages(Plan(), options), printer, correction, progress);
}

bool TTemplateDialog::WriteTiered(const QString &fileName, TExportFormat format) const
{
    return WriteTieredFile(fileName, format, FSettings,
                           PresetSize(FSettings.Portion, FSettings.CustomPortion, FSettings.Plan.Unit));
}

void TTemplateDialog::Export(TFileKind kind, const QString &filter, const QString &ext,
                             void (*write)(const TTemplateDialog &, const QString &, const TPageProgress &))
{
    TFileDialog dialog(TFileDialog::Kind::Save);
    dialog.Filter = filter;
    dialog.DefaultExt = ext;
    dialog.OverwritePrompt = true;
    dialog.FileName = FFolders.ExportName(kind, FProjectFileName, ext);
    if (!dialog.Execute(this))
        return;
    {
        TWorkProgress progress(this, tr("Export du gabarit..."));
        write(*this, dialog.FileName, progress.Callback());
    }
    FFolders.Remember(kind, dialog.FileName);
    emit fileWritten(dialog.FileName);
}
