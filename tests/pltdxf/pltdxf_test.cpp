// The converter PLTDXF: its parameter file, both writers' plot files, failures that leave an
// older drawing alone, and the DXF read back by an independent reader (ezdxf) where installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/run_child.h"
#include "platform/text_file.h"
#include "pltdxf/plt_to_dxf.h"
#include "tests/support/file_size_sweep.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr char kHeader[] = "SC100,0,0\r\nEM0,0,420,297\r\nSZ420,297\r\nLT1,1,1,1,DOT10-10\r\n"
                           "LT2,2,2,2,HIDDEN20-20\r\nLT10,1,3,3,CENTER100-10\r\n"
                           "LT10,1,4,4,PHANTOM100-10\r\n";

// Reads a DXF with ezdxf and writes what it found, one fact a line.
constexpr char kReadBack[] = R"py(import sys, collections, ezdxf
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
out = []
types = collections.Counter(e.dxftype() for e in msp)
out.append("types " + " ".join("%s=%d" % kv for kv in sorted(types.items())))
names = set(l.dxf.name for l in doc.layers)
used = sorted(set(e.dxf.layer for e in msp))
out.append("layers used " + ",".join(used) + (" (in table)" if set(used) <= names else " (missing)"))
xs = []; ys = []; points = 0
for e in msp.query("LINE"):
    xs += [e.dxf.start.x, e.dxf.end.x]; ys += [e.dxf.start.y, e.dxf.end.y]
    points += e.dxf.start == e.dxf.end
if points:
    out.append("zero-length lines %d" % points)
if xs:
    out.append("box %g %g %g %g" % (min(xs), min(ys), max(xs), max(ys)))
h = doc.header
out.append("ext %g %g %g %g" % (h["$EXTMIN"][0], h["$EXTMIN"][1], h["$EXTMAX"][0], h["$EXTMAX"][1]))
for e in msp.query("TEXT"):
    out.append("text %s %g %s" % (e.dxf.layer, e.dxf.height, e.dxf.text))
open(sys.argv[2], "w", encoding="utf-8").write("\n".join(out) + "\n")
)py";

class Pltdxf : public ::testing::Test {
protected:
  void write(const char* name, const std::string& bytes) {
    ASSERT_TRUE(plat::write_file_bytes(dir_.path() / name, bytes));
  }
  // The engine's parameter file: CR LF, the last line without a line end.
  void params(const std::string& plt, const std::string& dxf) {
    write("DXF_CONV.TMP",
          "0.000000\r\n0.000000\r\n" + plat::sj("ＭＳ ゴシック") + "\r\n" + plt + "\r\n" + dxf);
  }
  int run() { return plat::run_and_wait(PLTDXF_PATH, {"PLTDXF"}, dir_.path()); }

  // ezdxf's account of a DXF, or nothing (the test is skipped) without /usr/bin/python3 and ezdxf.
  std::optional<Lines> read_back(const fs::path& dxf) {
    if (plat::run_and_wait("/usr/bin/python3", {"python3", "-c", "import ezdxf"}, dir_.path()) != 0)
      return std::nullopt;
    write("read_back.py", kReadBack);
    const fs::path out = dir_.path() / "read_back.txt";
    EXPECT_EQ(plat::run_and_wait(
                  "/usr/bin/python3",
                  {"python3", (dir_.path() / "read_back.py").string(), dxf.string(), out.string()},
                  dir_.path()),
              0);
    auto l = plat::read_lines(out);
    return l ? *l : Lines{};
  }

  qlv_test::TempDir dir_;
};

