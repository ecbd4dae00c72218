#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

TConfirmResult ConfirmYesNoCancel(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("MessageBoxes", "Confirmer"), text,
                    QMessageBox::NoButton, parent);
    QPushButton *yes =
        box.addButton(QCoreApplication::translate("MessageBoxes", "&Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QCoreApplication::translate("MessageBoxes", "&Non"), QMessageBox::NoRole);
    QPushButton *cancel =
        box.addButton(QCoreApplication::translate("MessageBoxes", "Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);

    // Centred on the screen rather than on the parent.
    box.adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());

    box.exec();
    if (box.clickedButton() == yes)
        return TConfirmResult::Yes;
    if (box.clickedButton() == no)
        return TConfirmResult::No;
    return TConfirmResult::Cancel;
}
