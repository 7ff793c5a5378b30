/*
 * Lists the checks that were not made, one comma-separated record each, giving the place of the
 * check and the reason in words. write_skip_dat sends the active cases through result_checks and,
 * while the tide trial is on, the trial tables through trial_checks. Both hand their checks to
 * put, which drops those that were made. The records gather in one LineWriter, so its being empty
 * at the end decides between writing the file and removing it.
 */
#include "engine/run/write_skip_dat.h"

#include <algorithm>
#include <string>

#include "engine/checks/calc_snaka.h"
#include "engine/checks/check_not_made.h"
#include "engine/core/engine_file.h"
#include "engine/core/tables.h"
#include "engine/run/result_cases.h"
#include "engine/run/tide_trial.h"
#include "layouts/skip_layout.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {
namespace {

constexpr const char* kSkipWriteFail = "検討省略ファイル [VNQSKIP.DAT] が作成できません。";

using namespace lay::skip_dat;
// These numbers go both to check_not_made and into the file as the check field, so the two sets
// must agree.
static_assert(kCheckSlide == kSlide && kCheckOver == kOver);

// In the result table c is the case and step stays 0; in the trial table c carries the trial state
// and step the trial step.
struct Where {
  int table, c, step, j, v, method;
};

void put(plat::LineWriter& w, const Where& at, int check, NotMade why) {
  if (why == NotMade::made)
    return;
  w.raw(
      plat::fmt<"%d,%d,%d,%d,%d,%d,%d,\"">(at.table, at.c, at.step, at.j, at.v, at.method, check) +
      plat::sj(not_made_text(why)) + "\"");
}

void result_checks(plat::LineWriter& w, int c) {
  for (int j = 0; j < result_knt_cnt(); ++j)
    for (int v = 0; v < stab_variants(c, j); ++v) {
      const Where sf{kTableRes, c, 0, j, v, kSafety};
      put(w, sf, kCheckSlide, check_not_made(c, j, kCheckSlide, 0, v));
      // The road and river standard shows the eccentricity in place of the safety factor.
      if (g.kijun != 3)
        put(w, sf, kCheckOver, check_not_made(c, j, kCheckOver, 0, v));
      const Where pf{kTableRes, c, 0, j, v, kPartial};
      put(w, pf, kCheckSlide, check_not_made(c, j, kCheckSlide, 1, v));
      // Overturning by partial factors has index 2, not 1: write_res_dat takes its value from
      // fo[2], but the sliding value from fs[1].
      put(w, pf, kCheckOver, check_not_made(c, j, kCheckOver, 2, v));
      if (g.ankar_sw == 1) {
        const Where plain{kTableRes, c, 0, j, v, kBeforeAnchor};
        put(w, plain, kCheckSlide, plain_check_not_made(c, j, kCheckSlide, v));
        put(w, plain, kCheckOver, plain_check_not_made(c, j, kCheckOver, v));
      }
    }
  // The fill pull-out of group C6: F under the safety-factor method, the ratio under the other.
  const snaka_rec& sn = snaka_tbl[c];
  if (sn.done != 1)
    return;
  for (int j = 0; j < result_knt_cnt(); ++j) {
    const snaka_pt_rec& p = sn.pt[j];
    if (p.done != 1)
      continue;
    // A count of 0 still gives variant 0 its check.
    for (int v = 0; v < std::clamp(sn.sur_n[j], 1, kSurVarMax); ++v) {
      put(w, {kTableRes, c, 0, j, v, kSafety}, kPullOut, snaka_fs_not_made(p, v));
      put(w, {kTableRes, c, 0, j, v, kPartial}, kPullOut, snaka_ratio_not_made(p, v));
    }
  }
}

void trial_checks(plat::LineWriter& w) {
  const int steps = std::clamp(g.tide_trial_n, 0, static_cast<int>(TRS.size()));
  const int variants = g.jskajyu_stab_sw == 1 ? 2 : 1;
  const int reactions = g.jskajyu_bearing_sw == 1 ? 2 : 1;
  for (int s = 0; s < kTrialStates; ++s)
    for (int i = 0; i < steps; ++i) {
      for (int j = 0; j < result_knt_cnt(); ++j)
        for (int v = 0; v < variants; ++v) {
          const CheckCapture& k = TRS[i].chk[s][j][v];
          const Where at{kTableTrial, s, i, j, v, kSafety};
          put(w, at, kCheckSlide, k.slide_why);
          put(w, at, kCheckOver, k.over_why);
        }
      // The base reaction belongs to no study point: point 0.
      for (int v = 0; v < reactions; ++v)
        put(w, {kTableTrial, s, i, 0, v, kSafety}, kBearing, TRS[i].reaction[s][v].why);
    }
}

} // namespace

int write_skip_dat() {
  plat::LineWriter w;
  for (int c = 0; c < kCaseMax; ++c)
    if (case_active(c))
      result_checks(w, c);
  if (g.tide_trial_sw == 1)
    trial_checks(w);
  // A file left by an earlier run would otherwise go on reporting reasons that no longer hold.
  if (w.bytes().empty())
    plat::remove_nocase(".", kName);
  else
    write_engine_file(plat::here(kName), w.bytes(), kSkipWriteFail);
  return 0;
}

} // namespace eng
