#pragma once

#include <QString>
#include <functional>

class TIniUpdate;

// Changes to the preferences file that the window makes as it goes (the
// folders last used, the recent projects), as opposed to its size, which it
// writes when it closes: the file's folder is made when missing, the write
// test of WindowSizePrefs runs first, then `write` gathers the keys and they
// are stored in one replacement of the file. False, silently, when the file
// cannot be written: what is only remembered for comfort never stops a
// command that has already done its work.
bool UpdatePrefs(const QString &prefsFile, const std::function<void(TIniUpdate &)> &write);
