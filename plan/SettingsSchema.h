#pragma once

#include "plan/PlanSettings.h"
#include "plan/PrinterCorrection.h"
#include "plan/Shares.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The settings schema: every setting a person can give, in the window, the
// template dialog, a project file or on the command line, declared once with
// its project-file key, its command-line option, the words it accepts, its
// unit, its range and how it is read and written. Its default is the initial
// value of its member in TSettingValues (plan/PlanSettings.h). Everything
// else asks the schema: the project file reads and writes through it, the
// command line takes its options from it and refuses what it refuses, the
// window's fields and the template dialog clamp with its ranges. Adding a
// setting: a member in TSettingValues, an id here, one entry in
// SettingsSchema.cpp, then its use.

// Bounds other code relies on; the schema's ranges are built from them.
inline constexpr int MinParts = 1;
inline constexpr int MaxParts = 1000;
static_assert(MaxShares == MaxParts, "a share list cuts as many parts as the part count allows");
inline constexpr double MinDiameter = 10;
inline constexpr double MaxDiameter = 2000;
// The centre circle's radius is at most this share of the cake's radius
// (of the core's radius in a ring plan).
inline constexpr double MaxCentreCircleShare = 0.5;
// Ring layout: the ring width lies in [MinRingWidth, radius], the portion
// width in [MinPortionWidth, diameter], and a portion's footprint (ring
// width x portion width) is at least the cake's top over MaxParts, so that
// a plan has about MaxParts pieces at most. The other shapes' rows and bands
// take the same ranges with the cake's reach and extent (plan/CakeSize.h)
// for its radius and diameter.
inline constexpr double MinRingWidth = 10;
// The widest kerf piece outlines allow for, mm.
inline constexpr double MaxKerf = 1;
inline constexpr double MinPortionWidth = 10;
// A custom portion's lengths.
inline constexpr double MinPortionLength = 10;
inline constexpr double MaxPortionLength = 500;

enum class TSettingId {
    Parts,
    StartAngle,
    Diameter,
    Shape,
    Length,
    Width,
    Unit,
    Numbers,
    CentreMark,
    CentreCircle,
    Paper,
    Strip,
    CutFile,
    Pieces,
    Kerf,
    Layout,
    RingWidth,
    PortionWidth,
    Stagger,
    Portion,
    CustomLength,
    CustomWidth,
    Shares,
    Tiers,
    KeepTop,
    Guests,
    Reserve,
    PictureSize,
    Correction,
    CorrectionVertical,
};

// How a value is spelled.
enum class TSettingKind {
    Integer, // a whole number; in a project file as the INI store reads integers
    Length,  // mm in a project file (decimal point or comma); a length with its unit on the command line
    Flag,    // 0 or 1 in a project file; --option and --no-option on the command line
    Word,    // one of the setting's words
    Paper,   // a standard paper's name (A4, Letter...) or its size, "210x297mm"
    Shares,  // a share list (plan/Shares.h), empty for equal parts
    Rulers,  // one length for both rulers, or "HxV"; a bare number in mm
    Tiers,   // a stack of tiers (plan/Tiers.h, ReadTiers), empty for a single cake
};

// The outputs of the command line an option applies to, as bits.
enum TSettingUse : unsigned {
    UsePicture = 1,      // the drawing area: BMP, PNG, WMF, EMF
    UseTemplate = 2,     // the true-size template: PDF, SVG, DXF
    UsePages = 4,        // the template's pages: PDF only
    UsePlan = 8,         // the servings planner's plan
    UseDrawing = 16,     // the template as a drawing alone: SVG, DXF
    UseCalibration = 32, // the calibration page: PDF
};

// A closed interval, in the setting's unit (mm for lengths).
struct TSettingRange {
    double Min = 0;
    double Max = 0;

    bool Contains(double value) const { return value >= Min && value <= Max; }
};

// The spellings of one value of a Word setting: the project file's first,
// then the French and English ones; any letter case, accents optional.
struct TSettingWord {
    int Value = 0;
    QStringList Spellings;
};

