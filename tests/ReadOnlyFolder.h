#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A folder its owner may read but not write into, made writable again (so
// that it can be removed) when the object goes.
class TReadOnlyFolder {
public:
    TReadOnlyFolder()
    {
        FOk = QDir().mkdir(Path()) && QFile::setPermissions(Path(), QFile::ReadOwner | QFile::ExeOwner);
    }
    ~TReadOnlyFolder()
    {
        QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    TReadOnlyFolder(const TReadOnlyFolder &) = delete;
    TReadOnlyFolder &operator=(const TReadOnlyFolder &) = delete;

    bool IsReady() const { return FOk; }
    QString Path() const { return FDir.filePath(QStringLiteral("locked")); }
    QString FilePath(const QString &name) const { return Path() + QLatin1Char('/') + name; }
    bool IsEmpty() const { return QDir(Path()).entryList(QDir::Files | QDir::Hidden).isEmpty(); }

private:
    QTemporaryDir FDir;
    bool FOk = false;
};
