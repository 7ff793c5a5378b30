#include "main/project/conditions_file.h"

#include <algorithm>
#include <string>

#include "layouts/jkn_layout.h"
#include "main/project/conditions_versions.h"
#include "main/project/layout_io.h"
#include "main/project/marker_boxes.h"
#include "main/project/statement_io.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "rules/input_codes.h"
#include "rules/input_domains.h"
#include "rules/load_cases.h"
#include "rules/relations/blocks.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/loads.h"

namespace qlv {
namespace {

// The data version whose files state the surcharge layout; older ones have it derived.
constexpr int kJskajyuCaseSwSince = 3009;
// The data version whose files hold the full partial-factor rows.
constexpr int kPsfFullSince = 3013;

using namespace layout;

constexpr TextForm kTitle{TextForm::Title};
constexpr TextForm kJobName{TextForm::Trimmed, 64};
constexpr TextForm kGaiName{TextForm::Trimmed, 22};
constexpr TextForm kAsStored{TextForm::AsStored};

// The version line states the project's one data version, which a line added to any of the four
// files raises.
static_assert(lay::kJknSections == kJbMax && lay::kJknCases == kCaseCnt &&
              lay::kJknGaiRows == kGaiMax && lay::kJknPoints == kKntMax &&
              lay::kJknSpPoints == kSpMax && lay::kJknMoriPoints == kMoritsuchiMax &&
              lay::kJknMoriLayers == kMoritsuchiLayMax && lay::kJknSnakaRows == kSnakaLayMax &&
              lay::kJknFaiRows == kFaiMax && lay::kJknPsfCases == kPsfCases &&
              lay::kJknTideRows == kTideCnt && kDatVersion == lay::kJknVersion);

using lay::JknField;
using lay::JknGroup;

constexpr Item kZero{Item::Kind::Zero};

// The project's side of the conditions file: every field to its member. Groups that older files
// may lack are gated by the data version that first wrote them. A file holds every group its own
// version wrote: one that ends before a group was cut short and is refused.
class JknBinding {
public:
  JknBinding(Project& p, LayoutIo& io, UserMessages* msg, JknLaterLines* later)
      : p_(p), io_(io), msg_(msg), later_(later ? later : &own_later_) {}

  void bind(JknField id, const lay::Ix& ix, Slot& s);

  // Reading: whether the group is in the file; a group that is not gets its older-version rule.
  bool group(int since, JknGroup g) {
    if (!io_.reading())
      return true;
    if (!io_.ok())
      return false;
    // Line 1 held the data version.
    if (g == JknGroup::Head && io_.version() >= 2000)
      io_.set_version(version_);
    // The legacy layout tells its two forms apart by whether the file goes on after line 123.
    if (g == JknGroup::HikiOld && io_.version() < 2000)
      io_.set_version(io_.AtEnd() ? 1120 : 1130);
    if (io_.version() < 2000 && lay::legacy_since(g) > 0)
      since = lay::legacy_since(g);
    // Read as another wall, a file cut before a group of its version would lose switches
    // silently (SfAlso 1 -> 0): reading it finds the cut.
    if (io_.version() >= since)
      return true;
    JknGroupNotRead(p_, g, io_.version(), *msg_);
    return false;
  }

  // Reading, once an element's line is read.
  void after(JknField id, const lay::Ix& ix) {
    if (!io_.reading())
      return;
    // A newer release's file may hold lines this one does not know, whose values would land in
    // other fields: nothing of it is opened.
    if (id == JknField::DatVersion && version_ > kDatVersion)
      io_.FailItem(plat::newer_version_text(version_, kDatVersion) +
                   "新しい版のシステムで開いてください。");
    if (int* line = NotedLine(id))
      *line = io_.line_no(); // the line just read
    if (id == JknField::PsfMethod && psf_copy_line_ == 0)
      psf_copy_line_ = io_.line_no();
    if (id == JknField::JbFpBearingSw)
      if (int& sw = p_.JbDat[ix[0]].FpBearingSw; sw == 2)
        sw = 1;
  }