struct TSetting {
    TSettingId Id = TSettingId::Parts;
    TSettingKind Kind = TSettingKind::Integer;
    // The project file's section and key; empty when it is not kept there.
    QString Section = {};
    QString Key = {};
    // The long option without its dashes; empty when there is none.
    QString Option = {};
    unsigned Uses = 0;
    std::vector<TSettingWord> Words = {};
    // Other settings the option sets too (a portion's custom sizes), whose
    // ranges the option answers for.
    std::vector<TSettingId> Covers = {};
    // Integer and Length: the range, given the values of the settings before
    // it in the schema (a ring is at most the cake's radius).
    TSettingRange (*Range)(const TSettingValues &) = nullptr;
    // Every kind but Paper, Shares and Tiers: the value as a number (a flag 0 or 1, a word its
    // Value, a length in mm).
    double (*Get)(const TSettingValues &) = nullptr;
    void (*Set)(TSettingValues &, double) = nullptr;
    // Whether reading a project file brings the value within its range;
    // the main window's fields bring in the part count and the start angle.
    bool ClampedOnRead = true;

    double Default() const { return Get(TSettingValues()); }
};

// Every setting, in the order the project file writes them and ranges are
// checked.
const std::vector<TSetting> &SettingsSchema();
const TSetting &Setting(TSettingId id);
// The setting of a long option (without its dashes); nullptr for none.
const TSetting *SettingOfOption(const QString &option);

// Why a value was refused.
struct TSettingRefusal {
    enum class TReason { NotUnderstood, OutOfRange };
    TReason Reason = TReason::NotUnderstood;
    TSettingId Setting = TSettingId::Parts;
    // The value as it was given.
    QString Text;
    // OutOfRange: the range the value is not in.
    TSettingRange Range = {};
    // A share list's NotUnderstood: why ReadShares refused it.
    std::optional<TSharesRefusal> Shares = {};
};

// Reads a value as a person wrote it into values: a whole number, a length
// (a bare number in bareUnit), 0 or 1 for a flag, one of the words, a paper,
// a share list (kept as typed, blanks around it trimmed), a stack of tiers
// (ReadTiers; an empty text for none).
// A Word setting with Covers reads their values too (a portion "LxW": the
// custom portion's length and width, the portion custom); a Length setting
// with Covers reads "LxW" into itself and the one it covers, and a single
// length into both (a square's side). In "LxW" a unit after the second
// length alone applies to both ("13x9in"). NotUnderstood for
// text that is none of those, and OutOfRange for a whole number beyond 32
// bits; otherwise nothing, the value stored even when out of its range.
std::optional<TSettingRefusal> ReadSetting(const TSetting &setting, const QString &text, TLengthUnit bareUnit,
                                           TSettingValues &values);

// OutOfRange when the setting's value lies outside its range (or is not a
// number); nothing otherwise.
std::optional<TSettingRefusal> CheckRange(const TSetting &setting, const TSettingValues &values);

// Brings one value within its range, given the values before it (a value
// that is not a number takes its default first, a paper's sides are brought
// within PaperSideRange, a share list ReadShares refuses is dropped).
void ClampSetting(const TSetting &setting, TSettingValues &values);

// Which values ClampSettings brings in.
enum class TClampScope {
    All,
    ReadFromFile, // those ClampedOnRead
};

// ClampSetting of every value in the schema's order. This and ClampSetting
// are the one place where values are clamped.
void ClampSettings(TSettingValues &values, TClampScope scope = TClampScope::All);

// The value as a project file writes it: a decimal integer, the shortest
// decimal text of a length in mm, 0 or 1, the file's word, a paper's name or
// "WxHmm", the share list as kept.
QString SettingText(const TSetting &setting, const TSettingValues &values);

// A paper: a standard size's name (A4, A3, A5, Letter, Legal..., any case;
// "Lettre" too) or "WxH" lengths (a bare number in mm). Nothing for anything
// else or a side that is not positive.
std::optional<QPageSize> ReadPaper(const QString &text);
// The smallest and largest side of a paper, mm.
inline constexpr TSettingRange PaperSideRange{20, 2000};

// The words a Word setting accepts, its first spelling of each: "wedges, rings".
QStringList SettingWords(const TSetting &setting);

// A word without its accents, letter case and surrounding blanks, as words
// are matched: "Fête " -> "fete".
QString FoldedWord(const QString &text);
