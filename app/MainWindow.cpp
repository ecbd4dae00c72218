#include "app/MainWindow.h"

#include "app/ExportMessage.h"
#include "app/FileFolders.h"
#include "app/PieCharts.h"
#include "app/PlanView.h"
#include "app/Project.h"
#include "app/Strings.h"
#include "app/TemplatePreview.h"
#include "app/WindowSizePrefs.h"
#include "chart/ChartEngine.h"
#include "chart/Series.h"
#include "controls/SpinEdit.h"
#include "controls/StyledMenus.h"
#include "plan/SettingsSchema.h"
#include "platform/ActionList.h"
#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"
#include "platform/FileDialog.h"
#include "render/MulDiv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ToolButtonWidth = 90;
constexpr int ToolButtonHeight = 36;
constexpr int ToolSeparatorWidth = 8;
// The resize rule's gaps around the drawing area: 16 below the panel and at
// the sides, less 8 for its side.
constexpr int ChartGaps = 16 + 8;
constexpr int MinChartSide = 100;
// The 22 pictures of the original image list, and ours: 22, the template.
constexpr int ImageCount = 23;
constexpr int TemplatePicture = 22;

// The window's font: "Tahoma" 8 points. Where Tahoma is missing, a
// condensed sans serif of about its width keeps the tool-bar captions
// ("Exporter Metafile") whole in their 90-pixel buttons.
QFont WindowFont()
{
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans Condensed"),
                                                          QStringLiteral("Liberation Sans Narrow"),
                                                          QStringLiteral("Nimbus Sans Narrow")});
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    return font;
}

} // namespace

TfmMain::TfmMain(QWidget *parent) : QMainWindow(parent)
{
    Project = new TProject(this);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        FDpi = qRound(screen->logicalDotsPerInchY());

    setWindowTitle(QStringLiteral("Tranchel"));
    QIcon icon;
    for (const char *size : {"-16", "-32", "-48", ""})
        icon.addFile(QStringLiteral(":/icons/tranchel%1.png").arg(QLatin1String(size)));
    setWindowIcon(icon);
    setFont(WindowFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    for (int i = 0; i < ImageCount; ++i)
        ImageList1 << QIcon(QStringLiteral(":/images/%1.png").arg(i, 2, 10, QChar(u'0')));

    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(Client);
    Client->installEventFilter(this);
    setAcceptDrops(true);

    CreateActions();
    CreateCharts();
    CreatePanel();
    CreateToolBar();
    CreateMenu();
    ExportMessage = new TExportMessage(statusBar());
    statusBar()->addWidget(ExportMessage, 1);
    statusBar()->setSizeGripEnabled(false);
    OpenDialog1 = new TFileDialog(TFileDialog::Kind::Open);
    SaveDialog1 = new TFileDialog(TFileDialog::Kind::Save);
    SaveDialog1->OverwritePrompt = true;

    // The designed client area, 609 x 446 between the menu bar and the status bar.
    resize(Scaled(609), Scaled(446) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    seChartPartsCount->Loaded();
    seChartRotationAngle->Loaded();
    FLoading = false;

    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        // A log-out asks only the close query; "Annuler" refuses it.
        try {
            FormCloseQuery();
        } catch (...) {
            manager.cancel();
            HandleException(std::current_exception());
        }
    });

    Guarded([this] { FormCreate(); });
    ActionList1->UpdateActions();
}

TfmMain::~TfmMain()
{
    delete OpenDialog1;
    delete SaveDialog1;
}

int TfmMain::Scaled(int designPixels) const
{
    return MulDiv(designPixels, FDpi, 96);
}

