#pragma once

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QSize>

class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QToolButton;
class TActionList;
class TChart;
class TFileDialog;
class TPieSeries;
class TPlanView;
class TTemplatePreview;
class TProject;
class TSpinEdit;
class TExportMessage;
enum class TFileKind;
class TStyledMainMenu;
struct TFileFolders;

// The main window: tool bar, menu, settings panel with the two fields and the
// preview, and the square drawing area that follows the window's size.
class TfmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfmMain(QWidget *parent = nullptr);
    ~TfmMain() override;

    // The settings shown and the file they belong to; owned by the window.
    TProject *Project = nullptr;

    // Set by FormCreate from the program file's path.
    QString AppDir;        // the program's folder, with a trailing separator
    QString PrefsFileName; // PrefsFilePath of the program file
    QString ReadmeFileName;

    // Components, in the order the window creates them; all owned by the window.
    QWidget *Client = nullptr; // the client area below the menu bar
    TChart *Chart1 = nullptr;
    TPieSeries *Series1 = nullptr;
    QFrame *Panel1 = nullptr;
    QCheckBox *cbAllowDisproportion = nullptr;
    QCheckBox *cbSizeFixed = nullptr;
    TSpinEdit *seChartPartsCount = nullptr;
    TSpinEdit *seChartRotationAngle = nullptr;
    TChart *Chart2 = nullptr;
    TPieSeries *PieSeries1 = nullptr;
    // The plan over Chart1 and Chart2 when it is not the pie (ShowsPlan).
    TPlanView *PlanView1 = nullptr;
    TTemplatePreview *PlanPreview1 = nullptr;
    QWidget *ToolBar1 = nullptr;
    // ToolButton1, 2, 4, 5, 7 (3 and 6 are separators), then the template's button
    QList<QToolButton *> ToolButtons;
    TStyledMainMenu *StyledMainMenu1 = nullptr;
    TActionList *ActionList1 = nullptr;
    QList<QIcon> ImageList1; // 23 pictures, 16 x 16
    TFileDialog *OpenDialog1 = nullptr;
    TFileDialog *SaveDialog1 = nullptr;
    // The status bar's word after an export or a print.
    TExportMessage *ExportMessage = nullptr;

    QAction *actFileOpen = nullptr;
    QAction *ActFileSave = nullptr;
    QAction *ActFileSaveAs = nullptr;
    QAction *ActChartExportAsBitmap = nullptr;
    QAction *ActChartExportAsMetafile = nullptr;
    QAction *ActFilePrintTemplate = nullptr;
    QAction *ActFileCalibratePrinter = nullptr;
    // "Gabarit", the tool bar's way to the same dialog.
    QAction *ActTemplate = nullptr;
    QAction *ActAppExit = nullptr;
    QAction *ActEditCopyAsBitmap = nullptr;
    QAction *ActEditCopyAsMetafile = nullptr;
    QAction *ActAppAbout = nullptr;
    QAction *ActAppReadme = nullptr;
    QAction *ActAppHelpIndex = nullptr;

    QMenu *mnuFiles = nullptr;
    // "Projets récents": the last projects opened or saved, filled as "Fichier" opens.
    QMenu *mnuRecent = nullptr;
    QMenu *Edition1 = nullptr;
    QMenu *Aide1 = nullptr;

    // Event handlers.
    void FormCreate();
    void FormResize();
    // Raises the silent abort when the close must not happen.
    void FormCloseQuery();
    void FormClose();
    void seChartPartsCountChange();
    void seChartRotationAngleChange();

    // Commands.
    void actFileOpenExecute();
    void ActFileSaveExecute();
    void ActFileSaveAsExecute();
    void ActChartExportAsBitmapExecute();
    void ActChartExportAsMetafileExecute();
    // "Imprimer le gabarit...": the true-size template of the project's pie.
    void ActFilePrintTemplateExecute();
    // "Calibrer l'imprimante...": the calibration dialog on the preferences file.
    void ActFileCalibratePrinterExecute();
    void ActAppExitExecute();
    void ActEditCopyAsBitmapExecute();
    void ActEditCopyAsMetafileExecute();
    void ActAppAboutExecute();
    void ActAppReadmeExecute();

    // The save-changes prompt; raises the silent abort when the close must not happen.
    void ConfirmSaveChanges();
    // Opens a project file as "Ouvrir" does once the file is chosen: first the
    // save-changes prompt when values changed (its "Annuler" raises the silent
    // abort), then TProject::Load, whose EFileError leaves everything as it was.
    void OpenProject(const QString &FileName);

    // Where the file dialogs start and the folders they remember, in the
    // preferences file.
    TFileFolders Folders() const;
    // Fills "Projets récents" from the preferences, the missing files left out.
    void UpdateRecentMenu();
    // A project was loaded or saved: its folder is remembered, it heads the recent projects.
    void ProjectFileUsed();

    // The outer size (frame included) the resize rule last saw, written to the
    // preferences file when the window closes.
    QSize SavedSize() const { return FSavedSize; }

    // The smallest outer size a saved size is brought to: every tool button and
    // a drawing area of 100 design pixels a side show in it.
    QSize MinimumWindowSize() const;
    // A saved outer size brought within MinimumWindowSize and the available
    // geometry of the window's screen (the screen wins when both cannot hold).
    QSize BoundedWindowSize(QSize outer) const;

    // A length of the window's description (96 dots per inch) on this screen.
    int Scaled(int designPixels) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A local file dropped anywhere on the window is opened by OpenProject,
    // once the drop has ended (the prompt and messages do not hold up the
    // program the file came from). Other drops are refused.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void CreateActions();
    void CreateMenu();
    void CreateToolBar();
    void CreatePanel();
    void CreateCharts();
    void LayoutAlignedControls();
    void InitPaths();
    void RebuildPie();
    // The project's plan over the charts when it is not the pie; the pie otherwise.
    void ShowPlan();
    void ApplyShares();
    void ApplyStartAngle();
    // Shows a loaded project's values in the fields.
    void ShowProject();
    // Applies a saved outer size without running the resize rule.
    void ApplyWindowSize(QSize outer);
    // A .png name gets a PNG picture, any other a Windows bitmap.
    void ExportBitmap(const QString &FileName);
    void ExportMetafile(const QString &FileName);
    void OpenDocument(const QString &FileName);
    // Shows the save dialog for a picture export; false when cancelled.
    bool ExecuteExportDialog(TFileKind kind, const QString &defaultExt, const QString &filter);
    // After a picture is written: the status bar names it, its folder is remembered.
    void Exported(TFileKind kind, const QString &FileName);

    bool FLoading = true; // the window is being built: no size notification reaches FormResize
    bool FResizeAttached = true;
    QSize FSavedSize;
    int FDpi = 96;
};
