#include "settings/IniText.h"

#include "platform/IntConvert.h"

#include <QIODevice>
#include <QStringDecoder>
#include <algorithm>

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;
// Bytes kept of a value: kIniMaxValueLength + 1 code points of up to 4 bytes
// each, an opening quote, and a UTF-8 sequence cut at the end.
constexpr qsizetype kValueKeepBytes = 4 * (kIniMaxValueLength + 1) + 8;

// A read's size: a chunk, or less when the device is known to hold less.
qint64 chunkFor(const QIODevice &source)
{
    constexpr qint64 kSmallestChunk = 4096;
    if (source.isSequential())
        return kChunkBytes;
    return std::clamp(source.size() - source.pos(), kSmallestChunk, kChunkBytes);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// One line of INI text. Offsets count bytes from the start of the text.
struct Line {
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    qint64 start = 0;
    qint64 contentEnd = 0;  // just past the last byte before the line's end
    qint64 next = 0;        // the next line's start
    QByteArray name;        // blanks around it removed
    bool nameFits = true;   // false when longer than kIniMaxNameBytes (name is then empty)
    QByteArray value;       // the value's first kValueKeepBytes bytes, blanks around it removed
    qint64 valueLength = 0; // bytes from the value's first non-blank to its last
    char valueLast = 0;     // the value's last byte, kept or not
};

// Gathers a name without the blanks around it, keeping at most kIniMaxNameBytes.
class NameCollector {
public:
    void add(char c)
    {
        if (FOverflow)
            return;
        if (isBlank(c)) {
            if (FName.isEmpty())
                return;
            if (FName.size() + FBlanks.size() < kIniMaxNameBytes)
                FBlanks.append(c);
            else
                FBlanksOverflow = true;
            return;
        }
        if (FBlanksOverflow || FName.size() + FBlanks.size() >= kIniMaxNameBytes) {
            FOverflow = true;
            FName.clear();
            return;
        }
        FName += FBlanks;
        FBlanks.clear();
        FName.append(c);
    }
    void moveTo(Line &line)
    {
        line.name = std::move(FName);
        line.nameFits = !FOverflow;
    }

private:
    QByteArray FName;
    QByteArray FBlanks; // blanks after the name so far, kept until a non-blank follows
    bool FBlanksOverflow = false;
    bool FOverflow = false;
};

// Splits a device's bytes into lines, reading it in chunks.
class Scanner {
public:
    explicit Scanner(QIODevice &source) : FSource(source) {}

    // The next line; false at the end of the text or when reading fails.
    bool next(Line &line)
    {
        if (FOffset == 0 && fill() && FBuffer.startsWith("\xEF\xBB\xBF")) {
            FPos = 3;
            FOffset = 3;
        }
        line = Line{};
        line.start = FOffset;
        if (!fill())
            return false;
        enum class State { Lead, SectionName, KeyName, ValueLead, Value, Rest };
        State state = State::Lead;
        NameCollector name;
        qint64 valueBytes = 0;
        for (;;) {
            const int got = get();
            if (got < 0) {
                line.contentEnd = line.next = FOffset;
                break;
            }
            const char c = char(got);
            if (c == '\n' || c == '\r') {
                line.contentEnd = FOffset - 1;
                if (c == '\r' && fill() && FBuffer[FPos] == '\n')
                    get();
                line.next = FOffset;
                if (FLineBreak.isEmpty())
                    FLineBreak = line.next - line.contentEnd == 2 ? "\r\n" : QByteArray(1, c);
                break;
            }
            switch (state) {
            case State::Lead:
                if (isBlank(c))
                    break;
                if (c == '[') {
                    state = State::SectionName;
                } else if (c == ';') {
                    state = State::Rest;
                } else if (c == '=') {
                    line.kind = Line::Kind::Key;
                    state = State::ValueLead;
                } else {
                    name.add(c);
                    state = State::KeyName;
                }
                break;
            case State::SectionName:
                if (c == ']') {
                    line.kind = Line::Kind::Section;
                    state = State::Rest;
                } else {
                    name.add(c);
                }
                break;
            case State::KeyName:
                if (c == '=') {
                    line.kind = Line::Kind::Key;
                    state = State::ValueLead;
                } else {
                    name.add(c);
                }
                break;
            case State::ValueLead:
                if (isBlank(c))
                    break;
                state = State::Value;
                [[fallthrough]];
            case State::Value:
                ++valueBytes;
                if (line.value.size() < kValueKeepBytes)
                    line.value.append(c);
                if (!isBlank(c)) {
                    line.valueLength = valueBytes;
                    line.valueLast = c;
                }
                break;
            case State::Rest:
                break;
            }
        }
        name.moveTo(line);
        line.value.truncate(qsizetype(std::min<qint64>(line.valueLength, line.value.size())));
        return true;
    }

    bool failed() const { return FFailed; }
    // The end of the first line that has one; empty when none has.
    const QByteArray &lineBreak() const { return FLineBreak; }

private:
    // Whether a byte is ready at FPos, reading the next chunk when needed.
    bool fill()
    {
        if (FPos < FBuffer.size())
            return true;
        if (FEnd)
            return false;
        const qint64 want = chunkFor(FSource);
        FBuffer.resize(qsizetype(want));
        const qint64 n = FSource.read(FBuffer.data(), want);
        FPos = 0;
        FBuffer.resize(qsizetype(std::max<qint64>(n, 0)));
        FFailed = n < 0;
        FEnd = n <= 0;
        return n > 0;
    }
    int get()
    {
        if (!fill())
            return -1;
        ++FOffset;
        return uchar(FBuffer[FPos++]);
    }

    QIODevice &FSource;
    QByteArray FBuffer;
    qsizetype FPos = 0;
    qint64 FOffset = 0; // offset of FBuffer[FPos]
    bool FEnd = false;
    bool FFailed = false;
    QByteArray FLineBreak;
};

// UTF-8 to text, invalid bytes as U+FFFD; unlike QString::fromUtf8 it keeps
// a leading U+FEFF, which a name or value may hold.
QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(bytes);
}

