#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

TLanguage InterfaceLanguage(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return TLanguage::French;
    const QString first = uiLanguages.constFirst();
    const bool english = first.startsWith(QLatin1String("en"), Qt::CaseInsensitive) &&
                         (first.size() == 2 || first[2] == u'-' || first[2] == u'_');
    return english ? TLanguage::English : TLanguage::French;
}

bool InstallTranslations(QCoreApplication &app, TLanguage language)
{
    auto *translator = new QTranslator(&app);
    const bool loaded = language == TLanguage::English
                            ? translator->load(QStringLiteral(":/i18n/tranchel_en.qm"))
                            : translator->load(QStringLiteral("qtbase_fr"),
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool InstallQtTranslations(QCoreApplication &app)
{
    return InstallTranslations(app, InterfaceLanguage(QLocale::system().uiLanguages()));
}
