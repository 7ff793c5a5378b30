// The boxes and cells of the block dialogs, typed into as a user registers a new block from the
// wall page: after "終了" the check before a run reads each typed number under the label that
// names its box, so a label bound to another value, or two boxes under one label, fails. The
// boxes and cells are taken from the dialogs themselves: one that shows and has no row fails.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "main/blocks/lbk_form.h"
#include "main/caisson/ksn_form.h"
#include "main/check/check_common.h"
#include "main/check/input_domains.h"
#include "main/section/block_editor.h"
#include "platform/qt/qt_ports.h"
#include "rules/input_domains.h"
#include "tests/main/conditions/ui/sample_window.h"
#include "tests/main/shell/grid_typing.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"

namespace {

namespace dom = eng::dom;

// A box ("txt_NB(1)") or a grid cell ("Dflg_LB[1,3]") typed into: the label that names it after
// the block's name, the text typed, and the value the label is to read (NaN: the number typed).
struct Row {
  std::string key;
  std::string label;
  std::string text;
  double stored = NAN;
};

// A box or a grid column ("Dflg_NB[*,1]") whose number no binding judges, with the reason; a text
// to type where the dialog needs one to store the block.
struct Unjudged {
  std::string key;
  const char* reason;
  std::string text = {};
};

// The words of a row's box and the box's own caption, as the labels put them.
std::string W(const eng::ItemDomain& row, const std::string& caption) {
  return std::string(row.box) + " " + caption;
}

std::string CellKey(const QTableWidget& g, int r, int c) {
  return g.objectName().toStdString() + "[" + std::to_string(r) + "," + std::to_string(c) + "]";
}

// Types the rows into the boxes and cells of a dialog as they show, page by page.
class DialogTyping {
public:
  DialogTyping(std::vector<Row> rows, std::vector<Unjudged> unjudged)
      : rows_(std::move(rows)), unjudged_(std::move(unjudged)) {}

  // Every box and cell shown now must have a row or a reason; then the rows shown now that are not
  // typed yet are typed, in the table's order.
  void TypeShown(QDialog& d, const std::string& where) {
    SCOPED_TRACE(where);
    std::vector<std::string> shown;
    for (QLineEdit* box : qlv_test::TypableBoxes(&d))
      if (box->isVisible() && box->isEnabled()) {
        const std::string key = box->objectName().toStdString();
        EXPECT_FALSE(key.empty()) << "a box without a name at " << box->x() << "," << box->y();
        shown.push_back(key);
      }
    std::vector<std::pair<plat::EditGrid*, std::pair<int, int>>> cells;
    for (QTableWidget* t : d.findChildren<QTableWidget*>()) {
      auto* g = dynamic_cast<plat::EditGrid*>(t);
      if (!g || !g->isVisible() || !g->isEnabled())
        continue;
      for (auto rc : qlv_test::TypableCells(*g)) {
        if (g->isColumnHidden(rc.second))
          continue;
        shown.push_back(CellKey(*g, rc.first, rc.second));
        cells.push_back({g, rc});
      }
    }
    for (const std::string& key : shown)
      EXPECT_TRUE(Known(key)) << key << " shows and the test has no row for it";
    auto type = [&](const std::string& key, const std::string& text) {
      if (typed_.count(key) || std::find(shown.begin(), shown.end(), key) == shown.end())
        return;
      typed_.insert(key);
      if (auto* box = d.findChild<QLineEdit*>(QString::fromStdString(key))) {
        qlv_test::TypeIntoBox(box, QString::fromStdString(text));
        return;
      }
      for (auto& [g, rc] : cells)
        if (CellKey(*g, rc.first, rc.second) == key)
          qlv_test::TypeIntoCell(g, rc.first, rc.second, text.c_str());
    };
    for (const Unjudged& u : unjudged_)
      if (!u.text.empty())
        type(u.key, u.text);
    for (const Row& r : rows_)
      type(r.key, r.text);
  }

