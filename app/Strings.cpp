#include "app/Strings.h"
#include <QCoreApplication>

namespace Strings {
QString MainForm()
{
    return QStringLiteral("MainForm");
}
QString FormHeight()
{
    return QStringLiteral("FormHeight");
}
QString FormWidth()
{
    return QStringLiteral("FormWidth");
}
QString Test()
{
    return QStringLiteral("Test");
}
QString CanWrite()
{
    return QStringLiteral("CanWrite");
}
QString SaveChangesPrompt()
{
    return QCoreApplication::translate("Strings", "Valeurs modifiées. Sauvegarder ?");
}
QString ProjectFilter()
{
    return QCoreApplication::translate("Strings", "Fichier projet (*.dat)|*.dat");
}
QString BitmapFilter()
{
    return QCoreApplication::translate("Strings", "Bitmap (*.bmp)|*.bmp|Image PNG (*.png)|*.png");
}
QString MetafileFilter()
{
    return QCoreApplication::translate("Strings", "Metafile (*.wmf)|*.wmf");
}
QString ReadmeName()
{
    return QCoreApplication::translate("Strings", "a_lire.txt",
                                       "the read-me file of the interface's language");
}
} // namespace Strings