  // Reading, after the walk.
  void Check() {
    if (io_.reading() && io_.ok())
      CheckSurchargeFactors();
    // The method's copy outside its codes, unlike the value the box shows: the engine refuses
    // it, and a save would write the box's value over it.
    if (io_.reading() && io_.ok() && psf_copy_line_ > 0 && psf_copy_ != p_.PsfMethod &&
        !eng::code::psf_method.holds(psf_copy_))
      io_.FailAt(psf_copy_line_, RangeText(eng::code::psf_method, psf_copy_));
  }

private:
  // The line of an item judged once later lines or files are read.
  int* NotedLine(JknField id) {
    switch (id) {
    case JknField::PsfUnity:
      return &unity_line_;
    case JknField::DoatsuKeiSw:
      return &later_->doatsu_kei_sw;
    case JknField::Kl2SurSw:
      return &later_->kl2_sur_sw;
    case JknField::BlkDivDir:
      return &later_->blk_div_dir;
    default:
      return nullptr;
    }
  }

  Item TideRowCode(int& v, int row, const eng::ItemCode& c) const {
    return row < eng::kTideUsed ? Code(v, c) : Range(v, c);
  }
  // The surcharge's row of the partial-factor table, which no window sets (its dialog stores
  // 1.0): the engine holds it above 0 in the method and the states a run computes, as the other
  // rows, and to its size elsewhere; no box being there to mend it, it is judged here.
  void CheckSurchargeFactors() {
    if (unity_line_ == 0)
      return;
    eng::FactorUse u{.kijun = p_.Kijun, .psf_method = p_.PsfMethod};
    for (int c = 0; c < kCaseCnt; ++c)
      u.add_case(c, eng::case_on(p_.CaseSw.data(), c));
    for (int n = 0; n < kPsfCases; ++n) {
      const eng::ItemDomain& used = eng::dom::psf_rows[15];
      const eng::ItemDomain row = eng::partial_factor_used(n, u) ? used : eng::size_only(used);
      if (!eng::in_domain(p_.PsfUnity[n], row))
        return io_.FailAt(unity_line_, std::to_string(n + 1) + " 番目の" + row.name +
                                           eng::domain_violation(p_.PsfUnity[n], row));
    }
  }