void TfmMain::CreateActions()
{
    ActionList1 = new TActionList(this);
    auto add = [this](const QString &caption, int picture, void (TfmMain::*handler)()) {
        const QIcon icon = picture >= 0 ? ImageList1[picture] : QIcon();
        std::function<void()> run;
        if (handler)
            run = [this, handler] { (this->*handler)(); };
        return ActionList1->Add(caption, icon, run);
    };
    actFileOpen = add(tr("Ouvrir"), 1, &TfmMain::actFileOpenExecute);
    actFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ActFileSave = add(tr("Sauver"), 2, &TfmMain::ActFileSaveExecute);
    ActFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ActFileSaveAs = add(tr("Sauver sous..."), 2, &TfmMain::ActFileSaveAsExecute);
    ActFileSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ActChartExportAsBitmap = add(tr("Exporter Bitmap"), 19, &TfmMain::ActChartExportAsBitmapExecute);
    ActChartExportAsMetafile = add(tr("Exporter Metafile"), 19, &TfmMain::ActChartExportAsMetafileExecute);
    ActFilePrintTemplate = add(tr("Imprimer le gabarit..."), 4, &TfmMain::ActFilePrintTemplateExecute);
    ActFilePrintTemplate->setShortcut(QKeySequence::Print);
    ActFileCalibratePrinter =
        add(tr("Calibrer l'imprimante..."), 4, &TfmMain::ActFileCalibratePrinterExecute);
    ActTemplate = add(tr("Gabarit"), TemplatePicture, &TfmMain::ActFilePrintTemplateExecute);
    ActTemplate->setToolTip(tr("Gabarit à taille réelle et portions"));
    ActAppExit = add(tr("Quitter"), 13, &TfmMain::ActAppExitExecute);
    ActAppExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ActEditCopyAsBitmap = add(tr("Copier Bitmap"), -1, &TfmMain::ActEditCopyAsBitmapExecute);
    ActEditCopyAsMetafile = add(tr("Copier Metafile"), -1, &TfmMain::ActEditCopyAsMetafileExecute);
    ActAppAbout = add(tr("A propos..."), -1, &TfmMain::ActAppAboutExecute);
    ActAppReadme = add(tr("Lisez-moi..."), -1, &TfmMain::ActAppReadmeExecute);
    ActAppReadme->setShortcut(QKeySequence(Qt::Key_F1));
    ActAppHelpIndex = add(tr("Index de l'aide"), -1, nullptr);
}

void TfmMain::CreateCharts()
{
    Chart1 = new TChart(Client);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(Scaled(16), Scaled(160), Scaled(249), Scaled(249));
    SetUpPieChart(*Chart1, clWhite);
    Series1 = Chart1->AddSeries(std::make_unique<TPieSeries>());
    SetUpPieSeries(*Series1, false);

    // The preview lives in the settings panel; it is parented there once the panel exists.
    Chart2 = new TChart(Client);
    Chart2->setObjectName(QStringLiteral("Chart2"));
    SetUpPieChart(*Chart2, clNone);
    PieSeries1 = Chart2->AddSeries(std::make_unique<TPieSeries>());
    SetUpPieSeries(*PieSeries1, true);

    // Over each chart, hidden while the plan is the pie (ShowPlan).
    PlanView1 = new TPlanView(Chart1);
    PlanView1->setObjectName(QStringLiteral("PlanView1"));
    PlanPreview1 = new TTemplatePreview(Chart2);
    PlanPreview1->setObjectName(QStringLiteral("PlanPreview1"));
    PlanPreview1->setMinimumSize(0, 0);
    for (QWidget *view : {static_cast<QWidget *>(PlanView1), static_cast<QWidget *>(PlanPreview1)}) {
        auto *cover = new QVBoxLayout(view->parentWidget());
        cover->setContentsMargins(0, 0, 0, 0);
        cover->addWidget(view);
        view->hide();
    }
}

