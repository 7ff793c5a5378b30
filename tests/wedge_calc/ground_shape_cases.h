// Ground surfaces behind the default wall (H 5, α 11.31 so the heel lies at x 1.0000061, γ 20,
// γ' 10, Hw 3), each with what the form says about its table and what the calculation says
// about the file written from it. The back face runs from (0, 0) to the heel: at height y its x
// is 1.0000061 · (−y / 5), 0.6000037 at y −3 and 0.5000031 at y −2.5. The profile's point 0 is
// on line 12 of the file, so point p is on line 12 + p; the first row's point is point 2.
#pragma once

#include <vector>

namespace wedge_test {

struct ShapeRow {
  double dx, dy, q;
};

struct ShapeCase {
  const char* name;
  std::vector<ShapeRow> rows;
  const char* form; // head of the form's message; "" when the form says nothing
  bool question;    // the form asks rather than refuses
  const char* stop; // the calculation's whole message; "" when it runs
};

inline const std::vector<ShapeCase>& ground_shape_cases() {
  static const std::vector<ShapeCase> cases = {
      {"second row running back (point 3 at x -2)",
       {{3, 2.5, 0}, {-5, 0, 10}},
       "地表面形状の 2 行目の⊿X -5.000 が負です。",
       false,
       "LOMVEX.DAT の 15 行目の地表面形状の構成点 3 (-2, 2.5) のxが構成点 2 のx 3 より小さく"
       "なっています。\n地表面が壁側へ戻る形状では、くさびが求まりません。"},
      {"second row overhanging the first (point 3 at (2, 4.5))",
       {{3, 2.5, 0}, {-1, 2, 10}},
       "地表面形状の 2 行目の⊿X -1.000 が負です。",
       false,
       "LOMVEX.DAT の 15 行目の地表面形状の構成点 3 (2, 4.5) のxが構成点 2 のx 3 より小さく"
       "なっています。\n地表面が壁側へ戻る形状では、くさびが求まりません。"},
      // Back at the wall top: the slots at the origin after the far point end the surface, this
      // one does not.
      {"second row stepping back to the wall top",
       {{3, 2.5, 0}, {-3, -2.5, 10}},
       "地表面形状の 2 行目の⊿X -3.000 が負です。",
       false,
       "LOMVEX.DAT の 15 行目の地表面形状の構成点 3 (0, 0) のxが構成点 2 のx 3 より小さく"
       "なっています。\n地表面が壁側へ戻る形状では、くさびが求まりません。"},
      {"first point inside the wall (0.5 left of the face's 0.6 at y -3)",
       {{0.5, -3, 0}, {20, 0, 10}},
       "地表面形状の 1 行目の点 (0.500, -3.000) が壁体の背面より壁側にあります。",
       false,
       "LOMVEX.DAT の 14 行目の地表面形状の構成点 2 (0.5, -3) がその高さでの壁体背面 x "
       "0.600004 より壁側にあります。\n地表面が壁体に食い込む形状では、くさびが求まりません。"},
      // The blank second row is skipped: the third row's point is point 3.
      {"third row stepping down into the wall after a level one",
       {{0.1, 0, 0}, {0, 0, 0}, {0.1, -2.5, 0}, {20, 0, 10}},
       "地表面形状の 3 行目の点 (0.200, -2.500) が壁体の背面より壁側にあります。",
       false,
       "LOMVEX.DAT の 15 行目の地表面形状の構成点 3 (0.2, -2.5) がその高さでの壁体背面 x "
       "0.500003 より壁側にあります。\n地表面が壁体に食い込む形状では、くさびが求まりません。"},
      {"vertical step down (ΔX 0)", {{3, 2.5, 0}, {0, -1, 0}, {20, 0, 10}}, "", false, ""},
      // 0.0000037 off the face: on it within the tolerance.
      {"point on the back face at (0.6, -3)",
       {{0.6, -3, 0}, {3, 5.5, 0}, {20, 0, 10}},
       "",
       false,
       ""},
      {"second row dropping below the heel",
       {{3, 2.5, 0}, {20, -9, 10}},
       "地表面形状の 2 行目の点の高さ -6.500 が壁体下端の高さ -5.000 より下にあります。",
       true,
       ""},
  };
  return cases;
}

} // namespace wedge_test