  // After the store: each row typed, read under its label by exactly one value.
  void ExpectLabels(qlv::Project& prj, int slot) {
    const std::string name = qlv::check::BlockName(prj, slot);
    for (const Row& r : rows_) {
      SCOPED_TRACE(r.key + " / " + r.label);
      EXPECT_TRUE(typed_.count(r.key)) << "the box never showed";
      std::vector<double> read;
      for (const qlv::DomainBinding& b : qlv::InputDomainBindings()) {
        std::vector<qlv::DomainValue> values;
        b.values(prj, values);
        for (const qlv::DomainValue& v : values) {
          if (v.label == name + " " + r.label)
            read.push_back(*v.value);
        }
      }
      ASSERT_EQ(read.size(), 1u) << "values under the label";
      EXPECT_EQ(read[0], std::isnan(r.stored) ? std::stod(r.text) : r.stored)
          << "the label reads another value than its box";
    }
  }

private:
  bool Known(const std::string& key) const {
    for (const Row& r : rows_)
      if (r.key == key)
        return true;
    const std::string column =
        key.find('[') == std::string::npos
            ? key
            : key.substr(0, key.find('[')) + "[*," + key.substr(key.find(',') + 1);
    for (const Unjudged& u : unjudged_)
      if (u.key == key || u.key == column)
        return true;
    return false;
  }
  std::vector<Row> rows_;
  std::vector<Unjudged> unjudged_;
  std::set<std::string> typed_;
};

QPushButton* Button(QDialog& d, const char* caption) {
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->isVisible() && plat::from_qstring(b->text()) == caption)
      return b;
  return nullptr;
}

// A new block of type option `type` registered from the wall page as a user registers one
// ("登録", the block type, "詳細設定"); `drive` runs on the dialog while it is open. The slot
// filled, or -1 when the dialog stored nothing.
int RegisterBlock(qlv_test::SampleWindow& s, int type, const std::function<void(QDialog&)>& drive) {
  EXPECT_NE(s.open_page(4), nullptr);
  auto click = [&](const QString& name) {
    auto* b = s.window().findChild<QAbstractButton*>(name);
    EXPECT_NE(b, nullptr) << name.toStdString();
    if (b)
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    QApplication::processEvents();
  };
  click("opt_mgm12(0)");
  click(QString("opt_gm12(%1)").arg(type));
  const int slot = qlv::FirstEmptyBlkSlot(s.prj());
  EXPECT_GE(slot, 0);
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d) {
      ADD_FAILURE() << "no dialog opened";
      return;
    }
    seen = true;
    EXPECT_TRUE(qlv_test::Activate(*d)) << "the dialog takes no keys";
    QTest::qWait(50); // the focus the dialog gives its first box settles
    drive(*d);
    if (d->isVisible()) {
      ADD_FAILURE() << "the dialog stayed open";
      for (const auto& m : s.msg().entries)
        ADD_FAILURE() << "message: " << m.text;
      d->reject();
    }
  });
  click("cmd_gm12");
  EXPECT_TRUE(seen);
  return slot >= 0 && s.prj().BlkDat[slot].Kind != qlv::kKindEmpty ? slot : -1;
}

// The unit-weight presets fill the boxes the user types over; the block's letter and class are
// lists.
const char* const kNameReason = "the block's name";

// A new block under partial factors asks for its weight class from the list: the first, as a
// user picks it with Home.
void ChooseFirstClass(QDialog& d, const char* list) {
  if (auto* psf = d.findChild<QComboBox*>(list); psf && psf->isVisible()) {
    psf->setFocus();
    QTest::keyClick(psf, Qt::Key_Home);
  }
}