void TfmMain::CreatePanel()
{
    Panel1 = new QFrame(Client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    Panel1->setGeometry(0, Scaled(41), Scaled(609), Scaled(64));

    cbAllowDisproportion = new QCheckBox(tr("Autoriser disproportion hauteur / largeur"), Panel1);
    cbAllowDisproportion->setGeometry(Scaled(256), Scaled(18), Scaled(225), Scaled(17));
    cbSizeFixed =
        new QCheckBox(tr("Taille fixe (si non coché, dépend du dimensionnement de la fenêtre)"), Panel1);
    cbSizeFixed->setGeometry(Scaled(256), Scaled(34), Scaled(353), Scaled(17));
    for (QCheckBox *box : {cbAllowDisproportion, cbSizeFixed}) {
        box->setEnabled(false);
        box->setVisible(false);
    }

    auto field = [this](const QString &name, int top, TSettingId setting, const QString &caption) {
        auto *edit = new TSpinEdit(Panel1);
        edit->setObjectName(name);
        edit->setGeometry(Scaled(16), Scaled(top), Scaled(65), Scaled(22));
        const TSettingRange range = Setting(setting).Range(TSettingValues());
        edit->SetMinValue(int(range.Min));
        edit->SetMaxValue(int(range.Max));
        edit->SetLabelCaption(caption);
        edit->SetLabelPosition(lpLeftCenterLeft);
        edit->SetLabelMargin(-70);
        QFont labelFont(QStringLiteral("Tahoma"));
        labelFont.setPixelSize(Scaled(11));
        edit->SetLabelFont(labelFont);
        return edit;
    };
    seChartPartsCount =
        field(QStringLiteral("seChartPartsCount"), 6, TSettingId::Parts, tr("Nombre de parts"));
    seChartPartsCount->SetValue(TSettingValues().Parts);
    seChartRotationAngle =
        field(QStringLiteral("seChartRotationAngle"), 34, TSettingId::StartAngle, tr("Angle de départ"));
    seChartRotationAngle->SetValue(TSettingValues().StartAngle);
    connect(seChartPartsCount, &TSpinEdit::Change, this,
            [this] { Guarded([this] { seChartPartsCountChange(); }); });
    connect(seChartRotationAngle, &TSpinEdit::Change, this,
            [this] { Guarded([this] { seChartRotationAngleChange(); }); });
    connect(Project, &TProject::PartsCountChanged, this, [this] { Guarded([this] { RebuildPie(); }); });
    connect(Project, &TProject::StartAngleChanged, this, [this] { Guarded([this] { ApplyStartAngle(); }); });
    connect(Project, &TProject::Loaded, this, [this] { Guarded([this] { ShowProject(); }); });
    connect(Project, &TProject::TemplateSettingsChanged, this,
            [this] { Guarded([this] { ApplyShares(); }); });
    connect(Project, &TProject::Loaded, this, [this] { Guarded([this] { ProjectFileUsed(); }); });
    connect(Project, &TProject::FileNameChanged, this, [this] { Guarded([this] { ProjectFileUsed(); }); });

    Chart2->setParent(Panel1);
    Chart2->setGeometry(Scaled(188), Scaled(6), Scaled(49), Scaled(49));
    Chart2->show();

    // Tab order: the two fields, then the preview; the drawing area comes first of all.
    setTabOrder(Chart1, seChartPartsCount);
    setTabOrder(seChartPartsCount, seChartRotationAngle);
}

void TfmMain::CreateToolBar()
{
    ToolBar1 = new QWidget(Client);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 0, Scaled(609), Scaled(41));

    // Buttons left to right, with 8-pixel separators after "Sauver" and "Exporter Metafile"; the
    // template's button comes last, after a separator, so that the others keep their places.
    const QList<QAction *> actions{
        actFileOpen, ActFileSave, nullptr,    ActChartExportAsBitmap, ActChartExportAsMetafile, nullptr,
        ActAppExit,  nullptr,     ActTemplate};
    int left = 0;
    for (QAction *action : actions) {
        if (!action) {
            left += Scaled(ToolSeparatorWidth);
            continue;
        }
        auto *button = new QToolButton(ToolBar1);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(left, Scaled(2), Scaled(ToolButtonWidth), Scaled(ToolButtonHeight));
        ToolButtons << button;
        left += Scaled(ToolButtonWidth);
    }
}

void TfmMain::CreateMenu()
{
    QMenuBar *bar = menuBar();
    mnuFiles = bar->addMenu(tr("Fichier"));
    mnuFiles->addAction(actFileOpen);
    mnuRecent = mnuFiles->addMenu(tr("Projets récents"));
    mnuRecent->setObjectName(QStringLiteral("mnuRecent"));
    mnuRecent->setToolTipsVisible(true);
    connect(mnuFiles, &QMenu::aboutToShow, this, [this] { Guarded([this] { UpdateRecentMenu(); }); });
    mnuFiles->addActions({ActFileSave, ActFileSaveAs});
    mnuFiles->addSeparator();
    mnuFiles->addActions(
        {ActChartExportAsBitmap, ActChartExportAsMetafile, ActFilePrintTemplate, ActFileCalibratePrinter});
    mnuFiles->addSeparator();
    mnuFiles->addAction(ActAppExit);
    Edition1 = bar->addMenu(tr("Edition"));
    Edition1->addActions({ActEditCopyAsBitmap, ActEditCopyAsMetafile});
    Aide1 = bar->addMenu(tr("Aide"));
    Aide1->addActions({ActAppHelpIndex, ActAppReadme, ActAppAbout});
    for (QMenu *menu : {mnuFiles, Edition1, Aide1})
        ActionList1->UpdateOnShow(menu);
    // Draws the bar and its drop-downs, and gives every level distinct access letters.
    StyledMainMenu1 = new TStyledMainMenu(this);
}

