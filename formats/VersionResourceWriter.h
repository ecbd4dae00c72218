#pragma once

#include "formats/VersionResource.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// What a version record holds, in the order it is written.
struct TVersionStringTable {
    QString Key;                            // "040C04E4": language and code page, eight hexadecimal digits
    QList<QPair<QString, QString>> Entries; // name, text
};

struct TVersionRecordSource {
    TFixedFileInfo Fixed; // written as given; VersionRecordSource() fills the signature
    QList<TTranslation> Translations;
    QList<TVersionStringTable> Tables;
};

// A source whose fixed part carries the signature and structure version.
TVersionRecordSource VersionRecordSource();

// The VS_VERSIONINFO block of a record (the layout ReadVersionInfo reads).
// Throws Exception when a node would exceed the 65535 bytes its length can hold.
QByteArray WriteVersionInfo(const TVersionRecordSource &record);
