// The cross-section drawing export: its files, the converter run with its outcomes, the caisson
// sample end to end, with the real converter where it can be read back.
#include "main/output/make_plt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "main/project/load_project.h"
#include "platform/cp932.h"
#include "platform/run_child.h"
#include "platform/text_file.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A file that can't be read gives an empty list, so a size ASSERT ahead of the indexing stops the
// test cleanly.
Lines Utf8Lines(const fs::path& p) {
  auto l = qlv_test::read_lines_utf8(p);
  return l ? *l : Lines{};
}

// Only the enabling calls are logged. Pause returns at once, so a wait on the converter costs the
// test no time.
struct Window : qlv::ChildWaitWindow {
  void SetEnabled(bool on) override { log.push_back(on ? "enabled" : "disabled"); }
  void Focus() override {}
  void SetChildRunning(bool) override {}
  void ProcessEvents() override {}
  void Pause(int) override {}
  Lines log;
};

// Working files and the finished drawing go to separate temporary folders. PrjPath carries no
// extension, since the export appends "-断面図.DXF" to it. A test that needs a converter outcome
// pushes a script before Run.
struct Export {
  qlv_test::TempDir work, data;
  std::unique_ptr<qlv::Project> prj = qlv_test::NewProject();
  plat::FakeChildPrograms children;
  qlv::MessageRecorder msg;
  Window window;
  Export() {
    prj->WorkDir = work.path().string();
    prj->PrjPath = (data.path() / "岸壁").string();
  }
  void Run() { qlv::ExportBlkDrawing(*prj, children, &window, msg); }
  // Flattens each recorded message to "caption: text", so a whole run compares as one list, order
  // included.
  Lines Texts() const {
    Lines t;
    for (const auto& e : msg.entries)
      t.push_back(e.caption + ": " + e.text);
    return t;
  }
};

TEST(MakePlt, NoBlocksWritesTheHeaderAndRunsTheConverter) {
  Export x;
  x.Run();
  const Lines plt = Utf8Lines(x.work.path() / "Harvolt断面図.PLT");
  // Eight header lines and one LY line for each of the 20 letters A to T, 8 + 20 = 28, so the
  // first block record of a drawing stands at index 28.
  ASSERT_EQ(plt.size(), 28u);
  EXPECT_EQ(plt[0], "Harvolt断面図");
  EXPECT_EQ(plt[1], "SC100,0,0");
  EXPECT_EQ(plt[7], "LT10,1,4,4,PHANTOM100-10");
  EXPECT_EQ(plt[8], "LY7,0,25,1,ブロック形状A");
  EXPECT_EQ(plt[27], "LY7,0,25,20,ブロック形状T");
  // The font in CP932, the two paths as the file system has them.
  const auto tmp = plat::read_lines(x.work.path() / "DXF_CONV.TMP");
  // Read as raw bytes, because the font name has to be compared in CP932 and not in UTF-8.
  ASSERT_TRUE(tmp);
  EXPECT_EQ(*tmp, (Lines{"0.000000", "0.000000", plat::sj("ＭＳ ゴシック"),
                         (x.work.path() / "Harvolt断面図.PLT").string(),
                         (x.data.path() / "岸壁-断面図.DXF").string()}));
  // The converter is given no arguments: its input is named in DXF_CONV.TMP, so it has to start in
  // the folder holding that file.
  ASSERT_EQ(x.children.calls.size(), 1u);
  EXPECT_TRUE(x.children.calls[0].args.empty());
  EXPECT_EQ(x.children.calls[0].work_dir, x.work.path());
  EXPECT_EQ(x.window.log, (Lines{"disabled", "enabled"}));
  EXPECT_EQ(x.Texts(), (Lines{"Harvolt2007: DXF-Make END"}));
  // Without a caisson no model file is written.
  EXPECT_FALSE(fs::exists(x.work.path() / "KSN_XYZ_LINE.CSV"));

  // With no block the extents come back inverted, minimum above maximum, which no real drawing
  // gives.
  const qlv::BlkExtents e = qlv::GetBlkExtents(*x.prj);
  EXPECT_EQ(e.xmin, 9999.9);
  EXPECT_EQ(e.xmax, -9999.9);
  // The suffix follows the project path directly, and the last line ends in CRLF too.
  x.prj->PrjPath = "";
  EXPECT_TRUE(qlv::ConvParamBytes(*x.prj).ends_with("\r\n-断面図.DXF\r\n"));
}

