// Loading a project: file kinds by extension, data versions, and failures that keep the open
// project.
#include "main/project/load_project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "main/project/block_outline.h"
#include "main/project/save_project.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/main/project/legacy_writer.h"
#include "tests/main/project/project_folders.h"

namespace {

namespace fs = std::filesystem;
using qlv::MessageRecorder;
using qlv::Project;
using qlv_test::read_text;
using qlv_test::write_text;

using qlv_test::kProjectExts;

struct Folders : qlv_test::ProjectFolders {
  // The project's files as data version 2150 wrote them (no earth-pressure file: the saved one
  // stays beside them).
  void MakeVersion2150(Project& p) const { qlv_test::WriteProjectOfVersion(p, 2150, base); }
};

TEST(LoadProjectFiles, ASavedProjectComesBackAndCountsAsUnchanged) {
  Folders f;
  auto saved = f.Filled(2);
  f.Save(*saved);

  auto prj = f.New();
  prj->PrjPath = "/elsewhere/old";
  MessageRecorder msg;
  ASSERT_TRUE(qlv::LoadProjectFiles(*prj, f.File(".TJ2").string(), msg));
  EXPECT_TRUE(msg.entries.empty());
  EXPECT_EQ(prj->PrjPath, f.base.string());
  EXPECT_EQ(prj->WorkDir, f.work.path().string());
  EXPECT_EQ(prj->DatVersion, qlv::kDatVersion);
  EXPECT_EQ(prj->LoadedPre2200, 0);

  // What the main window does after a load, and later before asking about changes.
  ASSERT_TRUE(qlv::SaveProjectFiles(*prj, "ORG", qlv::kSaveWorkDir, msg));
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(read_text(f.Work(k, "ORG")), read_text(f.File(kProjectExts[k]))) << kProjectExts[k];
  ASSERT_TRUE(qlv::SaveProjectFiles(*prj, "EDT", qlv::kSaveWorkDir, msg));
  EXPECT_FALSE(qlv::CompareCalcFiles(*prj, "EDT", "ORG"));
}

// A conditions file with the grouped surcharge layout whose H.W.L. or arbitrary-tide columns
// differ from the L.W.L. ones (hand-edited or foreign: the main window makes them equal when it
// stores the page) is read as the page shows it and the check list echoes it: the L.W.L. value of
// each state for every tide, so the calculation and the figures take the values the user reads.
// A notice names each row, state and tide replaced and the values. Columns that agree give no
// notice; one 0.001 apart, the smallest step the file writes, does.
TEST(LoadProjectFiles, GroupedSurchargeWithUnequalTideColumnsIsReadAsThePageShowsIt) {
  struct Case {
    const char* what;
    int layout;                               // JskajyuCaseSw
    std::vector<std::pair<int, int>> changed; // (row, case) given another value
    double by;
    std::string notice;
  } cases[] = {
      {"grouped, equal", 0, {}, 0, ""},
      {"grouped, H.W.L. normal and arbitrary seismic of two rows differ",
       0,
       {{0, 3}, {0, 7}, {2, 6}},
       10.0,
       "上載荷重は「ケースでまとめる」ですが、H.W.L. 時または任意潮位時の作用力が L.W.L. 時と異な"
       "る行がありました。設計条件の画面と同じく、L.W.L. 時の作用力をすべての潮位に用います。\n"
       "  No.1 常  時 H.W.L. 時 21.100 → 11.100\n"
       "  No.1 地震時 任意潮位時 22.300 → 12.300\n"
       "  No.3 常  時 任意潮位時 23.100 → 13.100"},
      {"grouped, 0.001 apart",
       0,
       {{1, 8}},
       0.001,
       "上載荷重は「ケースでまとめる」ですが、H.W.L. 時または任意潮位時の作用力が L.W.L. 時と異な"
       "る行がありました。設計条件の画面と同じく、L.W.L. 時の作用力をすべての潮位に用います。\n"
       "  No.2 引波時 任意潮位時 3.101 → 3.100"},
      {"per case: kept as they are", 1, {{0, 3}, {0, 7}}, 10.0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folders f;
    auto saved = f.Filled();
    saved->JskajyuCaseSw = c.layout;
    // Normal, seismic and receding wave of each row, the same for every tide.
    const double states[5][3] = {
        {11.1, 12.3, 13.5}, {3.3, 3.2, 3.1}, {13.1, 5.0, 6.0}, {0, 0, 0}, {0, 0, 0}};
    for (size_t r = 0; r < saved->JskajyuQ.size(); ++r)
      for (int k = 0; k < qlv::kCaseCnt; ++k)
        saved->JskajyuQ[r][k] = states[r][k % 3];
    for (const auto& [r, k] : c.changed)
      saved->JskajyuQ[static_cast<size_t>(r)][k] += c.by;
    const auto before = saved->JskajyuQ;
    f.Save(*saved);
    auto prj = f.New();
    MessageRecorder msg;
    ASSERT_TRUE(qlv::LoadProjectFiles(*prj, f.File(".TJ2").string(), msg));
    if (c.notice.empty()) {
      EXPECT_TRUE(msg.entries.empty());
      EXPECT_EQ(prj->JskajyuQ, before);
      continue;
    }
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, c.notice);
    EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Info);
    for (size_t r = 0; r < before.size(); ++r)
      for (int k = 0; k < qlv::kCaseCnt; ++k)
        EXPECT_EQ(prj->JskajyuQ[r][k], before[r][k % 3]) << r << " " << k;
    // Saved again, the file holds what the page would store: read back without a notice.
    f.Save(*prj);
    auto again = f.New();
    MessageRecorder quiet;
    ASSERT_TRUE(qlv::LoadProjectFiles(*again, f.File(".TJ2").string(), quiet));
    EXPECT_TRUE(quiet.entries.empty());
  }
}

