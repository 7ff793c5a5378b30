// A report printed through the viewer with form templates of a temporary forms folder and read
// back from its PDF: each value on the line of its label, each column value under its head, a
// closing rule, and the report's words where the helper finds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program_folder.h"
#include "tests/viewdyl2/support/rendered_report.h"

namespace {

TEST(RenderedReport, ValuesStandOnTheLinesOfTheirLabelsAndUnderTheirHeads) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  qlv_test::TempDir reports, forms;
  qlv_test::write_text(
      forms.path() / "T_SLIDE.PFM",
      qlv_test::cp932_file({"T_SLIDE.PFM", "3", "ΣV     = {>00     } kN/m", "μ      = {>02  }",
                            "Fs = μ・ΣV / ΣH = {>03 } ≧ {>04 }"}));
  qlv_test::write_text(
      forms.path() / "T_HEAD.PFM",
      qlv_test::cp932_file({"T_HEAD.PFM", "1", "名称          V(kN/m$U2$Z)   H(kN/m)"}));
  qlv_test::write_text(
      forms.path() / "T_ROW.PFM",
      qlv_test::cp932_file({"T_ROW.PFM", "1", "{<01       } {>02       } {>03     }"}));
  qlv_test::write_text(reports.path() / "14SHOUSA.PDT",
                       qlv_test::cp932_file({"安定計算",
                                             "  26   3   2   9   5   7        untitled",
                                             "$M0 安定計算",
                                             "$0  T_SLIDE.PFM",
                                             "00    127.656",
                                             "02  0.60",
                                             "03  1.23",
                                             "04  1.20",
                                             "$0  T_HEAD.PFM",
                                             "$H  T_HEAD.PFM",
                                             "$0  T_ROW.PFM",
                                             "01  土圧",
                                             "02  16.847",
                                             "03  3.788",
                                             "$0  T_ROW.PFM /F",
                                             "01  合計",
                                             "02  640.698",
                                             "03  326.968",
                                             "$H  ",
                                             "$E"}));
  const auto r = qlv_test::render_report(reports.path() / "14SHOUSA.PDT", forms.path());
  ASSERT_FALSE(r.words.empty());
  EXPECT_TRUE(r.on_line("ΣV", "127.656"));
  EXPECT_TRUE(r.on_line("127.656", "kN/m"));
  EXPECT_TRUE(r.on_line("μ", "0.60"));
  EXPECT_TRUE(r.on_line("Fs = μ・ΣV / ΣH", "1.23"));
  EXPECT_TRUE(r.on_line("≧", "1.20"));
  // A value of another line is not on this one, and a label is not to the right of its value.
  EXPECT_FALSE(r.on_line("ΣV", "0.60"));
  EXPECT_FALSE(r.on_line("127.656", "ΣV"));
  // The head's unit with its raised "2", and the columns under it.
  EXPECT_EQ(r.find("V(kN/m2)").size(), 1u);
  EXPECT_TRUE(r.under("V(kN/m2)", "16.847"));
  EXPECT_TRUE(r.under("V(kN/m2)", "640.698"));
  EXPECT_TRUE(r.under("H(kN/m)", "326.968"));
  EXPECT_TRUE(r.under("名称", "合計"));
  EXPECT_FALSE(r.under("V(kN/m2)", "326.968"));
  EXPECT_FALSE(r.under("H(kN/m)", "127.656")); // above it
  // Nothing of the report is named missing.
  EXPECT_TRUE(r.find("※").empty()) << r.line_of(r.find("※").front());
  const auto failed = r.on_line("ΣV", "999.999");
  EXPECT_FALSE(failed);
  EXPECT_NE(std::string(failed.message()).find("is nowhere in the report"), std::string::npos);
}

} // namespace