bool nameMatches(const Line &line, const QString &name)
{
    return line.nameFits && decode(line.name).compare(name, Qt::CaseInsensitive) == 0;
}

QString valueText(const Line &line)
{
    QByteArray bytes = line.value;
    const char first = bytes.isEmpty() ? 0 : bytes.front();
    if (line.valueLength >= 2 && (first == '"' || first == '\'') && line.valueLast == first) {
        bytes.remove(0, 1);
        if (line.valueLength <= kValueKeepBytes)
            bytes.chop(1);
    }
    return IniCapValue(decode(bytes));
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

bool isBlankChar(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isWritableName(const QString &name)
{
    const bool trimmed = name.isEmpty() || (!isBlankChar(name.front()) && !isBlankChar(name.back()));
    return trimmed && !hasLineBreak(name) && name.toUtf8().size() <= kIniMaxNameBytes;
}

// Replaces the bytes [start, end) of the source by text.
struct Edit {
    qint64 start = 0;
    qint64 end = 0;
    QByteArray text;
};

// The changes to one section: its name as first given, then its keys.
struct SectionPlan {
    QString name;
    QList<TIniChange> keys; // one per key name, the last value given for it
    QList<bool> found;      // per key: its first occurrence is replaced
    bool seen = false;      // its first occurrence has begun
    bool inside = false;    // the current line is within that first occurrence
    qint64 anchorNext = -1; // where its last key or header line ends
    bool anchorEnded = true;
};

// The changes grouped by section, sections and keys matched without regard
// to letter case, in the order first given; a later value of a key wins.
QList<SectionPlan> groupChanges(const QList<TIniChange> &changes)
{
    QList<SectionPlan> plans;
    for (const TIniChange &change : changes) {
        auto plan = std::find_if(plans.begin(), plans.end(), [&](const SectionPlan &p) {
            return p.name.compare(change.Section, Qt::CaseInsensitive) == 0;
        });
        if (plan == plans.end()) {
            plans.append(SectionPlan{change.Section, {}, {}});
            plan = plans.end() - 1;
        }
        auto key = std::find_if(plan->keys.begin(), plan->keys.end(), [&](const TIniChange &k) {
            return k.Key.compare(change.Key, Qt::CaseInsensitive) == 0;
        });
        if (key == plan->keys.end()) {
            plan->keys.append(change);
            plan->found.append(false);
        } else {
            *key = change;
        }
    }
    return plans;
}

QByteArray entryOf(const TIniChange &change)
{
    return change.Key.toUtf8() + '=' + change.Value.toUtf8();
}

// The edits that apply every change in one pass over source, in the order of
// their place in it; nothing when source cannot be read.
std::optional<QList<Edit>> planEdits(QIODevice &source, const QList<TIniChange> &changes)
{
    QList<SectionPlan> plans = groupChanges(changes);
    QList<Edit> edits;
    Scanner scanner(source);
    Line line;
    SectionPlan *current = nullptr; // the plan whose section the line is in
    qint64 end = 0;
    bool lastEnded = true;
    while (scanner.next(line)) {
        end = line.next;
        lastEnded = line.next > line.contentEnd;
        if (line.kind == Line::Kind::Section) {
            if (current)
                current->inside = false;
            current = nullptr;
            const QString name = line.nameFits ? decode(line.name) : QString();
            for (SectionPlan &plan : plans) {
                if (line.nameFits && plan.name.compare(name, Qt::CaseInsensitive) == 0) {
                    current = &plan;
                    plan.inside = !plan.seen;
                    plan.seen = true;
                }
            }
        } else if (line.kind == Line::Kind::Key) {
            if (current) {
                const QString name = line.nameFits ? decode(line.name) : QString();
                for (qsizetype i = 0; i < current->keys.size(); ++i) {
                    if (line.nameFits && !current->found[i] &&
                        current->keys[i].Key.compare(name, Qt::CaseInsensitive) == 0) {
                        current->found[i] = true;
                        edits.append(Edit{line.start, line.contentEnd, entryOf(current->keys[i])});
                    }
                }
            }
        } else {
            continue;
        }
        if (current && current->inside) {
            current->anchorNext = line.next;
            current->anchorEnded = lastEnded;
        }
    }
    if (scanner.failed())
        return std::nullopt;

    const QByteArray eol = scanner.lineBreak().isEmpty() ? QByteArray("\n") : scanner.lineBreak();
    QByteArray appended; // sections not in source, added at its end
    for (const SectionPlan &plan : plans) {
        QByteArray added;
        for (qsizetype i = 0; i < plan.keys.size(); ++i) {
            if (plan.found[i])
                continue;
            const QByteArray entry = entryOf(plan.keys[i]);
            added += plan.anchorNext < 0 || plan.anchorEnded ? entry + eol : eol + entry;
        }
        if (added.isEmpty())
            continue;
        if (plan.anchorNext >= 0)
            edits.append(Edit{plan.anchorNext, plan.anchorNext, added});
        else
            appended += '[' + plan.name.toUtf8() + ']' + eol + added;
    }
    // Stable: keys added to a section ending the text come before new sections.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit &a, const Edit &b) { return a.start < b.start; });
    if (!appended.isEmpty())
        edits.append(Edit{end, end, (lastEnded ? QByteArray() : eol) + appended});
    return edits;
}

// Copies count bytes (all that is left when count < 0) from source to target.
bool copyBytes(QIODevice &source, QIODevice &target, qint64 count)
{
    const qint64 chunk = chunkFor(source);
    QByteArray buffer(qsizetype(chunk), Qt::Uninitialized);
    while (count != 0) {
        const qint64 want = count < 0 ? chunk : std::min(count, chunk);
        const qint64 n = source.read(buffer.data(), want);
        if (n <= 0)
            return n == 0 && count < 0;
        if (target.write(buffer.constData(), n) != n)
            return false;
        if (count > 0)
            count -= n;
    }
    return true;
}

} // namespace

std::optional<QString> IniFindValue(QIODevice &source, const QString &section, const QString &key)
{
    Scanner scanner(source);
    Line line;
    bool inSection = false;
    while (scanner.next(line)) {
        if (line.kind == Line::Kind::Section)
            inSection = nameMatches(line, section);
        else if (inSection && line.kind == Line::Kind::Key && nameMatches(line, key))
            return valueText(line);
    }
    return std::nullopt;
}

bool IniHasSection(QIODevice &source, const QString &section)
{
    Scanner scanner(source);
    Line line;
    while (scanner.next(line)) {
        if (line.kind == Line::Kind::Section && nameMatches(line, section))
            return true;
    }
    return false;
}

bool IniCanWrite(const QString &section, const QString &key, const QString &value)
{
    return isWritableName(section) && !section.contains(u']') && isWritableName(key) && !key.contains(u'=') &&
           !key.startsWith(u'[') && !key.startsWith(u';') && !hasLineBreak(value);
}

bool IniWriteValue(QIODevice &source, QIODevice &target, const QString &section, const QString &key,
                   const QString &value)
{
    return IniWriteValues(source, target, {TIniChange{section, key, value}});
}

bool IniWriteValues(QIODevice &source, QIODevice &target, const QList<TIniChange> &changes)
{
    if (!source.seek(0))
        return false;
    const std::optional<QList<Edit>> edits = planEdits(source, changes);
    if (!edits || !source.seek(0))
        return false;
    qint64 at = 0;
    for (const Edit &edit : *edits) {
        if (!copyBytes(source, target, edit.start - at) || target.write(edit.text) != edit.text.size() ||
            !source.seek(edit.end))
            return false;
        at = edit.end;
    }
    return copyBytes(source, target, -1);
}

QString IniCapValue(const QString &text)
{
    if (text.size() <= kIniMaxValueLength)
        return text;
    const qsizetype keep =
        text.at(kIniMaxValueLength - 1).isHighSurrogate() ? kIniMaxValueLength - 1 : kIniMaxValueLength;
    return text.left(keep);
}

std::optional<int> IniValueToInt(QStringView value)
{
    if (value.size() > 2 && value[0] == u'0' && (value[1] == u'x' || value[1] == u'X'))
        return TryStrToInt(QString(u'$').append(value.sliced(2)));
    return TryStrToInt(value);
}
