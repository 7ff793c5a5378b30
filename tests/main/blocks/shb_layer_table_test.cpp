// A user's own catalogue file whose volume-by-layer table describes no block is refused when the
// layered wave-absorbing block dialog registers its shape: heights that do not rise from the
// bottom, a V that is not the ⊿V added up to its row, a last V that is not the block's V; within
// the rounding of each figure's own decimals it registers. Each case edits one figure of the
// shipped SHB2000 (V 7.12; layers 0.5 / 2.5 / 2.5, 1.0 / 1.54 / 4.04, 1.5 / 1.54 / 5.58, 2.0 / 1.54
// / 7.12).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main/blocks/sho_form.h"
#include "main/project/project_defaults.h"
#include "main/project/shape_table.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/main/blocks/shb_fixture.h"

namespace {

struct Edit {
  const char* from;
  const char* to;
};

TEST(ShbLayerTable, ATableThatDescribesNoBlockIsRefusedAtRegistration) {
  const struct {
    const char* name;
    std::vector<Edit> edits; // lines of SHB2000 replaced whole
    const char* head;        // nullptr: registered
    const char* values;
  } cases[] = {
      {"the shipped table", {}, nullptr, nullptr},
      {"layers adding up to 9.0 against V 7.12",
       {{"1.0,1.54,4.04", "1.0,2.17,4.67"},
        {"1.5,1.54,5.58", "1.5,2.17,6.84"},
        {"2.0,1.54,7.12", "2.0,2.16,9.0"}},
       "の層別体積の V がコンクリート体積 V と一致しません。",
       "  第4層 V = 9.000 ,   コンクリート体積 V = 7.120"},
      {"block V changed under its table",
       {{"2.5,2.0,2.0,7.12,1.351,0.899", "2.5,2.0,2.0,7.2,1.351,0.899"}},
       "の層別体積の V がコンクリート体積 V と一致しません。",
       "  第4層 V = 7.120 ,   コンクリート体積 V = 7.200"},
      {"a height falling",
       {{"1.5,1.54,5.58", "0.9,1.54,5.58"}},
       "の層別体積の高さが下から順に高くなっていません。",
       "  第3層 高さ = 0.900 ,   第2層 高さ = 1.000"},
      {"a height repeated",
       {{"1.0,1.54,4.04", "0.5,1.54,4.04"}},
       "の層別体積の高さが下から順に高くなっていません。",
       "  第2層 高さ = 0.500 ,   第1層 高さ = 0.500"},
      {"the first height below the bottom",
       {{"0.5,2.5,2.5", "-0.1,2.5,2.5"}},
       "の層別体積の高さが下から順に高くなっていません。",
       "  第1層 高さ = -0.100"},
      {"a height just below the next", {{"1.0,1.54,4.04", "1.499,1.54,4.04"}}, nullptr, nullptr},
      {"a V beyond the rounding of its figures",
       {{"1.0,1.54,4.04", "1.0,1.54,4.2"}},
       "の層別体積の V が ⊿V を下から足した値と一致しません。",
       "  第2層 V = 4.200 ,   ⊿V の計 = 4.040"},
      // One decimal: 4.1 stands for 4.05 to 4.15, which 2.5 + 1.54 (4.03 to 4.05) reaches.
      {"a V of one decimal that the ⊿V round to",
       {{"1.0,1.54,4.04", "1.0,1.54,4.1"}},
       nullptr,
       nullptr},
      {"block V of one decimal that the table rounds to",
       {{"2.5,2.0,2.0,7.12,1.351,0.899", "2.5,2.0,2.0,7.1,1.351,0.899"}},
       nullptr,
       nullptr},
      // Three figures of two decimals, each within 0.005.
      {"a V within the rounding of its figures",
       {{"1.0,1.54,4.04", "1.0,1.54,4.05"}},
       nullptr,
       nullptr},
      // The V that the calculation reads stand, each the rise of the one below and the last the
      // block's: a ΔV alone off is registered (the check before a run asks about it).
      {"a ⊿V alone that the V column does not follow",
       {{"1.5,1.54,5.58", "1.5,1.64,5.58"}},
       nullptr,
       nullptr},
      // A V alone off: the ⊿V added up miss it and meet the V above again.
      {"a V alone that the ⊿V do not add up to",
       {{"1.5,1.54,5.58", "1.5,1.54,5.68"}},
       "の層別体積の V が ⊿V を下から足した値と一致しません。",
       "  第3層 V = 5.680 ,   ⊿V の計 = 5.580"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qlv_test::ShbFolderFixture cat;
    std::string utf8 = plat::sj_to_utf8_lossy(*plat::read_file_bytes(cat.dir / "SHB2000.CSV"));
    for (const Edit& e : c.edits) {
      const size_t at = utf8.find(std::string(e.from) + "\r\n");
      ASSERT_NE(at, std::string::npos) << e.from;
      utf8.replace(at, std::string(e.from).size(), e.to);
    }
    plat::write_file_bytes(cat.dir / "OWN.CSV", plat::sj(utf8));
    auto owner = std::make_unique<qlv::Project>();
    qlv::Project& prj = *owner;
    qlv::ResetProjectData(prj);
    prj.ShbFolder = cat.Folder();
    qlv::ShoForm f;
    qlv::MessageRecorder msg;
    qlv::LoadShoForm(f, prj, {0, true, 6});
    qlv::TakeShbChoice(f, prj, "OWN");
    const bool stored = qlv::ConfirmShoForm(f, prj, msg);
    if (!c.head) {
      EXPECT_TRUE(stored);
      EXPECT_TRUE(msg.entries.empty());
      EXPECT_EQ(prj.ShbCnt, 1);
      continue;
    }
    EXPECT_FALSE(stored);
    EXPECT_EQ(prj.ShbCnt, 0);
    EXPECT_EQ(prj.BlkDat[0].Kind, -1);
    ASSERT_EQ(msg.entries.size(), 1u);
    const std::string& text = msg.entries[0].text;
    EXPECT_FALSE(msg.entries[0].question);
    EXPECT_EQ(text.rfind(std::string("形状ファイル[OWN.CSV]") + c.head, 0), 0u) << text;
    EXPECT_NE(text.find(std::string("\r\n") + c.values + "\r\n"), std::string::npos) << text;
  }
}

} // namespace
