#include "formats/RtfReader.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace {

constexpr int MaxWordLetters = 32;
constexpr int MaxParameterDigits = 10;
constexpr int DefaultHalfPoints = 24; // 12 points, RTF's default size
constexpr int MaxHalfPoints = 3276;   // 1638 points, the largest size RTF writers emit

enum class TDestination { Text, FontTable, ColorTable, Skipped };

// The properties a group carries; a group's end restores its parent's.
struct TGroupState {
    TDestination Destination = TDestination::Text;
    int Font = -1; // index in the font table; -1: the default font (\deff)
    int HalfPoints = DefaultHalfPoints;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Color = 0; // index in the colour table; 0: automatic
    Qt::Alignment Alignment = Qt::AlignLeft;
    int UnicodeSkip = 1; // \ucN: characters after \uN that stand in for it

    void ResetCharacter()
    {
        Font = -1;
        HalfPoints = DefaultHalfPoints;
        Bold = Italic = Underline = false;
        Color = 0;
    }
};

// Destinations whose text is not part of the visible document.
const QSet<QByteArray> &SkippedDestinations()
{
    static const QSet<QByteArray> names{
        "info",      "stylesheet",        "pict",   "object",  "header",   "headerl",
        "headerr",   "headerf",           "footer", "footerl", "footerr",  "footerf",
        "footnote",  "annotation",        "xe",     "tc",      "txe",      "rxe",
        "listtable", "listoverridetable", "revtbl", "filetbl", "themedata"};
    return names;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class TRtfParser {
public:
    TRtfParser(QByteArrayView in, QTextDocument &doc) : FIn(in), FCursor(&doc) {}

    bool Run()
    {
        if (FIn.size() > RtfMaxBytes || !FIn.startsWith("{\\rtf"))
            return false;
        while (FPos < FIn.size()) {
            const char c = FIn[FPos++];
            switch (c) {
            case '{':
                if (int(FStack.size()) == RtfMaxDepth)
                    return false;
                FSkipCount = 0;
                FStack.push_back(FStack.empty() ? TGroupState() : FStack.back());
                break;
            case '}':
                if (FStack.size() == 1) {
                    EndParagraph(false);
                    return true; // what follows the document is not part of it
                }
                EndGroup();
                break;
            case '\\':
                if (!ReadControl())
                    return false;
                break;
            case '\r':
            case '\n':
                break;
            default:
                SkippableChar(Windows1252Char(uchar(c)));
                break;
            }
        }
        return false; // a group left open
    }

private:
    TGroupState &State() { return FStack.back(); }

    void EndGroup()
    {
        FSkipCount = 0;
        if (State().Destination == TDestination::FontTable)
            EndFontEntry();
        FStack.pop_back();
        FFormatStale = true;
    }

    // After a backslash: a control word (letters, an optional signed number,
    // an optional space) or a control symbol (one other character).
    bool ReadControl()
    {
        if (FPos >= FIn.size())
            return false;
        if (!IsLetter(FIn[FPos]))
            return ReadSymbol(FIn[FPos++]);
        const qsizetype begin = FPos;
        while (FPos < FIn.size() && IsLetter(FIn[FPos]))
            ++FPos;
        if (FPos - begin > MaxWordLetters)
            return false;
        const QByteArray word = FIn.sliced(begin, FPos - begin).toByteArray();
        std::optional<int> parameter;
        const bool negative = FPos < FIn.size() && FIn[FPos] == '-';
        if (negative)
            ++FPos;
        if (FPos < FIn.size() && IsDigit(FIn[FPos])) {
            const qsizetype digits = FPos;
            qint64 value = 0;
            while (FPos < FIn.size() && IsDigit(FIn[FPos])) {
                if (FPos - digits == MaxParameterDigits)
                    return false;
                value = value * 10 + (FIn[FPos++] - '0');
            }
            value = negative ? -value : value;
            parameter = int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
        } else if (negative) {
            return false;
        }
        if (FPos < FIn.size() && FIn[FPos] == ' ')
            ++FPos;
        return ControlWord(word, parameter);
    }

    bool ReadSymbol(char symbol)
    {
        switch (symbol) {
        case '\'': {
            const int high = FPos < FIn.size() ? HexValue(FIn[FPos]) : -1;
            const int low = FPos + 1 < FIn.size() ? HexValue(FIn[FPos + 1]) : -1;
            if (high < 0 || low < 0)
                return false;
            FPos += 2;
            SkippableChar(Windows1252Char(uchar(high << 4 | low)));
            return true;
        }
        case '\\':
        case '{':
        case '}':
            SkippableChar(QChar(symbol));
            return true;
        case '~':
            Char(QChar(0x00A0)); // no-break space
            return true;
        case '_':
            Char(QChar(0x2011)); // no-break hyphen
            return true;
        case '*':
            State().Destination = TDestination::Skipped;
            return true;
        case '\r':
        case '\n':
            EndParagraph(true);
            return true;
        default: // \- optional hyphen, \: index entry, \| formula: nothing to show
            return true;
        }
    }

    bool ControlWord(const QByteArray &word, std::optional<int> parameter)
    {
        TGroupState &state = State();
        const int value = parameter.value_or(1);
        const bool on = value != 0;
        if (word == "bin")
            return SkipBinary(parameter.value_or(0));
        if (state.Destination == TDestination::Skipped)
            return true;
        if (word == "fonttbl")
            state.Destination = TDestination::FontTable;
        else if (word == "colortbl")
            state.Destination = TDestination::ColorTable;
        else if (SkippedDestinations().contains(word))
            state.Destination = TDestination::Skipped;
        else if (word == "deff")
            FDefaultFont = value;
        else if (word == "f") {
            if (state.Destination == TDestination::FontTable) {
                EndFontEntry();
                FFontEntry = value;
            } else
                state.Font = value;
        } else if (word == "red" || word == "green" || word == "blue")
            SetColorComponent(word, value);
        else if (word == "fs") {
            if (value > 0)
                state.HalfPoints = std::min(value, MaxHalfPoints);
        } else if (word == "b")
            state.Bold = on;
        else if (word == "i")
            state.Italic = on;
        else if (word == "ul")
            state.Underline = on;
        else if (word == "ulnone")
            state.Underline = false;
        else if (word == "cf")
            state.Color = value;
        else if (word == "plain")
            state.ResetCharacter();
        else if (word == "pard")
            state.Alignment = Qt::AlignLeft;
        else if (word == "ql")
            state.Alignment = Qt::AlignLeft;
        else if (word == "qc")
            state.Alignment = Qt::AlignHCenter;
        else if (word == "qr")
            state.Alignment = Qt::AlignRight;
        else if (word == "qj")
            state.Alignment = Qt::AlignJustify;
        else if (word == "uc")
            state.UnicodeSkip = std::max(value, 0);
        else if (word == "u") {
            Char(QChar(char16_t(value))); // negative values stand for units above 0x7FFF
            FSkipCount = state.UnicodeSkip;
        } else if (word == "par")
            EndParagraph(true);
        else
            return NamedCharacter(word);
        FFormatStale = true;
        return true;
    }

    bool NamedCharacter(const QByteArray &word)
    {
        static const QHash<QByteArray, char16_t> characters{
            {"line", 0x2028},      {"tab", u'\t'},      {"emdash", 0x2014},  {"endash", 0x2013},
            {"bullet", 0x2022},    {"lquote", 0x2018},  {"rquote", 0x2019},  {"ldblquote", 0x201C},
            {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005}};
        const auto found = characters.constFind(word);
        if (found != characters.cend())
            Char(QChar(*found));
        return true;
    }

    // \binN: N bytes of data, counted as one character after \uN.
    bool SkipBinary(int count)
    {
        if (count < 0 || count > FIn.size() - FPos)
            return false;
        FPos += count;
        if (FSkipCount > 0)
            --FSkipCount;
        return true;
    }

    // A character that may be the stand-in for a preceding \uN.
    void SkippableChar(QChar c)
    {
        if (FSkipCount > 0)
            --FSkipCount;
        else
            Char(c);
    }

    void Char(QChar c)
    {
        switch (State().Destination) {
        case TDestination::Text:
            if (c.unicode() < 0x20 && c != u'\t')
                return;
            if (FFormatStale) {
                const QTextCharFormat format = CharFormat();
                if (format != FPendingFormat) {
                    Flush();
                    FPendingFormat = format;
                }
                FFormatStale = false;
            }
            FPending.append(c);
            break;
        case TDestination::FontTable:
            if (c == u';')
                EndFontEntry();
            else
                FFontName.append(c);
            break;
        case TDestination::ColorTable:
            if (c == u';') {
                FColors.append(FColorComplete ? QColor(FRed, FGreen, FBlue) : QColor());
                FRed = FGreen = FBlue = 0;
                FColorComplete = false;
            }
            break;
        case TDestination::Skipped:
            break;
        }
    }

    void SetColorComponent(const QByteArray &word, int value)
    {
        if (State().Destination != TDestination::ColorTable)
            return;
        const int component = std::clamp(value, 0, 255);
        (word == "red" ? FRed : word == "green" ? FGreen : FBlue) = component;
        FColorComplete = true;
    }

    void EndFontEntry()
    {
        if (FFontEntry >= 0 && !FFontName.trimmed().isEmpty())
            FFonts.insert(FFontEntry, FFontName.trimmed());
        FFontEntry = -1;
        FFontName.clear();
    }

    QTextCharFormat CharFormat() const
    {
        const TGroupState &state = FStack.back();
        QTextCharFormat format;
        const QString family = FFonts.value(state.Font >= 0 ? state.Font : FDefaultFont);
        if (!family.isEmpty())
            format.setFontFamilies({family});
        format.setFontPointSize(state.HalfPoints / 2.0);
        format.setFontWeight(state.Bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.Italic);
        format.setFontUnderline(state.Underline);
        if (state.Color > 0 && state.Color < FColors.size() && FColors[state.Color].isValid())
            format.setForeground(FColors[state.Color]);
        return format;
    }

    void Flush()
    {
        if (!FPending.isEmpty())
            FCursor.insertText(FPending, FPendingFormat);
        FPending.clear();
    }

    // Ends the current paragraph with the alignment in force; a new one
    // follows unless the document ends here.
    void EndParagraph(bool another)
    {
        if (State().Destination != TDestination::Text)
            return;
        Flush();
        QTextBlockFormat block = FCursor.blockFormat();
        block.setAlignment(State().Alignment);
        FCursor.setBlockFormat(block);
        if (another)
            FCursor.insertBlock(block, CharFormat());
    }

    QByteArrayView FIn;
    qsizetype FPos = 0;
    std::vector<TGroupState> FStack;
    QTextCursor FCursor;
    QString FPending; // text waiting to be inserted with FPendingFormat
    QTextCharFormat FPendingFormat;
    bool FFormatStale = true;
    int FSkipCount = 0; // stand-in characters of a \uN still to skip

    QHash<int, QString> FFonts;
    int FDefaultFont = 0;
    int FFontEntry = -1;
    QString FFontName;

    QList<QColor> FColors; // an invalid colour: automatic
    int FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorComplete = false;
};

} // namespace

bool ReadRtf(QByteArrayView rtf, QTextDocument &doc)
{
    doc.clear();
    return TRtfParser(rtf, doc).Run();
}

QChar Windows1252Char(uchar byte)
{
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return byte >= 0x80 && byte < 0xA0 ? QChar(high[byte - 0x80]) : QChar(byte);
}