// The polygon: its unit weights, place and lengths, and the outline in the vertex table.
TEST(BlockDialogsTyped, EachLabelOfThePolygonReadsItsBox) {
  qlv_test::qt_app();
  qlv_test::SampleWindow s("caisson");
  DialogTyping t(
      {
          {"txt_NB(1)", W(dom::blk_gamma, "飽和"), "22.125"},
          {"txt_NB(2)", W(dom::blk_gamma, "湿潤"), "21.25"},
          {"txt_NB(3)", W(dom::blk_gamma, "水中"), "12.375"},
          {"txt_NB(4)", W(dom::blk_place, "X"), "3.5"},
          {"txt_NB(5)", W(dom::blk_place, "Y"), "-2.25"},
          {"txt_NB(6)", "重量計算用" + std::string(dom::nin_len.box), "1.75"},
          {"txt_NB(7)", "m換算用" + std::string(dom::nin_len.box), "2.625"},
      },
      {
          {"txt_NB(0)", kNameReason},
          // The engine holds the vertices to their size only; seven places cannot pass it.
          {"Dflg_NB[*,1]", "vertex x, held to its size only"},
          {"Dflg_NB[*,2]", "vertex y, held to its size only"},
          {"Dflg_NB[1,1]", "", "0"},
          {"Dflg_NB[1,2]", "", "2"},
          {"Dflg_NB[2,1]", "", "3"},
          {"Dflg_NB[2,2]", "", "2"},
          {"Dflg_NB[3,1]", "", "3"},
          {"Dflg_NB[3,2]", "", "0"},
      });
  const int slot = RegisterBlock(s, 0, [&](QDialog& d) {
    ChooseFirstClass(d, "Cbo_GmTp");
    t.TypeShown(d, "polygon");
    QTest::mouseClick(Button(d, "終了"), Qt::LeftButton);
  });
  ASSERT_GE(slot, 0) << "the dialog stored nothing";
  ASSERT_EQ(s.prj().BlkDat[slot].Kind, qlv::kKindPolygon);
  t.ExpectLabels(s.prj(), slot);
}

// The rectangle and the vertical wave-absorbing block share a dialog, one page each; the
// wave-absorbing block's centroid is typed from its place.
TEST(BlockDialogsTyped, EachLabelOfTheRectangleAndTheWaveAbsorbingBlockReadsItsBox) {
  qlv_test::qt_app();
  const struct {
    const char* what;
    int type, kind;
    std::vector<Row> rows;
    std::vector<Unjudged> unjudged;
  } kinds[] = {
      {"rectangle",
       1,
       qlv::kKindRect,
       {
           {"txt_RA(1)", W(dom::blk_gamma, "飽和"), "22.125"},
           {"txt_RA(2)", W(dom::blk_gamma, "湿潤"), "21.25"},
           {"txt_RA(3)", W(dom::blk_gamma, "水中"), "12.375"},
           {"txt_RA(4)", W(dom::blk_size, "横断方向"), "3.125"},
           {"txt_RA(5)", W(dom::blk_size, "高さ方向"), "1.875"},
           {"txt_RA(8)", "縦断方向" + std::string(dom::nin_len.box), "1.75"},
           {"txt_RA(9)", "m換算用" + std::string(dom::nin_len.box), "2.625"},
           {"txt_RA(6)", W(dom::blk_place, "X"), "3.5"},
           {"txt_RA(7)", W(dom::blk_place, "Y"), "-2.25"},
       },
       {{"txt_RA(0)", kNameReason}}},
      {"vertical wave-absorbing block",
       5,
       qlv::kKindSho,
       {
           {"txt_RB(1)", W(dom::piece_size, "W"), "150.5"},
           {"txt_RB(2)", W(dom::piece_size, "V"), "6.25"},
           {"txt_RB(3)", W(dom::piece_length, "B"), "2.5"},
           {"txt_RB(4)", W(dom::piece_length, "H"), "3.125"},
           {"txt_RB(5)", W(dom::piece_length, "L"), "1.25"},
           {"txt_RB(6)", W(dom::blk_size, "勾配"), "0.125"},
           {"txt_RB(9)", W(dom::blk_place, "X"), "3.5"},
           {"txt_RB(10)", W(dom::blk_place, "Y"), "-2.25"},
       },
       {{"txt_RB(0)", kNameReason},
        {"txt_RB(7)", "centroid x from the place, held to its size only", "1.25"},
        {"txt_RB(8)", "centroid y from the place, held to its size only", "1.5"}}},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.what);
    qlv_test::SampleWindow s("caisson");
    DialogTyping t(k.rows, k.unjudged);
    const int slot = RegisterBlock(s, k.type, [&](QDialog& d) {
      ChooseFirstClass(d, "Cbo_RA_GmTp");
      ChooseFirstClass(d, "Cbo_RB_GmTp");
      t.TypeShown(d, k.what);
      QTest::mouseClick(Button(d, "終了"), Qt::LeftButton);
    });
    ASSERT_GE(slot, 0) << "the dialog stored nothing";
    ASSERT_EQ(s.prj().BlkDat[slot].Kind, k.kind);
    t.ExpectLabels(s.prj(), slot);
  }
}

