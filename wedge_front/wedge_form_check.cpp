#include "wedge_front/wedge_form_check.h"

#include <cmath>
#include <cstddef>

#include "platform/numtext.h"
#include "wedge_calc/read_wedge_dat.h"

namespace twq {
namespace {

constexpr double kTol = 0.0001;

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
  const std::vector<double> v = FileValues(in, p);
  // The size bound stays the calculation's: a value that large is no typing slip of a box.
  if (const auto f = wedge::wedge_value_fault(v, false))
    out.push_back(
        {true, (f->item < kScalarCount
                    ? std::string(kScalars[f->item].name)
                    : "地表面形状の構成点 " + std::to_string((f->item - kScalarCount) / 3)) +
                   f->tail});
  else if (const std::string tail = wedge::wedge_gamma_fault(v); !tail.empty())
    out.push_back({true, std::string(kScalars[wedge::kWedgeGamma2Item].name) + tail});

  // The surface runs from the wall top into the backfill: a row that steps back toward the wall,
  // or a point on the wall's side of its back face, describes no wedge behind the wall.
  const double h = BoxValue(in.jk[kJkH]);
  const double heel_x = p.TkX[0];
  std::vector<WedgeFormFinding> questions;
  size_t k = 2; // profile slot of the next row in use
  for (size_t r = 0; r < kTkRows; ++r) {
    const double dx = BoxValue(in.tkx[r]), dy = BoxValue(in.tky[r]);
    if (dx == 0 && dy == 0)
      continue;
    const double x = p.TkX[k], y = p.TkY[k];
    ++k;
    if (dx < 0) {
      out.push_back({true, Row(r) + "の⊿X " + Num(dx) +
                               " が負です。地表面が壁側へ戻る形状では、くさびが求まりません。"});
      continue;
    }
    // The back face runs straight from the top (0, 0) down to the heel (heel_x, -H).
    if (h > 0 && y < -kTol && y > -h + kTol && x < heel_x * (-y / h) - kTol)
      out.push_back({true, Row(r) + "の点 (" + Num(x) + ", " + Num(y) +
                               ") が壁体の背面より壁側にあります。地表面が壁体に食い込む形状"
                               "では、くさびが求まりません。"});
    if (y < -h - kTol)
      questions.push_back(
          {false, Row(r) + "の点の高さ " + Num(y) + " が壁体下端の高さ " + Num(-h) +
                      " より下にあります。壁体下端より下の地表面は、すべり面と交わりません。"});
  }
  out.insert(out.end(), questions.begin(), questions.end());
  return out;
}

} // namespace twq
