#pragma once

#include <QString>
#include <exception>
#include <utility>

// The application's title: the program file's name without folder, cut at its
// first ".", every letter after the first in lower case ("Tranchel").
QString ApplicationTitle();

// The text the error box shows for a message: a full stop is appended when
// the message's last character sorts after ".".
QString ErrorBoxText(const QString &message);

// Shows the standard error box (error icon, OK, the application title as caption).
void ShowErrorBox(const QString &message);

// Shows the error box for any exception but the silent abort, which says nothing.
void HandleException(const std::exception_ptr &error);

// Runs an entry point that Qt calls (slot, event handler, paint) so that no
// C++ exception crosses Qt's frames: the silent abort ends the operation
// without a word, any other error shows the error box, and the program goes on.
template <class F> void Guarded(F &&body)
{
    try {
        std::forward<F>(body)();
    } catch (...) {
        HandleException(std::current_exception());
    }
}