std::string Fixed(double v) {
  return QString::number(v, 'f', 3).toStdString();
}

// The backfill layers of the L-shaped block's third page, five rows: name, thickness, unit
// weights saturated / wet / submerged, partial-factor class. The thicknesses fill `height`.
void LayerRows(std::vector<Row>& rows, std::vector<Unjudged>& unjudged,
               const std::array<const char*, 5>& t) {
  for (int r = 1; r <= 5; ++r) {
    const std::string at = "Dflg_LB[" + std::to_string(r) + ",";
    const std::string layer = "（第" + std::to_string(r) + "層";
    const double k = 0.125 * r;
    unjudged.push_back({at + "1]", "", "S" + std::to_string(r)});
    rows.push_back({at + "2]", dom::fill_t.box + layer + "）", t[r - 1]});
    rows.push_back({at + "3]", dom::fill_gamma.box + layer + " ）飽和", Fixed(20 + k)});
    rows.push_back({at + "4]", dom::fill_gamma.box + layer + " ）湿潤", Fixed(18 + k)});
    rows.push_back({at + "5]", dom::fill_gamma.box + layer + " ）水中", Fixed(10 + k)});
  }
  unjudged.push_back({"Dflg_LB[*,1]", "a layer's name"});
  unjudged.push_back({"Dflg_LB[*,6]", "a list of partial-factor classes"});
}

