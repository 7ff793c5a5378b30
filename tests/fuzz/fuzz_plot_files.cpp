// The plot-file converter PLTDXF: a plot command file parsed and written as DXF, and the
// conversion its parameter file "DXF_CONV.TMP" asks for. Input: "DXF_CONV.TMP" and the plot file
// in the packed form (fuzz_support.h), in this order. Lines 4 and 5 of the parameter file (the
// plot file and the DXF file) are set to files of the scratch folder, so the converter writes
// nowhere else; a parameter file of fewer lines is taken as it is.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/text_file.h"
#include "pltdxf/plt_to_dxf.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

// The DXF has a fixed head and tail and a few lines per layer, line type, line and text, each
// no longer than its numbers and its text: anything more is a loop that does not end in time.
void CheckDrawing(const pltdxf::Drawing& d) {
  for (double v : {d.lim_x1, d.lim_y1, d.lim_x2, d.lim_y2})
    qlv_fuzz::RequireFinite(v);
  std::size_t text_bytes = 0;
  for (const pltdxf::Line& l : d.lines)
    for (double v : {l.x1, l.y1, l.x2, l.y2})
      qlv_fuzz::RequireFinite(v);
  for (const pltdxf::Text& t : d.texts) {
    for (double v : {t.x, t.y, t.h, t.w})
      qlv_fuzz::RequireFinite(v);
    text_bytes += t.text.size();
  }
  for (const pltdxf::Layer& l : d.layers)
    text_bytes += l.name.size();
  for (const std::string& t : d.line_types)
    text_bytes += t.size();
  const std::size_t items = d.layers.size() + d.line_types.size() + d.lines.size() + d.texts.size();
  // A drawing whose sizes overflow is refused; one that converts stays of bounded size.
  std::string dxf, err;
  if (pltdxf::to_dxf(d, "font.shx", dxf, err) && dxf.size() > 8192 + 1024 * items + 2 * text_bytes)
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = qlv_fuzz::SplitParts(qlv_fuzz::AsText(data, size));
  const std::string_view plot = parts.size() > 1 ? parts[1] : std::string_view();

  pltdxf::Drawing d;
  std::string err;
  if (pltdxf::parse_plt(plot, d, err))
    CheckDrawing(d);

  const fs::path& dir = qlv_fuzz::ScratchFolder();
  std::string params;
  if (!parts.empty()) {
    std::vector<std::string> lines = plat::split_lines(parts[0]);
    if (lines.size() >= 5) {
      lines[3] = "IN.PLT";
      lines[4] = "OUT.DXF";
    }
    for (const std::string& l : lines)
      params += l + "\r\n";
    parts[0] = params;
  }
  fs::remove(dir / "OUT.DXF");
  qlv_fuzz::WriteParts(dir, {"DXF_CONV.TMP", "IN.PLT"}, parts);
  const bool converted = pltdxf::convert_in(dir, err);
  // a conversion that fails writes nothing
  if (converted != fs::exists(dir / "OUT.DXF"))
    std::abort();
  return 0;
}
