// The main program's reader of VNQRES.DAT against the engine's writer: everything the writer
// wrote for the fixture reads back item by item; damaged files give an error value.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/run/write_res_dat.h"
#include "main/results/res_dat.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/engine/support/result_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;
using qlv::ExchangeStatus;
using qlv::ResSlot;

// Checks the reader of VNQRES.DAT by letting the engine's writer produce the file in a temporary
// folder and comparing the parsed data with the engine tables it came from. SetUp writes the file
// and keeps its bytes in written, which the tests of damaged input cut or edit in memory before
// parsing. Tests that need other content change the global tables and run the writer again. A
// writer failure in SetUp is fatal, so the test body is then skipped. The tables outlive a test,
// so they are reset after it.
class ResDatReader : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::fill_result_fixture();
    ASSERT_EQ(eng::write_res_dat(), 0);
    written = qlv_test::read_text(dir.path() / "VNQRES.DAT");
  }
  void TearDown() override {
    eng::reset_engine_data();
    eng::reset_result_tables();
  }

  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd{dir.path()};
  std::string written;
};

// Allowable for a check in a case: column 1 when the case number leaves 1 on division by 3, else
// column 0. sf(0, 1) reads sf_tbl[0][1], while sf(0, 3) and sf(0, 8) read sf_tbl[0][0].
double sf(int check, int c) {
  return g.sf_tbl[check][c % 3 == 1 ? 1 : 0];
}

