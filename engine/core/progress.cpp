#include "engine/core/progress.h"

#include <string>

#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace eng {
namespace {

constexpr int kStageRows = 11;
constexpr int kLabelBytes = 26;

// Stage labels of rows 1 to 11, padded with ASCII blanks to 26 CP932 bytes when painted.
const char* const kStageLabels[kStageRows] = {
    "壁体重量の算定",
    "浮力の算定",
    "引き波波力の算定",
    "土圧の算定",
    "残留水圧の算定",
    "動水圧の算定",
    "壁体上の上載荷重の算定",
    "他外力の算定",
    "安定検討",
    "支持力の検討",
    "帳票作成",
};

int row_y(int n) {
  return 75 + 25 * n;
}

void paint(int x, int y, const std::string& cp932) {
  engine_ui().paint_text(x, y, cp932);
}

void paint_header() {
  // The formats are built in CP932 so that the widths count bytes as the window shows them.
  paint(30, 25, plat::fmt(plat::sj<"処理FILE [%-8s]">().c_str(), field_text(g.shori_file).c_str()));
  paint(30, 50, plat::fmt(plat::sj<"業務名称 [%-64s]">().c_str(), field_text(g.gyomu_nm).c_str()));
}

} // namespace

void show_progress(int line, double value) {
  if (line == 0) {
    paint_header();
    paint(30, 75, std::string(40, ' ')); // erases a trial line left by a trial
    for (int n = 1; n <= kStageRows; ++n)
      paint(50, row_y(n), std::string(25, ' '));
  } else if (line >= 1 && line <= kStageRows) {
    std::string label = plat::sj(kStageLabels[line - 1]);
    if (label.size() < kLabelBytes)
      label.append(kLabelBytes - label.size(), ' ');
    paint(50, row_y(line), label);
  } else if (line == -1) {
    paint_header();
    paint(30, 75, plat::fmt(plat::sj<"トライアル 検討潮位 [%+8.3fm ]">().c_str(), value));
  } else if (line == -2) {
    paint_header();
    paint(30, 75, plat::fmt(plat::sj<"設計震度トライアル  震度 [%6.3f ]">().c_str(), value));
  }
}

} // namespace eng