void TfmMain::FormCreate()
{
    InitPaths();
    if (const std::optional<QSize> saved = LoadWindowSize(PrefsFileName))
        ApplyWindowSize(BoundedWindowSize(*saved));
    RebuildPie();
}

void TfmMain::InitPaths()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    AppDir = QDir::toNativeSeparators(program.absolutePath());
    if (!AppDir.endsWith(QDir::separator()))
        AppDir += QDir::separator();
    PrefsFileName = QDir::toNativeSeparators(PrefsFilePath(program.absoluteFilePath()));
    ReadmeFileName = AppDir + Strings::ReadmeName();
    OpenDialog1->InitialDir = AppDir;
    SaveDialog1->InitialDir = AppDir;
}

void TfmMain::LayoutAlignedControls()
{
    // The tool bar and the settings panel are aligned to the top: they follow the width.
    const int width = Client->width();
    ToolBar1->setGeometry(0, 0, width, ToolBar1->height());
    Panel1->setGeometry(0, ToolBar1->height(), width, Panel1->height());
}

void TfmMain::FormResize()
{
    if (!cbSizeFixed->isChecked()) {
        const int clientWidth = Client->width();
        const int clientHeight = Client->height();
        const int availableHeight = clientHeight - ToolBar1->height() - Panel1->height() - 16;
        const int availableWidth = clientWidth - 16;
        int side = availableWidth < availableHeight ? availableWidth - 8 : availableHeight - 8;
        // A client area too small for the tool bar, the panel and the gaps hides the drawing area.
        side = std::max(side, 0);
        Chart1->resize(side, side);
        const int top = ToolBar1->height() + Panel1->height() + 8;
        const int left = (clientWidth - Chart1->width()) / 2;
        Chart1->move(left, top);
    }
    FSavedSize = frameGeometry().size();
    Panel1->repaint();
}

QSize TfmMain::MinimumWindowSize() const
{
    const int clientWidth =
        std::max(ToolButtons.constLast()->geometry().right() + 1, Scaled(MinChartSide) + ChartGaps);
    const int clientHeight = ToolBar1->height() + Panel1->height() + ChartGaps + Scaled(MinChartSide);
    // The client area lies between the menu bar and the status bar, inside the frame.
    const QSize frame = frameGeometry().size() - size();
    const int bars = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    return QSize(clientWidth, clientHeight + bars) + frame;
}

QSize TfmMain::BoundedWindowSize(QSize outer) const
{
    const QSize smallest = MinimumWindowSize();
    const QSize largest = screen() ? screen()->availableGeometry().size() : outer.expandedTo(smallest);
    return outer.expandedTo(smallest).boundedTo(largest);
}

void TfmMain::ApplyWindowSize(QSize outer)
{
    FResizeAttached = false;
    // Height first, then width, each against the frame as it is then.
    resize(width(), outer.height() - (frameGeometry().height() - height()));
    resize(outer.width() - (frameGeometry().width() - width()), height());
    FResizeAttached = true;
}

bool TfmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Client && event->type() == QEvent::Resize) {
        LayoutAlignedControls();
        if (!FLoading && FResizeAttached && !isMinimized())
            Guarded([this] { FormResize(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfmMain::FormCloseQuery()
{
    ConfirmSaveChanges();
}

void TfmMain::FormClose()
{
    SaveWindowSize(PrefsFileName, FSavedSize);
}

void TfmMain::closeEvent(QCloseEvent *event)
{
    try {
        FormCloseQuery();
        FormClose();
        event->accept();
    } catch (...) {
        event->ignore();
        HandleException(std::current_exception());
    }
}
