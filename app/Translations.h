#pragma once

#include <QStringList>

class QCoreApplication;

// The interface's languages. French is the program's own: its texts are the
// source texts, shown when no translation of ours is installed.
enum class TLanguage { French, English };

// English when the first of the user's interface languages (as
// QLocale::uiLanguages lists them: "en-US", "fr", "C"...) is English,
// French otherwise: other languages, the C and POSIX locales, an empty list.
TLanguage InterfaceLanguage(const QStringList &uiLanguages);

// Installs into app, which owns them, the translations of `language`:
// - English: the program's own English texts (tranchel_en.qm, compiled into
//   the program's resources); Qt's own texts are English already;
// - French: Qt's own French translations (qtbase_fr.qm, Debian package
//   qt6-translations-l10n, in Qt's translations folder), so that the file
//   dialogs, their overwrite prompt and the standard buttons of Qt's dialogs
//   speak French as the program does.
// False when the file is missing or unreadable: those texts then stay in
// their source language, nothing else changes.
bool InstallTranslations(QCoreApplication &app, TLanguage language);

// InstallTranslations for the language InterfaceLanguage chooses from the
// system's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Called once, before
// any window or text is made.
bool InstallQtTranslations(QCoreApplication &app);
