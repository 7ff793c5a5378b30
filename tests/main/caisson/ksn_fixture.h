// A caisson dialog driven as a user would: boxes entered, typed into and left.
#pragma once

#include <memory>
#include <string>

#include "main/caisson/ksn_form.h"
#include "main/project/project.h"

namespace qlv_test {

inline std::unique_ptr<qlv::Project> NewKsnProject() {
  return std::make_unique<qlv::Project>();
}

// Types text into dimension box i: focus in, text, focus out.
inline void TypeKs2(qlv::KsnForm& f, int i, const std::string& text) {
  qlv::EnterKs2(f, i);
  qlv::SetKs2Text(f, i, text);
  qlv::LeaveKs2(f, i);
}

// Commits one fill-layer row: name, thickness of chamber A, unit weights.
inline void TypeLayer(qlv::KsnForm& f, int row, const std::string& name, const std::string& t) {
  f.Dflg_Ks.Commit(row, 1, name);
  f.Dflg_Ks.Commit(row, 2, t);
  f.Dflg_Ks.Commit(row, 10, "20");
  f.Dflg_Ks.Commit(row, 11, "18");
  f.Dflg_Ks.Commit(row, 12, "10");
  qlv::RefreshLayerSums(f);
}

// The caisson of the examples: footing type 3, 3 x 2 chambers at (1, -12), width 10 (side walls
// 0.5, partitions 0.4), length 12 (0.4, 0.3), height 11 with a bottom slab of 0.8, footing
// 0.6 high and 1.5 long with a haunch of 0.3, fill 9.7 + 0.5.
inline void EnterExampleCaisson(qlv::KsnForm& f) {
  qlv::SetCboKs1(f, 0, 2);
  qlv::SetCboKs1(f, 1, 2);
  qlv::SetCboKs1(f, 2, 1);
  f.txt_KS1[3] = "1";
  qlv::LeaveKs1(f, 3);
  f.txt_KS1[4] = "-12";
  qlv::LeaveKs1(f, 4);
  const char* dims[] = {"10", "0.5", "0.4", "12",  "0.4", "0.3",
                        "11", "0.8", "0",   "0.6", "1.5", "0.3"};
  for (int i = 0; i < 12; ++i)
    TypeKs2(f, i, dims[i]);
  TypeLayer(f, 1, "中詰砂", "9.7");
  TypeLayer(f, 2, "蓋コン", "0.5");
}

} // namespace qlv_test
