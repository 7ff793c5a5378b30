// Values no input file may hold: a ground type outside its set and a number that is not finite
// (nan, infinity, an overflow) stop the whole run while reading, with the line and item named,
// instead of ending normally with files that no reader of the system accepts.
//
// With QLV_UPDATE_CASES=1 the test also keeps each run's four input files under
// tests/fuzz/cases/engine_inputs/<case>/, where the reader replay picks them up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "tests/engine/support/cal_fixtures.h"
#include "tests/support/jkn_fixture.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kJknFailed = "<error> 条件設定ファイル (VNQJKN.CAL) の読み込みに失敗しました。\n";
const std::string kBlkFailed =
    "<error> 初期条件設定ファイル (VNQBLK.CAL) の読み込みに失敗しました。\n";

enum class Item {
  ground_type_a, // VNQJKN.CAL: the ground type of section A, in use
  sliding_sf,    // VNQJKN.CAL: required safety factor against sliding, seismic (item 2)
  psf_mu,        // VNQJKN.CAL: partial factor of the friction coefficient, column 1 (item 2)
  rect_width,    // VNQBLK.CAL: the width of the rectangular block in slot A (item 1)
};

struct RefusedCase {
  const char* name; // also the folder of the kept inputs
  Item item;
  std::string text;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

// A run with one ground section (sandy) and a rectangular block in slot A, one item changed.
class Inputs {
public:
  explicit Inputs(const RefusedCase& c) : jkn_(qlv_test::JknCounts{0, 0, {0}, {}}) {
    qlv_test::BlkFixture blk;
    blk.slots[0].kind = 4;
    // a box of sound size and weight, so the one item changed is the first one refused
    blk.slots[0].sho_v = blk.slots[0].sho_w = 1.0;
    blk.slots[0].sho_b = blk.slots[0].sho_h = blk.slots[0].sho_l = 1.0;
    blk_ = blk.lines();
    switch (c.item) {
    case Item::ground_type_a:
      line_ = 42;
      jkn_.set(line_, c.text);
      expected_ = kJknFailed + std::to_string(line_) + " 行目の地盤の種類 " + c.text +
                  " が範囲 (1～6) を外れています。";
      return;
    case Item::sliding_sf:
      line_ = 22;
      jkn_.set(line_, "1.2," + c.text);
      break;
    case Item::psf_mu:
      line_ = jkn_.at(qlv_test::JknMark::C, 1);
      jkn_.set(line_, "1," + c.text + ",1,1,1,1,1,1,1,1,1,1,1");
      break;
    case Item::rect_width:
      // kind, zero, factor class, name, x, y, volume, weights, label, centroid, then the width
      line_ = qlv_test::blk_record_line(blk, 0) + 1 + 10;
      blk_.at(line_ - 1) = c.text;
      break;
    }
    const int item = c.item == Item::rect_width ? 1 : 2;
    expected_ = (c.item == Item::rect_width ? kBlkFailed : kJknFailed) + std::to_string(line_) +
                " 行目の " + std::to_string(item) + " 番目の項目「" + c.text +
                "」は数値として読めません。";
  }

  void write(const fs::path& dir) const {
    jkn_.write(dir);
    qlv_test::write_cal(dir, "VNQBLK.CAL", blk_);
    qlv_test::KntFixture().write(dir);
    qlv_test::DapFixture().write(dir);
  }
  const std::string& expected() const { return expected_; }

private:
  qlv_test::JknFixture jkn_;
  qlv_test::CalText blk_;
  int line_ = 0;
  std::string expected_;
};

const RefusedCase kCases[] = {
    {"ground_type_0", Item::ground_type_a, "0"},
    {"ground_type_9", Item::ground_type_a, "9"},
    {"ground_type_int_min", Item::ground_type_a, "-2147483648"},
    {"partial_factor_nan", Item::psf_mu, "nan"},
    {"partial_factor_inf", Item::psf_mu, "inf"},
    {"partial_factor_1e400", Item::psf_mu, "1e400"},
    {"block_dimension_nan", Item::rect_width, "NaN"},
    {"block_dimension_inf", Item::rect_width, "inf"},
    {"block_dimension_1e400", Item::rect_width, "1e400"},
    {"required_sf_nan", Item::sliding_sf, "nan"},
    {"required_sf_minus_inf", Item::sliding_sf, "-inf"},
    {"required_sf_1e400", Item::sliding_sf, "1e400"},
};

// One test per case, so that the runs go side by side.
class RefusedValues : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedValues, EndTheRunNamingLineAndItem) {
  const RefusedCase& c = GetParam();
  const Inputs in(c);
  qlv_test::ProgramFolder folder;
  in.write(folder.path());
  if (std::getenv("QLV_UPDATE_CASES") != nullptr) {
    const fs::path kept =
        fs::path(QLV_SOURCE_DIR) / "tests" / "fuzz" / "cases" / "engine_inputs" / c.name;
    fs::create_directories(kept);
    in.write(kept);
  }
  const qlv_test::RunResult r = qlv_test::run_program(folder.path(), "QLVCAL");
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find(in.expected()), std::string::npos) << in.expected() << "\n" << r.err;
  EXPECT_EQ(qlv_test::read_text(folder.path() / "mode.flg"), "-1\r\n");
  // Nothing of a result was written.
  EXPECT_FALSE(fs::exists(folder.path() / "VNQRES.DAT"));
  EXPECT_FALSE(fs::exists(folder.path() / "PSF.CSV"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedValues, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) {
                           return std::string(info.param.name);
                         });

} // namespace
