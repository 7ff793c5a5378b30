#include "main/check/input_codes.h"

#include <algorithm>

#include "rules/relations/levels.h"
#include "rules/relations/loads.h"

namespace qlv {
namespace {

namespace code = eng::code;
using check::BlockName;
using check::KntCount;
using check::KntName;
using check::Letter;
using Out = std::vector<CodeValue>;

template <class T> check::StoppedValues::Span On(const T& v) {
  return check::StoppedValues::Of(v);
}

// A value shown as stored, held to the row's range.
CodeValue Stored(std::string label, const int& v, const eng::ItemCode& row) {
  return {std::move(label), v, row.lo, row.hi, On(v)};
}

std::string Box(const eng::ItemCode& row) {
  return row.box;
}

bool IsKsn(const BlkRec& b) {
  return b.Kind == kKindCaisson || b.Kind == kKindCellular;
}

std::vector<CodeBinding> MakeBindings() {
  std::vector<CodeBinding> b;
  // 地盤条件: the sections in use.
  b.push_back({&code::ground_type, [](const Project& p, Out& o) {
                 for (int i = 0; i < std::clamp(p.JbCnt, 0, kJbMax); ++i)
                   o.push_back(Stored(Letter('A' + i) + "断面 " + Box(code::ground_type),
                                      p.JbDat[i].Type, code::ground_type));
               }});
  // 他外力: the rows stored of each computed case at the study points counted.
  b.push_back({&code::gai_use, [](const Project& p, Out& o) {
                 for (int c = 0; c < kCaseCnt; ++c)
                   if (eng::gai_case_computed(c, p.CaseSw.data(), p.TideTrialSw))
                     for (int r = 0; r < std::clamp(p.GaiCnt[c], 0, kGaiMax); ++r)
                       for (int k = 0; k < KntCount(p); ++k)
                         o.push_back(Stored("他外力 " + Box(code::gai_use) + "（" +
                                                eng::given_table_caption(c) + " No." +
                                                std::to_string(r + 1) + " 検討点 " +
                                                KntName(p, k, false) + "）",
                                            p.GaiDat[r][c].Use[k], code::gai_use));
               }});
  // 受働抵抗: the dialog's cell shows the switch less one.
  b.push_back({&code::pp_sw, [](const Project& p, Out& o) {
                 for (int k = 0; k < KntCount(p); ++k)
                   o.push_back(
                       {"受働抵抗（検討点 " + KntName(p, k, false) + " " + Box(code::pp_sw) + "）",
                        p.PpDat[k].Sw - 1, code::pp_sw.lo - 1, code::pp_sw.hi - 1,
                        On(p.PpDat[k].Sw)});
               }});
  // 壁体構成: each block's dialog.
  b.push_back(
      {&code::ksn_cells, [](const Project& p, Out& o) {
         for (int j = 0; j < kBlkMax; ++j)
           if (IsKsn(p.BlkDat[j])) {
             const std::string at = BlockName(p, j) + " " + Box(code::ksn_cells);
             o.push_back(Stored(at + "（横断方向）", p.BlkDat[j].KsnCellCntX, code::ksn_cells));
             o.push_back(Stored(at + "（縦断方向）", p.BlkDat[j].KsnCellCntY, code::ksn_cells));
           }
       }});
  b.push_back({&code::ksn_footing, [](const Project& p, Out& o) {
                 for (int j = 0; j < kBlkMax; ++j)
                   if (IsKsn(p.BlkDat[j]))
                     o.push_back({BlockName(p, j) + " " + Box(code::ksn_footing),
                                  eng::footing_code(p.BlkDat[j].KsnFooting), code::ksn_footing.lo,
                                  code::ksn_footing.hi, On(p.BlkDat[j].KsnFooting)});
               }});
  b.push_back({&code::fill_pull_out, [](const Project& p, Out& o) {
                 for (int j = 0; j < kBlkMax; ++j) {
                   const BlkRec& k = p.BlkDat[j];
                   if (k.Kind != kKindCellular)
                     continue;
                   for (int l = 0; l < CountIn(k.KsnLyrCnt, k.KsnLyrName); ++l)
                     o.push_back(Stored(BlockName(p, j) + " 中詰め層 第" + std::to_string(l + 1) +
                                            "層 " + Box(code::fill_pull_out),
                                        k.KsnLyrOut[l], code::fill_pull_out));
                 }
               }});
  // The rows of the shape table the project holds.
  b.push_back({&code::shb_index, [](const Project& p, Out& o) {
                 for (int j = 0; j < kBlkMax; ++j)
                   if (p.BlkDat[j].Kind == kKindShb)
                     o.push_back({BlockName(p, j) + " " + Box(code::shb_index), p.BlkDat[j].ShbIdx,
                                  code::shb_index.lo, std::min(p.ShbCnt, kShbUseMax) - 1,
                                  On(p.BlkDat[j].ShbIdx)});
               }});
  return b;
}

} // namespace

const std::vector<CodeBinding>& InputCodeBindings() {
  static const std::vector<CodeBinding> bindings = MakeBindings();
  return bindings;
}

std::vector<CodeFinding> FindOutsideInputCodes(const Project& prj) {
  std::vector<CodeFinding> out;
  for (const CodeBinding& b : InputCodeBindings()) {
    std::vector<CodeValue> values;
    b.values(prj, values);
    for (const CodeValue& v : values)
      if (v.shown < v.lo || v.shown > v.hi)
        out.push_back(
            {b.row->page,
             v.label + " = " + std::to_string(v.shown) + "  （" +
                 (v.hi < v.lo ? std::string("選択できる値がありません")
                              : std::to_string(v.lo) + "～" + std::to_string(v.hi) + " の整数") +
                 "）",
             v.on});
  }
  return out;
}

} // namespace qlv
