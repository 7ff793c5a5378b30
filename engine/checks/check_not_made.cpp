#include "engine/checks/check_not_made.h"

#include "engine/checks/calc_shousa.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "rules/bearing_cancel.h"

namespace eng {

NotMade judged_not_made(int check, int judge, int slide_judge) {
  if (judge != 2)
    return NotMade::made;
  if (check == kCheckSlide || slide_judge == 2)
    return NotMade::no_horizontal;
  return NotMade::no_moment;
}

NotMade not_made_of(const shousa_row_rec& row, const shousa_chk_rec& chk, int check, int k, int l) {
  const int judge = check == kCheckSlide ? chk.fs_judge[k][l] : chk.fo_judge[k][l];
  if (judge != 2)
    return NotMade::made;
  if (anchor_takes_action(row, check, k, l))
    return check == kCheckSlide ? NotMade::anchor_horizontal : NotMade::anchor_moment;
  // Where the anchor took the sliding action away, the horizontal force itself still acts.
  const bool slide_without =
      chk.fs_judge[k][l] == 2 && !anchor_takes_action(row, kCheckSlide, k, l);
  return judged_not_made(check, judge, slide_without ? 2 : 0);
}

NotMade check_not_made(int c, int j, int check, int k, int l) {
  return not_made_of(shousa_tbl[c].row[j], shousa_tbl[c].chk[j], check, k, l);
}

NotMade plain_check_not_made(int c, int j, int check, int l) {
  const shousa_chk_rec& chk = shousa_tbl[c].chk[j];
  return judged_not_made(check,
                         check == kCheckSlide ? chk.fs_plain_judge[0][l] : chk.fo_plain_judge[0][l],
                         chk.fs_plain_judge[0][l]);
}

NotMade uragome_not_made(const uragome_rec& r, int check, int l) {
  return judged_not_made(check, check == kCheckSlide ? r.fs_judge[l] : r.fo_judge[l],
                         r.fs_judge[l]);
}

NotMade reaction_not_made(const hanryoku_rec& r) {
  switch (bearing_cancel(r.p1, r.p2, r.load_b)) {
  case BearingCancel::made:
    return NotMade::made;
  case BearingCancel::negative:
    return NotMade::negative_reaction;
  case BearingCancel::at_edge:
    return NotMade::reaction_at_edge;
  }
  return NotMade::made;
}

std::string cancelled_reactions_line(int causes) {
  std::string out;
  if (causes & kNegativeReaction)
    out = "底面反力値がマイナスとなるケースがありました。";
  if (causes & kReactionAtEdge)
    out +=
        std::string(out.empty() ? "" : "\n") + "合力の作用位置が底面端となるケースがありました。";
  return out;
}

const char* not_made_text(NotMade why) {
  switch (why) {
  case NotMade::made:
    return "";
  case NotMade::no_horizontal:
    return "水平力が作用しないので検討を省略する";
  case NotMade::no_moment:
    return "転倒モーメントが作用しないので検討を省略する";
  case NotMade::anchor_horizontal:
    return "アンカー力の水平分力が水平力以上のため、滑動の検討を省略する";
  case NotMade::anchor_moment:
    return "アンカー力のモーメントが転倒モーメント以上のため、転倒の検討を省略する";
  case NotMade::negative_reaction:
    return bearing_cancel_reason(BearingCancel::negative);
  case NotMade::reaction_at_edge:
    return bearing_cancel_reason(BearingCancel::at_edge);
  }
  return "";
}

std::string ratio_or_reason(const char* format, double ratio, NotMade why) {
  if (why == NotMade::made)
    return plat::fmt(format, ratio);
  return plat::sj(not_made_text(why));
}

} // namespace eng
