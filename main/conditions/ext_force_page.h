// Input page 2 "他外力": the nine other-external-force tables Dflg_gm9(0..8), one per load case,
// as a plain record with their layout, load and store. The widget (ui/ext_force_page.h) shows
// the tables in three tabs of three frames.
#pragma once

#include <array>

#include "main/project/project.h"
#include "platform/grid_cells.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr std::array<const char*, 3> kExtForceTabCaptions = {
    "他外力 L.W.L.時", "他外力 H.W.L.時", "他外力 任意潮位"};
inline constexpr std::array<const char*, kCaseCnt> kExtForceFrameCaptions = {
    "L.W.L. 常  時", "L.W.L. 地震時",   "L.W.L. 引波時",   "H.W.L. 常  時",  "H.W.L. 地震時",
    "H.W.L. 引波時", "任意潮位 常  時", "任意潮位 地震時", "任意潮位 引波時"};
inline constexpr const char* kExtForceGridName = "GAIRYOKU";
// The page as its messages name it.
inline constexpr const char* kExtForcePageCaption = "他外力";
inline constexpr const char* kExtForceCheckCaption = "確認";
inline constexpr const char* kExtForceCheckText =
    "検討点追加後、その他外力の設定が行われていません。\r\n"
    "その他外力の検討点考慮SWを確認して下さい。\r\n"
    "現時点では｢考慮しない｣となります。";
inline constexpr int kExtForceFirstKntCol = 13;

struct ExtForceForm {
  std::array<plat::GridCells, kCaseCnt> Dflg_gm9;
  // fra_gm9(i) and the table take input: the case switch of case i.
  std::array<bool, kCaseCnt> enabled{};
  // The study-point numbering the tables were laid out with.
  int layout_revision = 0;
  int layout_knt_cnt = 0;
};

// Lays the nine tables out and fills them; knt_revision: the editor state's study-point
// revision now.
void LoadExtForcePage(ExtForceForm& f, const Project& prj, int knt_revision);

// Rebuilds the forces of cases 0..8 from the tables. When study points were inserted or
// deleted since the layout (the revision differs), the consider columns would name other study
// points: the tables are laid out again from the project first. Shows at most one message. The
// widget commits an edit in progress first.
void StoreExtForcePage(ExtForceForm& f, Project& prj, int knt_revision, UserMessages& msg);

} // namespace qlv
