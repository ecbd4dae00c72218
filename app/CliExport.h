#pragma once

#include "plan/TemplateSettings.h"

#include <QString>
#include <optional>

struct TCommandLine;

// The pictures --export writes, chosen by the file's extension (any letter case).
enum class TExportFormat { Bmp, Png, Wmf, Emf, Pdf, Svg, Dxf };

std::optional<TExportFormat> ExportFormatOf(const QString &fileName);
// ".bmp, .png, .wmf, .emf, .pdf, .svg, .dxf", for messages.
QString ExportExtensions();
// PDF, SVG and DXF: the true-size template rather than the drawing area.
bool IsTemplateFormat(TExportFormat format);

// The layout --layout names: "parts" (equal wedges) or "anneaux" (rings),
// any letter case; nothing for anything else.
std::optional<TPlanLayout> LayoutOf(const QString &text);
// "parts, anneaux", for messages.
QString LayoutNames();

// The side of the exported drawing area, pixels.
inline constexpr int DefaultExportSize = 317; // the drawing area of the window at its designed size
inline constexpr int MinExportSize = 16;
inline constexpr int MaxExportSize = 8000; // a 256 MB picture at most

// The values an export draws: the project's (--project, else the defaults),
// then the options', clamped to the main window's fields (parts 1..1000,
// angle 0..359), the size to [MinExportSize, MaxExportSize] and the template
// as the template dialog clamps it. Portion is --portion's, else the
// project's preset (the wedding portion without a project), each length
// clamped as the dialog's custom portion; --layout anneaux cuts rings of
// that portion (ring width its length, piece width its width).
struct TExportValues {
    int Parts = 10;
    int StartAngle = 0;
    int Size = DefaultExportSize;
    TTemplateSettings Template;
    TPortionSize Portion;
};

// Reads the project and the options. Throws Exception with a French message
// for a project that cannot be read and for a value that is not a number
// or a length (junk is refused; a number out of range is clamped).
TExportValues ExportValues(const TCommandLine &line);

// Writes the picture whole or not at all: the drawing area as the window
// draws it (BMP, PNG, WMF, EMF) or the true-size template (PDF, SVG, DXF).
// Throws Exception with the writer's French message, or for a PDF with the
// reason its paper refuses the template.
void WriteExport(const QString &fileName, TExportFormat format, const TExportValues &values);

// The whole --export command: values, picture, and on failure the French
// message on standard error. Returns the exit status.
int RunExport(const TCommandLine &line);

// The whole --plan command: the plan the template dialog's servings planner
// proposes for the diameter and the portion (ProposedPlan), printed as
// PlanSummaryLines on standard output, one line each, the last
// "Total : N parts"; on failure the French message on standard error.
// Returns the exit status.
int RunPlan(const TCommandLine &line);