TEST(MakePlt, ConverterOutcomes) {
  struct Case {
    const char* name;
    plat::FakeChildPrograms::Script script;
    Lines texts;
  };
  // The texts in the cases are keys, not messages: "w" selects the warning with the full drawing
  // path, anything else the start failure, which is matched by a part of its text.
  const std::string dxf_warning = "Warning: 断面図DXFを作成できませんでした。[";
  const Case cases[] = {
      {"ended without its drawing", {true, 2, {plat::ChildState::Exited, 1}}, {"w", "end"}},
      {"not started", {false, 0, {}}, {"start", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Export x;
    // A caisson is needed here, or there would be no model file to look for after the failed
    // conversion.
    x.prj->BlkDat[3].Kind = qlv::kKindCaisson;
    x.children.scripts.push_back(c.script);
    x.Run();
    const Lines t = x.Texts();
    ASSERT_EQ(t.size(), 2u);
    if (c.texts[0] == "w")
      EXPECT_EQ(t[0], dxf_warning + (x.data.path() / "岸壁-断面図.DXF").string() + "]");
    else
      EXPECT_NE(t[0].find("PLTDXFを起動できません。"), std::string::npos) << t[0];
    EXPECT_EQ(t[1], "Harvolt2007: DXF-Make END");
    // The models follow in every case.
    EXPECT_TRUE(fs::exists(x.work.path() / "KSN_XYZ_POLYGON.CSV"));
    // The window must be usable again even when the converter never started.
    EXPECT_EQ(x.window.log.back(), "enabled");
  }
}

// The drawing of an earlier export under the name is gone when the converter fails, or the
// warning says that the one there is the earlier one.
TEST(MakePlt, AnEarlierDrawingNeverPassesForThisOne) {
  for (bool removable : {true, false}) {
    SCOPED_TRACE(removable ? "removable" : "kept");
    Export x;
    const fs::path dxf = x.data.path() / "岸壁-断面図.DXF";
    if (removable)
      qlv_test::write_text(dxf, "前の図面");
    else // a name no file removal clears, for root as well
      fs::create_directories(dxf / "中");
    // The fake exits with code 1 and writes no drawing, so whatever stands under the name
    // afterwards is from before the run.
    x.children.scripts.push_back({true, 2, {plat::ChildState::Exited, 1}});
    x.Run();
    const std::string head = "Warning: 断面図DXFを作成できませんでした。[" + dxf.string() + "]";
    ASSERT_FALSE(x.Texts().empty());
    EXPECT_EQ(x.Texts()[0],
              removable ? head
                        : head + "\r\nこの名前の図面は前に作成したもので、今回の図面ではありませ"
                                 "ん(削除できませんでした)。");
    EXPECT_EQ(fs::exists(dxf), !removable);
  }
}

TEST(MakePlt, UnwritableFilesStopBeforeTheConverter) {
  Export x;
  x.prj->WorkDir = (x.work.path() / "missing").string();
  x.Run();
  // Exactly one message: the run breaks off at the first file, without the closing END text.
  ASSERT_EQ(x.msg.entries.size(), 1u);
  EXPECT_NE(x.msg.entries[0].text.find("Harvolt断面図.PLT"), std::string::npos);
  EXPECT_TRUE(x.children.calls.empty());
}

TEST(MakePlt, EveryCaissonInBothModelFilesInSlotOrder) {
  Export x;
  // Filled in the order 5, 2, so that slot order and filling order differ in the result.
  for (int slot : {5, 2}) {
    qlv::BlkRec& b = x.prj->BlkDat[slot];
    b.Kind = qlv::kKindCaisson;
    b.KsnName = "函" + std::to_string(slot);
    b.KsnCellCntX = b.KsnCellCntY = 1;
    b.KsnFooting = qlv::Footing::none;
  }
  // Old content must be replaced; appending would make the line count below one too many.
  qlv_test::write_text(x.work.path() / "KSN_XYZ_LINE.CSV", "old\r\n");
  ASSERT_TRUE(qlv::ExportKsnModels(*x.prj, x.msg));
  const Lines lines = Utf8Lines(x.work.path() / "KSN_XYZ_LINE.CSV");
  // Per caisson a heading, 36 edges for its one chamber and 36 for the body, 73 lines in all,
  // which puts the second heading at index 73.
  ASSERT_EQ(lines.size(), 2u * (1 + 36 + 36));
  EXPECT_EQ(lines[0], ">>> [函2]");
  EXPECT_EQ(lines[73], ">>> [函5]");
  // 52 triangles per caisson without footings; this file has no heading lines.
  EXPECT_EQ(Utf8Lines(x.work.path() / "KSN_XYZ_POLYGON.CSV").size(), 2u * (34 + 12 + 2 + 2 + 2));
}

// The caisson sample project as shipped.
std::unique_ptr<qlv::Project> CaissonSample(const fs::path& work) {
  auto prj = qlv_test::NewProject();
  prj->WorkDir = work.string();
  qlv::MessageRecorder msg;
  // A failed load is reported here but does not stop the caller, whose own checks then fail as
  // well.
  EXPECT_TRUE(qlv::LoadProjectFiles(
      *prj, (fs::path(QLV_EXAMPLES_DIR) / "caisson" / "ケーソン岸壁-10m.TJ2").string(), msg));
  return prj;
}

TEST(MakePlt, CaissonSampleRecordsAndModel) {
  qlv_test::TempDir work;
  auto prj = CaissonSample(work.path());
  const qlv::BlkExtents e = qlv::GetBlkExtents(*prj);
  // The lower left corner (−1, −11.5) becomes the sheet point (20, 20), at 10 mm to the metre.
  EXPECT_EQ(e.xmin, -1);
  EXPECT_EQ(e.xmax, 13);
  EXPECT_EQ(e.ymin, -11.5);
  EXPECT_EQ(e.ymax, 3);
  plat::FakeChildPrograms children;
  qlv::MessageRecorder msg;
  // The export also has to run without a window.
  qlv::ExportBlkDrawing(*prj, children, nullptr, msg);
  const Lines plt = Utf8Lines(work.path() / "Harvolt断面図.PLT");
  // 28 header lines, 44 line records and 2 letters.
  ASSERT_EQ(plt.size(), 74u);
  EXPECT_EQ(plt[28], "DL0,1,-1,-1,-1,20,20,20,28");
  auto has = [&](const std::string& l) {
    return std::find(plt.begin(), plt.end(), l) != plt.end();
  };
  // Back in metres: x = (35 − 20) / 10 − 1 = 0.5 to 5.9, at y = (140 − 20) / 10 − 11.5 = 0.5.
  EXPECT_TRUE(has("DL0,1,-1,-1,-1,35,140,89,140"));
  EXPECT_TRUE(has("DL0,1,-1,-1,-1,91,140,145,140"));
  // A letter stands 1 mm left of and below its point: (6, −5.25) gives (90, 82.5), hence 89, 81.5.
  EXPECT_TRUE(has("VJ0,1,-1,-1,-1,89,81.5,2,2,0,0,A"));
  EXPECT_TRUE(has("DL0,2,-1,-1,-1,30,145,30,165"));
  EXPECT_EQ(plt.back(), "VJ0,2,-1,-1,-1,89,154,2,2,0,0,B");

  const auto raw = plat::read_lines(work.path() / "KSN_XYZ_LINE.CSV");
  ASSERT_TRUE(raw);
  // One heading and 36 · 8 + 36 = 324 edges, for eight chambers.
  ASSERT_EQ(raw->size(), 325u);
  EXPECT_EQ((*raw)[0], plat::sj(">>> [ケーソン]"));
  EXPECT_EQ((*raw)[1], "\"DRAW-LINE\",1500,600,12500,1700,400,12500,\"1\",\"0\"");
  EXPECT_EQ(Utf8Lines(work.path() / "KSN_XYZ_POLYGON.CSV").size(), 328u);
}

// The converter as the main program starts it, run to its end at once.
struct RunNow : plat::ChildPrograms {
  // Blocks until the program has ended and keeps its exit code for Poll. A negative code means it
  // could not be run and is passed on as a failed start.
  int Start(const fs::path& program, const std::vector<std::string>& args,
            const fs::path& work_dir) override {
    Lines argv = {program.filename().string()};
    argv.insert(argv.end(), args.begin(), args.end());
    code = plat::run_and_wait(program, argv, work_dir);
    return code < 0 ? -1 : 0;
  }
  plat::ChildStatus Poll(int) override { return {plat::ChildState::Exited, code}; }
  void Release(int) override {}
  // Stays −1 until a start, so a check for 0 also fails if the converter was never called.
  int code = -1;
};

TEST(MakePlt, CaissonSampleThroughTheRealConverter) {
  qlv_test::ProgramFolder folder;
  qlv_test::TempDir data;
  auto prj = CaissonSample(folder.path());
  // Set after loading, so that the drawing lands in the temporary folder whatever path the load
  // left behind.
  prj->PrjPath = (data.path() / "ケーソン岸壁-10m").string();
  RunNow children;
  qlv::MessageRecorder msg;
  qlv::ExportBlkDrawing(*prj, children, nullptr, msg);
  ASSERT_EQ(children.code, 0);
  const fs::path dxf = data.path() / "ケーソン岸壁-10m-断面図.DXF";
  ASSERT_TRUE(fs::exists(dxf));
  // Asked only after the drawing is known to exist: without ezdxf the conversion itself is still
  // tested.
  if (plat::run_and_wait("/usr/bin/python3", {"python3", "-c", "import ezdxf"}, data.path()) != 0)
    GTEST_SKIP() << "/usr/bin/python3 with ezdxf is not installed";
  // Writes one line per entity type and layer, "TYPE LAYER COUNT", in UTF-8 for the Japanese layer
  // names.
  qlv_test::write_text(data.path() / "count.py",
                       "import sys, collections, ezdxf\n"
                       "doc = ezdxf.readfile(sys.argv[1])\n"
                       "c = collections.Counter((e.dxftype(), e.dxf.layer) for e in "
                       "doc.modelspace())\n"
                       "open(sys.argv[2], 'w', encoding='utf-8').write('\\n'.join("
                       "'%s %s %d' % (t, l, n) for (t, l), n in sorted(c.items())) + '\\n')\n");
  const fs::path out = data.path() / "count.txt";
  ASSERT_EQ(plat::run_and_wait(
                "/usr/bin/python3",
                {"python3", (data.path() / "count.py").string(), dxf.string(), out.string()},
                data.path()),
            0);
  const auto read = plat::read_file_bytes(out);
  ASSERT_TRUE(read);
  Lines counts = plat::split_lines(*read);
  // An empty last line would make stoi throw below.
  while (!counts.empty() && counts.back().empty())
    counts.pop_back();
  int lines = 0, texts = 0;
  // The count is cut off at the last space. Whatever is not a LINE adds to the texts, so a stray
  // entity type upsets that total.
  for (const auto& c : counts) {
    const size_t sp = c.rfind(' ');
    const int n = std::stoi(c.substr(sp + 1));
    EXPECT_TRUE(c.find("ブロック形状A") != std::string::npos ||
                c.find("ブロック形状B") != std::string::npos)
        << c;
    (c.rfind("LINE", 0) == 0 ? lines : texts) += n;
  }
  // 44 line records, 16 of them from a point to itself (the caisson's outline runs through
  // corners of no size), which draw nothing and are no entity of the drawing.
  EXPECT_EQ(lines, 28);
  // One letter for each of the two blocks.
  EXPECT_EQ(texts, 2);
}

} // namespace
