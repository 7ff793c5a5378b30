// The polygon block dialog without a window: orientation test and vertex store, the length
// question, the outline picture's fit and the vertex table.
#include "main/blocks/nin_form.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/project/project_defaults.h"
#include "main/section/block_label.h"

namespace {

constexpr const char* kAtnWarning = "in Function funAtn2 データが不正か座標が近すぎます";
constexpr const char* kTurn = "入力順が左回りになっています。\r\n右回りに変換します。";

struct NinFormTest : ::testing::Test {
  void SetUp() override { qlv::ResetProjectData(prj); }
  // A new block with typed unit weights, which it is refused without; no class chosen.
  void Register() {
    qlv::LoadNinForm(f, prj, {0, true, 0});
    f.txt_NB[1] = f.txt_NB[2] = "24.000";
    f.txt_NB[3] = "13.900";
  }
  void Table(const std::vector<qlv::NinVtx>& pts) {
    for (int r = 1; r <= qlv::kNinTableRows; ++r)
      for (int c : {1, 2})
        f.Dflg_NB.Commit(r, c, "");
    for (size_t i = 0; i < pts.size(); ++i) {
      f.Dflg_NB.Commit(static_cast<int>(i) + 1, 1, std::to_string(pts[i].x));
      f.Dflg_NB.Commit(static_cast<int>(i) + 1, 2, std::to_string(pts[i].y));
    }
    qlv::ReadNinTable(f);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& e : msg.entries)
      t.push_back(e.text);
    return t;
  }
  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::NinForm f;
  qlv::MessageRecorder msg;
};

// A new block's table holds one vertex at (0, 0); one or two vertices, or vertices on one line,
// enclose no area and weigh nothing: refused before the turn of the outline is judged, nothing
// stored. Three vertices off a line are stored.
TEST_F(NinFormTest, OutlinesOfNoAreaAreRefused) {
  // The first as registered: the one vertex.
  const std::vector<qlv::NinVtx> refused[] = {{}, {{0, 1}, {1, 1}}, {{0, 1}, {1, 1}, {2, 1}}};
  prj.BlkCnt = 3;
  Register();
  for (const auto& table : refused) {
    if (!table.empty())
      Table(table);
    EXPECT_FALSE(qlv::StoreNinForm(f, prj, msg));
  }
  const std::string no_area =
      "座標データに誤りがあります。\r\n頂点を3点以上、一直線上に並ばないように入力して下さい。";
  EXPECT_EQ(Texts(), (std::vector<std::string>(3, no_area)));
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
  EXPECT_EQ(prj.BlkCnt, 3);
  msg.entries.clear();
  Table({{0, 1}, {1, 1}, {1, 0}});
  ASSERT_TRUE(qlv::StoreNinForm(f, prj, msg));
  EXPECT_TRUE(msg.entries.empty());
  EXPECT_EQ(prj.BlkDat[0].NinVtxCnt, 3);
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].NinVtxX[3], qlv::kUnset);
  EXPECT_EQ(prj.BlkCnt, 4);
}

