#include "wedge_front/wedge_form_check.h"

#include <cmath>
#include <cstddef>

#include "platform/numtext.h"
#include "wedge_calc/read_wedge_dat.h"
#include "wedge_calc/wedge_ground.h"

namespace twq {
namespace {

// The ten values in the order of the file, each with the box that holds it (the delta mode has
// no box).
struct ScalarBox {
  int box; // -1: the delta option
  const char* name;
};
constexpr ScalarBox kScalars[] = {{kJkH, "土圧作用高 Ｈ"},
                                  {kJkB, "壁体底面幅 Ｂ"},
                                  {kJkAlpha, "壁面傾斜角 α"},
                                  {kJkDelta, "壁面摩擦角 δ"},
                                  {-1, "δ値"},
                                  {kJkPhi, "内部摩擦角 φ"},
                                  {kJkGamma, "空中重量 γ"},
                                  {kJkGamma2, "水中重量 γ’"},
                                  {kJkHw, "水位WL Ｈｗ"},
                                  {kJkKh, "水平震度 Ｋh"}};
constexpr size_t kScalarCount = sizeof kScalars / sizeof kScalars[0];
constexpr size_t kHwScalar = 8;

// The values as the calculation will read them from the file.
std::vector<double> FileValues(const WedgeInputs& in, const GroundProfile& p) {
  std::vector<double> v;
  for (const ScalarBox& s : kScalars)
    v.push_back(s.box < 0 ? (in.delta_mode == 0 ? 0.0 : 1.0) : BoxValue(in.jk[s.box]));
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

std::string Row(size_t r) {
  return "地表面形状の " + std::to_string(r + 1) + " 行目";
}

} // namespace

std::vector<WedgeFormFinding> CheckWedgeForm(const WedgeInputs& in, const GroundProfile& p) {
  std::vector<WedgeFormFinding> out;
  // The table row of each break point, profile point 2 onward.
  std::vector<size_t> rows;
  std::vector<wedge::GroundPoint> surface;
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
      const ScalarBox& s = kScalars[f->item];
      out.push_back({true, std::string(s.name) + f->tail,
                     s.box < 0 ? WedgeBox{} : WedgeBox{WedgeColumn::value, s.box}});
    } else {
      // A break point's values come from its row: x and y sum the steps, q is the row's.
      const size_t point = (f->item - kScalarCount) / 3, part = (f->item - kScalarCount) % 3;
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
    out.push_back({true,
                   std::string(kScalars[wedge::kWedgeGamma2Item].name) + tail,
                   {WedgeColumn::value, kJkGamma2}});
  }

  // The surface's shape is judged as the calculation judges the file it is written to.
  const wedge::GroundPoint top{p.TkX[1], p.TkY[1]}, heel{p.TkX[0], p.TkY[0]};
  std::vector<WedgeFormFinding> questions;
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
      out.push_back({true,
                     Row(r) + "の点 (" + Num(at.x) + ", " + Num(at.y) +
                         ") が壁体の背面より壁側にあります。" + wedge::kIntoWallBecause,
                     row_box(WedgeColumn::dx, r)});
      break;
    case wedge::GroundFault::below_heel:
      questions.push_back({false,
                           Row(r) + "の点の高さ " + Num(at.y) + " が壁体下端の高さ " + Num(heel.y) +
                               " より下にあります。" + wedge::kBelowHeelBecause,
                           row_box(WedgeColumn::dy, r)});
      break;
    }
  }
  const double hw = BoxValue(in.jk[kJkHw]);
  if (const std::optional<double> water = wedge::water_above_ground(hw, top, heel, surface))
    questions.push_back({false,
                         std::string(kScalars[kHwScalar].name) + " " + Num(hw) + " の水面の高さ " +
                             Num(*water) + " が地表面の最も低い点の高さ " +
                             Num(wedge::lowest_ground(top, surface)) + " より上にあります。" +
                             wedge::kWaterAboveGroundBecause,
                         {WedgeColumn::value, kJkHw}});
  out.insert(out.end(), questions.begin(), questions.end());
  return out;
}

} // namespace twq