// The L-shaped block under each shape that shows another set of dimension boxes: the unit
// weights and place on the first page, the dimensions under their captions on the second, the
// backfill layers on the third.
TEST(BlockDialogsTyped, EachLabelOfTheLShapedBlockReadsItsBox) {
  qlv_test::qt_app();
  // The boxes every shape shows under the same captions.
  const std::vector<Row> general = {
      {"txt_LB1(1)", W(dom::blk_gamma, "水上"), "23.125"},
      {"txt_LB1(2)", W(dom::blk_gamma, "水中"), "13.375"},
      {"txt_LB1(4)", W(dom::blk_place, "X"), "3.5"},
      {"txt_LB1(5)", W(dom::blk_place, "Y"), "-2.25"},
      {"txt_LB2(0)", W(dom::blk_size, "L：全奥行"), "4.5"},
      {"txt_LB2(1)", W(dom::blk_size, "H：全高"), "5.5"},
      {"txt_LB2(2)", W(dom::blk_size, "B：全幅"), "5"},
      {"txt_LB2(3)", W(dom::blk_size, "Tz：前壁厚"), "0.5"},
      {"txt_LB2(4)", W(dom::blk_size, "Tt：底版厚"), "0.625"},
      {"txt_LB2(5)", W(dom::blk_size, "Tf：扶壁厚"), "0.375"},
      {"txt_LB2(8)", W(dom::blk_size, "Sh：ﾊﾝﾁ幅"), "0.25"},
  };
  const struct {
    const char* what;
    int shape; // list index
    const char* counterforts;
    std::vector<Row> dims;
    std::array<const char*, 5> layers; // thicknesses adding up to the effective height
  } shapes[] = {
      {"footing level, two counterforts",
       0,
       "2",
       {{"txt_LB2(6)", W(dom::blk_size, "Lf:扶壁天端長"), "1.25"},
        {"txt_LB2(7)", W(dom::blk_size, "Hf:扶壁背面高"), "1.75"},
        {"txt_LB2(9)", W(dom::blk_size, "La：ﾌｰﾁﾝｸﾞ長"), "1.125"},
        {"txt_LB2(10)", W(dom::blk_size, "Ha：ﾌｰﾁﾝｸﾞ高"), "0.875"},
        {"txt_LB2(11)", W(dom::blk_size, "Sa：ﾌｰﾁﾝｸﾞﾊﾝﾁ"), "0.125"}},
       {"1.125", "0.875", "1.25", "0.75", "0.875"}}, // H - Tt = 4.875
      {"front inclined",
       qlv::kLbkShapeInclined,
       "1",
       {{"txt_LB2(6)", W(dom::blk_size, "Lz:前壁水平距離"), "1.25"},
        {"txt_LB2(7)", W(dom::blk_size, "Ha:前壁鉛直部高"), "1.75"},
        {"txt_LB2(9)", W(dom::blk_size, "Fa：扶壁控除長さ"), "1.125"},
        {"txt_LB2(10)", W(dom::blk_size, "Fb：扶壁控除高さ"), "0.875"}},
       // The back face meets the top at H - (Tz + Sh) sin θ, tan θ = Lz / (H - Ha) = 1/3:
       // 5.5 - 0.75 / sqrt(10) = 5.263 to three places; less Tt, 4.638.
       {"1", "0.875", "1.25", "0.75", "0.763"}},
      {"no footing",
       3,
       "1",
       {{"txt_LB2(6)", W(dom::blk_size, "Lf:扶壁頂長"), "1.25"},
        {"txt_LB2(7)", W(dom::blk_size, "Hf:扶壁背面高"), "1.75"}},
       {"1.125", "0.875", "1.25", "0.75", "0.875"}},
  };
  for (const auto& sh : shapes) {
    SCOPED_TRACE(sh.what);
    qlv_test::SampleWindow s("caisson");
    std::vector<Row> rows = general;
    rows.insert(rows.end(), sh.dims.begin(), sh.dims.end());
    std::vector<Unjudged> unjudged = {
        {"txt_LB1(0)", kNameReason},
        {"txt_LB1(3)", "a count of counterforts, 1 or 2, that the dialog refuses otherwise",
         sh.counterforts},
        // The spacing is stored as the widths between the counterforts that it leaves.
        {"txt_LB2(12)", "the counterforts' spacing, stored as the widths it leaves", "2.5"}};
    LayerRows(rows, unjudged, sh.layers);
    DialogTyping t(rows, unjudged);
    const int slot = RegisterBlock(s, 4, [&](QDialog& d) {
      // The shape from its list as the keys choose it.
      auto* shape = d.findChild<QComboBox*>("cbo_LB1");
      ASSERT_NE(shape, nullptr);
      shape->setFocus();
      QTest::keyClick(shape, Qt::Key_Home);
      for (int k = 0; k < sh.shape; ++k)
        QTest::keyClick(shape, Qt::Key_Down);
      ASSERT_EQ(shape->currentIndex(), sh.shape);
      for (int page = 0; page < 3; ++page) {
        t.TypeShown(d, "page " + std::to_string(page + 1));
        if (page < 2)
          QTest::mouseClick(Button(d, "次画面"), Qt::LeftButton);
      }
      QTest::mouseClick(Button(d, "終了"), Qt::LeftButton);
    });
    ASSERT_GE(slot, 0) << "the dialog stored nothing";
    ASSERT_EQ(s.prj().BlkDat[slot].Kind, qlv::kKindLbk);
    t.ExpectLabels(s.prj(), slot);
  }
}

// Chooses item k of a list as the keys choose it.
void Choose(QDialog& d, const char* list, int k) {
  auto* cb = d.findChild<QComboBox*>(list);
  ASSERT_NE(cb, nullptr) << list;
  cb->setFocus();
  QTest::keyClick(cb, Qt::Key_Home);
  for (int i = 0; i < k; ++i)
    QTest::keyClick(cb, Qt::Key_Down);
  ASSERT_EQ(cb->currentIndex(), k) << list;
}

