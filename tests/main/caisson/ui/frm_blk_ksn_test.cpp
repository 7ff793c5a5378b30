// The caisson dialog driven through its widgets: a caisson registered by typing, a cancel that
// leaves the project files as they were, a refusal that keeps the dialog open, the slit
// sub-dialog, and pictures of every page for a person to look at.
#include "main/caisson/ui/frm_blk_ksn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "main/project/project_defaults.h"
#include "main/project/save_project.h"
#include "platform/input_numbers.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/grid_typing.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"

namespace {

namespace fs = std::filesystem;

void Type(QLineEdit* box, const char* text) {
  qlv_test::TypeInto(box, text);
}

void Choose(QComboBox* cb, int k) {
  cb->setCurrentIndex(k);
  emit cb->activated(k);
}

void Grab(QWidget& w, const std::string& name) {
  EXPECT_TRUE(qlv_test::GrabTo(w, QLV_TEST_OUTPUT, name));
}

std::string ReadAll(const fs::path& p) {
  return qlv_test::FileBytes(p);
}

struct FrmBlkKsnTest : ::testing::Test {
  void SetUp() override {
    qlv_test::qt_app();
    qlv::ResetProjectData(prj);
    dir = fs::temp_directory_path() / ("ksn_dialog_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The example caisson typed into the pages.
  void EnterExample(qlv::FrmBlkKsn& d) {
    Choose(d.Cbo(0), 2); // "3.片側・水平(海側)"
    Choose(d.Cbo(1), 2);
    Choose(d.Cbo(2), 1);
    Type(d.Ks1(3), "1");
    Type(d.Ks1(4), "-12");
    d.Cmd(1)->click();
    const char* dims[] = {"10", "0.5", "0.4", "12",  "0.4", "0.3",
                          "11", "0.8", "0",   "0.6", "1.5", "0.3"};
    for (int i = 0; i < 12; ++i)
      Type(d.Ks2(i), dims[i]);
    d.Cmd(1)->click();
    plat::GridCells& g = d.LayerGrid()->Cells();
    g.Commit(1, 1, "中詰砂");
    g.Commit(1, 2, "9.7");
    g.Commit(2, 1, "蓋コン");
    g.Commit(2, 2, "0.5");
    const char* weights[][3] = {{"20", "18", "10"}, {"22.6", "22.6", "12.5"}};
    for (int r = 0; r < 2; ++r)
      for (int k = 0; k < 3; ++k)
        g.Commit(r + 1, 10 + k, weights[r][k]);
  }

  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::MessageRecorder msg;
  fs::path dir;
};

TEST_F(FrmBlkKsnTest, RegisteringACaissonByTyping) {
  qlv::FrmBlkKsn d(prj, msg, {0, true, 2});
  d.show();
  EnterExample(d);
  EXPECT_EQ(d.SumGrid()->Cells().Text(1, 2), "0.000"); // 9.7 + 0.5 against 11 - 0.8
  d.Cmd(2)->click();
  ASSERT_TRUE(d.Stored()) << (msg.entries.empty() ? "" : msg.entries[0].text);
  EXPECT_FALSE(d.isVisible());
  const qlv::BlkRec& b = prj.BlkDat[0];
  EXPECT_EQ(b.Kind, 2);
  EXPECT_DOUBLE_EQ(b.KsnCellX[0], 2.733);
  EXPECT_DOUBLE_EQ(b.KsnCellX[1], 2.733);
  EXPECT_DOUBLE_EQ(b.KsnCellX[2], 2.734);
  EXPECT_DOUBLE_EQ(b.KsnCellY[0], 5.45);
  EXPECT_DOUBLE_EQ(b.KsnCellY[1], 5.45);
  EXPECT_NEAR(b.KsnInnerH, 10.2, 1e-12);
  EXPECT_EQ(prj.BlkCnt, 1);
  EXPECT_DOUBLE_EQ(b.KsnLabelX, 7.5);
  EXPECT_DOUBLE_EQ(b.KsnLabelY, -6.5);
  EXPECT_EQ(b.KsnLyrName[0], "中詰砂");
}

// The fill-layer table typed from the keyboard, for a caisson and a cellular block: the name is
// cut at its 16 bytes as it is typed, Tab goes through every column, the class list included,
// into the next row's name, and every value lands where it was typed.
TEST_F(FrmBlkKsnTest, FillLayersTypedFromTheKeyboardKeepEveryCharacter) {
  for (int type : {2, 3}) {
    SCOPED_TRACE(type == 2 ? "caisson" : "cellular");
    qlv::ResetProjectData(prj);
    qlv::FrmBlkKsn d(prj, msg, {0, true, type});
    ASSERT_TRUE(qlv_test::Activate(d));
    d.Cmd(1)->click();
    d.Cmd(1)->click();
    plat::EditGrid* g = d.LayerGrid();
    ASSERT_TRUE(g->isVisible());
    qlv_test::ClickCell(g, 1, 1);
    // Name, thickness, saturated, wet, submerged, the class (down arrow: the first item) and,
    // for a cellular block, the pull-out switch.
    const QString out = type == 3 ? "2\t" : "";
    qlv_test::TypeKeys("中詰砂（ケーソン内部）\t9.7\t20\t18\t10\t\x1f\t" + out +
                       "FILLB\t0.5\t23\t22.5\t13\t\t" + out + "C\n");
    // Each number shows, once committed, as the page shows it: "0.000".
    EXPECT_EQ(g->CellText(1, 1), "中詰砂（ケーソン");
    const char* row1[] = {"9.700", "20.000", "18.000", "10.000"};
    const char* row2[] = {"0.500", "23.000", "22.500", "13.000"};
    const int cols[] = {2, 10, 11, 12};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(g->CellText(1, cols[k]), row1[k]) << cols[k];
      EXPECT_EQ(g->CellText(2, cols[k]), row2[k]) << cols[k];
    }
    EXPECT_EQ(g->CellText(1, 13), "ＷRC");
    EXPECT_EQ(g->CellText(2, 1), "FILLB");
    EXPECT_EQ(g->CellText(3, 1), "C");
    if (type == 3) {
      EXPECT_EQ(g->CellText(1, 14), "2");
      EXPECT_EQ(g->CellText(2, 14), "2");
    }
    EXPECT_EQ(d.SumGrid()->Cells().Text(0, 2), "10.200");
    // The page change reads the table into the layers the block is stored from.
    d.Cmd(0)->click();
    const qlv::KsnLyrRec& l1 = d.Form().LyrBuf.rows[0];
    const qlv::KsnLyrRec& l2 = d.Form().LyrBuf.rows[1];
    EXPECT_EQ(l1.Name, "中詰砂（ケーソン");
    EXPECT_DOUBLE_EQ(l1.T[0], 9.7);
    EXPECT_EQ(l1.Psf, 0);
    EXPECT_EQ(l2.Name, "FILLB");
    EXPECT_DOUBLE_EQ(l2.GammaWet, 22.5);
    EXPECT_EQ(l2.Psf, 3);
    d.Cmd(3)->click();
  }
}

// Every grid column of the dialog that limits its bytes stops typing at the limit.
TEST_F(FrmBlkKsnTest, EveryLimitedGridColumnStopsTypingAtItsLimit) {
  for (int type : {2, 3}) {
    SCOPED_TRACE(type == 2 ? "caisson" : "cellular");
    qlv::ResetProjectData(prj);
    qlv::FrmBlkKsn d(prj, msg, {0, true, type});
    ASSERT_TRUE(qlv_test::Activate(d));
    const int typed = qlv_test::TypePastEveryByteLimit(d, [&](plat::EditGrid* g) {
      for (int k = 0; k < 3 && !g->isVisible(); ++k)
        d.Cmd(1)->click();
      ASSERT_TRUE(g->isVisible());
    });
    EXPECT_GE(typed, 1);
    d.Cmd(3)->click();
  }
}

// The sums stand under the table's columns at every position the table's right arrow scrolls
// to: a cellular block with eight chambers, each with its own thickness column.
TEST_F(FrmBlkKsnTest, SumsStandUnderTheTableColumnsAtEveryScrollPosition) {
  qlv::FrmBlkKsn d(prj, msg, {0, true, 3});
  ASSERT_TRUE(qlv_test::Activate(d));
  Choose(d.Cbo(1), 7); // eight transverse chambers
  d.Cmd(1)->click();
  d.Cmd(1)->click();
  d.Option1(1)->click(); // "隔室毎に設定"
  plat::EditGrid* g = d.LayerGrid();
  QTableWidget* sums = d.SumGrid()->Body();
  QScrollBar* bar = g->horizontalScrollBar();
  // With one thickness for all chambers the columns fit; the bar comes once the grid has laid
  // out the eight thickness columns.
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }));
  ASSERT_GT(bar->maximum(), 0);
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.orientation = Qt::Horizontal;
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = bar->value();
  opt.sliderValue = bar->value();
  opt.singleStep = bar->singleStep();
  opt.pageStep = bar->pageStep();
  const QPoint arrow =
      bar->style()
          ->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, bar)
          .center();
  auto x_in_dialog = [&](QAbstractItemView* v, int viewport_x) {
    return v->viewport()->mapTo(&d, QPoint(viewport_x, 0)).x();
  };
  int clicks = 0;
  for (;;) {
    SCOPED_TRACE("after " + std::to_string(clicks) + " clicks, at " + std::to_string(bar->value()));
    QApplication::processEvents();
    // A chamber's thickness and its sum begin at one x, and so do the unit weights.
    for (int c = 2; c <= 12; ++c) {
      ASSERT_FALSE(g->isColumnHidden(c)) << c;
      EXPECT_EQ(x_in_dialog(sums, sums->columnViewportPosition(c)),
                x_in_dialog(g, g->columnViewportPosition(c)))
          << "column " << c;
    }
    if (bar->value() == bar->maximum() || clicks > 200)
      break;
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow);
    ++clicks;
  }
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_GT(clicks, 1);
  Grab(d, "ksn_sums_scrolled.png");
  d.Cmd(3)->click();
}