TEST_F(NinFormTest, OutlinesAreStoredClockwise) {
  struct Case {
    const char* name;
    std::vector<qlv::NinVtx> in, stored;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"clockwise square", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {}},
      {"counterclockwise square",
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
       {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
       {kTurn}},
      // The preceding vertex of the lowest one lies on it (as near as the table's three
      // decimals take it): its area says clockwise.
      {"clockwise with a point next to the lowest",
       {{0, 1}, {1, 1}, {1, 0.001}, {1, 0}, {0, 0}},
       {{0, 1}, {1, 1}, {1, 0.001}, {1, 0}, {0, 0}},
       {kAtnWarning}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qlv::ResetProjectData(prj);
    msg.entries.clear();
    Register();
    Table(c.in);
    ASSERT_TRUE(qlv::StoreNinForm(f, prj, msg));
    EXPECT_EQ(Texts(), c.messages);
    const qlv::BlkRec& b = prj.BlkDat[0];
    ASSERT_EQ(b.NinVtxCnt, static_cast<int>(c.stored.size()));
    for (size_t i = 0; i < c.stored.size(); ++i) {
      EXPECT_DOUBLE_EQ(b.NinVtxX[i], c.stored[i].x) << i;
      EXPECT_DOUBLE_EQ(b.NinVtxY[i], c.stored[i].y) << i;
    }
    EXPECT_DOUBLE_EQ(b.NinVtxX[c.stored.size()], qlv::kUnset);
  }
}

TEST_F(NinFormTest, LengthQuestionAndStoredLengths) {
  struct Case {
    const char* wlen;
    const char* mlen;
    bool asks;
    double wlen_stored, mlen_stored;
  };
  const Case cases[] = {{"2.5", "1.0", true, 2.5, 1.0},
                        {"2.5", "1.00005", true, 2.5, 1.00005},
                        {"1.00005", "1.0", false, 1.00005, 1.0},
                        {"0", "-3", false, 1, 1},
                        {"0.0001", "0.0001", false, 0.0001, 0.0001},
                        // Weighed over 2, converted per 0.2: blocks overlapping along the wall.
                        {"2.0", "0.2", true, 2.0, 0.2},
                        {"1.0", "0.9998", true, 1.0, 0.9998},
                        {"2.0", "5.0", false, 2.0, 5.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wlen) + " / " + c.mlen);
    qlv::ResetProjectData(prj);
    msg.entries.clear();
    Register();
    Table({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    f.txt_NB[6] = c.wlen;
    f.txt_NB[7] = c.mlen;
    ASSERT_TRUE(qlv::StoreNinForm(f, prj, msg));
    const bool asked = !msg.entries.empty() && msg.entries[0].question;
    EXPECT_EQ(asked, c.asks);
    if (asked) {
      EXPECT_EQ(msg.entries[0].caption, "登録確認");
      EXPECT_EQ(msg.entries[0].buttons, qlv::MsgButtons::OkCancel);
    }
    EXPECT_DOUBLE_EQ(prj.BlkDat[0].NinWLen, c.wlen_stored);
    EXPECT_DOUBLE_EQ(prj.BlkDat[0].NinMLen, c.mlen_stored);
  }
  // Cancel in the question stores nothing.
  qlv::ResetProjectData(prj);
  Register();
  f.txt_NB[6] = "2.5";
  msg.answers.push_back(qlv::MsgAnswer::Cancel);
  EXPECT_FALSE(qlv::StoreNinForm(f, prj, msg));
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
  EXPECT_EQ(prj.BlkCnt, 0);
}

// Two corners of a rectangle typed in the wrong order: turned round or not, the outline crosses
// itself, and the block is refused before anything is stored or turned.
TEST_F(NinFormTest, OutlineThatCrossesItselfIsRefused) {
  Register();
  Table({{0, 0}, {2.4, 0}, {0, 2.5}, {2.4, 2.5}});
  EXPECT_FALSE(qlv::StoreNinForm(f, prj, msg));
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{
                "ブロックの外形線が交差しています。\r\n構成点の入力順を確認して下さい。"}));
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
  EXPECT_EQ(prj.BlkCnt, 0);
}

// Three vertices on one line, the outline turning back at the middle one: the dialog says so,
// naming them, not that the outline crosses itself.
TEST_F(NinFormTest, OutlineFoldingBackOnOneLineIsRefusedNamingItsVertices) {
  Register();
  Table({{0, 0}, {0, 2.5}, {2.4, 2.5}, {2.4, 0}, {0.5, 0}, {1.0, 0}});
  EXPECT_FALSE(qlv::StoreNinForm(f, prj, msg));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"座標データに誤りがあります。\r\n頂点 4 , 5 , 6 "
                                               "が一直線上に並び、外形線が折り返しています。"}));
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
}

