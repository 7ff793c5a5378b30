/*
 * Judges the form's values and ground surface by the calculation's own checks and turns each
 * finding into a message and the box to go back to. The inputs and profile are laid out as a flat
 * list for the value checks and as a list of points for the surface checks. Those checks answer
 * with positions, which are traced back to a box or table row here. This works only if the profile
 * was built from the same inputs.
 */
#include "wedge_front/wedge_form_check.h"

#include <cmath>
#include <cstddef>

#include "platform/numtext.h"
#include "wedge_calc/read_wedge_dat.h"
#include "wedge_calc/wedge_ground.h"

namespace twq {
namespace {

// The name a message gives each of the ten values: its box's caption.
const char* ValueName(lay::WedgeField f) {
  switch (f) {
  case lay::WedgeField::h:
    return "土圧作用高 Ｈ";
  case lay::WedgeField::b:
    return "壁体底面幅 Ｂ";
  case lay::WedgeField::alpha:
    return "壁面傾斜角 α";
  case lay::WedgeField::delta:
    return "壁面摩擦角 δ";
  // The option has no box index but is among the checked values, so a finding about it needs a
  // caption too.
  case lay::WedgeField::delta_mode:
    return "δ値";
  case lay::WedgeField::phi:
    return "内部摩擦角 φ";
  case lay::WedgeField::gamma:
    return "空中重量 γ";
  case lay::WedgeField::gamma2:
    return "水中重量 γ’";
  case lay::WedgeField::hw:
    return "水位WL Ｈｗ";
  case lay::WedgeField::kh:
    return "水平震度 Ｋh";
  case lay::WedgeField::header:
  case lay::WedgeField::point_x:
  case lay::WedgeField::point_y:
  case lay::WedgeField::point_q:
  case lay::WedgeField::row_dx:
  case lay::WedgeField::row_dy:
  case lay::WedgeField::row_q:
    break;
  }
  return "";
}
// Border in the flat list: positions below it are the named values, those from it on are profile
// points in threes.
constexpr size_t kScalarCount = lay::kWedgeValueCount;

// The values as the calculation will read them from the file.
std::vector<double> FileValues(const WedgeInputs& in, const GroundProfile& p) {
  // The order is binding, since a fault comes back as a bare position: first the values in
  // kWedgeValues order, then x, y and q of each profile point.
  std::vector<double> v;
  for (lay::WedgeField f : lay::kWedgeValues)
    v.push_back(f == lay::WedgeField::delta_mode ? (in.delta_mode == 0 ? 0.0 : 1.0)
                                                 : BoxValue(in.jk[JkBoxOf(f)]));
  for (size_t k = 0; k < static_cast<size_t>(wedge::kTkPoints); ++k) {
    v.push_back(p.TkX[k]);
    v.push_back(p.TkY[k]);
    v.push_back(p.TkJ[k]);
  }
  return v;
}

std::string Num(double v) {
  return plat::fmt("%.3f", v);
}

// Rows are indexed from 0 but named from 1.
std::string Row(size_t r) {
  return "地表面形状の " + std::to_string(r + 1) + " 行目";
}

} // namespace

std::vector<WedgeFormFinding> CheckWedgeForm(const WedgeInputs& in, const GroundProfile& p) {
  // Collects refusals directly in out and holds questions back until the end, so that the refusals
  // lead whatever order the checks report in.
  std::vector<WedgeFormFinding> out;
  // The table row of each break point, profile point 2 onward.
  std::vector<size_t> rows;
  // Runs parallel to rows: the same index gives a point and the table row it came from.
  std::vector<wedge::GroundPoint> surface;
  // The test for a filled row must agree with BuildGroundProfile, or k would drift from the
  // profile's slots. If only the first and third rows are filled, rows holds 0 and 2, and their
  // points are slots 2 and 3.
  for (size_t r = 0, k = 2; r < kTkRows; ++r)
    if (BoxValue(in.tkx[r]) != 0 || BoxValue(in.tky[r]) != 0) {
      rows.push_back(r);
      surface.push_back({p.TkX[k], p.TkY[k]});
      ++k;
    }
  auto row_box = [](WedgeColumn c, size_t r) { return WedgeBox{c, static_cast<int>(r)}; };

  const std::vector<double> v = FileValues(in, p);
  // The size bound stays the calculation's: a value that large is no typing slip of a box.
  if (const auto f = wedge::wedge_value_fault(v, false)) {
    if (f->item < kScalarCount) {
      const lay::WedgeField field = lay::kWedgeValues[f->item];
      // The delta option gives -1 here, and its finding then names no box.
      const int box = JkBoxOf(field);
      out.push_back({true, std::string(ValueName(field)) + f->tail,
                     box < 0 ? WedgeBox{} : WedgeBox{WedgeColumn::value, box}});
    } else {
      // A break point's values come from its row: x and y sum the steps, q is the row's.
      const size_t point = (f->item - kScalarCount) / 3, part = (f->item - kScalarCount) % 3;
      // Heel, wall top and the slots after the last break point have no row and are named by slot
      // number instead. For example, position kScalarCount + 7 gives point 2 and part 1, the ⊿Y of
      // the first filled row.
      if (point >= 2 && point - 2 < rows.size()) {
        static constexpr WedgeColumn kColumns[] = {WedgeColumn::dx, WedgeColumn::dy,
                                                   WedgeColumn::q};
        static constexpr const char* kHeads[] = {"⊿X", "⊿Y", "ｑ"};
        out.push_back({true, Row(rows[point - 2]) + "の" + kHeads[part] + f->tail,
                       row_box(kColumns[part], rows[point - 2])});
      } else {
        out.push_back({true, "地表面形状の構成点 " + std::to_string(point) + f->tail});
      }
    }
  } else if (const std::string tail = wedge::wedge_gamma_fault(v); !tail.empty()) {
    // Reached only when no single value was at fault, so there is at most one refusal about a
    // value. The finding leads to the γ’ box, not to the γ box.
    out.push_back({true,
                   std::string(ValueName(lay::WedgeField::gamma2)) + tail,
                   {WedgeColumn::value, kJkGamma2}});
  }

  // The surface's shape is judged as the calculation judges the file it is written to.
  const wedge::GroundPoint top{p.TkX[1], p.TkY[1]}, heel{p.TkX[0], p.TkY[0]};
  std::vector<WedgeFormFinding> questions;
  // f.point counts break points from 0, not table rows or profile slots, so it indexes both rows
  // and surface.
  for (const wedge::GroundFinding& f : wedge::ground_faults(top, heel, surface)) {
    const size_t r = rows[f.point];
    const wedge::GroundPoint at = surface[f.point];
    switch (f.fault) {
    case wedge::GroundFault::runs_back:
      out.push_back(
          {true,
           Row(r) + "の⊿X " + Num(BoxValue(in.tkx[r])) + " が負です。" + wedge::kRunsBackBecause,
           row_box(WedgeColumn::dx, r)});
      break;
    case wedge::GroundFault::into_wall:
      // The message shows the summed position, while the focus goes to the step of this row, the
      // last one added to it.
      out.push_back({true,
                     Row(r) + "の点 (" + Num(at.x) + ", " + Num(at.y) +
                         ") が壁体の背面より壁側にあります。" + wedge::kIntoWallBecause,
                     row_box(WedgeColumn::dx, r)});
      break;
    case wedge::GroundFault::below_heel:
      // A question rather than a refusal, tied to ⊿Y because the height is what is asked about.
      questions.push_back({false,
                           Row(r) + "の点の高さ " + Num(at.y) + " が壁体下端の高さ " + Num(heel.y) +
                               " より下にあります。" + wedge::kBelowHeelBecause,
                           row_box(WedgeColumn::dy, r)});
      break;
    }
  }
  // The water question is added after those about rows, so it comes last of all.
  const double hw = BoxValue(in.jk[kJkHw]);
  if (const std::optional<double> water = wedge::water_above_ground(hw, top, heel, surface))
    questions.push_back({false,
                         std::string(ValueName(lay::WedgeField::hw)) + " " + Num(hw) +
                             " の水面の高さ " + Num(*water) + " が地表面の最も低い点の高さ " +
                             Num(wedge::lowest_ground(top, surface)) + " より上にあります。" +
                             wedge::kWaterAboveGroundBecause,
                         {WedgeColumn::value, kJkHw}});
  out.insert(out.end(), questions.begin(), questions.end());
  return out;
}

} // namespace twq
