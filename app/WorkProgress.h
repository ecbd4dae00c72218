#pragma once

#include "plan/PlanExport.h"

#include <QProgressDialog>

// A modal progress dialog with "Annuler" for long work done on the
// interface's thread page by page (a tiled print, a PDF of many pages):
// it shows only once the work has lasted half a second, and Callback()
// answers false once "Annuler" was pressed.
class TWorkProgress {
public:
    TWorkProgress(QWidget *parent, const QString &label);

    // The callback handed to plan/: moves the bar, lets the dialog's events
    // in, and answers whether to go on.
    TPageProgress Callback();

    QProgressDialog &Dialog() { return FDialog; }

private:
    QProgressDialog FDialog;
};
