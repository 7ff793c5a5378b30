// Coefficient and failure angle against closed forms and an independent trial wedge, and the
// questions about their range of validity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <numbers>
#include <string>

#include "engine/actions/calc_ka.h"
#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/core/trial_questions.h"
#include "platform/numtext.h"
#include "tests/engine/support/engine_folder.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/scoped_env_var.h"

namespace {

using eng::Answer;
using std::numbers::pi;

double rad(double deg) {
  return deg * pi / 180.0;
}
double deg(double rad) {
  return rad * 180.0 / pi;
}

// Degrees of atan k rounded to 0.01, as the seismic state forms θ.
double theta_of(double k) {
  return eng::marume(deg(std::atan(k)), 0.01, 0);
}

struct Wedge {
  double ka, zeta_deg;
};

// Trial wedge of a wall of height 1 and soil of unit weight 1: the face leans ψ from the vertical
// (its foot at the origin, soil on the +x side), the ground rises at β from the top of the face,
// the failure plane leaves the foot at ζ. Force polygon of the wedge weight W, the seismic force
// k·W towards the wall, the soil reaction at φ to the plane's normal and the wall reaction at δ to
// the face's normal; ka = 2 P / (γ H²) at the largest P over ζ.
Wedge trial_wedge(double beta, double phi, double delta, double psi, double theta) {
  const double b = rad(beta), p = rad(phi), dl = rad(delta), s = rad(psi), k = std::tan(rad(theta));
  const double bx = -std::tan(s), by = 1.0; // top of the face
  auto force = [&](double z) {
    const double x = (by - bx * std::tan(b)) / (std::tan(z) - std::tan(b));
    const double y = x * std::tan(z);
    const double w = 0.5 * std::fabs(bx * y - by * x);
    const double gx = -k * w, gy = -w;                         // weight and seismic force
    const double rx = -std::sin(z - p), ry = std::cos(z - p);  // soil reaction
    const double px = std::cos(s + dl), py = std::sin(s + dl); // wall reaction
    return (-gx * ry + gy * rx) / (px * ry - py * rx);
  };
  double lo = b + 1e-9, hi = pi / 2 + s - 1e-9;
  const int steps = 20000;
  int best = 1;
  for (int i = 1; i < steps; ++i)
    if (force(lo + (hi - lo) * i / steps) > force(lo + (hi - lo) * best / steps))
      best = i;
  double a = lo + (hi - lo) * (best - 1) / steps, c = lo + (hi - lo) * (best + 1) / steps;
  for (int it = 0; it < 200; ++it) {
    const double m1 = a + (c - a) / 3, m2 = c - (c - a) / 3;
    if (force(m1) < force(m2))
      a = m1;
    else
      c = m2;
  }
  const double z = (a + c) / 2;
  return {2.0 * force(z), deg(z)};
}

class CalcKa : public qlv_test::EngineFolderTest {
protected:
  void SetUp() override {
    EngineFolderTest::SetUp();
    eng::ka_incl_answer = 0;
  }
  void TearDown() override {
    eng::ka_incl_answer = 0;
    EngineFolderTest::TearDown();
  }
  // ka and ζ (degrees) of the angles in degrees.
  Wedge formula(double beta, double phi, double delta, double psi, double theta) {
    Wedge out{};
    eng::calc_ka(rad(beta), rad(phi), rad(delta), rad(psi), rad(theta), out.ka);
    double z = 0.0;
    eng::calc_hokai(rad(beta), rad(phi), rad(delta), rad(psi), rad(theta), z);
    out.zeta_deg = deg(z);
    return out;
  }
};

TEST_F(CalcKa, AgreesWithTheTrialWedge) {
  // Apparent coefficient below the water by the Niken ratio: k = 0.15, surcharge 10, overburden
  // 18 x 2 + 10 x 1.5 = 51 above the level, water 10.1 x 1.5 from the R.W.L. down to it:
  // 0.15 x (10 + 51 + 15.15) / (10 + 51) = 0.18725, to 0.01 -> 0.19.
  const double k_niken = eng::marume(0.15 * (10.0 + 51.0 + 10.1 * 1.5) / (10.0 + 51.0), 0.01, 0);
  ASSERT_DOUBLE_EQ(k_niken, 0.19);
  struct Row {
    const char* name;
    double beta, phi, delta, psi, theta;
  };
  const Row rows[] = {
      {"Coulomb, vertical face", 0, 30, 15, 0, 0},
      {"Coulomb, no wall friction", 0, 35, 0, 0, 0},
      {"sloping ground and a face leaning back", 10, 35, 15, 10, 0},
      {"face leaning over the wall (negative psi)", 0, 35, 15, -10, 0},
      {"negative wall friction", 5, 30, -15, 5, 0},
      {"given apparent coefficient 0.20 below the water", 0, 40, 15, 0, theta_of(0.20)},
      {"Niken coefficient below the water", 0, 40, 15, 5, theta_of(k_niken)},
      {"seismic with negative delta and psi", 0, 35, -15, -10, theta_of(0.10)},
  };
  for (const Row& r : rows) {
    const Wedge f = formula(r.beta, r.phi, r.delta, r.psi, r.theta);
    const Wedge t = trial_wedge(r.beta, r.phi, r.delta, r.psi, r.theta);
    EXPECT_NEAR(f.ka, t.ka, 1e-6) << r.name;
    EXPECT_NEAR(f.zeta_deg, t.zeta_deg, 0.01) << r.name;
  }
  EXPECT_TRUE(seams.ui.messages.empty());
}

TEST_F(CalcKa, ClosedForms) {
  // Coulomb, φ 30°, δ 15°.
  Wedge c = formula(0, 30, 15, 0, 0);
  EXPECT_NEAR(c.ka, 0.301417, 1e-6);
  EXPECT_DOUBLE_EQ(eng::marume(c.ka, 0.0001, 0), 0.3014);
  EXPECT_NEAR(c.zeta_deg, 56.85982, 1e-5);
  // Rankine's limit: δ 0 gives (1 - sin φ)/(1 + sin φ) and 45° + φ/2.
  for (double phi : {25.0, 30.0, 40.0}) {
    Wedge r = formula(0, phi, 0, 0, 0);
    EXPECT_NEAR(r.ka, (1 - std::sin(rad(phi))) / (1 + std::sin(rad(phi))), 1e-12) << phi;
    EXPECT_NEAR(r.zeta_deg, 45.0 + phi / 2, 1e-9) << phi;
  }
  // Mononobe-Okabe with k' 0.20: θ = atan 0.20 = 11.31°, φ 40°, δe 15°.
  EXPECT_DOUBLE_EQ(theta_of(0.20), 11.31);
  Wedge m = formula(0, 40, 15, 0, 11.31);
  EXPECT_DOUBLE_EQ(eng::marume(m.ka, 0.0001, 0), 0.3168);
  EXPECT_NEAR(m.zeta_deg, 53.943, 0.0005);
}

TEST_F(CalcKa, RangeConditions) {
  struct Row {
    const char* name;
    double beta, phi, delta, psi, theta;
    const char* line; // the failing condition's line; nullptr when every condition holds
  };
  const Row rows[] = {
      {"phi equal to |delta| holds", 0, 30, -30, 0, 0, nullptr},
      {"phi equal to |beta + theta| fails", 30, 30, 10, 0, 0,
       " φ＞|β+θ| φ=30.00 , β=30.00 , θ= 0.00 \n"},
      {"phi below |delta|", 0, 20, 25, 0, 0, " φ≧|δ|    φ=20.00 , δ=25.00 \n"},
      {"delta + psi + theta beyond 90", 0, 40, 20, 75, 0,
       " |δ+ψ+θ|＜90°  δ=20.00 , ψ=75.00 , θ= 0.00\n"},
      {"psi - beta beyond -90", 10, 40, 0, -85, 0, " |ψ-β|＜90°   ψ=-85.00 , β=10.00\n"},
  };
  for (const Row& r : rows) {
    seams.ui.messages.clear();
    seams.ui.answers = {Answer::Yes, Answer::Yes};
    double ka = -1.0, zeta = -1.0;
    const int ret =
        eng::calc_ka(rad(r.beta), rad(r.phi), rad(r.delta), rad(r.psi), rad(r.theta), ka);
    eng::calc_hokai(rad(r.beta), rad(r.phi), rad(r.delta), rad(r.psi), rad(r.theta), zeta);
    if (r.line == nullptr) {
      EXPECT_EQ(ret, 0) << r.name;
      EXPECT_TRUE(seams.ui.messages.empty()) << r.name;
      continue;
    }
    EXPECT_EQ(ret, 1) << r.name;
    EXPECT_EQ(ka, 0.0) << r.name;
    EXPECT_EQ(zeta, 0.0) << r.name;
    ASSERT_EQ(seams.ui.messages.size(), 2u) << r.name;
    const auto& q = seams.ui.messages[0];
    EXPECT_EQ(q.text, std::string("主働土圧係数計算式の適用範囲を超えました。\n") + r.line +
                          "\nこの条件では√内が負の値になります。\n"
                          "断面諸元を変更するなどデータを修正し、再計算してください。\n"
                          "または、このまま土圧係数を 0.0 として計算を続行しますか？\n"
                          "\n[はい(Y)]   土圧係数を 0.0 として計算を続行する\n"
                          "[いいえ(N)] 計算をキャンセルしデータを修正する\n")
        << r.name;
    EXPECT_EQ(q.caption, "Warning");
    EXPECT_EQ(q.buttons, eng::Buttons::YesNo);
    EXPECT_EQ(q.style.icon, eng::Icon::Warning);
    EXPECT_EQ(q.style.default_button, 1);
    EXPECT_EQ(seams.ui.messages[1].text.rfind("主働崩壊角計算式の適用範囲を超えました。\n", 0), 0u)
        << r.name;
  }
}

TEST_F(CalcKa, AllFailingLinesInTheirOrder) {
  seams.ui.answers = {Answer::Yes};
  double ka = 0.0;
  eng::calc_ka(rad(50), rad(20), rad(25), rad(-80), 0.0, ka);
  ASSERT_EQ(seams.ui.messages.size(), 1u);
  const std::string& t = seams.ui.messages[0].text;
  const auto p1 = t.find(" φ≧|δ|"), p2 = t.find(" φ＞|β+θ|"), p3 = t.find(" |ψ-β|");
  EXPECT_LT(p1, p2);
  EXPECT_LT(p2, p3);
  EXPECT_EQ(t.find(" |δ+ψ+θ|"), std::string::npos);
}

// Every question names the load case, the study point and the layer (end) it was asked for,
// on the line under its first one; the layer by the levels of its action points. A question of
// the seismic surcharge iteration names the layer alone.
TEST_F(CalcKa, QuestionsNameTheCaseThePointAndTheLayer) {
  std::strcpy(eng::g.case_tide_nm[1], "H.W.L.");
  std::strcpy(eng::g.sec_prefix, "No.");
  const double levels[] = {3.0, 0.67, -10.5, -10.7};
  for (int i : {0, 1, 3})
    std::copy(std::begin(levels), std::end(levels), eng::g.knt_tbl[i].dap_y);
  struct Row {
    const char* name;
    int knt_name_sw;
    eng::KaPlace place;
    double psi; // -65: the face leans too far; 0: phi below |delta|
    bool hokai;
    const char* head;
    const char* line;
  };
  const Row rows[] = {
      {"coefficient range",
       0,
       {1, 2, 1, 1, 1},
       0,
       false,
       "主働土圧係数計算式の適用範囲を超えました。\n",
       "検討ケース H.W.L. 地震時　検討点 b点　土層 -10.500～-10.700m 下端\n"},
      {"failure-angle range, layer alone",
       1,
       {0, 0, -1, 1, 2},
       0,
       true,
       "主働崩壊角計算式の適用範囲を超えました。\n",
       "検討ケース H.W.L. 引波時　検討点 No.1　土層 3.000～0.670m\n"},
      {"face leaning too far",
       0,
       {3, 1, 0, 1, 0},
       -65,
       false,
       "壁面が傾斜しすぎているためψ=-65.00 土圧係数の計算範囲を超えます。\n",
       "検討ケース H.W.L. 常時　検討点 d点　土層 0.670～-10.500m 上端\n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    eng::ka_incl_answer = 0;
    eng::g.knt_name_sw = r.knt_name_sw;
    seams.ui.messages.clear();
    seams.ui.answers = {Answer::Yes};
    double v = 0.0;
    // φ 30, δ 15 with ψ -65; φ 20 below δ 25 otherwise.
    const double phi = rad(r.psi < 0 ? 30 : 20), delta = rad(r.psi < 0 ? 15 : 25);
    if (r.hokai)
      eng::calc_hokai(0.0, phi, delta, rad(r.psi), 0.0, v, r.place);
    else
      eng::calc_ka(0.0, phi, delta, rad(r.psi), 0.0, v, r.place);
    ASSERT_EQ(seams.ui.messages.size(), 1u);
    EXPECT_EQ(seams.ui.messages[0].text.rfind(std::string(r.head) + r.line, 0), 0u)
        << seams.ui.messages[0].text;
  }
}

TEST_F(CalcKa, NoEndsTheRunWithAFailedCompletionCode) {
  struct Row {
    const char* name;
    bool hokai;
  };
  for (const Row r : {Row{"coefficient", false}, Row{"failure angle", true}}) {
    seams.ui.answers = {Answer::No};
    const int code = exit_code_of([&] {
      double v = 0.0;
      if (r.hokai)
        eng::calc_hokai(0.0, rad(20), rad(25), 0.0, 0.0, v);
      else
        eng::calc_ka(0.0, rad(20), rad(25), 0.0, 0.0, v);
    });
    EXPECT_EQ(code, 1) << r.name;
    EXPECT_EQ(mode_flg(), "-1\r\n") << r.name;
  }
}

// Where t = φ + δ + ψ - β is 90° the formula is 0/0; the angle there is its limit. By hand,
// with a = φ - β - θ and b = φ + δ: X - 1 ≈ (cot b - cot a)(t - 90°), so the quotient
// cos t / (√X - sin t) tends to 2 sin a sin b / sin(b - a):
//   φ 30, δ 15, ψ 45 (a 1:1 face): 2 x 0.5 x 0.70711 / sin 15° = 1 + √3 -> 69.8961°;
//   the same with θ 8.53° (kh 0.15): a 21.47°: 2 x 0.36600 x 0.70711 / sin 23.53° -> 52.3579°;
//   φ 40, δ 15 on a 35° face: 2 x 0.64279 x 0.81915 / sin 15° -> 76.1919°;
//   β 10, φ 35, δ 15, ψ 50: 10 + atan(2 x sin 25° x sin 50° / sin 25°) -> 66.8674°.
// The value lies between its neighbours 1e-6 rad away (δ moved) and agrees with the trial wedge.
TEST_F(CalcKa, FailureAngleWhereTheTanTermIsNinety) {
  // The limit above, in degrees: β + atan(2 sin a sin b / sin(b - a)).
  const auto limit = [](double beta, double phi, double delta, double theta) {
    const double a = rad(phi - beta - theta), b = rad(phi + delta);
    return beta + deg(std::atan(2 * std::sin(a) * std::sin(b) / std::sin(b - a)));
  };
  struct Row {
    const char* name;
    double beta, phi, delta, psi, theta, zeta;
  };
  const Row rows[] = {
      {"1:1 face, normal", 0, 30, 15, 45, 0, std::atan(1 + std::sqrt(3.0)) * 180 / pi},
      {"1:1 face, seismic", 0, 30, 15, 45, 8.53, limit(0, 30, 15, 8.53)},
      {"35 degree face", 0, 40, 15, 35, 0, limit(0, 40, 15, 0)},
      {"sloping ground", 10, 35, 15, 50, 0, limit(10, 35, 15, 0)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_LT(std::fabs(rad(r.phi) + rad(r.delta) + rad(r.psi) - rad(r.beta) - pi / 2), 1e-8);
    const Wedge at = formula(r.beta, r.phi, r.delta, r.psi, r.theta);
    EXPECT_NEAR(at.zeta_deg, r.zeta, 1e-4);
    double below = 0.0, above = 0.0;
    eng::calc_hokai(rad(r.beta), rad(r.phi), rad(r.delta) - 1e-6, rad(r.psi), rad(r.theta), below);
    eng::calc_hokai(rad(r.beta), rad(r.phi), rad(r.delta) + 1e-6, rad(r.psi), rad(r.theta), above);
    EXPECT_GT(std::fabs(deg(above) - deg(below)), 0.0);
    EXPECT_LE(std::min(deg(below), deg(above)), at.zeta_deg);
    EXPECT_GE(std::max(deg(below), deg(above)), at.zeta_deg);
    EXPECT_NEAR(deg(below), at.zeta_deg, 1e-4);
    EXPECT_NEAR(deg(above), at.zeta_deg, 1e-4);
    EXPECT_NEAR(at.zeta_deg, trial_wedge(r.beta, r.phi, r.delta, r.psi, r.theta).zeta_deg, 0.01);
  }
  EXPECT_TRUE(seams.ui.messages.empty());

  // A range that fails answered Yes gives 0.0 there as anywhere (φ 40, δ 45, ψ 5).
  seams.ui.answers = {Answer::Yes};
  double z = -1.0;
  eng::calc_hokai(0.0, rad(40), rad(45), rad(5), 0.0, z);
  EXPECT_EQ(z, 0.0);
  ASSERT_EQ(seams.ui.messages.size(), 1u);
  EXPECT_EQ(seams.ui.messages[0].text.rfind("主働崩壊角計算式の適用範囲を超えました。\n", 0), 0u);
}

// φ 30°, δ 15°, ψ -65°: φ >= ψ + 90° (the face leans too far), every range condition holds.
TEST_F(CalcKa, InclinationQuestionComesOncePerCase) {
  const double beta = 0.0, phi = rad(30), delta = rad(15), psi = rad(-65);
  double formula_ka = 0.0;
  {
    seams.ui.answers = {Answer::No};
    eng::calc_ka(beta, phi, delta, psi, 0.0, formula_ka);
    EXPECT_GT(formula_ka, 0.0);
  }
  struct Row {
    const char* name;
    Answer answer;
    int ret;
    bool zero;
  };
  const Row rows[] = {{"Yes gives 0.0", Answer::Yes, 1, true},
                      {"No gives the formula", Answer::No, 0, false}};
  for (const Row& r : rows) {
    eng::ka_incl_answer = 0;
    seams.ui.messages.clear();
    seams.ui.answers = {r.answer};
    for (int call = 0; call < 3; ++call) {
      double ka = -1.0;
      EXPECT_EQ(eng::calc_ka(beta, phi, delta, psi, 0.0, ka), r.ret) << r.name;
      EXPECT_DOUBLE_EQ(ka, r.zero ? 0.0 : formula_ka) << r.name;
    }
    ASSERT_EQ(seams.ui.messages.size(), 1u) << r.name;
    const auto& m = seams.ui.messages[0];
    EXPECT_EQ(m.text, "壁面が傾斜しすぎているためψ=-65.00 土圧係数の計算範囲を超えます。\n"
                      "処理を選択して下さい。\n\n"
                      "土圧係数を 0.0 として計算を続行する。[はい(Y)]\n"
                      "この値で土圧係数の計算を続行する。[いいえ(N)]\n"
                      "土圧作用点の位置を変更する等データを修正する。[キャンセル] ");
    EXPECT_EQ(m.buttons, eng::Buttons::YesNoCancel);
    EXPECT_EQ(m.style.default_button, 2);
    EXPECT_EQ(m.style.icon, eng::Icon::Warning);
  }
  eng::ka_incl_answer = 0;
  seams.ui.answers = {Answer::Cancel};
  EXPECT_EQ(exit_code_of([&] {
              double ka = 0.0;
              eng::calc_ka(beta, phi, delta, psi, 0.0, ka);
            }),
            1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
}

// In a trial the chain asks at every layer of every step beyond the formulas' range: each kind of
// question comes once per trial, at its first step, naming that step and the steps its answer
// holds for; later steps, layers and cases take the answer without asking. The main run after
// the trial and the next trial ask again, and No still ends the run.
TEST_F(CalcKa, InATrialEachKindOfQuestionIsAskedOnce) {
  const double phi = rad(30), delta = rad(15);
  double formula_ka = 0.0;
  seams.ui.answers = {Answer::No};
  eng::calc_ka(0.0, phi, delta, rad(-65), 0.0, formula_ka); // the inclination's formula value
  seams.ui.messages.clear();

  // One step of the chain: two layers, each in a case of its own, at θ (degrees).
  struct Got {
    double ka_range = -1, zeta = -1, ka_incline = -1;
  };
  auto step = [&](double theta) {
    Got got;
    for (int layer = 0; layer < 2; ++layer) {
      eng::ka_incl_answer = 0; // a new case
      eng::calc_ka(0.0, phi, delta, 0.0, rad(theta), got.ka_range);
      eng::calc_hokai(0.0, phi, delta, 0.0, rad(theta), got.zeta);
      eng::calc_ka(0.0, phi, delta, rad(-65), 0.0, got.ka_incline);
    }
    return got;
  };
  {
    eng::TrialQuestions trial("設計震度トライアル", "震度", 4);
    // The inclination comes at the first step (it does not depend on θ), the ranges at the
    // second, where θ passes φ.
    seams.ui.answers = {Answer::No, Answer::Yes, Answer::Yes};
    const double thetas[] = {20, 31, 35, 40};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      trial.step(i, plat::fmt("%.3f", 0.5 + 0.1 * i));
      const Got got = step(thetas[i]);
      EXPECT_DOUBLE_EQ(got.ka_incline, formula_ka);
      EXPECT_EQ(got.ka_range == 0.0, i > 0);
      EXPECT_EQ(got.zeta == 0.0, i > 0);
    }
  }
  ASSERT_EQ(seams.ui.messages.size(), 3u);
  const auto note = [](int first, double kh, int rest) {
    return plat::fmt(
        "\n※ 設計震度トライアル（全 4 段）の第 %d 段（震度 %.3f）で初めて出た問いです。"
        "\nこの答えを、この段から終わりまでの %d 段に出る同じ問いのすべてに使います"
        "（もう一度は問いません）。\n",
        first, kh, rest);
  };
  const struct {
    const char* head;
    std::string note;
  } asked[] = {{"壁面が傾斜しすぎているため", note(1, 0.5, 4)},
               {"主働土圧係数計算式の適用範囲を超えました。\n", note(2, 0.6, 3)},
               {"主働崩壊角計算式の適用範囲を超えました。\n", note(2, 0.6, 3)}};
  for (int m = 0; m < 3; ++m) {
    const std::string& t = seams.ui.messages[m].text;
    EXPECT_EQ(t.rfind(asked[m].head, 0), 0u) << t;
    ASSERT_GE(t.size(), asked[m].note.size());
    EXPECT_EQ(t.substr(t.size() - asked[m].note.size()), asked[m].note);
  }

  // Outside a run (a stage called alone) the question is asked where it comes up, with no note.
  seams.ui.messages.clear();
  seams.ui.answers = {Answer::Yes, Answer::Yes};
  double ka = -1;
  eng::calc_ka(0.0, phi, delta, 0.0, rad(35), ka);
  eng::calc_ka(0.0, phi, delta, 0.0, rad(35), ka);
  ASSERT_EQ(seams.ui.messages.size(), 2u);
  EXPECT_EQ(seams.ui.messages[1].text.find("※"), std::string::npos);

  // A second trial asks again, and No ends the run at that step.
  seams.ui.messages.clear();
  seams.ui.answers = {Answer::No};
  eng::TrialQuestions again("潮位トライアル", "検討潮位", 3);
  again.step(2, plat::fmt("%+.3fm", 1.5));
  EXPECT_EQ(exit_code_of([&] { eng::calc_hokai(0.0, phi, delta, 0.0, rad(35), ka); }), 1);
  // The stop then names its step.
  ASSERT_EQ(seams.ui.messages.size(), 2u);
  EXPECT_EQ(seams.ui.messages[1].text,
            "※ 潮位トライアル（全 3 段）の第 3 段（検討潮位 +1.500m）で止まりました。");
  EXPECT_NE(
      seams.ui.messages[0].text.find("※ 潮位トライアル（全 3 段）の第 3 段（検討潮位 +1.500m）"
                                     "で初めて出た問いです。\nこの答えを、この段から終わり"
                                     "までの 1 段に"),
      std::string::npos)
      << seams.ui.messages[0].text;
  EXPECT_EQ(mode_flg(), "-1\r\n");
}

// A run asks each kind once, naming no step; the tide-level trial's answers hold for the rest of
// the run, which computes its tides again, and the seismic trial's do not.
TEST_F(CalcKa, ARunAsksEachKindOnceAndTheTideTrialsAnswersHoldAfterIt) {
  const double phi = rad(30), delta = rad(15), beyond = rad(35);
  double ka = -1, zeta = -1;
  eng::RunQuestions run;
  {
    eng::TrialQuestions seismic("設計震度トライアル", "震度", 2);
    seams.ui.answers = {Answer::Yes};
    seismic.step(0, "0.500");
    eng::calc_ka(0.0, phi, delta, 0.0, beyond, ka);
  }
  {
    eng::TrialQuestions tide("潮位トライアル", "検討潮位", 2, true);
    seams.ui.answers = {Answer::Yes};
    tide.step(1, "+1.500m");
    eng::calc_hokai(0.0, phi, delta, 0.0, beyond, zeta);
  }
  ASSERT_EQ(seams.ui.messages.size(), 2u);
  EXPECT_NE(seams.ui.messages[1].text.find(
                "※ 潮位トライアル（全 2 段）の第 2 段（検討潮位 +1.500m）で初めて出た問いです。\n"
                "この答えを、この段から終わりまでの 1 段と、トライアルの後の本計算に出る同じ問い"
                "のすべてに使います（もう一度は問いません）。\n"),
            std::string::npos)
      << seams.ui.messages[1].text;

  // The run after the trials: the failure angle's answer holds; the coefficient's question, which
  // only the seismic trial asked, comes once with the run's note.
  seams.ui.messages.clear();
  seams.ui.answers = {Answer::Yes};
  for (int layer = 0; layer < 3; ++layer) {
    ka = zeta = -1;
    eng::calc_hokai(0.0, phi, delta, 0.0, beyond, zeta);
    eng::calc_ka(0.0, phi, delta, 0.0, beyond, ka);
    EXPECT_EQ(zeta, 0.0);
    EXPECT_EQ(ka, 0.0);
  }
  ASSERT_EQ(seams.ui.messages.size(), 1u);
  const std::string& t = seams.ui.messages[0].text;
  EXPECT_EQ(t.rfind("主働土圧係数計算式の適用範囲を超えました。\n", 0), 0u) << t;
  EXPECT_EQ(t.substr(t.find("\n※")), "\n※ この答えを、この計算でこの後に出る同じ問いのすべてに"
                                     "使います（もう一度は問いません）。\n");
}

// Without a display, a terminal and a preset answer the question stops the run.
TEST_F(CalcKa, UnansweredConsoleQuestionStops) {
  qlv_test::FakeTerminal absent(false);
  eng::ConsoleUi console(absent);
  eng::set_engine_ui(&console);
  qlv_test::ScopedEnvVar unset("QLV_ENGINE_ANSWER", std::nullopt);
  const int code = exit_code_of([] {
    double ka = 0.0;
    eng::calc_ka(0.0, rad(20), rad(25), 0.0, 0.0, ka);
  });
  EXPECT_EQ(code, 1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
  EXPECT_NE(absent.shown.find("QLV_ENGINE_ANSWER"), std::string::npos) << absent.shown;
}

// Without a display but at a terminal both questions are asked there with their box's buttons
// and default, the stopping answer, which Return takes: φ 20° below δ 25° is out of range
// (Yes/No), φ 30°, δ 15°, ψ -65° leans too far (Yes/No/Cancel).
TEST_F(CalcKa, ConsoleQuestionsAskedAtTheTerminal) {
  qlv_test::ScopedEnvVar unset("QLV_ENGINE_ANSWER", std::nullopt);
  struct Row {
    const char* typed;
    double phi, delta, psi;
    const char* prompt;
    int exit_code; // -1: no exit
    double ka;     // when it goes on; -1 for the formula's value
  };
  const Row rows[] = {
      {"", 20, 25, 0, "はい(Y) / いいえ(N) [y/N] (Return: いいえ): ", 1, 0.0},
      {"y", 20, 25, 0, "はい(Y) / いいえ(N) [y/N] (Return: いいえ): ", -1, 0.0},
      {"", 30, 15, -65, "はい(Y) / いいえ(N) / キャンセル(C) [y/n/C] (Return: キャンセル): ", 1,
       0.0},
      {"y", 30, 15, -65, "はい(Y) / いいえ(N) / キャンセル(C) [y/n/C] (Return: キャンセル): ", -1,
       0.0},
      {"n", 30, 15, -65, "はい(Y) / いいえ(N) / キャンセル(C) [y/n/C] (Return: キャンセル): ", -1,
       -1.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.typed) + " at phi " + std::to_string(r.phi));
    qlv_test::FakeTerminal terminal;
    terminal.typed = {r.typed};
    eng::ConsoleUi console(terminal);
    eng::set_engine_ui(&console);
    eng::ka_incl_answer = 0;
    double ka = -2.0;
    const int code =
        exit_code_of([&] { eng::calc_ka(0.0, rad(r.phi), rad(r.delta), rad(r.psi), 0.0, ka); });
    EXPECT_EQ(code, r.exit_code);
    EXPECT_NE(terminal.shown.find(std::string("> ") + (r.psi < 0 ? "壁面が傾斜しすぎている"
                                                                 : "主働土圧係数計算式の適用範囲")),
              std::string::npos)
        << terminal.shown;
    EXPECT_NE(terminal.shown.find(r.prompt), std::string::npos) << terminal.shown;
    EXPECT_EQ(terminal.reads, 1);
    if (r.exit_code == 1) {
      EXPECT_EQ(mode_flg(), "-1\r\n");
    } else if (r.ka >= 0.0) {
      EXPECT_EQ(ka, r.ka);
    } else {
      EXPECT_GT(ka, 0.0);
    }
  }
  eng::set_engine_ui(&seams.ui);
  eng::ka_incl_answer = 0;
}

} // namespace
