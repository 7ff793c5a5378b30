// Pages on paper and in PDF files through Qt, and the report font.
#pragma once

#include <QFont>
#include <filesystem>
#include <system_error>

#include "viewdyl2/page_layout.h"

class QPagedPaintDevice;
class QPainter;

namespace viewdyl2 {

// The set-up's fixed-pitch Japanese font, so blank-padded columns line up.
QFont report_font();

// Paints page n filling a surface of size pixels with the painter's origin at its top-left.
void paint_page_on(QPainter& painter, QSize size, const Layout& layout, int n);

// Every page of the layout on a printer or PDF writer set to A4; false when painting could not
// start.
bool paint_pages(const Layout& layout, QPagedPaintDevice& device);

// The layout as an A4 PDF file, made in memory and put in place whole: false when the file cannot
// be written (why, when given, gets the reason), and an older file of that name then stays as it
// was.
bool export_pdf(const Layout& layout, const std::filesystem::path& file,
                std::error_code* why = nullptr);

} // namespace viewdyl2