TEST_F(ResDatReader, ReadsBackEverythingTheEngineWrote) {
  const qlv::ExchangeRead<qlv::ResDat> r = qlv::ReadResDat(dir.path());
  ASSERT_TRUE(r.Ok()) << r.Problem;
  const qlv::ResDat& d = r.Data;
  EXPECT_EQ(d.KntCnt, 3);
  EXPECT_EQ(d.JbCnt, 2);
  EXPECT_EQ(d.Kijun, 0);
  EXPECT_EQ(d.JskajyuBearingSw, 1);
  EXPECT_EQ(d.JskajyuStabSw, 1);
  EXPECT_EQ(d.PsfMethod, 1);
  EXPECT_EQ(d.TentoDSw, 0);
  EXPECT_EQ(d.Title, "岸壁検討-01");
  ASSERT_EQ(d.Cases.size(), 3u);

  const char* tide_names[] = {"L.W.L.", "H.W.L.", "任意潮位"};
  for (int c : qlv_test::kFixtureCases) {
    SCOPED_TRACE(c);
    const qlv::ResCaseRec* rc = d.FindCase(c);
    ASSERT_NE(rc, nullptr);
    const eng::shousa_rec& st = eng::shousa_tbl[c];
    const eng::snaka_rec& sn = eng::snaka_tbl[c];
    const eng::shiji_rec& sj = eng::shiji_tbl[c];
    // Three consecutive case numbers share a tide, so c / 3 picks it: cases 1, 3 and 8 use entries
    // 0, 1 and 2, which covers the three names.
    EXPECT_EQ(rc->Tide, g.case_tide[c / 3]);
    EXPECT_EQ(rc->Rwl, g.case_rwl[c / 3]);
    EXPECT_EQ(rc->TideNm, tide_names[c / 3]);
    for (int j = 0; j < 3; ++j) {
      SCOPED_TRACE(j);
      const qlv::ResKntRec& k = rc->Knt[j];
      const eng::shousa_chk_rec& ck = st.chk[j];
      EXPECT_EQ(k.X, g.knt_tbl[j].x);
      EXPECT_EQ(k.Y, g.knt_tbl[j].y);
      EXPECT_EQ(k.RowCnt, st.sur_n[j]);
      for (int v = 0; v < 2; ++v) {
        const qlv::ResStabLine& a = k.Stab[ResSlot(v, 0)];
        EXPECT_EQ(a.Slide, ck.fs[0][v]);
        EXPECT_EQ(a.SlideAllow, sf(0, c));
        EXPECT_EQ(a.Tento, ck.fo[0][v]);
        EXPECT_EQ(a.TentoAllow, sf(1, c));
        // The second slot holds the results by the other method, whose allowables are fixed at
        // 1.0. Its Tento comes from fo index 2, although its Slide comes from fs index 1.
        const qlv::ResStabLine& p = k.Stab[ResSlot(v, 1)];
        EXPECT_EQ(p.Slide, ck.fs[1][v]);
        EXPECT_EQ(p.SlideAllow, 1.0);
        EXPECT_EQ(p.Tento, ck.fo[2][v]);
        EXPECT_EQ(p.TentoAllow, 1.0);
        // A case without this check has no such lines in the file, so there is nothing to compare;
        // SnkOn below is compared either way.
        if (sn.done == 1) {
          EXPECT_EQ(k.SnkSw[v], sn.pt[j].done);
          EXPECT_EQ(k.SnkSf[v], sn.pt[j].fs[v]);
          EXPECT_EQ(k.SnkSfAllow[v], sn.pt[j].fs_req[v]);
          EXPECT_EQ(k.SnkRatio[v], sn.pt[j].ratio[v]);
          EXPECT_EQ(k.SnkRatioAllow[v], 1.0);
        }
        EXPECT_EQ(k.NoAnka[v].Slide, ck.fs_plain[0][v]);
        EXPECT_EQ(k.NoAnka[v].SlideAllow, sf(0, c));
        EXPECT_EQ(k.NoAnka[v].Tento, ck.fo_plain[0][v]);
        EXPECT_EQ(k.NoAnka[v].TentoAllow, sf(1, c));
        EXPECT_EQ(k.AnkaSw[v], st.row[j].anc_on[0]);
      }
    }
    EXPECT_EQ(rc->SnkOn, sn.done);
    EXPECT_EQ(rc->HanryokuRowCnt, sj.row_cnt);
    for (int v = 0; v < 2; ++v) {
      const qlv::ResHanryokuRec& h = rc->Hanryoku[v];
      EXPECT_EQ(h.Level, g.knt_tbl[2].y);
      EXPECT_EQ(h.P1, sj.hanryoku[v].p1);
      EXPECT_EQ(h.P2, sj.hanryoku[v].p2);
      EXPECT_EQ(h.Allow, sf(6, c));
      EXPECT_EQ(h.B, sj.hanryoku[v].load_b);

      // Section A, sandy over clay: the sandy group at the mound bottom, the clay group at the
      // top of the lower layer.
      const qlv::ResShijiRec& a = rc->Shiji[0][v];
      // The index order differs: the engine's tables go by row, then section, the reader's Shiji
      // by section, then row. Swapping them would still compile.
      const eng::jib_head_rec& ha = sj.jib_head[v][0];
      EXPECT_EQ(a.GroundCode, 1);
      EXPECT_EQ(a.FormSw, ha.spread);
      const eng::suna_rec& sand = sj.suna[v][0];
      // The five items are level, qa, q1, q2 and width. With spread set, q_eq takes the place of
      // q1, q2 is 0, and l1_len replaces the width.
      const std::array<double, 5> sand_group =
          ha.spread == 0 ? std::array<double, 5>{ha.y_mb, sand.qa, sand.q1, sand.q2, sand.width}
                         : std::array<double, 5>{ha.y_mb, sand.qa, sj.yugen[v][0].q_eq, 0.0,
                                                 sj.yugen[v][0].l1_len};
      EXPECT_EQ(a.Group[qlv::kResGroupSand], sand_group);
      const eng::nendo_rec& clay = sj.nendo[v][0];
      EXPECT_EQ(a.Group[qlv::kResGroupClay],
                (std::array<double, 5>{ha.y_lb, clay.qa, clay.q1, clay.q2, clay.width}));
      EXPECT_EQ(a.Group[qlv::kResGroupImproved], (std::array<double, 5>{}));

      // Section B, rock: the first group.
      const qlv::ResShijiRec& b = rc->Shiji[1][v];
      const eng::ganban_rec& rock = sj.ganban[v][1];
      // Rock has no group of its own here and uses the sandy one, so code that reads the groups
      // has to look for GroundCode 5 to tell the two apart.
      EXPECT_EQ(b.GroundCode, 5);
      EXPECT_EQ(b.Group[qlv::kResGroupSand], (std::array<double, 5>{sj.jib_head[v][1].y_mb, rock.qa,
                                                                    rock.q1, rock.q2, rock.width}));
      EXPECT_EQ(b.Group[qlv::kResGroupClay], (std::array<double, 5>{}));
    }
  }
}

