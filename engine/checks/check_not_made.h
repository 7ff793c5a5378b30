// Why a check was not made. The sliding and overturning checks leave judgement 2 with a ratio of
// 0 where there is nothing to slide or overturn, the fill pull-out check a ratio of 0 where
// nothing overturns, and the bearing check is cancelled where the base reaction is none the
// ground takes (rules/bearing_cancel.h); every report, table and file that shows the value says
// instead that the check was left out, and why, in these words.
#pragma once

#include "platform/numtext.h"

#include <string>

#include "engine/core/result_tables.h"

namespace eng {

enum class NotMade {
  made,
  no_horizontal,     // no horizontal action: nothing slides nor overturns
  no_moment,         // no overturning moment, though a horizontal force acts
  anchor_horizontal, // the anchor's horizontal part takes the whole sliding action away
  anchor_moment,     // the anchor's moment takes the whole overturning moment away
  negative_reaction, // the base reaction is negative: no bearing check
  reaction_at_edge,  // the resultant acts at an edge of the base: no bearing check
};

// Checks of the stability table.
inline constexpr int kCheckSlide = 0;
inline constexpr int kCheckOver = 1;

// Check `check` of factor variant k and surcharge variant l of a study point's row, as the checks
// left it (after the anchor method's re-check).
NotMade not_made_of(const shousa_row_rec& row, const shousa_chk_rec& chk, int check, int k, int l);
// The same at study point j of case c.
NotMade check_not_made(int c, int j, int check, int k, int l);
// The same of the characteristic check before the anchor tension (the ratios the anchor report
// compares with).
NotMade plain_check_not_made(int c, int j, int check, int l);
// A check judged by `judge` (2: not made) whose sliding check was judged `slide_judge`; for the
// checks without an anchor (the passive resistance, the first check).
NotMade judged_not_made(int check, int judge, int slide_judge);

// The passive-resistance check of a record (surcharge variant l).
NotMade uragome_not_made(const uragome_rec& r, int check, int l);

// The bearing check of a base reaction: made, or why it was cancelled, by the rule of
// rules/bearing_cancel.h on its p1, p2 and b' as the result files write them. A cancelled
// eccentric-load reaction hands on no eccentric load to check.
NotMade reaction_not_made(const hanryoku_rec& r);

// The first line of a notice of the cancelled bearing checks of a pass, by the causes it noted in
// neg_reaction (kNegativeReaction, kReactionAtEdge): a line each, "\n" between them.
std::string cancelled_reactions_line(int causes);

// The reason in the engine's words (UTF-8); empty for a check that was made.
const char* not_made_text(NotMade why);
// A cell of a check table: the ratio in `format`, or the reason (CP932) when not made.
std::string ratio_or_reason(const char* format, double ratio, NotMade why);
// The same with a format known when the program is built: ratio_or_reason<"%1.3f">(fs, why).
template <plat::Format F> std::string ratio_or_reason(double ratio, NotMade why) {
  if (why == NotMade::made)
    return plat::fmt<F>(ratio);
  return ratio_or_reason("", ratio, why);
}

} // namespace eng