  Project& p_;
  LayoutIo& io_;
  UserMessages* msg_;
  JknLaterLines own_later_; // where the caller takes none
  JknLaterLines* later_;
  int version_ = kDatVersion;
  // Reading: the line the surcharge's partial factors were read from last.
  int unity_line_ = 0;
  // Reading a file with two lines of the method: the first one's value and line (-1 before).
  int psf_copy_ = 0, psf_copy_line_ = -1;
};

// The cases of the rows of the field list that name where the main program keeps the field.
#define QLV_MAIN_CASE(id, value, kind, reset, main, engine)                                        \
  QLV_JKN_COLUMN(QLV_MAIN_, (id, value), main)

void JknBinding::bind(JknField id, const lay::Ix& ix, Slot& s) {
  using F = JknField;
  Project& p = p_;
  const int i = ix[0], j = ix[1], k = ix[2];
  JbRec& jb = p.JbDat[std::clamp(i, 0, kJbMax - 1)];
  GaiRec& gai = p.GaiDat[std::clamp(i, 0, kGaiMax - 1)][std::clamp(j, 0, kCaseCnt - 1)];
  switch (id) {
    QLV_JKN_FIELDS(QLV_MAIN_CASE)
  case F::DatVersion:
    s.Put(I(version_));
    return;
  case F::Constant: // a floating 0 too, written the same way
  case F::PsfSlipZero:
    s.Put(kZero);
    return;
  case F::BlkCnt:
    s.Put(Range(p.BlkCnt, 0, kBlkMax, "ブロック数"));
    return;
  case F::JskajyuQ2200: {
    // The short surcharge lines hold the cases 3, 4, 2; the reader puts them into 2, 3, 4 (the
    // old five-column order), and files of 3005 on overwrite all three with the full form.
    constexpr int kWritten[3] = {3, 4, 2};
    constexpr int kRead[3] = {2, 3, 4};
    s.Put(D(p.JskajyuQ.at(i).at(io_.reading() ? kRead[j] : kWritten[j])));
    return;
  }
  case F::JbType:
    s.Put(Range(jb.Type, 0, eng::code::ground_type.hi, eng::code::ground_type));
    return;
  case F::GaiName:
    s.Text(gai.Name, kGaiName);
    return;
  // Read where the force counts at a counted point of a computed case, as the engine reads it;
  // the page's list stores no other value.
  case F::GaiMSw: {
    bool considered = false;
    for (int n = 0; n < std::clamp(p.KntCnt, 0, kKntMax); ++n)
      considered = considered || gai.Use.at(n) != 0;
    s.Put(CodeWhere(io_, considered && eng::gai_case_computed(j, p.CaseSw.data(), p.TideTrialSw),
                    gai.MSw, eng::code::gai_msw));
    return;
  }
  case F::JknHikiOn:
    s.Put(Range(p.JknHikiOn, 1, 2, "設計条件-１「引波時の検討」"));
    return;
  // The spare fourth row, which the page does not show, is held to the codes as it is read.
  case F::UpliftOff:
    s.Put(TideRowCode(p.UpliftOff.at(i), i, eng::code::uplift_off));
    return;
  case F::ZansuiOff:
    s.Put(TideRowCode(p.ZansuiOff.at(i), i, eng::code::zansui_off));
    return;
  case F::PsfMethod:
    // A file with the full partial-factor rows holds the method again there, which the box
    // shows: the first line is a copy, judged after the walk.
    if (io_.reading() && psf_copy_line_ < 0 && io_.version() >= kPsfFullSince) {
      s.Put(I(psf_copy_));
      psf_copy_line_ = 0;
    } else {
      s.Put(Code(p.PsfMethod, eng::code::psf_method));
    }
    return;
  case F::Jb2ReactionSw: {
    bool read = false;
    for (int n = 0; n < Upto(p.JbCnt, kJbMax); ++n)
      read = read || eng::second_layer_reaction_read(p.JbDat[n].Type);
    s.Put(CodeWhere(io_, read, p.Jb2ReactionSw, eng::code::jib2_reaction));
    return;
  }
  case F::SnakaQ:
    if (io_.reading())
      for (int r = Upto(p.SnakaLayCnt, kSnakaLayMax); r < kSnakaLayMax; ++r)
        p.SnakaTop[r] = p.SnakaBot[r] = p.SnakaGamma[r] = p.SnakaGammaW[r] = 0.0;
    s.Put(D(p.SnakaQ));
    return;
  // Its frame shows only with the seismic-trial marker.
  case F::JknKhDigits:
    s.Put(Code(p.JknKhDigits, eng::code::kh_digits, marker_box::KhDigitsShown(p)));
    return;
  }
}

// The conditions file's statement walked over the project.
void WalkJkn(Project& prj, LayoutIo& io, UserMessages* msg, JknLaterLines* later = nullptr) {
  JknBinding b(prj, io, msg, later);
  ProjectWalk<JknField, JknBinding> walk(io, b);
  lay::walk_jkn(walk);
  b.Check();
}

constexpr const char* kGroupedSurchargeHead =
    "上載荷重は「ケースでまとめる」ですが、H.W.L. 時または任意潮位時の作用力が L.W.L. 時と"
    "異なる行がありました。設計条件の画面と同じく、L.W.L. 時の作用力をすべての潮位に用います。";
constexpr const char* kSurchargeStates[3] = {"常  時", "地震時", "引波時"};
constexpr const char* kSurchargeTides[3] = {"L.W.L. 時", "H.W.L. 時", "任意潮位時"};

// A file that states the grouped layout is read as the page shows it. The layout of an older
// file is derived from its columns and so holds for them.
void EqualizeGroupedSurcharge(Project& prj, int DatVersion, UserMessages& msg) {
  if (DatVersion < kJskajyuCaseSwSince || prj.JskajyuCaseSw != 0)
    return;
  std::string changed;
  for (size_t r = 0; r < prj.JskajyuQ.size(); ++r) {
    auto& q = prj.JskajyuQ[r];
    for (int s = 0; s < 3; ++s)
      for (int t = 1; t < 3; ++t)
        if (q[3 * t + s] != q[s])
          changed +=
              plat::fmt("\n  No.%d %s %s %s → %s", static_cast<int>(r) + 1, kSurchargeStates[s],
                        kSurchargeTides[t], plat::format_number(q[3 * t + s], "0.000").c_str(),
                        plat::format_number(q[s], "0.000").c_str());
    SpreadStateSurcharge(q);
  }
  if (!changed.empty())
    msg.Info(kGroupedSurchargeHead + changed);
}

} // namespace

void SpreadStateSurcharge(Arr<double, kCaseCnt>& q) {
  for (int s = 0; s < 3; ++s)
    q[s + 3] = q[s + 6] = q[s];
}

bool WriteJknFile(Project& prj, plat::LineWriter& out, FileIssue* issue) {
  return layout::WritePass(out, issue, [&](layout::LayoutIo& io) { WalkJkn(prj, io, nullptr); });
}

void NoteJknPlaces(Project& prj, layout::MemberPlaces& places) {
  plat::LineWriter out;
  layout::WritePass(
      out, nullptr, [&](layout::LayoutIo& io) { WalkJkn(prj, io, nullptr); }, &places);
}

bool ReadJknFile(Project& prj, const std::vector<std::string>& lines, int& DatVersion,
                 std::string_view file_name, UserMessages& msg, JknLaterLines* later) {
  FileIssue issue;
  bool ok = layout::ReadPass(lines, DatVersion, issue, [&](layout::LayoutIo& io) {
    WalkJkn(prj, io, &msg, later);
    DatVersion = io.version();
  });
  prj.LoadedPre2200 = DatVersion < 2200 ? 1 : 0;
  if (!ok)
    layout::ShowReadError(issue, "INF", file_name, msg);
  else
    EqualizeGroupedSurcharge(prj, DatVersion, msg);
  return ok;
}

BlockUse BlockUseOf(const Project& prj) {
  const int points = std::clamp(prj.KntCnt, 0, kKntMax);
  BlockUse u;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const int kind = prj.BlkDat[slot].Kind;
    const bool related = eng::related_to_a_point(
        slot, points, [&prj](int k) { return prj.KntDat[k].RelBlk.data(); });
    u.divided = u.divided || eng::outline_division_judged(kind, related);
    u.exported = u.exported || (kind == eng::blk_kind::l_shaped && related);
  }
  return u;
}

bool CheckJknAfterBlocks(const Project& prj, const JknLaterLines& later, std::string_view file_name,
                         UserMessages& msg) {
  const auto [divided, exported] = BlockUseOf(prj);
  auto fits = [&](bool read, int line, int v, const eng::ItemCode& c) {
    if (!read || line == 0 || c.box || c.holds(v))
      return true;
    layout::ShowReadError(FileIssue{line, layout::RangeText(c, v)}, "INF", file_name, msg);
    return false;
  };
  return fits(exported, later.kl2_sur_sw, prj.Kl2SurSw, eng::code::kl2_sur_sw) &&
         fits(exported && prj.DoatsuInput == 2, later.doatsu_kei_sw, prj.DoatsuKeiSw,
              eng::code::doatsu_kei_sw) &&
         fits(divided, later.blk_div_dir, prj.BlkDivDir, eng::code::blk_div_dir);
}

} // namespace qlv