TEST_F(Pltdxf, EnginePlotFileToLines) {
  write("寸法図.PLT", plat::sj("ブロック形状図") + "\r\n" + kHeader +
                          plat::sj("LY7,0,25,1,ブロック形状\r\n#断面図-本体\r\n") +
                          "DL0,1,-1,-1,-1,10.000000,180.000000,10.000000,188.000002\r\n"
                          "DL0,1,-1,-1,-1,10.000000,188.000002,150.000000,188.000002\r\n"
                          "DL0,1,-1,-1,-1,94.000000,140.000000,94.000000,140.000000\r\n"
                          "ZZ an unknown record\r\n");
  params("寸法図.PLT", "x-寸法図1.DXF");
  ASSERT_EQ(run(), 0);
  auto dxf = plat::read_file_bytes(dir_.path() / "x-寸法図1.DXF");
  ASSERT_TRUE(dxf);
  EXPECT_NE(dxf->find("$DWGCODEPAGE\r\n3\r\nANSI_932"), std::string::npos);
  EXPECT_NE(dxf->find("\r\n" + plat::sj("ＭＳ ゴシック") + "\r\n"), std::string::npos);
  // Nothing varies between runs.
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(plat::read_file_bytes(dir_.path() / "x-寸法図1.DXF"), dxf);

  auto facts = read_back(dir_.path() / "x-寸法図1.DXF");
  if (!facts)
    GTEST_SKIP() << "/usr/bin/python3 with ezdxf is not installed";
  EXPECT_EQ(*facts, (Lines{"types LINE=2", "layers used ブロック形状 (in table)",
                           "box 10 180 150 188", "ext 10 180 150 188"}));
}

TEST_F(Pltdxf, MainProgramPlotFileWithTexts) {
  std::string plt = plat::sj("Harvolt断面図") + "\r\n" + kHeader;
  for (int n = 1; n <= 20; ++n)
    plt += plat::sj("LY7,0,25,") + std::to_string(n) + "," +
           plat::sj(std::string("ブロック形状") + static_cast<char>('A' + n - 1)) + "\r\n";
  plt += "DL0,3,-1,-1,-1,20,35.5,40,35.5\nVJ0,1,-1,-1,-1,34,50,2,2,0,0,A\n"
         "VJ0,3,-1,-1,-1,5.5,7,2,2,0,0," +
         plat::sj("注記,カンマ入り") + "\n";
  write("Harvolt断面図.PLT", plt);
  // The main program's form: full paths, a line end after the fifth line too.
  write("DXF_CONV.TMP", "0.000000\n0.000000\n" + plat::sj("ＭＳ ゴシック") + "\n" +
                            (dir_.path() / "Harvolt断面図.PLT").string() + "\n" +
                            (dir_.path() / "p-断面図.DXF").string() + "\n");
  std::string err;
  ASSERT_TRUE(pltdxf::convert_in(dir_.path(), err)) << err;
  auto facts = read_back(dir_.path() / "p-断面図.DXF");
  if (!facts)
    GTEST_SKIP() << "/usr/bin/python3 with ezdxf is not installed";
  EXPECT_EQ(*facts,
            (Lines{"types LINE=1 TEXT=2", "layers used ブロック形状A,ブロック形状C (in table)",
                   "box 20 35.5 40 35.5", "ext 5.5 7 40 52", "text ブロック形状A 2 A",
                   "text ブロック形状C 2 注記,カンマ入り"}));
}

TEST_F(Pltdxf, FailuresExitOneAndKeepTheOlderDrawing) {
  write("old.DXF", "older drawing");
  struct Case {
    const char* what;
    const char* plt; // nullptr: no plot file
  };
  const Case cases[] = {{"missing plot file", nullptr},
                        {"bad DL number", "T\r\nDL0,1,-1,-1,-1,10.0,1O.0,20.0,20.0\r\n"},
                        {"DL with too few values", "T\r\nDL0,1,-1,-1,-1,10.0,10.0\r\n"},
                        {"VJ without its text", "T\r\nVJ0,1,-1,-1,-1,1,1,2,2,0,0\r\n"}};
  for (const Case& c : cases) {
    fs::remove(dir_.path() / "in.PLT");
    if (c.plt)
      write("in.PLT", c.plt);
    params("in.PLT", "old.DXF");
    EXPECT_EQ(run(), 1) << c.what;
    EXPECT_EQ(plat::read_file_bytes(dir_.path() / "old.DXF"), "older drawing") << c.what;
  }
  fs::remove(dir_.path() / "DXF_CONV.TMP");
  EXPECT_EQ(run(), 1) << "no parameter file";
}

