#pragma once

#include <QByteArrayView>
#include <QString>

class QTextDocument;

// A small, strict reader for the part of Rich Text Format a formatted title
// needs: groups, \rtf1, the font and colour tables, \f, \fs, \b, \i, \ul,
// \ulnone, \cf, \plain, \pard, \ql, \qc, \qr, \qj, \par, \line, \tab, \'hh
// (Windows-1252), \uN with \ucN, a few named characters, \binN, and
// destinations skipped whole (\*, \info, \stylesheet, \pict, headers,
// footers ...). Other control words are ignored, as RTF requires.

// Limits on a document: larger or deeper ones are refused.
constexpr qsizetype RtfMaxBytes = 1 << 20;
constexpr int RtfMaxDepth = 64;

// Reads an RTF document into doc, replacing its content. False when the
// bytes are not a document this reader accepts (no "{\rtf" start, unbalanced
// groups, a malformed control word or \'hh, a limit exceeded); doc then holds
// whatever was read before the fault.
bool ReadRtf(QByteArrayView rtf, QTextDocument &doc);

// The character a Windows-1252 byte stands for (bytes that code page leaves
// undefined map to the C1 control of the same value).
QChar Windows1252Char(uchar byte);
