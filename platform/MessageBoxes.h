#pragma once

#include <QString>

class QWidget;

enum class TConfirmResult { Yes, No, Cancel };

// The confirmation box: title "Confirmer", the buttons "&Oui" (default),
// "&Non" and "Annuler" in that order, a question icon, centred on the screen.
// Escape and the box's close button answer Cancel.
TConfirmResult ConfirmYesNoCancel(QWidget *parent, const QString &text);
