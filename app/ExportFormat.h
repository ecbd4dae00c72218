#pragma once

#include <QString>
#include <optional>

// The files --export writes, chosen by the file's extension (any letter case).
enum class TExportFormat { Bmp, Png, Wmf, Emf, Pdf, Svg, Dxf };

std::optional<TExportFormat> ExportFormatOf(const QString &fileName);
// ".bmp, .png, .wmf, .emf, .pdf, .svg, .dxf", for messages.
QString ExportExtensions();
// ".pdf" for messages.
QString ExtensionOf(TExportFormat format);
// PDF, SVG and DXF: the true-size template rather than the drawing area.
bool IsTemplateFormat(TExportFormat format);
// The settings' uses (TSettingUse bits) that the format serves: the drawing
// area's for a picture, the template's for SVG, DXF and PDF, its drawing's
// for SVG and DXF, its pages' for PDF.
unsigned UsesOf(TExportFormat format);
