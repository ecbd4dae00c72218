#include "app/Strings.h"

namespace Strings {
QString CircleValues()
{
    return QStringLiteral("CircleValues");
}
QString PartsCount()
{
    return QStringLiteral("PartsCount");
}
QString RotationAngle()
{
    return QStringLiteral("RotationAngle");
}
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
    return QStringLiteral("Valeurs modifiées. Sauvegarder ?");
}
QString ProjectFilter()
{
    return QStringLiteral("Fichier projet (*.dat)|*.dat");
}
QString BitmapFilter()
{
    return QStringLiteral("Bitmap (*.bmp)|*.bmp");
}
QString MetafileFilter()
{
    return QStringLiteral("Metafile (*.wmf)|*.wmf");
}
QString ReadmeName()
{
    return QStringLiteral("a_lire.txt");
}
} // namespace Strings
