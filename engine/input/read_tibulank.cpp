#include "engine/input/read_tibulank.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/core/tables.h"
#include "engine/input/cal_lines.h"
#include "platform/numtext.h"

namespace eng {
int read_tibulank() {
  CalLines in("TIBULANK.DAT", "タイブルアンカーファイル (TIBULANK.DAT)");
  g.tibulank_cnt = 0;
  g.tibulank.clear();
  in.pass(2); // free headings
  int n = 0;
  in.items()(n);
  if (n < 0)
    in.fail(plat::fmt("%d 行目の種類数 %d が正しくありません。", in.line_no(), n));
  if (n == 0) {
    in.end_of_file();
    return 0;
  }
  // Records grow with the lines actually there, so a count beyond the file's end stops at
  // that end instead of allocating for it.
  std::vector<int> value_lines;
  for (int k = 0; k < n; ++k) {
    tibulank_rec r{};
    in.text(r.name, kTibulankNameLen, kTibulankNameLen - 1);
    // Tus, two replaced loads, tendon dia., unused, body dia.: the line holds these six.
    in.items()(r.tus)(r.tas[0])(r.tas[1])(r.tendon_dia)(r.extra_val)(r.body_dia);
    g.tibulank.push_back(r);
    value_lines.push_back(in.line_no());
  }
  in.end_of_file();
  // A divisor of zero or below would give every anchor an unlimited allowable load: with the
  // anchor method on that is a stop; otherwise (older files without the anchor data) the
  // state's allowable loads are 0, so no type could ever be taken as sufficient.
  for (int s = 0; s < kJotaiMax; ++s)
    if (!(g.ankar_tas_div[s] > 0.0) && g.ankar_sw == 1)
      fatal("アンカーの許容荷重 Tas の安全率に 0 以下の値があります。\n"
            "設計条件のアンカーの安全率を確認してください。");
  for (std::size_t k = 0; k < g.tibulank.size(); ++k) {
    tibulank_rec& r = g.tibulank[k];
    for (int s = 0; s < kJotaiMax; ++s) {
      r.tas[s] =
          g.ankar_tas_div[s] > 0.0 ? marume(r.tus / g.ankar_tas_div[s], 0.1, Round::ordinary) : 0.0;
      // A load near the largest number overflows in the division, or has no count of 0.1 kN
      // steps that the reports could write.
      if (!std::isfinite(r.tas[s] / 0.1))
        fatal(plat::fmt("タイブルアンカーファイル (TIBULANK.DAT) の %d 行目の引張荷重 Tus %s から"
                        "許容荷重 Tas が求まりません。\nファイルの値を確認してください。",
                        value_lines[k], plat::shortest_double(r.tus).c_str()));
    }
  }
  g.tibulank_cnt = static_cast<int>(g.tibulank.size());
  return 0;
}

} // namespace eng
