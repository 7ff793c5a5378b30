// The report viewer VIEWDYL2 over the reports it reads: a report text ".PDT", the figure set
// ".PZA" beside it and a standalone figure ".PZK", read, laid out into pages and painted.
// Input: the three files in the packed form (fuzz_support.h), in this order; the report finds
// the figures by their names ("R.PZA" holds the set, "F.PZK" is the standalone figure).
#include <cstddef>
#include <cstdint>

#include "platform/canvas.h"
#include "tests/fuzz/fuzz_support.h"
#include "viewdyl2/page_layout.h"
#include "viewdyl2/page_paint.h"
#include "viewdyl2/report_reader.h"

namespace {

// Records a page may paint: a header and a few per text run and per figure record (an arc is
// drawn in short pieces), whatever the numbers of the figures.
std::size_t RecordBound(const viewdyl2::Page& page) {
  std::size_t bound = 4096;
  for (const viewdyl2::PageItem& item : page.items) {
    bound += 64 + 16 * item.runs.size();
    if (item.figure)
      bound += 1024 * (item.figure->records.size() + 1);
  }
  return bound;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = qlv_fuzz::SplitParts(qlv_fuzz::AsText(data, size));
  const std::filesystem::path& dir = qlv_fuzz::ScratchFolder();
  qlv_fuzz::WriteParts(dir, {"R.PDT", "R.PZA", "F.PZK"}, parts);
  if (parts.size() > 1)
    viewdyl2::parse_pza(parts[1]);
  if (parts.size() > 2)
    viewdyl2::parse_pzk(parts[2]);

  const auto pdt = viewdyl2::read_pdt(dir / "R.PDT");
  if (!pdt)
    return 0;
  viewdyl2::FigureLibrary figures(dir);
  const viewdyl2::Layout layout = viewdyl2::layout_report(*pdt, dir, figures, dir / "forms");
  for (std::size_t n = 0; n < layout.pages.size(); ++n) {
    qlv::RecordingCanvas canvas;
    viewdyl2::paint_page(layout, static_cast<int>(n), canvas);
    if (canvas.ops.size() > RecordBound(layout.pages[n]))
      std::abort();
    for (const qlv::CanvasOp& op : canvas.ops)
      for (double v : {op.x1, op.y1, op.x2, op.y2})
        qlv_fuzz::RequireFinite(v);
  }
  return 0;
}