TEST(LoadProjectFiles, CurrentLayoutInAnyLetterCase) {
  struct Case {
    const char* name;
    std::array<const char*, 4> files; // conditions, blocks, study points, earth pressure
  };
  const Case cases[] = {
      {"lower case", {"P.tj2", "P.tb2", "P.tk2", "P.td2"}},
      {"mixed case", {"P.Tj2", "P.TB2", "P.tK2", "P.Td2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folders f;
    auto saved = f.Filled();
    f.Save(*saved);
    for (int k = 0; k < 4; ++k)
      fs::rename(f.File(kProjectExts[k]), f.data.path() / c.files[k]);
    auto prj = f.New();
    MessageRecorder msg;
    ASSERT_TRUE(qlv::LoadProjectFiles(*prj, (f.data.path() / c.files[0]).string(), msg));
    EXPECT_EQ(prj->DatVersion, qlv::kDatVersion);
    EXPECT_EQ(qlv_test::WriteAll(*prj), qlv_test::WriteAll(*saved));
  }
}

TEST(LoadProjectFiles, LegacyNameReadsTheLegacyFilesWithoutEarthPressure) {
  Folders f;
  auto saved = f.New();
  saved->GyomuNm = "旧データ";
  f.Save(*saved);
  // The legacy conditions file has no version line and, in its first form, ends after 122 lines.
  const fs::path tjk = qlv_test::WriteProjectOfVersion(*saved, 1120, f.base);
  ASSERT_EQ(tjk, f.File(".TJK"));
  ASSERT_EQ(plat::split_lines(read_text(tjk)).size(), 122u);
  fs::remove(f.File(".TD2"));
  // Current-layout files beside them are not read.
  for (const char* ext : {".TJ2", ".TB2", ".TK2"})
    write_text(f.File(ext), "garbage\r\n");

  auto prj = f.New();
  MessageRecorder msg;
  ASSERT_TRUE(qlv::LoadProjectFiles(*prj, f.File(".TJK").string(), msg));
  EXPECT_TRUE(msg.entries.empty());
  EXPECT_EQ(prj->DatVersion, 1120);
  EXPECT_EQ(prj->LoadedPre2200, 1);
  EXPECT_EQ(prj->GyomuNm, "旧データ");
  EXPECT_EQ(prj->PrjPath, f.base.string());
}

TEST(LoadProjectFiles, Version2150NeedsNoEarthPressureFile) {
  Folders f;
  auto saved = f.Filled();
  // Files of 2150 have no block-shape table, nor the cellular block's side walls on one side:
  // its outline is drawn with both.
  for (qlv::BlkRec& b : saved->BlkDat)
    if (b.Kind == qlv::kKindShb)
      b = qlv::BlkRec{};
  saved->BlkDat[3].KsnSideOpt = 0;
  ASSERT_TRUE(qlv::CalcBlkOutline(*saved, 3));
  f.Save(*saved);
  f.MakeVersion2150(*saved);
  fs::remove(f.File(".TD2"));

  auto prj = f.Filled(); // active earth-pressure tables that must not survive
  MessageRecorder msg;
  ASSERT_TRUE(qlv::LoadProjectFiles(*prj, f.File(".TJ2").string(), msg))
      << (msg.entries.empty() ? "" : msg.entries[0].text);
  EXPECT_TRUE(msg.entries.empty());
  EXPECT_EQ(prj->DatVersion, 2150);
  EXPECT_EQ(prj->LoadedPre2200, 1);
  for (int c = 0; c < qlv::kCaseCnt; ++c)
    EXPECT_EQ(prj->DapDat[c].Case, -1) << c;
}

TEST(LoadProjectFiles, CaissonOfAnOlderVersionGetsItsOutline) {
  Folders f;
  auto saved = f.New();
  qlv::BlkRec& ksn = saved->BlkDat[0];
  ksn.Kind = qlv::kKindCaisson;
  ksn.KsnFooting = qlv::Footing::both_horizontal;
  ksn.KsnX = 2, ksn.KsnY = -12;
  ksn.KsnH = 10, ksn.KsnB = 8, ksn.KsnFootL = 1, ksn.KsnFootH = 0.5;
  ksn.KsnCellCntX = 1, ksn.KsnCellX[0] = 7.2, ksn.KsnSideX = 0.4, ksn.KsnBottom = 0.8;
  saved->BlkCnt = 1;
  f.Save(*saved); // stored without an outline

  auto want = f.New();
  want->BlkDat[0] = ksn;
  ASSERT_TRUE(qlv::CalcBlkOutline(*want, 0));
  ASSERT_GT(want->BlkDat[0].KsnVtxCnt, 0);

  // The current version stored one: the outline it lacks departs from the sizes, and is built
  // again with a notice. An older one is built silently, as its versions stored none.
  MessageRecorder msg;
  auto current = f.New();
  ASSERT_TRUE(qlv::LoadProjectFiles(*current, f.File(".TJ2").string(), msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_NE(msg.entries[0].text.find("ブロックAの外形線の構成点の数が"), std::string::npos)
      << msg.entries[0].text;

  f.MakeVersion2150(*saved);
  auto old = f.New();
  MessageRecorder old_msg;
  ASSERT_TRUE(qlv::LoadProjectFiles(*old, f.File(".TJ2").string(), old_msg));
  EXPECT_TRUE(old_msg.entries.empty());
  for (const qlv::Project* p : {current.get(), old.get()}) {
    const qlv::BlkRec& got = p->BlkDat[0];
    EXPECT_EQ(got.KsnVtxCnt, want->BlkDat[0].KsnVtxCnt);
    EXPECT_EQ(got.KsnDrawCnt, want->BlkDat[0].KsnDrawCnt);
    EXPECT_EQ(got.KsnVtxX, want->BlkDat[0].KsnVtxX);
    EXPECT_EQ(got.KsnVtxY, want->BlkDat[0].KsnVtxY);
  }
}

TEST(LoadProjectFiles, AFailedLoadShowsItsMessageAndKeepsTheOpenProject) {
  struct Case {
    const char* name;
    const char* ext;     // the file spoilt
    const char* content; // nullptr: the file is removed
    std::string text;    // the message's beginning; "<path>" stands for the spoilt file
    const char* caption;
  };
  const Case cases[] = {
      {"conditions file missing", ".TJ2", nullptr, "FILE READ ERROR\r\n[<path>]", "INF"},
      {"conditions file cut in its fixed lines", ".TJ2", "", "FILE READ ERROR\r\n[<path>]", "INF"},
      {"earth pressure missing", ".TD2", nullptr, "土圧強度ファイル[<path>] NotFound",
       "オープンエラー "},
      {"earth pressure unreadable", ".TD2", "x\r\n", "土圧強度ファイル[<path>]", "読み込みエラー "},
      {"wall blocks missing", ".TB2", nullptr, "FILE READ ERROR\r\n[<path>]", "BLK"},
      {"wall blocks cut", ".TB2", "0\r\n0\r\n2\r\n", "FILE READ ERROR\r\n[<path>]", "BLK"},
      {"study points missing", ".TK2", nullptr, "FILE READ ERROR\r\n[<path>]", "KNT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folders f;
    auto saved = f.Filled();
    f.Save(*saved);
    const fs::path spoilt = f.File(c.ext);
    if (!c.content) {
      fs::remove(spoilt);
    } else if (*c.content) {
      write_text(spoilt, c.content);
    } else {
      auto lines = plat::split_lines(read_text(spoilt));
      lines.resize(100);
      write_text(spoilt, qlv_test::Join(lines));
    }

    auto prj = f.New();
    prj->PrjPath = "/open/project";
    prj->DatVersion = qlv::kDatVersion;
    prj->GyomuNm = "開いている業務";
    prj->BlkDat[3].Kind = qlv::kKindRect;
    const auto before = qlv_test::WriteAll(*prj);
    MessageRecorder msg;
    EXPECT_FALSE(qlv::LoadProjectFiles(*prj, f.File(".TJ2").string(), msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    std::string text = c.text;
    text.replace(text.find("<path>"), 6, spoilt.string());
    EXPECT_EQ(msg.entries[0].text.rfind(text, 0), 0u) << msg.entries[0].text;
    EXPECT_EQ(msg.entries[0].caption, c.caption);
    EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Warning);
    EXPECT_EQ(prj->PrjPath, "/open/project");
    EXPECT_EQ(prj->DatVersion, qlv::kDatVersion);
    EXPECT_EQ(qlv_test::WriteAll(*prj), before);
  }
}

// A project whose line 1 states a data version newer than this release's was written by a newer
// release, whose lines this one does not know: it is refused saying so, and nothing is opened.
// This release's own version opens.
TEST(LoadProjectFiles, AProjectOfANewerDataVersionOpensNothing) {
  for (int version : {3044, 3045, 9999}) {
    SCOPED_TRACE(version);
    Folders f;
    auto saved = f.Filled();
    f.Save(*saved);
    auto lines = plat::split_lines(read_text(f.File(".TJ2")));
    ASSERT_EQ(lines[0], "3044");
    lines[0] = std::to_string(version);
    write_text(f.File(".TJ2"), qlv_test::Join(lines));
    auto prj = f.New();
    prj->PrjPath = "/open/project";
    const auto before = qlv_test::WriteAll(*prj);
    MessageRecorder msg;
    EXPECT_EQ(qlv::LoadProjectFiles(*prj, f.File(".TJ2").string(), msg), version == 3044);
    if (version == 3044) {
      EXPECT_TRUE(msg.entries.empty());
      continue;
    }
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text,
              "FILE READ ERROR\r\n[" + f.File(".TJ2").string() +
                  "]\r\n1行目: このファイルはデータバージョン " + std::to_string(version) +
                  " で、このシステム (データバージョン 3044) より新しい版で書かれています。新しい版"
                  "のシステムで開いてください。");
    EXPECT_EQ(prj->PrjPath, "/open/project");
    EXPECT_EQ(qlv_test::WriteAll(*prj), before);
  }
}

// A project file that is not there (copied or sent without the others) is named among the
// project's files, each with what it holds, with what writes them all; the head of the message
// stays the reader's. The legacy layout names its three. A file that is there but cannot be read
// is not said to be missing.
TEST(LoadProjectFiles, AMissingFileIsNamedAmongTheProjectsFiles) {
  struct Case {
    const char* conditions; // the file opened
    const char* missing;
    const char* head; // "<path>" stands for the missing file
    const char* which;
  };
  const Case cases[] = {
      {".TJ2", ".TJ2", "FILE READ ERROR\r\n[<path>]", "<n>.TJ2 (設計条件)"},
      {".TJ2", ".TB2", "FILE READ ERROR\r\n[<path>]", "<n>.TB2 (壁体構成)"},
      {".TJ2", ".TK2", "FILE READ ERROR\r\n[<path>]", "<n>.TK2 (検討点)"},
      {".TJ2", ".TD2", "土圧強度ファイル[<path>] NotFound", "<n>.TD2 (土圧強度)"},
      {".TJK", ".TBK", "FILE READ ERROR\r\n[<path>]", "<n>.TBK (壁体構成)"},
      {".TJK", ".TKT", "FILE READ ERROR\r\n[<path>]", "<n>.TKT (検討点)"},
  };
  const std::string four = "プロジェクトは同じ名前の4つのファイル <n>.TJ2 (設計条件)、"
                           "<n>.TB2 (壁体構成)、<n>.TK2 (検討点)、<n>.TD2 (土圧強度) です。";
  const std::string three = "プロジェクトは同じ名前の3つのファイル <n>.TJK (設計条件)、"
                            "<n>.TBK (壁体構成)、<n>.TKT (検討点) です。";
  const std::string tail = "メインプログラムでプロジェクトを保存すると、.TJ2、.TB2、.TK2、.TD2 の4"
                           "つのファイルがそろって書き出されます。コピーや移動は、そろったファイル"
                           "を一緒に行ってください。";
  auto named = [](std::string text, const std::string& what, const std::string& by) {
    for (size_t at; (at = text.find(what)) != std::string::npos;)
      text.replace(at, what.size(), by);
    return text;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.missing) + " of a " + c.conditions + " project");
    Folders f;
    const bool legacy = std::string(c.conditions) == ".TJK";
    // The legacy files hold no catalogue shapes, which a filled project has.
    auto saved = legacy ? f.New() : f.Filled();
    f.Save(*saved);
    if (legacy)
      qlv_test::WriteProjectOfVersion(*saved, 1120, f.base);
    fs::remove(f.File(c.missing));
    auto prj = f.New();
    MessageRecorder msg;
    EXPECT_FALSE(qlv::LoadProjectFiles(*prj, f.File(c.conditions).string(), msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    const std::string want = named(c.head, "<path>", f.File(c.missing).string()) + "\r\n" +
                             (legacy ? three : four) + "\r\nこのうち " + c.which +
                             " がありません。\r\n" + tail;
    EXPECT_EQ(msg.entries[0].text, named(want, "<n>", f.base.filename().string()));
  }
  // There, but a folder in its place: the reader's message alone.
  for (const char* ext : {".TB2", ".TD2"}) {
    SCOPED_TRACE(ext);
    Folders f;
    auto saved = f.Filled();
    f.Save(*saved);
    fs::remove(f.File(ext));
    fs::create_directory(f.File(ext));
    auto prj = f.New();
    MessageRecorder msg;
    EXPECT_FALSE(qlv::LoadProjectFiles(*prj, f.File(".TJ2").string(), msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text.find("がありません"), std::string::npos) << msg.entries[0].text;
  }
}

} // namespace

// Any of the four files saved as UTF-8, with its byte-order mark or without one (where it holds
// a name beyond ASCII, as the conditions and the block file do), is refused as no CP932 text,
// naming the file and the line, with the way out; the open project stays.
TEST(LoadProjectFiles, AFileSavedAsUtf8IsNoCp932Text) {
  int without_mark = 0;
  for (bool mark : {true, false})
    for (const std::string& ext : kProjectExts) {
      SCOPED_TRACE(ext + (mark ? " with a mark" : " without a mark"));
      Folders f;
      auto saved = f.Filled();
      f.Save(*saved);
      const fs::path spoilt = f.File(ext);
      const std::string cp932 = read_text(spoilt);
      const std::string utf8 = plat::sj_to_utf8_lossy(cp932);
      if (!mark && utf8 == cp932)
        continue; // ASCII alone reads the same either way
      without_mark += mark ? 0 : 1;
      write_text(spoilt, mark ? "\xEF\xBB\xBF" + utf8 : utf8);
      auto prj = f.New();
      prj->GyomuNm = "開いている業務";
      MessageRecorder msg;
      EXPECT_FALSE(qlv::LoadProjectFiles(*prj, f.File(".TJ2").string(), msg));
      ASSERT_EQ(msg.entries.size(), 1u);
      const std::string& text = msg.entries[0].text;
      EXPECT_NE(text.find("[" + spoilt.string() + "]"), std::string::npos) << text;
      if (mark) {
        EXPECT_NE(text.find("1行目: ファイルの先頭に UTF-8 のバイト順マーク (BOM) があります。"),
                  std::string::npos)
            << text;
      } else {
        // The first line beyond ASCII, shown as the user wrote it.
        const std::vector<std::string> lines = plat::split_lines(utf8);
        size_t n = 0;
        while (std::all_of(lines[n].begin(), lines[n].end(),
                           [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
          ++n;
        EXPECT_NE(text.find(std::to_string(n + 1) + "行目: 「" + lines[n].substr(0, 20)),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("」は UTF-8 で書かれています。"), std::string::npos) << text;
      }
      EXPECT_TRUE(text.ends_with("CP932 で保存し直してください。")) << text;
      EXPECT_EQ(prj->GyomuNm, "開いている業務");
    }
  EXPECT_GE(without_mark, 2);
}

// One name typed in a UTF-8 editor into a project's CP932 file, the job title of a .TJ2 (line 5) or
// the first block's name in a .TB2 (line 6), would read as other CP932 characters (ケーソン as
// 繧ｱ繝ｼ繧ｽ繝ｳ): it is refused naming the file and the line, with the way out. The same names
// in CP932, half-width katakana included, load.
TEST(LoadProjectFiles, ALineTypedInAUtf8EditorIsRefusedNamingIt) {
  const struct {
    std::string ext;
    int line;
  } cases[] = {{".TJ2", 5}, {".TB2", 6}};
  const std::string title = "ｹｰｿﾝ式岸壁", block = "ﾌﾞﾛｯｸＡ";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ext);
    Folders f;
    auto saved = f.Filled();
    saved->GyomuNm = title;
    qlv::BlkRec& b = saved->BlkDat[0];
    for (std::string* s : {&b.NinName, &b.KsnName, &b.ShoName, &b.LbkName, &b.ShbName})
      *s = block;
    f.Save(*saved);
    {
      auto prj = f.New();
      MessageRecorder msg;
      ASSERT_TRUE(qlv::LoadProjectFiles(*prj, f.File(".TJ2").string(), msg));
      EXPECT_EQ(prj->GyomuNm, title);
      EXPECT_EQ(prj->BlkDat[0].KsnName + prj->BlkDat[0].NinName + prj->BlkDat[0].ShoName +
                    prj->BlkDat[0].LbkName + prj->BlkDat[0].ShbName,
                block);
    }
    const fs::path spoilt = f.File(c.ext);
    std::vector<std::string> lines = plat::split_lines(read_text(spoilt));
    ASSERT_EQ(lines.at(static_cast<size_t>(c.line) - 1), plat::sj(c.ext == ".TJ2" ? title : block));
    lines[static_cast<size_t>(c.line) - 1] = "ケーソン"; // the UTF-8 bytes of the literal
    write_text(spoilt, qlv_test::Join(lines));
    auto prj = f.New();
    prj->GyomuNm = "開いている業務";
    MessageRecorder msg;
    EXPECT_FALSE(qlv::LoadProjectFiles(*prj, f.File(".TJ2").string(), msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text,
              "FILE READ ERROR\r\n[" + spoilt.string() + "]\r\n" + std::to_string(c.line) +
                  "行目: 「ケーソン」は UTF-8 で書かれています。ほかの行は CP932 (Shift-JIS) で、"
                  "この行だけ文字コードが違います。CP932 で保存し直してください。");
    EXPECT_EQ(prj->GyomuNm, "開いている業務");
  }
}

// A project file saved from a spreadsheet stays refused, as the system does not write it: a row
// padded with empty values is refused saying so and where the file likely came from, and a
// quoted number is shown as it stands, quotes and all.
TEST(LoadProjectFiles, AFileSavedFromASpreadsheetIsRefusedSayingWhatChanged) {
  for (const std::string& ext : kProjectExts) {
    SCOPED_TRACE(ext);
    Folders f;
    auto saved = f.Filled();
    f.Save(*saved);
    const fs::path spoilt = f.File(ext);
    std::vector<std::string> lines = plat::split_lines(read_text(spoilt));
    for (std::string& line : lines)
      if (!line.empty())
        line += ",,,";
    write_text(spoilt, qlv_test::Join(lines));
    auto prj = f.New();
    MessageRecorder msg;
    EXPECT_FALSE(qlv::LoadProjectFiles(*prj, f.File(".TJ2").string(), msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    const std::string& text = msg.entries[0].text;
    EXPECT_NE(text.find(spoilt.string()), std::string::npos) << text;
    EXPECT_NE(text.find("最後の値のあとに空の値が 3 個続いています。表計算ソフトで保存したファ"
                        "イルと思われます。"),
              std::string::npos)
        << text;
  }
  Folders f;
  auto saved = f.Filled();
  f.Save(*saved);
  const fs::path spoilt = f.File(".TJ2");
  std::vector<std::string> lines = plat::split_lines(read_text(spoilt));
  const std::string version = std::to_string(qlv::kDatVersion);
  ASSERT_EQ(lines[0], version);
  lines[0] = "\"" + version + "\"";
  write_text(spoilt, qlv_test::Join(lines));
  auto prj = f.New();
  MessageRecorder msg;
  EXPECT_FALSE(qlv::LoadProjectFiles(*prj, spoilt.string(), msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_NE(
      msg.entries[0].text.find("1行目: 数値として読めない項目「\"" + version + "\"」があります。"),
      std::string::npos)
      << msg.entries[0].text;
}
