/*
 * Draws the pages of a layout through Qt, on a given painter, on a paged device or into a PDF
 * file. export_pdf hands a PDF writer to paint_pages, which sizes the A4 sheet in device pixels
 * and calls paint_page_on for each page in turn.
 */
#include "viewdyl2/ui/page_output.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_ports.h"
#include "platform/text_file.h"
#include "viewdyl2/page_paint.h"

namespace viewdyl2 {

QFont report_font() {
  QFont f(QStringLiteral("IPAGothic"));
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  return f;
}

void paint_page_on(QPainter& painter, QSize size, const Layout& layout, int n) {
  painter.setFont(report_font());
  painter.setRenderHint(QPainter::Antialiasing);
  plat::QtCanvas canvas(painter, size, Qt::white);
  paint_page(layout, n, canvas);
}

bool paint_pages(const Layout& layout, QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&device))
    return false;
  const QRect r = device.pageLayout().fullRectPixels(device.logicalDpiX());
  for (int n = 0; n < static_cast<int>(layout.pages.size()); ++n) {
    // The device opens with its first page ready, so only later pages ask for a new one.
    if (n > 0)
      device.newPage();
    paint_page_on(painter, r.size(), layout, n);
  }
  return painter.end();
}

bool export_pdf(const Layout& layout, const std::filesystem::path& file, std::error_code* why) {
  // Holds the reason reported when the PDF could not even be made in memory and the file write,
  // which sets its own, was never reached.
  std::error_code error = std::make_error_code(std::errc::io_error);
  // The PDF writer does not report a failed write of its own file (a full disk, a size limit),
  // so the file is made in memory and written as one.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  bool made = buffer.open(QIODevice::WriteOnly);
  if (made) {
    QPdfWriter pdf(&buffer);
    // Set before painting, as paint_pages takes the page's pixel size from it: A4 at 300 dpi is
    // about 2480 by 3508.
    pdf.setResolution(300);
    pdf.setTitle(plat::to_qstring(layout.title));
    made = paint_pages(layout, pdf);
  }
  const bool written =
      made &&
      plat::write_file_atomic(
          file, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), error);
  if (why)
    *why = written ? std::error_code() : error;
  return written;
}

} // namespace viewdyl2
