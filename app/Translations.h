#pragma once

class QCoreApplication;

// Installs Qt's own French translations (qtbase_fr.qm, Debian package
// qt6-translations-l10n, in Qt's translations folder) into app, which owns
// them: the file dialogs, their overwrite prompt and the standard buttons of
// Qt's dialogs then speak French, as the program does. False when the file is
// missing or unreadable: those texts then stay in English, nothing else changes.
bool InstallQtTranslations(QCoreApplication &app);