// Every ground type puts its groups where the layout says.
TEST_F(ResDatReader, GroundTypesFillTheirGroups) {
  struct Row {
    int type;
    int code;
    bool sand, clay, improved;
  };
  const Row rows[] = {{1, 0, true, false, false}, {2, 1, true, true, false},
                      {3, 2, false, true, false}, {4, 3, true, false, true},
                      {5, 4, false, false, true}, {6, 5, true, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    // Changing the type alone is enough: the writer chooses the groups by it from results the
    // fixture has already filled. The code in the file is the type less 1, so type 4 reads back as
    // 3.
    g.jib_tbl[0].type = row.type;
    ASSERT_EQ(eng::write_res_dat(), 0);
    auto r = qlv::ReadResDat(dir.path());
    ASSERT_TRUE(r.Ok()) << r.Problem;
    const qlv::ResShijiRec& s = r.Data.FindCase(3)->Shiji[0][0];
    EXPECT_EQ(s.GroundCode, row.code);
    const bool filled[] = {row.sand, row.clay, row.improved};
    for (int grp = 0; grp < 3; ++grp)
      EXPECT_EQ(s.Group[grp][1] != 0.0, filled[grp]) << "group " << grp;
  }
}

// A record spread over other line breaks, blanks and quotes in other places reads alike.
TEST_F(ResDatReader, ItemsReadAcrossLineBreaks) {
  std::string one_item_a_line;
  // Turns the separating commas into line breaks. Working on single bytes is possible because the
  // second byte of a CP932 character is never a comma, and because the fixture's names contain
  // none.
  for (char ch : written)
    one_item_a_line += ch == ',' ? std::string("\r\n") : std::string(1, ch);
  auto a = qlv::ParseResDat(written);
  auto b = qlv::ParseResDat(one_item_a_line);
  ASSERT_TRUE(a.Ok()) << a.Problem;
  ASSERT_TRUE(b.Ok()) << b.Problem;
  ASSERT_EQ(b.Data.Cases.size(), 3u);
  EXPECT_EQ(b.Data.Cases[2].Shiji[1][1].Group, a.Data.Cases[2].Shiji[1][1].Group);
  EXPECT_EQ(b.Data.Title, a.Data.Title);
}

TEST_F(ResDatReader, HeaderAloneHasNoCase) {
  auto r = qlv::ParseResDat("   3,   0,   0,   0,   0,   0,   0,\"" + plat::sj("護岸,A 断面") +
                            "\"\r\n");
  // A header line with seven numbers and a title is a complete file, so having no cases is a valid
  // result, and FindCase answers with null.
  ASSERT_TRUE(r.Ok()) << r.Problem;
  EXPECT_EQ(r.Data.KntCnt, 3);
  EXPECT_EQ(r.Data.Title, "護岸,A 断面"); // a comma inside the quotes belongs to the text
  EXPECT_TRUE(r.Data.Cases.empty());
  EXPECT_EQ(r.Data.FindCase(0), nullptr);
}

TEST_F(ResDatReader, QuoteInsideANameStaysInTheName) {
  auto r = qlv::ParseResDat("   3,   0,   0,   0,   0,   0,   0,\"" + plat::sj("5\"岸壁\"案") +
                            "\"\r\n");
  ASSERT_TRUE(r.Ok()) << r.Problem;
  EXPECT_EQ(r.Data.Title, "5\"岸壁\"案");
}

// The engine writes names unescaped; each is the last item of its line, so quotes and commas
// inside it (even a trailing comma) belong to it, and the items after its line still read.
TEST_F(ResDatReader, NamesWithQuotesAndCommasRoundTrip) {
  const char* names[] = {"題名\"", "題名\",B", "L.W.L.\", 1", "末尾,", "\"\"", ""};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    qlv_test::set_text(g.shori_file, name);
    qlv_test::set_text(g.case_tide_nm[0], name);
    // Tides 0 and 2 get different texts and tide 1 keeps its own, so a mix-up between cases would
    // show as well. Cases 1, 3 and 8 use these three in turn.
    qlv_test::set_text(g.case_tide_nm[2], std::string(name) + ",");
    ASSERT_EQ(eng::write_res_dat(), 0);
    auto r = qlv::ParseResDat(qlv_test::read_text(dir.path() / "VNQRES.DAT"));
    ASSERT_TRUE(r.Ok()) << r.Problem;
    EXPECT_EQ(r.Data.Title, name);
    ASSERT_EQ(r.Data.Cases.size(), 3u);
    EXPECT_EQ(r.Data.FindCase(1)->TideNm, name);
    EXPECT_EQ(r.Data.FindCase(3)->TideNm, "H.W.L.");
    EXPECT_EQ(r.Data.FindCase(8)->TideNm, std::string(name) + ",");
    EXPECT_EQ(r.Data.FindCase(8)->Knt[2].X, g.knt_tbl[2].x); // the line after the name
  }
  // Written by hand: a comma and blanks after the closing quote still end the name.
  auto r = qlv::ParseResDat("   3,   0,   0,   0,   0,   0,   0,\"" + plat::sj("題名\",B") +
                            "\" , \r\n");
  ASSERT_TRUE(r.Ok()) << r.Problem;
  EXPECT_EQ(r.Data.Title, "題名\",B");
  // Something after the last quote is not a name.
  EXPECT_FALSE(qlv::ParseResDat("   3,   0,   0,   0,   0,   0,   0,\"題名\"x\r\n").Ok());
  // One mark cannot both open and close a name; the empty name in the list above is written with
  // two.
  EXPECT_FALSE(qlv::ParseResDat("   3,   0,   0,   0,   0,   0,   0,\"\r\n").Ok());
}

