/*
 * Reads blocks until the text ends, each a tide row, a variant and a step count followed by that
 * many steps of six items. Nothing but the count marks where a block ends, so a failure ends the
 * whole reading.
 */
#include "main/results/khbsp_dat.h"

#include "main/results/item_parser.h"

namespace qlv {

ExchangeRead<std::vector<KhbspBlock>> ParseKhbspDat(std::string_view cp932_bytes) {
  ExchangeRead<std::vector<KhbspBlock>> out;
  ItemParser p(cp932_bytes);
  while (!p.AtEnd()) {
    KhbspBlock b;
    int n = 0;
    p.IntIn(b.Tide, 0, 2, "a tide row");
    p.IntIn(b.Variant, 0, 1, "a surcharge variant");
    p.IntIn(n, 0, kKhbspStepMax, "a step count");
    // n stays 0 when its own read fails. A step that fails is still pushed, but its block is
    // dropped below.
    for (int i = 0; i < n && !p.Failed(); ++i) {
      KhbspStep s;
      p.Double(s.Kh, "a seismic coefficient");
      p.IntIn(s.Flag, 0, 1, "a load-width flag");
      p.Double(s.H, "H");
      p.Double(s.Q, "q");
      p.Double(s.X, "the load width");
      p.Double(s.B, "the base width");
      b.Steps.push_back(s);
    }
    if (p.Failed())
      break;
    out.Data.push_back(std::move(b));
  }
  p.Close(out);
  return out;
}

ExchangeRead<std::vector<KhbspBlock>> ReadKhbspDat(const std::filesystem::path& folder) {
  return ReadExchangeFile(folder, kKhbspDatName, ParseKhbspDat);
}

} // namespace qlv