// An output naming the input, by the same name or another way to it, would replace the plot
// file with its own drawing: refused with the reason, the plot file untouched.
TEST_F(Pltdxf, AnOutputThatIsTheInputIsRefused) {
  const std::string plt = std::string(kHeader) + "DL0,1,-1,-1,-1,10.0,10.0,20.0,20.0\r\n";
  fs::create_directory(dir_.path() / "sub");
  fs::create_symlink("in.PLT", dir_.path() / "link.DXF");
  for (const char* out : {"in.PLT", "./in.PLT", "sub/../in.PLT", "link.DXF"}) {
    SCOPED_TRACE(out);
    write("in.PLT", plt);
    params("in.PLT", out);
    std::string err;
    EXPECT_FALSE(pltdxf::convert_in(dir_.path(), err));
    EXPECT_NE(err.find("as the output"), std::string::npos) << err;
    EXPECT_EQ(plat::read_file_bytes(dir_.path() / "in.PLT"), plt);
  }
  params("in.PLT", "in.DXF"); // a plain output still converts
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(plat::read_file_bytes(dir_.path() / "in.PLT"), plt);
  EXPECT_TRUE(fs::exists(dir_.path() / "in.DXF"));
}

// A file-size limit (ulimit -f) below the drawing: the write fails with the reason and code 1,
// not the signal, and the older drawing stays.
TEST_F(Pltdxf, AFileSizeLimitEndsWithTheReason) {
  qlv_test::ProgramFolder folder;
  ASSERT_TRUE(plat::write_file_bytes(folder.path() / "in.PLT",
                                     std::string(kHeader) + "DL0,1,-1,-1,-1,10,10,20,20\r\n"));
  ASSERT_TRUE(plat::write_file_bytes(folder.path() / "old.DXF", "older drawing"));
  ASSERT_TRUE(plat::write_file_bytes(folder.path() / "DXF_CONV.TMP",
                                     "0\r\n0\r\nfont\r\nin.PLT\r\nold.DXF"));
  const qlv_test::ProgramEnd r =
      qlv_test::run_program_limited(folder.path(), "PLTDXF", {}, {}, 512);
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("PLTDXF: cannot write"), std::string::npos) << r.err;
  EXPECT_EQ(plat::read_file_bytes(folder.path() / "old.DXF"), "older drawing");
  EXPECT_FALSE(fs::exists(plat::atomic_temp_path(folder.path() / "old.DXF")));
}

// The limit swept across the drawing: at each one the converter either writes it whole or says
// it cannot write it and keeps the older drawing.
TEST_F(Pltdxf, AFileSizeLimitSweptAcrossTheDrawing) {
  std::string plt =
      plat::sj("ブロック形状図") + "\r\n" + kHeader + plat::sj("LY7,0,25,1,ブロック形状\r\n");
  for (int k = 0; k < 40; ++k)
    plt += "DL0,1,-1,-1,-1," + std::to_string(k) + ",10," + std::to_string(k + 20) + ",30\r\n";
  qlv_test::sweep_program("PLTDXF",
                          {{"in.PLT", plt},
                           {"DXF_CONV.TMP", "0\r\n0\r\nfont\r\nin.PLT\r\nold.DXF"},
                           {"old.DXF", "older drawing"}},
                          [](const std::string& name) { return "/" + name; });
}