// Cut at every line end: only the ends of whole blocks give a complete file.
TEST_F(ResDatReader, TruncatedFilesAreDamaged) {
  const std::vector<std::string> lines = plat::split_lines(written);
  const int b1 = 1 + 1 + 3 + 12 + 1 + 6 + 6 + 1 + 2 + 4; // case 1 with the pull-out check
  const int b3 = b1 - 6;
  const std::vector<int> whole = {1, 1 + b1, 1 + b1 + b3, 1 + b1 + 2 * b3};
  ASSERT_EQ(static_cast<int>(lines.size()), whole.back());
  std::string prefix;
  for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
    prefix += lines[n - 1] + "\r\n";
    auto r = qlv::ParseResDat(prefix);
    const bool complete = std::find(whole.begin(), whole.end(), n) != whole.end();
    EXPECT_EQ(r.Ok(), complete) << "first " << n << " lines: " << r.Problem;
    if (!complete) {
      EXPECT_EQ(r.Status, ExchangeStatus::Damaged);
    }
  }
  // Cut inside a line: the file no longer ends with its line end.
  auto cut = qlv::ParseResDat(written.substr(0, written.size() - 2));
  EXPECT_EQ(cut.Status, ExchangeStatus::Damaged);
}

TEST_F(ResDatReader, CountsBeyondTheTablesAreDamaged) {
  struct Row {
    const char* name;
    std::string from, to;
  };
  // Some patterns below include the header line because the edit is made at offset 0 and the case
  // number is on the line after it. Turning case 1 into 3 collides with the fixture's own case 3.
  const std::string head = written.substr(0, written.find('\n') + 1);
  const Row rows[] = {
      {"16 study points", "   3,   2,", "  16,   2,"},
      {"6 ground sections", "   3,   2,", "   3,   6,"},
      {"negative study-point count", "   3,   2,", "  -1,   2,"},
      {"case number 9", head + "   1\r\n", head + "   9\r\n"},
      {"a case twice", head + "   1\r\n", head + "   3\r\n"},
      {"a number that is not one", head + "   1\r\n", head + "  1x\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string text = written;
    ASSERT_EQ(text.find(row.from), 0u);
    text.replace(0, row.from.size(), row.to);
    auto r = qlv::ParseResDat(text);
    EXPECT_EQ(r.Status, ExchangeStatus::Damaged);
    EXPECT_FALSE(r.Problem.empty());
  }
  // A row count of 3 and a ground code of 6.
  for (auto [from, to] :
       {std::pair<std::string, std::string>{",   2\r\n", ",   3\r\n"}, {"\r\n5,", "\r\n6,"}}) {
    std::string text = written;
    size_t at = text.find(from);
    // std::string::replace throws when the position is npos, so a pattern that is not in the file
    // has to stop the test first. The patterns hit the first line ending in a count of 2 and the
    // first line starting with ground code 5.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), to);
    EXPECT_EQ(qlv::ParseResDat(text).Status, ExchangeStatus::Damaged) << to;
  }
}

TEST_F(ResDatReader, MissingFileIsMissing) {
  std::filesystem::remove(dir.path() / "VNQRES.DAT");
  EXPECT_EQ(qlv::ReadResDat(dir.path()).Status, ExchangeStatus::Missing);
  // A folder of the right name does not count as the file, even though its name matches apart from
  // case.
  std::filesystem::create_directory(dir.path() / "vnqres.dat");
  EXPECT_EQ(qlv::ReadResDat(dir.path()).Status, ExchangeStatus::Missing);
}

TEST_F(ResDatReader, FoundWithoutCase) {
  std::filesystem::rename(dir.path() / "VNQRES.DAT", dir.path() / "VnqRes.dat");
  EXPECT_TRUE(qlv::ReadResDat(dir.path()).Ok());
}

} // namespace