TEST_F(FrmBlkKsnTest, RefusalKeepsTheDialogOpenWithItsMessage) {
  qlv::FrmBlkKsn d(prj, msg, {0, true, 2});
  d.show();
  EnterExample(d);
  d.Cmd(1)->click(); // back to page 1
  d.Cmd(1)->click();
  Type(d.Ks2(12), "3"); // by hand: 3 + 2.733 + 2.734 against 8.2
  EXPECT_EQ(d.SumLabel(0)->text(), "8.467");
  d.Cmd(2)->click();
  EXPECT_FALSE(d.Stored());
  EXPECT_TRUE(d.isVisible());
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "横断室寸法に誤りがあります。\r\n\r\n幅－側壁/隔壁厚=8.2  入力値合計=8.467");
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
}

// A size below 0 or beyond the size any wall has is refused also while SETKSNZR.DAT lifts the
// shape check, a member below 0 naming it; a slab of 0 is not. The example is a caisson 11 high
// on a slab of 0.8, its sea-side footing 1.5 long and 0.6 high with a haunch of 0.3.
TEST_F(FrmBlkKsnTest, NegativeSizesRefusedWhileTheMarkerLiftsTheShapeCheck) {
  struct Case {
    const char* what;
    int marker;
    std::vector<std::pair<int, const char*>> boxes; // typed over the example
    const char* refusal;                            // nullptr: stored
  };
  constexpr const char* kShape = "入力に誤りがあります。(形状寸法)";
  const Case cases[] = {
      {"side wall -0.5",
       1,
       {{1, "-0.5"}},
       "入力に誤りがあります。(形状寸法)\r\n横断方向 側壁厚さ = -0.5 が 0 未満です"},
      {"footing length -1",
       1,
       {{10, "-1"}},
       "入力に誤りがあります。(形状寸法)\r\nﾌｰﾁﾝｸﾞ 長さ = -1 が 0 未満です"},
      {"haunch -0.2",
       1,
       {{8, "-0.2"}},
       "入力に誤りがあります。(形状寸法)\r\nﾊﾝﾁ 幅 = -0.2 が 0 未満です"},
      {"height below the slab",
       1,
       {{6, "0.5"}},
       "入力に誤りがあります。(形状寸法)\r\n高さ − 底版厚さ = -0.3 が 0 未満です"},
      {"height below the slab, no marker",
       0,
       {{6, "0.5"}},
       "入力に誤りがあります。(形状寸法)\r\n高さ − 底版厚さ = -0.3 が 0 未満です"},
      // A horizontal footing's haunch runs over the footing's length.
      {"footing haunch 1.6 on a footing of 1.5",
       0,
       {{11, "1.6"}},
       "入力に誤りがあります。(形状寸法)\r\nﾌｰﾁﾝｸﾞ 長さ − ﾌｰﾁﾝｸﾞ ﾊﾝﾁ = -0.1 が 0 未満です"},
      {"footing haunch 1.5 on a footing of 1.5", 0, {{11, "1.5"}}, nullptr},
      {"slab 0, inner height kept", 1, {{6, "10.2"}, {7, "0"}}, nullptr},
      {"footing haunch 0", 1, {{11, "0"}}, nullptr},
      // A footing of no height weighs nothing beside its haunch: the shape check refuses it but
      // while the marker lifts it.
      {"footing height 0", 0, {{9, "0"}}, kShape},
      {"footing height 0 under the marker", 1, {{9, "0"}}, nullptr},
      {"footing height 0.001", 0, {{9, "0.001"}}, nullptr},
      // No wall is this wide; once stored, a stop of the engine named the derived label point.
      {"width 1e308", 0, {{0, "1e308"}}, kShape},
      {"width 1e15 under the marker", 1, {{0, "1e15"}}, kShape},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::ResetProjectData(prj);
    prj.KsnZrOn = c.marker;
    qlv::MessageRecorder m;
    qlv::FrmBlkKsn d(prj, m, {0, true, 2});
    d.show();
    EnterExample(d);
    d.Cmd(1)->click();
    d.Cmd(1)->click(); // back on the dimensions
    for (const auto& [box, text] : c.boxes)
      Type(d.Ks2(box), text);
    d.Cmd(2)->click();
    EXPECT_EQ(d.Stored(), c.refusal == nullptr) << (m.entries.empty() ? "" : m.entries[0].text);
    if (c.refusal) {
      ASSERT_EQ(m.entries.size(), 1u);
      EXPECT_EQ(m.entries[0].text, c.refusal);
    }
  }
}