void ClickCaptioned(QDialog& d, const char* caption) {
  for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
    if (b->isVisible() && plat::from_qstring(b->text()) == caption) {
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
      return;
    }
  ADD_FAILURE() << "no button " << caption;
}

// The caisson and the cellular block: eight chambers each way (every chamber box shows), a
// footing on both sides, the fill layers' thickness set per chamber; with the marker files,
// the caisson's top band and construction pitches.
TEST(BlockDialogsTyped, EachLabelOfTheCaissonAndCellularBlockReadsItsBox) {
  qlv_test::qt_app();
  auto size = [](const std::string& words) { return W(dom::blk_size, words); };
  std::vector<Row> rows = {
      {"txt_KS1(1)", W(dom::blk_gamma, "水上"), "24.25"},
      {"txt_KS1(2)", W(dom::blk_gamma, "水中"), "14.75"},
      {"txt_KS1(3)", W(dom::blk_place, "X"), "3.5"},
      {"txt_KS1(4)", W(dom::blk_place, "Y"), "-2.25"},
      {"txt_KS1(5)", dom::m_len.box, "1.625"},
      {"txt_KS2(0)", size("横断方向 幅"), "20"},
      {"txt_KS2(1)", size("横断方向 側壁厚さ"), "0.5"},
      {"txt_KS2(2)", size("横断方向 隔壁厚さ"), "0.25"},
      {"txt_KS2(3)", size("縦断方向 長さ"), "15"},
      {"txt_KS2(4)", size("縦断方向 側壁厚さ"), "0.375"},
      {"txt_KS2(5)", size("縦断方向 隔壁厚さ"), "0.2"},
      {"txt_KS2(6)", size("高さ方向 高さ"), "12.5"},
      {"txt_KS2(8)", size("ﾊﾝﾁ 幅"), "0.3"},
      {"txt_KS2(9)", size("ﾌｰﾁﾝｸﾞ 高さ"), "1.25"},
      {"txt_KS2(10)", size("ﾌｰﾁﾝｸﾞ 長さ"), "1.5"},
      {"txt_KS2(11)", size("ﾌｰﾁﾝｸﾞ ﾊﾝﾁ"), "0.4"},
  };
  // Widths adding up to 20 - 2 x 0.5 - 7 x 0.25 = 17.25, lengths to 15 - 2 x 0.375 - 7 x 0.2 =
  // 12.85.
  const char* across[] = {"1.5", "1.625", "1.75", "1.875", "2", "2.125", "2.25", "4.125"};
  const char* along[] = {"1.25", "1.375", "1.5", "1.625", "1.75", "1.875", "1.3", "2.175"};
  for (int k = 0; k < 8; ++k) {
    const std::string n = std::to_string(k + 1);
    rows.push_back(
        {"txt_KS2(" + std::to_string(12 + k) + ")", W(dom::member_size, "横断室" + n), across[k]});
    rows.push_back(
        {"txt_KS2(" + std::to_string(20 + k) + ")", W(dom::member_size, "縦断室" + n), along[k]});
  }
  // Five layers per chamber, chamber k's adding up to the fill height h.
  auto layers = [](std::vector<Row>& r, std::vector<Unjudged>& u, double h) {
    for (int j = 1; j <= 5; ++j) {
      const std::string at = "Dflg_Ks[" + std::to_string(j) + ",";
      const std::string layer = "（第" + std::to_string(j) + "層";
      u.push_back({at + "1]", "", "F" + std::to_string(j)});
      for (int k = 0; k < 8; ++k) {
        const double base[] = {1, 2, 3, 2};
        const double t = j < 5 ? base[j - 1] + 0.125 * k : h - 8 - 0.5 * k;
        r.push_back({at + std::to_string(2 + k) + "]",
                     dom::fill_t.box + layer + " " + std::string(1, char('A' + k)) + "室）",
                     Fixed(t)});
      }
      const double d = 0.125 * j;
      r.push_back({at + "10]", dom::fill_gamma.box + layer + " ）飽和", Fixed(20 + d)});
      r.push_back({at + "11]", dom::fill_gamma.box + layer + " ）湿潤", Fixed(18 + d)});
      r.push_back({at + "12]", dom::fill_gamma.box + layer + " ）水中", Fixed(10 + d)});
    }
    u.push_back({"Dflg_Ks[*,1]", "a layer's name"});
    u.push_back({"Dflg_Ks[*,13]", "a list of partial-factor classes"});
    u.push_back({"Dflg_Ks[*,14]", "a code 0 to 3 of the pull-out check; the cell takes no other"});
  };
  const struct {
    const char* what;
    int type, kind;
    std::vector<std::string> markers;
    std::vector<Row> more;
    double fill_h;
    bool slits = false; // the slit sub-dialog from its button
  } kinds[] = {
      {"caisson", 2, qlv::kKindCaisson, {}, {{"txt_KS2(7)", size("高さ方向 底版厚さ"), "0.5"}}, 12},
      {"caisson with its top band and pitches",
       2,
       qlv::kKindCaisson,
       {"KSNHACHI.DAT"},
       {{"txt_KS2(7)", size("高さ方向 底版厚さ"), "0.5"},
        {"txt_KSH(4)", W(dom::member_size, "鉢巻き部 天端から"), "0.125"},
        {"txt_KSH(0)", W(dom::member_size, "鉢巻き部 高さ"), "1.5"},
        {"txt_KSH(1)", W(dom::member_size, "鉢巻き部 ハンチ高さ"), "0.25"},
        // Widenings that leave an opening in the narrowest chamber, 1.25 - 2 x 0.3 - 0.3.
        {"txt_KSH(2)", W(dom::member_size, "鉢巻き部 側壁部厚さ"), "0.175"},
        {"txt_KSH(3)", W(dom::member_size, "鉢巻き部 隔壁部厚さ"), "0.125"},
        {"txt_KSRot(0)", size("施工ピッチ1"), "10.5"},
        {"txt_KSRot(1)", size("施工ピッチ2"), "10.25"},
        {"txt_KSRot(2)", size("施工ピッチ3"), "9.75"},
        {"txt_KSRot(3)", size("施工ピッチ4"), "9.5"},
        {"txt_KSRot(4)", size("施工ピッチ5"), "9.25"},
        {"txt_KSRot(5)", size("施工ピッチ6"), "9.125"},
        {"txt_KSRot(6)", size("施工ピッチ7"), "8.875"},
        {"txt_KSRot(7)", size("施工ピッチ8"), "8.75"}},
       12},
      {"cellular block", 3, qlv::kKindCellular, {}, {}, 12.5},
      {"cellular block with slits", 3, qlv::kKindCellular, {"IMBRSLIT.DAT"}, {}, 12.5, true},
  };
  // The slit sub-dialog: a column per wall, the distance from the top, the opening's height and
  // its width per chamber, within the wall the haunches of 0.3 leave of each chamber (0.7 of the
  // seventh along).
  std::vector<Row> slit_rows;
  for (int c = 0; c < 4; ++c) {
    const std::string at = std::string("スリット ") + qlv::kSlitColumnHeads[c] + " ";
    auto box = [c](int k) { return "Text1(" + std::to_string(10 * c + k) + ")"; };
    slit_rows.push_back({box(0), size(at + "天端からの距離"), Fixed(0.5 + 0.125 * c)});
    slit_rows.push_back({box(1), size(at + "開口部の高さ"), Fixed(2 + 0.25 * c)});
    for (int k = 0; k < 8; ++k)
      slit_rows.push_back({box(2 + k), size(at + "開口部の幅" + std::to_string(k + 1)),
                           Fixed(0.125 + 0.0625 * k + 0.0625 * c)});
  }
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.what);
    qlv_test::SampleWindow s("caisson", k.markers);
    std::vector<Row> all = rows;
    all.insert(all.end(), k.more.begin(), k.more.end());
    std::vector<Unjudged> unjudged = {{"txt_KS1(0)", kNameReason}};
    layers(all, unjudged, k.fill_h);
    DialogTyping t(all, unjudged);
    DialogTyping slits(slit_rows, {});
    const int slot = RegisterBlock(s, k.type, [&](QDialog& d) {
      if (k.slits) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
          auto* sub = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          if (!sub || sub == &d) {
            ADD_FAILURE() << "no slit dialog";
            return;
          }
          seen = true;
          EXPECT_TRUE(qlv_test::Activate(*sub));
          QTest::qWait(50);
          slits.TypeShown(*sub, "slits");
          QTest::mouseClick(Button(*sub, "終了"), Qt::LeftButton);
          if (sub->isVisible()) {
            ADD_FAILURE() << "the slit dialog stayed open";
            sub->reject();
          }
        });
        ClickCaptioned(d, "スリット形状");
        EXPECT_TRUE(seen);
        // The block's dialog is the active window again, as the sub-dialog leaves it.
        EXPECT_TRUE(qlv_test::Activate(d));
        QTest::qWait(50);
      }
      Choose(d, "cbo_KS1(0)", 0); // 1.両側・水平
      Choose(d, "cbo_KS1(1)", 7); // eight chambers across
      Choose(d, "cbo_KS1(2)", 7); // and along
      Choose(d, "cbo_KS1(4)", 0);
      for (int page = 0; page < 3; ++page) {
        if (page == 2)
          ClickCaptioned(d, "隔室毎に設定");
        t.TypeShown(d, "page " + std::to_string(page + 1));
        if (page < 2)
          QTest::mouseClick(Button(d, "次画面"), Qt::LeftButton);
      }
      QTest::mouseClick(Button(d, "終了"), Qt::LeftButton);
    });
    ASSERT_GE(slot, 0) << "the dialog stored nothing";
    ASSERT_EQ(s.prj().BlkDat[slot].Kind, k.kind);
    t.ExpectLabels(s.prj(), slot);
    if (k.slits)
      slits.ExpectLabels(s.prj(), slot);
  }
}

