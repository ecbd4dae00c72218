#pragma once

#include "app/CommandLine.h"
#include "plan/PlanSettings.h"

#include <QString>

// The --export and --plan commands: the project's values and the options'
// overrides, then one file written whole or the plan printed, without a
// window.

// The values an export or a plan draws: the project's (--project, else the
// defaults) brought within their ranges as the window brings them in, then
// the options'. Portion is the servings planner's portion (the project's
// preset, or --portion's); with --layout anneaux, or --portion, the rings
// are cut at its length and width unless --ring-width and --portion-width
// say otherwise; a cake of another shape than round is always cut at the
// portion's length and width.
struct TExportValues {
    TSettingValues Settings;
    TPortionSize Portion;
};

// Reads the project and the options. Throws Exception for a project that
// cannot be read and for an option's value that cannot be read or lies
// outside its range ("Valeur refusée pour --diameter : « 3m » est hors de
// l'intervalle de 1 cm à 200 cm."); EUsageError for an option that does not
// apply to the plan's layout (--parts with rings, --ring-width with wedges,
// --shares with rings) or to its shape (--dimensions for a round cake,
// --diameter, --angle, --shares or the ring options for another shape).
// --parts without --shares drops the project's shares.
TExportValues ExportValues(const TCommandLine &line);

// Writes the file whole or not at all: the drawing area as the window draws
// it (BMP, PNG, WMF, EMF) or the true-size template (PDF, SVG, DXF). Throws
// Exception with the writer's message, or for a PDF with the reason its
// paper refuses the template.
void WriteExport(const QString &fileName, TExportFormat format, const TExportValues &values);

// The whole --export command: values, file, and on failure the message on
// standard error. An export onto the project file it reads is refused.
// Returns the exit status.
int RunExport(const TCommandLine &line);

// The whole --calibration-page command: the calibration page on --paper
// (A4 by default) as a PDF, under --correction's correction, written whole
// or not at all; on failure the message on standard error. Returns the exit
// status.
int RunCalibrationPage(const TCommandLine &line);

// The whole --plan command: the plan the template dialog's servings planner
// proposes for the cake and the portion (ProposedPlan), or the wedges of
// the share list (--shares, else the project's) when there is one, printed
// on standard output, one line each: for a round cake without shares why
// (ProposalReasonLine), then PlanSummaryLines, the last "Total : N parts";
// all lengths in the plan's unit (--unit, else the unit the diameter was
// typed in, else the project's or the locale's). On failure the message on
// standard error. Returns the exit status.
int RunPlan(const TCommandLine &line);