// A length per metre below 0 or between 0 and the weight's least length of 0.0001, and a fill
// layer that weighs less than nothing are refused as the user confirms; m換算延長 0 (the length
// along the wall is taken), a layer of sea water (γ' 0) or a void (γ 0) and the wet weight, which
// a caisson never reads, are stored.
TEST_F(FrmBlkKsnTest, LengthPerMetreOutsideItsDomainAndWeightlessFillRefused) {
  struct Case {
    const char* what;
    const char* length; // typed into m換算延長 on the first page, or nullptr
    int row, col;       // fill-layer cell typed on the last page (row 0: none)
    const char* cell;
    const char* refusal; // nullptr: stored
  };
  const char* kLength = "入力に誤りがあります。(m換算延長)";
  const char* kFill = "入力に誤りがあります。(中詰め層の単位体積重量)";
  const Case cases[] = {
      {"m換算延長 -15", "-15", 0, 0, nullptr, kLength},
      {"m換算延長 -0.001", "-0.001", 0, 0, nullptr, kLength},
      {"m換算延長 0.00009", "0.00009", 0, 0, nullptr, kLength},
      {"m換算延長 letters", "abc", 0, 0, nullptr, nullptr},
      {"m換算延長 15", "15", 0, 0, nullptr, nullptr},
      {"cover wet weight -18, not read by a caisson", nullptr, 2, 11, "-18", nullptr},
      {"sand saturated -0.5", nullptr, 1, 10, "-0.5", kFill},
      {"cover submerged -1", nullptr, 2, 12, "-1", kFill},
      {"sand saturated 0: a void", nullptr, 1, 10, "0", nullptr},
      {"sand submerged 0: sea water", nullptr, 1, 12, "0", nullptr},
      {"sand submerged 0.001", nullptr, 1, 12, "0.001", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::ResetProjectData(prj);
    qlv::MessageRecorder m;
    qlv::FrmBlkKsn d(prj, m, {0, true, 2});
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    if (c.length) {
      qlv_test::TypeOver(d.Ks1(5), c.length);
    }
    EnterExample(d);
    if (c.row > 0)
      qlv_test::TypeIntoCell(d.LayerGrid(), c.row, c.col, c.cell);
    QTest::mouseClick(d.Cmd(2), Qt::LeftButton);
    EXPECT_EQ(d.Stored(), c.refusal == nullptr) << (m.entries.empty() ? "" : m.entries[0].text);
    if (c.refusal) {
      ASSERT_EQ(m.entries.size(), 1u);
      EXPECT_EQ(m.entries[0].text, c.refusal);
      EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
      continue;
    }
    const qlv::BlkRec& b = prj.BlkDat[0];
    EXPECT_DOUBLE_EQ(b.KsnMLen, c.length ? plat::leading_number(c.length) : 0);
    if (c.row > 0) {
      const auto& stored = c.col == 10   ? b.KsnLyrGammaSat
                           : c.col == 11 ? b.KsnLyrGammaWet
                                         : b.KsnLyrGammaSub;
      EXPECT_DOUBLE_EQ(stored[c.row - 1], plat::leading_number(c.cell));
    }
  }
}

// A caisson 12 long converted per a shorter length weighs overlapping caissons: asked, naming the
// block and both lengths (the least length 0.0001 too), and Cancel keeps the dialog open; the same
// length, a longer one (caissons spaced along the wall) or 0 (the length itself) store without a
// word.
TEST_F(FrmBlkKsnTest, LengthPerMetreShorterThanTheCaissonIsAsked) {
  struct Case {
    const char* length;
    bool asks;
  };
  for (const Case& c : {Case{"0.0001", true}, Case{"1.2", true}, Case{"11.9", true},
                        Case{"12", false}, Case{"15", false}, Case{"0", false}}) {
    SCOPED_TRACE(c.length);
    qlv::ResetProjectData(prj);
    qlv::MessageRecorder m;
    m.answers.push_back(qlv::MsgAnswer::Cancel);
    qlv::FrmBlkKsn d(prj, m, {0, true, 2});
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    qlv_test::TypeOver(d.Ks1(5), c.length);
    EnterExample(d);
    QTest::mouseClick(d.Cmd(2), Qt::LeftButton);
    if (!c.asks) {
      EXPECT_TRUE(d.Stored());
      EXPECT_TRUE(m.entries.empty()) << m.entries[0].text;
      continue;
    }
    EXPECT_FALSE(d.Stored());
    ASSERT_EQ(m.entries.size(), 1u);
    EXPECT_TRUE(m.entries[0].question);
    EXPECT_EQ(m.entries[0].caption, "登録確認");
    EXPECT_NE(m.entries[0].text.find("ブロックA   縦断方向 長さ = 12.000 ,   m換算用延長 = " +
                                     plat::format_number(plat::leading_number(c.length), "0.000")),
              std::string::npos)
        << m.entries[0].text;
    EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
    QTest::mouseClick(d.Cmd(2), Qt::LeftButton); // OK this time
    EXPECT_TRUE(d.Stored());
    EXPECT_DOUBLE_EQ(prj.BlkDat[0].KsnMLen, plat::leading_number(c.length));
  }
}

TEST_F(FrmBlkKsnTest, CancelAfterEditsLeavesTheProjectFilesAsTheyWere) {
  prj.BlkDat[2].Kind = qlv::kKindCellular;
  prj.BlkDat[2].KsnCellCntX = prj.BlkDat[2].KsnCellCntY = 1;
  prj.BlkDat[2].KsnB = 4;
  prj.BlkCnt = 1;
  ASSERT_TRUE(qlv::SaveProjectFiles(prj, (dir / "before").string(), qlv::kSaveProject, msg));
  for (bool by_close_box : {false, true}) {
    qlv::FrmBlkKsn d(prj, msg, {2, false, 0});
    d.show();
    Type(d.Ks1(0), "変更");
    d.Cmd(1)->click();
    Type(d.Ks2(0), "9");
    if (by_close_box)
      d.close();
    else
      d.Cmd(3)->click();
    EXPECT_FALSE(d.Stored());
  }
  ASSERT_TRUE(qlv::SaveProjectFiles(prj, (dir / "after").string(), qlv::kSaveProject, msg));
  for (const char* ext : {".TJ2", ".TB2", ".TK2", ".TD2"}) {
    SCOPED_TRACE(ext);
    EXPECT_EQ(ReadAll(dir / (std::string("before") + ext)),
              ReadAll(dir / (std::string("after") + ext)));
  }
}

TEST_F(FrmBlkKsnTest, SlitSubDialogEditsTheWorkAreaStoredWithTheBlock) {
  prj.KsnSlitOn = -1;
  qlv::FrmBlkKsn d(prj, msg, {0, true, 3});
  d.show();
  EXPECT_TRUE(d.SlitButton()->isVisibleTo(&d));
  d.OpenSlit = [&](qlv::Arr<qlv::KsnSlitRec, 5>& buf) {
    qlv::FrmBlkKsnSL s(buf, &d);
    s.show();
    Type(s.Text1(3), "0.6"); // column "側壁港内側", chamber 2: group 1
    EXPECT_EQ(s.Text1(3)->text(), "0.600");
    Grab(s, "ksn_slit.png");
    s.Command1(0)->click();
  };
  d.SlitButton()->click();
  EXPECT_EQ(prj.KsnSlitBuf[1].Sw, -1);
  EXPECT_DOUBLE_EQ(prj.KsnSlitBuf[1].Width[1], 0.6);
}

TEST_F(FrmBlkKsnTest, PicturesOfEveryPage) {
  prj.KsnHachiOn = -1;
  prj.KsnSlitOn = -1;
  for (int type : {2, 3}) {
    qlv::FrmBlkKsn d(prj, msg, {0, true, type});
    d.show();
    Choose(d.Cbo(1), 2);
    const std::string kind = type == 2 ? "caisson" : "cellular";
    for (int page = 0; page < 3; ++page) {
      Grab(d, "ksn_" + kind + "_page" + std::to_string(page + 1) + ".png");
      d.Cmd(1)->click();
    }
    if (type == 2) {
      d.Cmd(1)->click();
      QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
      QApplication::sendEvent(d.Ks2(0), &in);
      EXPECT_EQ(d.Form().lin_no, 0);
      Grab(d, "ksn_caisson_page2_width_mark.png");
    }
  }
}

// Eight chambers of "15.100" and one of "15.099": the boxes hold their values whole in the
// application's font size, and the sum's three integer digits show whole inside the frame.
TEST_F(FrmBlkKsnTest, EightChambersAndAThreeDigitSumShowWhole) {
  qlv::FrmBlkKsn d(prj, msg, {0, true, 2});
  d.show();
  Choose(d.Cbo(0), 2);
  Choose(d.Cbo(1), 7); // eight transverse chambers
  Type(d.Ks1(3), "1");
  Type(d.Ks1(4), "-12");
  d.Cmd(1)->click();
  const char* dims[] = {"130", "0.5", "0.4", "12", "0.4", "0.3", "11", "0.8", "0"};
  for (int i = 0; i < 9; ++i)
    Type(d.Ks2(i), dims[i]);
  for (int k = 0; k < 8; ++k)
    Type(d.Ks2(12 + k), k < 7 ? "15.1" : "15.099");
  QApplication::processEvents();
  QLabel* sum = d.SumLabel(0);
  ASSERT_EQ(sum->text(), "120.799");
  EXPECT_LE(sum->fontMetrics().horizontalAdvance(sum->text()), sum->contentsRect().width());
  QWidget* frame = sum->parentWidget();
  EXPECT_TRUE(frame->contentsRect().contains(sum->geometry()));
  const QFont app = QApplication::font();
  for (int k = 0; k < 8; ++k) {
    plat::TextBox* box = d.Ks2(12 + k);
    ASSERT_TRUE(box->isVisible()) << k;
    EXPECT_EQ(box->text(), k < 7 ? "15.100" : "15.099");
    EXPECT_GE(QFontInfo(box->font()).pixelSize(), QFontInfo(app).pixelSize()) << k;
    // The room for text: the box's contents less its text margins and the two pixels a side
    // that the line edit keeps.
    QStyleOptionFrame opt;
    opt.initFrom(box);
    const QRect room = box->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &opt, box)
                           .marginsRemoved(box->textMargins())
                           .adjusted(2, 0, -2, 0);
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room.width()) << k;
  }
  Grab(d, "frm_blk_ksn_eight_chambers.png");
  d.Cmd(3)->click(); // 取消, as the user leaves it
}

} // namespace
