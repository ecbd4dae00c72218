#include "formats/VersionResourceWriter.h"

#include "formats/LittleEndian.h"
#include "platform/Exceptions.h"

#include <QtEndian>

namespace {

// UTF-16LE text with its terminating null.
void AppendText(QByteArray &out, const QString &text)
{
    for (QChar c : text)
        AppendLE16(out, c.unicode());
    AppendLE16(out, 0);
}

void Pad4(QByteArray &out)
{
    while (out.size() % 4 != 0)
        out.append('\0');
}

// Writes one node: header, key, value, then whatever writeChildren appends;
// the node starts on a 4-byte boundary and its length excludes trailing padding.
template <class F>
void WriteNode(QByteArray &out, const QString &key, uint16_t type, uint16_t valueLength,
               const QByteArray &value, F &&writeChildren)
{
    Pad4(out);
    const qsizetype begin = out.size();
    AppendLE16(out, 0); // length, patched below
    AppendLE16(out, valueLength);
    AppendLE16(out, type);
    AppendText(out, key);
    Pad4(out);
    out.append(value);
    writeChildren();
    const qsizetype length = out.size() - begin;
    if (length > 0xFFFF)
        throw Exception(QStringLiteral("Version record node \"%1\" too long: %2 bytes").arg(key).arg(length));
    qToLittleEndian(uint16_t(length), out.data() + begin);
}

void NoChildren() {}

QByteArray FixedPart(const TFixedFileInfo &f)
{
    QByteArray bytes;
    for (uint32_t field : {f.Signature, f.StrucVersion, f.FileVersionMS, f.FileVersionLS, f.ProductVersionMS,
                           f.ProductVersionLS, f.FileFlagsMask, f.FileFlags, f.FileOS, f.FileType,
                           f.FileSubtype, f.FileDateMS, f.FileDateLS})
        AppendLE32(bytes, field);
    return bytes;
}

void WriteStringTable(QByteArray &out, const TVersionStringTable &table)
{
    WriteNode(out, table.Key, VsTextNode, 0, {}, [&] {
        for (const auto &[name, text] : table.Entries) {
            QByteArray value;
            AppendText(value, text);
            // The value length of a text node counts UTF-16 units, the null included.
            WriteNode(out, name, VsTextNode, uint16_t(value.size() / 2), value, NoChildren);
        }
    });
}

} // namespace

TVersionRecordSource VersionRecordSource()
{
    TVersionRecordSource record;
    record.Fixed.Signature = VsFixedFileInfoSignature;
    record.Fixed.StrucVersion = 0x00010000;
    return record;
}

QByteArray WriteVersionInfo(const TVersionRecordSource &record)
{
    QByteArray out;
    WriteNode(out, QString::fromUtf16(VsRootKey), VsBinaryNode, VsFixedFileInfoSize, FixedPart(record.Fixed),
              [&] {
                  if (!record.Tables.isEmpty())
                      WriteNode(out, QStringLiteral("StringFileInfo"), VsTextNode, 0, {}, [&] {
                          for (const TVersionStringTable &table : record.Tables)
                              WriteStringTable(out, table);
                      });
                  if (!record.Translations.isEmpty()) {
                      QByteArray pairs;
                      for (const TTranslation &t : record.Translations) {
                          AppendLE16(pairs, t.Language);
                          AppendLE16(pairs, t.CodePage);
                      }
                      WriteNode(out, QStringLiteral("VarFileInfo"), VsTextNode, 0, {}, [&] {
                          WriteNode(out, QStringLiteral("Translation"), VsBinaryNode, uint16_t(pairs.size()),
                                    pairs, NoChildren);
                      });
                  }
              });
    return out;
}
