// Input page 0 "設計条件": the controls of the page as a plain record, and the load and store
// between them and the project. The widget (ui/jkn_page.h) only shows this record.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "main/project/project.h"
#include "platform/check_state.h"
#include "platform/grid_cells.h"

namespace qlv {

// The tabs of tab_gm(0).
inline constexpr std::array<const char*, 5> kJknTabCaptions = {"設計 - 1", "設計 - 2", "設計 - 3",
                                                               "設計 - 4", "設計 - 5"};

inline constexpr int kTxtGm1Cnt = 21;
inline constexpr int kOptGm1Cnt = 31;
inline constexpr int kOptGm2Cnt = 10;
inline constexpr int kTxtGm2Cnt = 16;  // safety factors
inline constexpr int kTxtAnkaCnt = 16; // anchor data
inline constexpr int kTxtSeruCnt = 15; // cellular pull-out

using plat::kCheckNeither;

// The state of every control the page's load and store touch. An option group loaded from a value
// none of its buttons stands for shows none on and stores the value back unchanged.
struct JknForm {
  std::array<std::string, kTxtGm1Cnt> txt_gm1;
  std::array<bool, kOptGm1Cnt> opt_gm1{};
  std::array<bool, 2> Opt_KntSw{};
  std::array<int, kCaseCnt> Chk_KntPtn{};
  std::array<bool, 2> Opt_AGm{};
  int Chk_AGm = 0;
  std::array<bool, 2> Opt_Marume{};
  std::array<bool, kOptGm2Cnt> opt_gm2{};
  plat::GridCells Dflg_gm2;
  // "設計 - 2": safety factors.
  std::array<std::string, kTxtGm2Cnt> txt_gm2;
  // "設計 - 3": earth-pressure options, reduction factor, residual water pressure lower end.
  std::array<bool, 9> opt_a{};
  std::array<bool, 2> opt_e{};
  std::string Txt_a;
  // "設計 - 4": reaction and negative uplift; opt_c and txt_c(0) belong to a frame never shown.
  std::array<bool, 8> opt_b{};
  std::array<bool, 3> opt_Fuyo{};
  std::array<bool, 5> opt_c{};
  std::string txt_c0;
  // "設計 - 5": block division, anchors, cellular pull-out.
  std::array<bool, 2> Opt_BlkDv{};
  std::array<bool, 2> Opt_Anka{};
  std::array<std::string, kTxtAnkaCnt> Txt_Anka;
  std::array<bool, 2> Opt_Seru{};
  std::array<std::string, kTxtSeruCnt> Txt_seru;

  // The click rule of an option button or check box, run when code changes its state as a
  // user's click would (name as "opt_gm1", "Chk_KntPtn", ...). Unset: no rule.
  std::function<void(std::string_view control, int index)> Click;
};

// The option groups of opt_gm1 that the load and store use (the hidden frames' buttons 5, 6, 9
// and 10 carry no value and belong to none).
inline constexpr std::array<std::array<int, 3>, 12> kOptGm1Groups = {{
    {0, 1, 2},    // design standard
    {3, 4, -1},   // ground level of the hydrodynamic pressure
    {7, 8, -1},   // hydrodynamic pressure
    {11, 12, 13}, // apparent seismic coefficient k'
    {14, 15, 16}, // earth-pressure source
    {17, 18, -1}, // crown height
    {19, 20, -1}, // tide-level sweep
    {21, 22, -1}, // base width of the reaction
    {23, 24, -1}, // lower end of the wave pressure
    {25, 26, -1}, // seismic-coefficient digits
    {27, 28, -1}, // overturning method
    {29, 30, -1}, // liquefaction earth pressure
}};

// The option groups of opt_gm2, opt_a and opt_b (first and last index of each).
inline constexpr std::array<std::array<int, 2>, 5> kOptGm2Groups = {
    {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}}};
inline constexpr std::array<std::array<int, 2>, 4> kOptAGroups = {{{0, 1}, {2, 3}, {4, 5}, {6, 8}}};
inline constexpr std::array<std::array<int, 2>, 4> kOptBGroups = {{{0, 1}, {2, 3}, {4, 5}, {6, 7}}};

// Sets opt_gm1(index) on and the rest of its group off; the click rule runs when it was off.
void SetOptGm1(JknForm& f, int index);
// Sets opt_gm2(index) on and the other of its pair off; the click rule runs when it was off.
// The layout options opt_gm2(8) grouped and opt_gm2(9) per case lay the surcharge table out
// again on a change, carrying the shown texts over.
void SetOptGm2(JknForm& f, const Project& prj, int index);
// Sets button index of an option array on and the rest of its group (first..last) off; the
// click rule of `name` runs when it was off. An index outside the group clears the group.
template <size_t N>
void SetOption(JknForm& f, std::array<bool, N>& opts, const char* name, int first, int last,
               int index) {
  bool inside = index >= first && index <= last;
  bool was = inside && opts[index];
  for (int i = first; i <= last; ++i)
    opts[i] = false;
  if (!inside)
    return;
  opts[index] = true;
  if (!was && f.Click)
    f.Click(name, index);
}
// Sets a case check box; the click rule runs when its state changes.
void SetChkKntPtn(JknForm& f, int i, int state);

// Project into the controls, in the page's load order.
void LoadJknPage(JknForm& f, const Project& prj);
// Controls into the project; derives JknHikiOn, JknSeismicOn and JknTideOld.
void StoreJknPage(const JknForm& f, Project& prj);

// The most CP932 bytes a user may type into txt_gm1(index).
int JknTextLimit(int index);

} // namespace qlv