// The layered wave-absorbing block: its shape picked from the catalogue as the user picks it,
// its unit weights and place typed.
TEST(BlockDialogsTyped, EachLabelOfTheLayeredWaveAbsorbingBlockReadsItsBox) {
  qlv_test::qt_app();
  qlv_test::SampleWindow s("caisson");
  s.prj().ShbFolder = std::string(QLV_EXAMPLES_DIR) + "/catalog/";
  DialogTyping t(
      {
          {"Txt_SHB(3)", W(dom::blk_gamma, "γ"), "22.625"},
          {"Txt_SHB(4)", W(dom::blk_gamma, "γ'"), "12.875"},
          {"Txt_SHB(1)", W(dom::blk_place, "X"), "3.5"},
          {"Txt_SHB(2)", W(dom::blk_place, "Y"), "-2.25"},
      },
      {{"Txt_SHB(0)", kNameReason}});
  const int slot = RegisterBlock(s, 6, [&](QDialog& d) {
    bool picked = false;
    QTimer::singleShot(0, [&] {
      auto* picker = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!picker || picker == &d) {
        ADD_FAILURE() << "no catalogue picker";
        return;
      }
      auto* list = picker->findChild<QTreeWidget*>("List1");
      if (!list || list->topLevelItemCount() == 0) {
        ADD_FAILURE() << "the catalogue lists no shape";
        picker->reject();
        return;
      }
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->topLevelItem(0)).center());
      QTest::mouseClick(Button(*picker, "選   択"), Qt::LeftButton);
      picked = !picker->isVisible();
    });
    ClickCaptioned(d, "形状選択");
    ASSERT_TRUE(picked);
    EXPECT_TRUE(qlv_test::Activate(d));
    QTest::qWait(50);
    Choose(d, "cbo_SHB_GmTp", 0);
    t.TypeShown(d, "layered block");
    QTest::mouseClick(Button(d, "登録"), Qt::LeftButton);
  });
  ASSERT_GE(slot, 0) << "the dialog stored nothing";
  ASSERT_EQ(s.prj().BlkDat[slot].Kind, qlv::kKindShb);
  t.ExpectLabels(s.prj(), slot);
}

} // namespace
