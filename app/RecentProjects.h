#pragma once

#include <QString>
#include <QStringList>

// The projects last opened or saved, most recent first, at most
// MaxRecentProjects, in the preferences file: section "RecentProjects",
// keys "File1" to "File5".
inline constexpr int MaxRecentProjects = 5;

// The list as stored, less the files that no longer exist; the stored list
// is rewritten without them. Never fails.
QStringList RecentProjects(const QString &prefsFile);
// Puts fileName (a full path) first, once, and keeps the first five; silently
// nothing when the preferences cannot be written.
void AddRecentProject(const QString &prefsFile, const QString &fileName);
