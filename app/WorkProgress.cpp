#include "app/WorkProgress.h"

#include <QCoreApplication>

TWorkProgress::TWorkProgress(QWidget *parent, const QString &label)
    : FDialog(label, QCoreApplication::translate("TWorkProgress", "Annuler"), 0, 0, parent)
{
    FDialog.setWindowModality(Qt::WindowModal);
    FDialog.setMinimumDuration(500);
    FDialog.setAutoClose(false);
    FDialog.setAutoReset(false);
    FDialog.setValue(0);
}

TPageProgress TWorkProgress::Callback()
{
    return [this](int done, int total) {
        FDialog.setMaximum(total);
        // A modal dialog's setValue lets its own events (the "Annuler" click) in.
        FDialog.setValue(done);
        return !FDialog.wasCanceled();
    };
}
