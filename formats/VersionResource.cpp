#include "formats/VersionResource.h"

#include <QList>
#include <QtEndian>

namespace {

constexpr qsizetype NodeHeaderSize = 6; // length, value length, type

qsizetype AlignUp4(qsizetype offset)
{
    return (offset + 3) & ~qsizetype(3);
}

uint16_t Word(QByteArrayView block, qsizetype offset)
{
    return qFromLittleEndian<uint16_t>(block.data() + offset);
}

uint32_t DWord(QByteArrayView block, qsizetype offset)
{
    return qFromLittleEndian<uint32_t>(block.data() + offset);
}

// One node of the tree, as offsets into the block. The value and the children
// always lie inside [Begin, End), and End inside the node's parent.
struct TNode {
    qsizetype Begin = 0;
    qsizetype End = 0;
    QString Key;
    qsizetype ValueBegin = 0;
    qsizetype ValueEnd = 0;
    qsizetype ChildrenBegin = 0;
};

// Reads the node at offset inside [offset, limit); false when its header or
// key does not fit there. A value that claims more than the node holds is
// cut at the node's end.
bool ReadNode(QByteArrayView block, qsizetype offset, qsizetype limit, TNode &node)
{
    if (limit - offset < NodeHeaderSize)
        return false;
    const qsizetype length = Word(block, offset);
    if (length < NodeHeaderSize || length > limit - offset)
        return false;
    node.Begin = offset;
    node.End = offset + length;
    const uint16_t valueLength = Word(block, offset + 2);
    const uint16_t type = Word(block, offset + 4);

    node.Key.clear();
    qsizetype pos = offset + NodeHeaderSize;
    for (;;) {
        if (node.End - pos < 2)
            return false;
        const char16_t unit = Word(block, pos);
        pos += 2;
        if (unit == 0)
            break;
        node.Key.append(QChar(unit));
    }
    node.ValueBegin = std::min(AlignUp4(pos), node.End);
    const qsizetype valueBytes = type == VsTextNode ? qsizetype(valueLength) * 2 : qsizetype(valueLength);
    node.ValueEnd = node.ValueBegin + std::min(valueBytes, node.End - node.ValueBegin);
    node.ChildrenBegin = std::min(AlignUp4(node.ValueEnd), node.End);
    return true;
}

// The root node, when the block starts with a well-formed one.
std::optional<TNode> RootNode(QByteArrayView block)
{
    TNode root;
    if (!ReadNode(block, 0, block.size(), root) || root.Key != QStringView(VsRootKey))
        return std::nullopt;
    return root;
}

// The child of parent whose key matches without regard to letter case.
// Each step moves at least NodeHeaderSize bytes forward, so the walk ends.
std::optional<TNode> FindChild(QByteArrayView block, const TNode &parent, QStringView key)
{
    TNode child;
    for (qsizetype pos = parent.ChildrenBegin; pos < parent.End; pos = AlignUp4(child.End)) {
        if (!ReadNode(block, pos, parent.End, child))
            return std::nullopt;
        if (QStringView(child.Key).compare(key, Qt::CaseInsensitive) == 0)
            return child;
    }
    return std::nullopt;
}

std::optional<TNode> FindNode(QByteArrayView block, QStringView path)
{
    std::optional<TNode> node = RootNode(block);
    for (QStringView key : path.split(u'\\', Qt::SkipEmptyParts)) {
        if (!node)
            break;
        node = FindChild(block, *node, key);
    }
    return node;
}

} // namespace

int VersionInfoSize(QByteArrayView block)
{
    const std::optional<TNode> root = RootNode(block);
    return root ? int(root->End) : 0;
}

std::optional<TFixedFileInfo> QueryFixedFileInfo(QByteArrayView block)
{
    const std::optional<TNode> root = RootNode(block);
    if (!root || root->ValueEnd - root->ValueBegin < VsFixedFileInfoSize)
        return std::nullopt;
    uint32_t fields[VsFixedFileInfoSize / 4];
    for (int i = 0; i < VsFixedFileInfoSize / 4; ++i)
        fields[i] = DWord(block, root->ValueBegin + 4 * i);
    if (fields[0] != VsFixedFileInfoSignature)
        return std::nullopt;
    return TFixedFileInfo{fields[0], fields[1], fields[2], fields[3],  fields[4],  fields[5], fields[6],
                          fields[7], fields[8], fields[9], fields[10], fields[11], fields[12]};
}

std::optional<TTranslation> QueryFirstTranslation(QByteArrayView block)
{
    const std::optional<TNode> list = FindNode(block, u"\\VarFileInfo\\Translation");
    if (!list || list->ValueEnd - list->ValueBegin < 4)
        return std::nullopt;
    return TTranslation{Word(block, list->ValueBegin), Word(block, list->ValueBegin + 2)};
}

std::optional<QString> QueryVersionString(QByteArrayView block, QStringView path)
{
    const std::optional<TNode> node = FindNode(block, path);
    if (!node)
        return std::nullopt;
    QString text;
    for (qsizetype pos = node->ValueBegin; pos + 2 <= node->ValueEnd; pos += 2) {
        const char16_t unit = Word(block, pos);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}
