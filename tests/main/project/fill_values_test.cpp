// The fills of the block, study-point and earth-pressure files give every field a value other
// than a new project's: a field the fill leaves at its reset value is carried by the round trips
// and the frozen sets only as that value, so a member bound to the wrong place passes them.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "layouts/blk_layout.h"
#include "layouts/dap_layout.h"
#include "layouts/knt_layout.h"
#include "main/project/block_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/study_point_file.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/layout_places.h"

namespace {

// A row's reset column: a number, or the text of a text field.
struct Reset {
  bool text = false;
  double value = 0.0;
};
template <class T> Reset R(T v) {
  if constexpr (std::is_arithmetic_v<T>)
    return {false, static_cast<double>(v)};
  else if constexpr (std::is_enum_v<T>)
    return {false, static_cast<double>(static_cast<int>(v))};
  else
    return {true, 0.0};
}

Reset ResetOf(lay::KntField f, const lay::Ix& ix) {
  [[maybe_unused]] const int i = ix[0], j = ix[1], k = ix[2];
  switch (f) {
#define QLV_RESET_CASE(id, name, value, kind, dims, reset, ...)                                    \
  case lay::KntField::id:                                                                          \
    return R(reset);
    QLV_KNT_FIELDS(QLV_RESET_CASE)
#undef QLV_RESET_CASE
  }
  return {};
}

Reset ResetOf(lay::DapField f, const lay::Ix& ix) {
  [[maybe_unused]] const int i = ix[0], j = ix[1], k = ix[2];
  switch (f) {
#define QLV_RESET_CASE(id, name, value, kind, dims, reset, ...)                                    \
  case lay::DapField::id:                                                                          \
    return R(reset);
    QLV_DAP_FIELDS(QLV_RESET_CASE)
#undef QLV_RESET_CASE
  }
  return {};
}

Reset ResetOf(lay::BlkField f, const lay::Ix& ix) {
  [[maybe_unused]] const int i = ix[0], j = ix[1], k = ix[2];
  switch (f) {
#define QLV_RESET_CASE(id, name, value, kind, reset, ...)                                          \
  case lay::BlkField::id:                                                                          \
    return R(reset);
    QLV_BLK_FIELDS(QLV_RESET_CASE)
#undef QLV_RESET_CASE
  }
  return {};
}

template <class F> int FieldCount();
template <> int FieldCount<lay::KntField>() {
  return static_cast<int>(std::size(lay::detail::kKntFields));
}
template <> int FieldCount<lay::DapField>() {
  return static_cast<int>(std::size(lay::detail::kDapFields));
}
template <> int FieldCount<lay::BlkField>() {
  return static_cast<int>(std::size(lay::detail::kBlkFields));
}

// The names of the fields of a statement whose every element in the file's lines holds its
// reset value, or that the walk of the lines never meets; the constants are left out.
template <class F, class Walk>
std::vector<std::string> AtTheirReset(const std::vector<std::string>& lines, Walk walk) {
  qlv_test::LayoutPlaces<F> places(lines);
  walk(places);
  std::map<int, bool> moved;
  for (int f = 0; f < FieldCount<F>(); ++f)
    if (lay::value_of(static_cast<F>(f)) != lay::Value::zero)
      moved[f] = false;
  for (const qlv_test::LayoutPlace<F>& p : places.places()) {
    const auto m = moved.find(static_cast<int>(p.id));
    if (m == moved.end() || m->second)
      continue;
    const std::string& line = lines[static_cast<std::size_t>(p.line - 1)];
    const Reset reset = ResetOf(p.id, p.ix);
    if (p.position == 0 || reset.text) {
      m->second = line.find_first_not_of(' ') != std::string::npos;
      continue;
    }
    const std::vector<plat::LineField> items = plat::line_fields(line);
    if (p.position > static_cast<int>(items.size()))
      continue;
    m->second =
        plat::to_double(items[static_cast<std::size_t>(p.position - 1)].text) != reset.value;
  }
  std::vector<std::string> names;
  for (const auto& [f, was_moved] : moved)
    if (!was_moved)
      names.push_back(lay::field(static_cast<F>(f)).name);
  return names;
}

using Names = std::vector<std::string>;

TEST(FillValues, FillStudyPointsGivesEveryFieldAValueOtherThanANewProjects) {
  auto p = qlv_test::FilledProject(1);
  const auto lines = qlv_test::WriteLines(qlv::WriteKntFile, *p);
  EXPECT_EQ((AtTheirReset<lay::KntField>(lines, [](auto& v) { lay::walk_knt(v); })), Names{});
}

TEST(FillValues, FillEarthPressureGivesEveryFieldOfItsFormAValueOtherThanANewProjects) {
  // The forms hold their own fields: the strengths the levels and intensities, the forces V, H,
  // MV and MH; the old numbering and keyword belong to files below 3015.
  const struct {
    int form;
    Names left;
  } forms[] = {
      {1, {"Case (old number)", "form keyword", "V", "H", "MV", "MH"}},
      {2,
       {"Case (old number)", "form keyword", "LevelCnt + 1", "Lv upper", "Lv lower", "Pa upper",
        "Pa lower"}},
  };
  for (const auto& c : forms) {
    SCOPED_TRACE(c.form);
    auto p = qlv_test::FilledProject(c.form);
    const auto lines = qlv_test::WriteLines(qlv::WriteDapFile, *p);
    EXPECT_EQ((AtTheirReset<lay::DapField>(lines, [&](auto& v) { lay::walk_dap(v, c.form); })),
              c.left);
  }
}

TEST(FillValues, FillBlocksGivesEveryFieldAValueOtherThanANewProjects) {
  auto p = qlv_test::FilledProject(1);
  const auto lines = qlv_test::WriteLines(qlv::WriteBlkFile, *p);
  EXPECT_EQ((AtTheirReset<lay::BlkField>(lines, [](auto& v) { lay::walk_blk(v); })), Names{});
}

} // namespace