// The partial-factor method multiplies the block's weight by its class's factor: without a
// class the dialog refuses it there, as the vertical wave-absorbing block's does; the
// safety-factor method reads no class.
TEST_F(NinFormTest, NoWeightClassIsRefusedUnderPartialFactors) {
  struct Case {
    const char* what;
    int method, cls;
    bool stored;
  } cases[] = {{"partial factors, nothing chosen", 1, -1, false},
               {"partial factors, a class left out of the four", 1, 4, false},
               {"partial factors, ＷRC", 1, 0, true},
               {"partial factors, Ｗ", 1, 3, true},
               {"safety factors, nothing chosen", 0, -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::ResetProjectData(prj);
    msg.entries.clear();
    prj.PsfMethod = c.method;
    Register();
    Table({{0, 0}, {0, 2}, {3, 2}, {3, 0}});
    f.Cbo_GmTp = c.cls;
    EXPECT_EQ(qlv::StoreNinForm(f, prj, msg), c.stored);
    if (c.stored) {
      EXPECT_EQ(prj.BlkDat[0].NinPsf, c.cls);
      continue;
    }
    EXPECT_EQ(Texts(), std::vector<std::string>{"部分係数を選択して下さい。"});
    EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
  }
}

TEST_F(NinFormTest, EmptyTableIsRefused) {
  Register();
  Table({});
  EXPECT_FALSE(qlv::StoreNinForm(f, prj, msg));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"座標データに誤りがあります。"}));
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
}

TEST_F(NinFormTest, PictureFitsTheOutline) {
  Register();
  Table({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
  // Spans 10 and 5: s = 0.8 * min(6300 / 10, 6180 / 5) = 504; x0 = 5 - 3150 / 504 = -1.25,
  // y0 = 2.5 - 3090 / 504 = -3.63095.
  const qlv::PolygonView v = qlv::CalcPolygonView(f.NinVtxBuf);
  EXPECT_DOUBLE_EQ(v.s, 504);
  EXPECT_DOUBLE_EQ(v.x0, -1.25);
  EXPECT_NEAR(v.y0, -3.6310, 5e-5);
  qlv::RecordingCanvas c;
  qlv::PaintNinPicture(f, c);
  const auto lines = c.Of(qlv::CanvasOp::Line);
  ASSERT_EQ(lines.size(), 4u);
  // (0, 0) at ((0 + 1.25) * 504, 6180 - (0 + 3.63095) * 504) = (630, 4350).
  EXPECT_NEAR(lines[0].x1, 630, 1e-9);
  EXPECT_NEAR(lines[0].y1, 4350, 1e-9);
  EXPECT_NEAR(lines[3].x2, 630, 1e-9); // the closing line ends at vertex 1
  const auto texts = c.Of(qlv::CanvasOp::Text);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "1");
  EXPECT_NEAR(texts[0].x1, 560, 1e-9);
  EXPECT_NEAR(texts[0].y1, 4275, 1e-9);
  EXPECT_EQ(texts[0].color, qlv::kPalette[10]);
  EXPECT_EQ(texts[3].text, "4");
}

TEST_F(NinFormTest, StoredBlockWithMoreVerticesThanTableRowsKeepsThemAll) {
  qlv::BlkRec& b = prj.BlkDat[1];
  b.Kind = qlv::kKindPolygon;
  b.NinGamma = {18, 10, 20};
  b.NinVtxCnt = 118;
  for (int i = 0; i < 117; ++i) { // clockwise: up the left side, right along the top
    b.NinVtxX[i] = i < 59 ? 0 : i - 58;
    b.NinVtxY[i] = i < 59 ? i : 58;
  }
  b.NinVtxX[117] = 59; // then down to the bottom on the right
  b.NinVtxY[117] = 0;
  qlv::CalcBlkLabelPoint(prj, 1);
  qlv::LoadNinForm(f, prj, {1, false, 0});
  EXPECT_EQ(f.Dflg_NB.RowCount(), 119);
  EXPECT_EQ(f.Dflg_NB.CellText(118, 1), "59.000");
  EXPECT_TRUE(f.lbl_auto);
  f.txt_NB[4] = "2"; // the base point moves: the letter follows the polygon
  ASSERT_TRUE(qlv::StoreNinForm(f, prj, msg));
  EXPECT_EQ(b.NinVtxCnt, 118);
  EXPECT_DOUBLE_EQ(b.NinVtxX[117], 59);
  EXPECT_TRUE(msg.entries.empty());
  double mean_x = 2;
  for (int i = 0; i < 118; ++i)
    mean_x += b.NinVtxX[i] / 118;
  EXPECT_NEAR(b.NinLabelX, mean_x, 1e-9);
}

} // namespace
