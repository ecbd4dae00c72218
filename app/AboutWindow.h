#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TExeInfo;
class TGradientBackground;
class TRTFLabel;
class TScrollText;

// The about window: the program's icon, name and purpose, the version,
// copyright and comments of the program's own version record, and an
// animated strip, over an aqua-to-blue gradient. Fixed 305 x 193 client area,
// centred on the screen. OK is the default button (Enter closes the window);
// Escape does nothing, the title bar's close button rejects.
class TfmAbout : public QDialog {
    Q_OBJECT
public:
    // Builds every element (the version record is read now), then FormCreate.
    explicit TfmAbout(QWidget *owner = nullptr);

    // The "A propos..." command: a new window each time, shown modally over
    // owner and destroyed when it closes. Returns its modal result.
    static int Execute(QWidget *owner);

    // Starts the strip and fills the icon and the three value labels.
    void FormCreate();
    // Stops the strip before the window goes away; the close goes on.
    void FormClose();

    // The elements, in painting order (the windowed button and strip on top).
    TGradientBackground *GradientBackground1;
    QLabel *lblInitStatus;
    QLabel *lblThanks;
    QLabel *ProgramIcon;
    QFrame *Bevel2;
    QLabel *Image1;
    QLabel *Version;
    QLabel *Image2;
    QLabel *Copyright;
    QLabel *Image3;
    QLabel *Comments;
    QFrame *Bevel1;
    QLabel *Label2;
    TRTFLabel *RTFLabel1;
    QLabel *lblVersion;
    QLabel *lblCopyright;
    QLabel *lblComments;
    QPushButton *btnOK;
    TScrollText *ScrollText1;
    TExeInfo *ExeInfo1;

public slots:
    // Every way of closing ends here: runs FormClose first.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