// A bare CR or a character DXF forbids in a layer name or a text once split the value line, and
// a size that overflowed in computing was written "inf.0": names keep only allowed characters,
// texts stay on one line, and a drawing with a non-finite value is refused without a file.
TEST_F(Pltdxf, NamesTextsAndOverflowGiveOnlyValidDxf) {
  write("in.PLT", "T\r\nLY7,0,25,1,a\rb<c>/d\\e\"f:g;h?i*j|k=l`m\r\n" +
                      plat::sj("LY7,0,25,2,ソ表\r\n") +
                      "DL0,1,-1,-1,-1,10,10,20,20\r\nVJ0,2,-1,-1,-1,5,5,2,2,0,0,te\rxt\r\n");
  params("in.PLT", "out.DXF");
  ASSERT_EQ(run(), 0);
  auto facts = read_back(dir_.path() / "out.DXF");
  if (!facts)
    GTEST_SKIP() << "/usr/bin/python3 with ezdxf is not installed";
  EXPECT_EQ(*facts,
            (Lines{"types LINE=1 TEXT=1", "layers used a_b_c__d_e_f_g_h_i_j_k_l_m,ソ表 (in table)",
                   "box 10 10 20 20", "ext 5 5 20 20", "text ソ表 2 te xt"}));
  write("audit.py", "import sys, ezdxf\n"
                    "a = ezdxf.readfile(sys.argv[1]).audit()\n"
                    "sys.exit(1 if a.has_errors else 0)\n");
  EXPECT_EQ(plat::run_and_wait("/usr/bin/python3",
                               {"python3", (dir_.path() / "audit.py").string(),
                                (dir_.path() / "out.DXF").string()},
                               dir_.path()),
            0);

  const struct {
    const char* what;
    const char* plt;
  } overflows[] = {
      {"width factor w/h", "T\r\nVJ0,1,-1,-1,-1,5,5,1e-310,1,0,0,A\r\n"},
      {"extent y + h", "T\r\nVJ0,1,-1,-1,-1,5,1.7e308,1e308,1e308,0,0,A\r\n"},
  };
  for (const auto& c : overflows) {
    fs::remove(dir_.path() / "out.DXF");
    write("in.PLT", c.plt);
    EXPECT_EQ(run(), 1) << c.what;
    EXPECT_FALSE(fs::exists(dir_.path() / "out.DXF")) << c.what;
  }
}

// The sample drawings as the engine run left them beside the data set: the caisson's, and the
// L-shaped block's 15 + 24 + 26 outline lines over its section (10..51 x 70..120), side view
// (71..111) and plan (10..51 x 10..50) on the 1:100 sheet.
TEST_F(Pltdxf, SampleDrawings) {
  struct Case {
    const char* sample;
    const char* file;
    Lines facts;
  } cases[] = {
      // The plot files draw 48 and 16 lines from a point to itself (the cell walls of the side
      // views at the top): no entity of the drawing.
      {"caisson",
       "ケーソン岸壁-10m-寸法図1.DXF",
       {"types LINE=122", "layers used ブロック形状 (in table)", "box 10 10 320 305",
        "ext 10 10 320 305"}},
      {"coverage",
       "総合確認-寸法図1.DXF",
       {"types LINE=58", "layers used ブロック形状 (in table)", "box 10 10 140 140",
        "ext 10 10 140 140"}},
      {"l_block",
       "L型ブロック岸壁-寸法図1.DXF",
       {"types LINE=65", "layers used ブロック形状 (in table)", "box 10 10 111 120",
        "ext 10 10 111 120"}},
  };
  for (const Case& c : cases) {
    const fs::path dxf = fs::path(QLV_GOLDEN_DIR) / c.sample / "data" / c.file;
    ASSERT_TRUE(fs::exists(dxf)) << c.sample;
    auto facts = read_back(dxf);
    if (!facts)
      GTEST_SKIP() << "/usr/bin/python3 with ezdxf is not installed";
    EXPECT_EQ(*facts, c.facts) << c.sample;
  }
}

} // namespace
