// The layout checker finds what a user cannot read: a caption cut off, a wrapped note taller than
// its label, a grid value wider than its column, two controls over each other, a control outside
// its frame; and lets through what fits and the overlaps the caller names.
#include "tests/support/layout_check.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>
#include <memory>

namespace {

using qlv_test::check_layout;

// Every finding goes on a line of its own, so that an expectation that fails shows the whole list
// and not only the entry it looked at.
std::string all(const std::vector<qlv_test::LayoutFailure>& fs) {
  std::string s;
  for (const auto& f : fs)
    s += f.Describe() + "\n";
  return s;
}

// Both parts must be found in the same failure: the widget of one and the problem of another do
// not add up to a match. The parts are substrings, so a test can leave out the pixel counts in a
// message.
bool Names(const std::vector<qlv_test::LayoutFailure>& fs, const std::string& widget,
           const std::string& problem) {
  for (const auto& f : fs)
    if (f.widget.find(widget) != std::string::npos && f.problem.find(problem) != std::string::npos)
      return true;
  return false;
}

// Gives each test an empty window of 400 x 300 px under a known title. layout_app() is called
// before the window is made, since Qt allows no QWidget without its application object.
class LayoutCheck : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::layout_app();
    top_ = std::make_unique<QWidget>();
    top_->setWindowTitle("試験");
    top_->resize(400, 300);
  }
  // Owns the window and, as their Qt parent, the controls a test makes with a bare new; they are
  // deleted together at the end of the test.
  std::unique_ptr<QWidget> top_;
};

// The counterpart of the clipping cases below: one control of each common kind with room to spare
// must give no failure at all. The font is checked first because the widths in these tests are
// fixed pixels, and another font would move the limit between fitting and clipped.
TEST_F(LayoutCheck, TextsThatFitPass) {
  // The programs' font is the one measured.
  EXPECT_EQ(QFontInfo(top_->font()).family(), "IPAPGothic");
  auto* l = new QLabel("有効土被り圧", top_.get());
  l->setGeometry(10, 10, 200, 20);
  auto* b = new QPushButton("閉じる", top_.get());
  b->setGeometry(10, 40, 100, 26);
  auto* c = new QCheckBox("常時", top_.get());
  c->setGeometry(10, 70, 100, 20);
  auto* g = new QGroupBox("土圧", top_.get());
  g->setGeometry(10, 100, 200, 80);
  auto* t = new QTableWidget(2, 2, top_.get());
  t->setGeometry(220, 10, 170, 100);
  t->setItem(0, 0, new QTableWidgetItem("9999.999"));
  // 80 + 60 = 140 px of columns leave 30 px of the grid's 170 for its row header and frame.
  t->setColumnWidth(0, 80);
  t->setColumnWidth(1, 60); // both columns within the grid's width
  const auto fs = check_layout(top_.get());
  EXPECT_TRUE(fs.empty()) << all(fs);
}

// Each case puts one faulty control into a window of its own and looks at the first failure
// reported. A new kind of fault needs only a new entry in the table.
TEST_F(LayoutCheck, EachKindOfClippedTextIsNamed) {
  struct Case {
    const char* name;
    // Builds the control as a child of the window it is given, which then owns it; the loop has no
    // use for the returned pointer.
    std::function<QWidget*(QWidget*)> make;
    // The text the first failure must carry, compared whole. With nullptr the comparison is left
    // out and the case asks only that something is reported.
    const char* text;
  };
  const Case cases[] = {
      {"label too narrow",
       [](QWidget* p) {
         auto* l = new QLabel("許容支持力 (kN/m2)", p);
         l->setGeometry(0, 0, 40, 20);
         return l;
       },
       "許容支持力 (kN/m2)"},
      {"label too low",
       [](QWidget* p) {
         auto* l = new QLabel("b=14.000", p);
         // 200 px are ample for the width, so the height of 6 px is the only fault.
         l->setGeometry(0, 0, 200, 6);
         return l;
       },
       "b=14.000"},
      {"wrapped label taller than its room",
       [](QWidget* p) {
         // The spaces let the note wrap at 60 px without splitting a word; it then takes several
         // lines, and a height of 20 px cannot show them all.
         auto* l = new QLabel("作用する 力は 壁体の 前面に 働く ことに なります", p);
         l->setWordWrap(true);
         l->setGeometry(0, 0, 60, 20);
         return l;
       },
       "作用する 力は 壁体の 前面に 働く ことに なります"},
      {"button caption",
       [](QWidget* p) {
         auto* b = new QPushButton("土圧変化点初期化", p);
         b->setGeometry(0, 0, 50, 24);
         return b;
       },
       "土圧変化点初期化"},
      {"check box caption",
       [](QWidget* p) {
         auto* c = new QCheckBox("地震時", p);
         c->setGeometry(0, 0, 25, 20);
         return c;
       },
       "地震時"},
      {"group title",
       [](QWidget* p) {
         auto* g = new QGroupBox("受働抵抗の入力", p);
         g->setGeometry(0, 0, 40, 60);
         return g;
       },
       "受働抵抗の入力"},
      {"grid value",
       [](QWidget* p) {
         auto* t = new QTableWidget(1, 1, p);
         t->setGeometry(0, 0, 200, 80);
         t->setItem(0, 0, new QTableWidgetItem("2363.456"));
         t->setColumnWidth(0, 30);
         return t;
       },
       "2363.456"},
      {"two-line grid heading",
       [](QWidget* p) {
         auto* t = new QTableWidget(1, 1, p);
         t->setGeometry(0, 0, 200, 80);
         t->setItem(0, 0, new QTableWidgetItem("層厚\n(m)"));
         // The line break in the text makes two lines whatever the column's width, and a row of 18
         // px cannot hold both.
         t->setRowHeight(0, 18);
         return t;
       },
       "層厚\n(m)"},
      {"line edit value",
       [](QWidget* p) {
         auto* e = new QLineEdit("-1234.567", p);
         e->setGeometry(0, 0, 40, 22);
         return e;
       },
       "-1234.567"},
      {"combo box item",
       [](QWidget* p) {
         auto* c = new QComboBox(p);
         // The first item added to an empty box becomes its current one, and it is the text the
         // case expects, though the second item is longer.
         c->addItems({"計算値", "直接入力"});
         c->setGeometry(0, 0, 50, 22);
         return c;
       },
       "計算値"},
      {"list widget item",
       [](QWidget* p) {
         auto* l = new QListWidget(p);
         // Without a bar the user has no way to bring the rest of the line into view.
         l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
         l->addItem("ケーソン式（標準断面）");
         l->setGeometry(0, 0, 60, 80);
         return l;
       },
       "ケーソン式（標準断面）"},
      {"text smaller than the application font",
       [](QWidget* p) {
         auto* l = new QLabel("120.799", p);
         QFont f = l->font();
         // The label has room enough; the size of the letters is the fault. The font is a copy, so
         // the change stays with this one label.
         f.setPixelSize(9);
         l->setFont(f);
         l->setGeometry(0, 0, 100, 20);
         return l;
       },
       "120.799"},
      {"grid column beyond the view without a scroll bar",
       [](QWidget* p) {
         auto* t = new QTableWidget(1, 3, p);
         // Three columns of 60 px need 180 px and the grid has 150 px less its row header. With
         // the bar off, the end of the last column cannot be reached, so its heading is the text
         // reported.
         t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
         t->setHorizontalHeaderLabels({"", "", "判定"});
         t->setGeometry(0, 0, 150, 80);
         for (int c = 0; c < 3; ++c)
           t->setColumnWidth(c, 60);
         return t;
       },
       "判定"},
      {"grid columns a scroll bar brings in",
       [](QWidget* p) {
         auto* t = new QTableWidget(1, 3, p);
         t->setHorizontalHeaderLabels({"", "", "部分係数"});
         // The bar is left at its default here and would bring the last column in, yet a failure
         // is expected: scrolling sideways counts as a fault unless the caller's options allow it.
         // Hiding the row header leaves the width to the columns, 180 px against 150 px.
         t->verticalHeader()->hide();
         t->setGeometry(0, 0, 150, 80);
         for (int c = 0; c < 3; ++c)
           t->setColumnWidth(c, 60);
         return t;
       },
       "部分係数"},
      {"list lines a scroll bar brings in",
       [](QWidget* p) {
         auto* l = new QListWidget(p);
         l->addItem("消波ブロック       2.500   2.000   2.000");
         l->setGeometry(0, 0, 120, 80);
         return l;
       },
       ""},
      {"caption of one term broken inside a word",
       [](QWidget* p) {
         auto* l = new QLabel("平均値の偏り", p);
         l->setWordWrap(true);
         // The width is measured with the label's own font: the first five of the six characters
         // and 1 px more. The last one must then go to a second line, for which 60 px of height
         // has room, so the break itself is the fault.
         l->setGeometry(0, 0, l->fontMetrics().horizontalAdvance("平均値の偏") + 1, 60);
         return l;
       },
       "平均値の偏り"},
      {"grid row below the view without a scroll bar",
       [](QWidget* p) {
         auto* t = new QTableWidget(3, 1, p);
         t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
         // Three rows of 20 px would just equal the grid's height of 60 px, but the horizontal
         // bar, forced on, takes part of it. With the vertical bar off the last row cannot be
         // reached. The column is too wide for the view as well, so the case leaves open which
         // text comes first.
         t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
         t->setColumnWidth(0, 300);
         t->horizontalHeader()->hide();
         t->verticalHeader()->hide();
         for (int r = 0; r < 3; ++r) {
           t->setItem(r, 0, new QTableWidgetItem(QString("層%1").arg(r + 1)));
           t->setRowHeight(r, 20);
         }
         t->setGeometry(0, 0, 150, 60);
         return t;
       },
       nullptr},
      {"labels whose texts touch",
       [](QWidget* p) {
         auto* unit = new QLabel("kN/m²", p);
         // The second label starts at x = w, exactly where the first one ends. The two rectangles
         // share no pixel, so a test for overlapping controls alone would not find that the texts
         // run together.
         const int w = unit->fontMetrics().horizontalAdvance(unit->text()) + 1;
         unit->setGeometry(0, 0, w, 20);
         auto* b = new QLabel("b=6.000", p);
         b->setGeometry(w, 0, 80, 20);
         return unit;
       },
       "kN/m²"},
      {"note broken inside a word",
       [](QWidget* p) {
         auto* l = new QLabel("ＡＡＡＡＡＡ  ＢＢＢＢＢＢ", p);
         l->setWordWrap(true);
         // The note could break at its spaces, but each word has six letters and the line holds
         // four, so a word is split all the same. The height of 150 px keeps the number of lines
         // from being a fault too.
         l->setGeometry(0, 0, l->fontMetrics().horizontalAdvance("ＡＡＡＡ"), 150);
         return l;
       },
       "ＡＡＡＡＡＡ  ＢＢＢＢＢＢ"},
      {"caption a line below its button",
       [](QWidget* p) {
         auto* b = new QRadioButton(p);
         b->setGeometry(0, 0, 20, 20);
         auto* l = new QLabel("旧基準の方法", p);
         // A QLabel centres its text vertically by default: in a height of 60 px the line lies
         // around y = 30, below the button, which ends at y = 20.
         l->setGeometry(22, 0, 120, 60);
         return l;
       },
       "旧基準の方法"},
      {"font drawn in a face of another kind",
       [](QWidget* p) {
         auto* l = new QLabel("部分係数法による検討の場合", p);
         // Qt puts another family in place of one it does not have. The label is wide enough, so
         // what is reported is the face and not the room.
         l->setFont(QFont("Unknown Mincho"));
         l->setGeometry(0, 0, 280, 30);
         return l;
       },
       "部分係数法による検討の場合"},
      {"tab scrolled out of view",
       [](QWidget* p) {
         auto* t = new QTabBar(p);
         for (const char* s : {"常時", "地震時", "引波時", "常時(2)", "地震時(2)"})
           t->addTab(s);
         t->setGeometry(0, 0, 90, 24);
         return t;
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window for each case keeps the findings of one out of the next; it takes its control
    // with it at the end of the turn.
    QWidget top;
    top.setWindowTitle("試験");
    top.resize(300, 200);
    c.make(&top);
    const auto fs = check_layout(&top);
    // The lines below read fs[0], so an empty list has to end the test here.
    ASSERT_FALSE(fs.empty());
    EXPECT_EQ(fs[0].window, "試験");
    if (c.text) {
      EXPECT_EQ(fs[0].text, c.text) << all(fs);
    }
  }
}

// Two faults in one window, then one of them allowed. The button covers x 10 to 159 and y 10 to
// 35, the note x 100 to 199 and y 20 to 39, so they share a strip 60 px wide. The label in the
// frame ends at 50 + 20 = 70 px, 10 px below the frame's height of 60.
TEST_F(LayoutCheck, OverlapsAndCutOffControlsUnlessAllowed) {
  auto* a = new QPushButton("土圧変化点初期化", top_.get());
  a->setObjectName("cmdInit");
  a->setGeometry(10, 10, 150, 26);
  auto* note = new QLabel("注", top_.get());
  note->setObjectName("lblNote");
  note->setGeometry(100, 20, 100, 20);
  auto* frame = new QGroupBox("水位", top_.get());
  frame->setGeometry(10, 100, 150, 60);
  auto* inside = new QLabel("L.W.L.", frame);
  inside->setGeometry(10, 50, 60, 20); // its bottom below the frame's

  auto fs = check_layout(top_.get());
  // The order counts as well as the number: the overlap is expected before the control that is cut
  // off.
  ASSERT_EQ(fs.size(), 2u) << all(fs);
  EXPECT_EQ(fs[0].widget, "cmdInit \"土圧変化点初期化\"");
  EXPECT_NE(fs[0].problem.find("lblNote"), std::string::npos) << fs[0].problem;
  EXPECT_NE(fs[1].problem.find("cut off"), std::string::npos) << fs[1].problem;

  qlv_test::LayoutOptions options;
  // The entry names the pair by their object names and gives the reason for it. It must silence
  // this pair only, so the cut-off label is still reported.
  options.overlaps = {{"cmdInit", "lblNote", "the note lies under the button on purpose"}};
  fs = check_layout(top_.get(), options);
  ASSERT_EQ(fs.size(), 1u) << all(fs);
  // A control without an object name is reported under its class.
  EXPECT_EQ(fs[0].widget, "QLabel \"L.W.L.\"");
}

// A list editor narrower than its items, as a grid's list cells open it.
class ListEditor : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    // The editor fills itself with its items and does not look at the cell, so even a cell without
    // an item opens a list that can be measured.
    auto* box = new QComboBox(parent);
    box->addItems({"計算値", "L直接入力"});
    return box;
  }
};

TEST_F(LayoutCheck, CellEditorsAreOpenedAndMeasured) {
  // No cell is given an item, so a text that is reported can only come from the editor the checker
  // opened.
  auto* t = new QTableWidget(2, 2, top_.get());
  t->setGeometry(10, 10, 300, 100);
  // A view does not own its delegates; the grid as parent deletes this one.
  t->setItemDelegateForColumn(1, new ListEditor(t));
  t->setColumnWidth(0, 100);
  t->setColumnWidth(1, 40);
  auto fs = check_layout(top_.get());
  ASSERT_FALSE(fs.empty());
  EXPECT_EQ(fs[0].text, "計算値") << all(fs);
  EXPECT_NE(fs[0].problem.find("editor of grid cell (0,1)"), std::string::npos) << all(fs);
  // The checker opens editors in the caller's own window and must leave the grid as it found it.
  // Qt may delete a closed editor later, so the loop below asks that none is visible, not that
  // none exists.
  EXPECT_FALSE(t->isPersistentEditorOpen(t->model()->index(0, 1)));
  for (auto* editor : t->viewport()->findChildren<QComboBox*>()) // closed again
    EXPECT_FALSE(editor->isVisible());

  t->setColumnWidth(1, 150);
  fs = check_layout(top_.get());
  EXPECT_TRUE(fs.empty()) << all(fs);
}

// A list or grid wider than its view is named, unless it is told to scroll sideways (in every
// state, or in the state its entry gives); then what its scroll bar brings in passes, also
// scrolled part way.
TEST_F(LayoutCheck, ListsAndGridsScrollSidewaysOnlyWhereAllowed) {
  auto* l = new QListWidget(top_.get());
  l->setObjectName("List1");
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  l->addItem("直立消波ブロック2.0型 消波ブロック       2.500   2.000   2.000");
  l->addItem("A");
  l->setGeometry(10, 10, 120, 80);
  auto* t = new QTableWidget(1, 4, top_.get());
  t->setObjectName("Dflg");
  // Four columns of 40 px make 160 px and leave 40 px for the row header and the frame. Six of
  // them, further down, make 240 px and no longer fit.
  t->setGeometry(140, 10, 200, 80);
  for (int c = 0; c < 4; ++c)
    t->setColumnWidth(c, 40);
  // Qt settles which scroll bars show when the window is laid out. The events have to run before
  // the assertion on the bar, and again after each change to the columns.
  top_->show();
  QApplication::processEvents();
  ASSERT_TRUE(l->horizontalScrollBar()->isVisible());
  auto fs = check_layout(top_.get());
  EXPECT_TRUE(Names(fs, "List1", "list lines need")) << all(fs);
  EXPECT_EQ(fs.size(), 1u) << all(fs); // the grid's four columns fit

  t->setColumnCount(6);
  for (int c = 0; c < 6; ++c)
    t->setColumnWidth(c, 40);
  QApplication::processEvents();
  fs = check_layout(top_.get());
  EXPECT_TRUE(Names(fs, "Dflg", "grid columns need")) << all(fs);

  // Allowed while the grid has more than four columns.
  qlv_test::LayoutOptions o;
  o.sideways = {{"List1", "its lines are longer than any width", {}},
                {"Dflg", "more columns than the window holds",
                 [](const QAbstractItemView& v) { return v.model()->columnCount() > 4; }}};
  fs = check_layout(top_.get(), o);
  EXPECT_TRUE(fs.empty()) << all(fs);
  // A line scrolled half way is cut at its start as well as its end; an allowed list must pass in
  // this position too.
  l->horizontalScrollBar()->setValue(l->horizontalScrollBar()->maximum() / 2);
  fs = check_layout(top_.get(), o);
  EXPECT_TRUE(fs.empty()) << all(fs);
  // Four wider columns: outside the allowed state.
  t->setColumnCount(4);
  // 4 x 60 = 240 px is as wide as the six columns were, but the entry's condition asks for more
  // than four columns, so it no longer covers the grid.
  for (int c = 0; c < 4; ++c)
    t->setColumnWidth(c, 60);
  QApplication::processEvents();
  fs = check_layout(top_.get(), o);
  EXPECT_TRUE(Names(fs, "Dflg", "grid columns need")) << all(fs);
}

// A view over the first column laid on the grid's left edge, as the result grids freeze their
// label column; scrolled to the far right, the next column must not show half under it.
TEST_F(LayoutCheck, FrozenColumnMustNotCutTheNextOneAtTheFarRight) {
  // Columns 60 + 3 x 100 = 360 px. A view 260 px wide ends at the far right with column 2 just
  // beside the frozen one; one 290 px wide shows 30 px of column 1's tail there.
  struct Case {
    // Width in pixels of the grid's viewport, the part that shows cells, without the frame.
    int port;
    bool cut;
  };
  for (const Case k : {Case{290, true}, Case{260, false}}) {
    SCOPED_TRACE(k.port);
    QWidget top;
    top.setWindowTitle("試験");
    top.resize(400, 200);
    auto* t = new QTableWidget(2, 4, &top);
    // Qt's default scrolls by whole columns, and its bar then counts columns. Only by pixels can
    // the far right fall in the middle of a column.
    t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    for (int c = 0; c < 4; ++c) {
      t->setColumnWidth(c, c == 0 ? 60 : 100);
      t->setItem(0, c, new QTableWidgetItem(c == 0 ? "A" : "Level"));
    }
    // A child of the grid and not of its viewport, so it stays in place while the cells scroll
    // beneath it. It shows the same model with every column but the first hidden.
    auto* frozen = new QTableView(t);
    frozen->setModel(t->model());
    frozen->horizontalHeader()->hide();
    frozen->verticalHeader()->hide();
    frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < 4; ++c) {
      frozen->setColumnWidth(c, c == 0 ? 60 : 100);
      frozen->setColumnHidden(c, c > 0);
    }
    // The frame takes its width on both sides, so it is added twice to leave a viewport of exactly
    // port pixels. The assertion after the events confirms this, as the expected numbers depend on
    // it.
    t->setGeometry(0, 0, k.port + 2 * t->frameWidth(), 120);
    top.show();
    QApplication::processEvents();
    ASSERT_EQ(t->viewport()->width(), k.port);
    // Placed only after the window is shown: the horizontal bar has then taken its height from the
    // viewport. The offset by the frame's width is needed because positions count from the grid's
    // outer corner.
    frozen->setGeometry(t->frameWidth(), t->frameWidth(), 60, t->viewport()->height());
    qlv_test::LayoutOptions o;
    o.open_cell_editors = false;
    // The grid has no object name and is allowed by its class. Without this entry its width would
    // be reported in both cases, and the narrower view could not come out empty.
    o.sideways = {{"QTableWidget", "its columns are wider than its view", {}}};
    const auto fs = check_layout(&top, o);
    ASSERT_EQ(k.cut, !fs.empty()) << all(fs);
    if (k.cut) {
      EXPECT_NE(fs[0].problem.find("grid column 1 scrolled to the far right is cut by the frozen"),
                std::string::npos)
          << all(fs);
      // The far right is 360 - 290 = 70 px. Column 1, from 60 to 160, then lies from -10 to 90;
      // the frozen column covers it up to 60, and 30 px stay in sight. With 260 px the bar goes to
      // 100, and column 1 ends at 60, just hidden.
      EXPECT_NE(fs[0].problem.find("30 of its 100 px"), std::string::npos) << all(fs);
    }
    // The checker has to move the bar to measure the far right, and must put it back.
    EXPECT_EQ(t->horizontalScrollBar()->value(), 0); // scrolled back
  }
}

} // namespace

namespace {

// A control under a later sibling cannot be clicked, nor a tab bar under a frame; raised above
// what covers them, both answer, and the tab bar's tabs come forward on a click.
TEST_F(LayoutCheck, ControlsCoveredByAnotherCannotBeClicked) {
  auto* button = new QPushButton("計算", top_.get());
  button->setGeometry(10, 10, 100, 26);
  auto* tabs = new QTabBar(top_.get());
  tabs->addTab("A断面");
  tabs->addTab("B断面");
  tabs->setGeometry(10, 100, 200, 26);
  auto* page = new QFrame(top_.get());
  page->setFrameShape(QFrame::StyledPanel);
  page->setGeometry(5, 90, 300, 150);
  auto* cover = new QLabel("注", top_.get());
  cover->setAutoFillBackground(true);
  // The button's centre is near (60, 23), and the cover, x 50 to 69 and y 15 to 29, lies over it
  // though most of the button shows.
  cover->setGeometry(50, 15, 20, 15);
  qlv_test::LayoutOptions o;
  // The stars allow every pair to overlap; otherwise the overlaps would be reported too, and the
  // empty lists below could not be reached.
  o.overlaps = {{"*", "*", "measured by the click check alone"}};
  auto fs = check_layout(top_.get(), o);
  EXPECT_TRUE(Names(fs, "計算", "cannot be clicked")) << all(fs);
  EXPECT_TRUE(Names(fs, "QTabBar", "cannot be clicked")) << all(fs);
  EXPECT_TRUE(Names(fs, "QTabBar", "does not come forward")) << all(fs);

  button->raise();
  tabs->raise();
  fs = check_layout(top_.get(), o);
  EXPECT_TRUE(fs.empty()) << all(fs);
  EXPECT_EQ(tabs->currentIndex(), 0); // clicked there and back

  // A control laid under another on purpose answers at one of its ends.
  cover->setGeometry(30, 10, 60, 26);
  cover->raise();
  EXPECT_TRUE(Names(check_layout(top_.get(), o), "計算", "cannot be clicked"));
  o.covered = {{"計算", "", "its ends show"}};
  fs = check_layout(top_.get(), o);
  EXPECT_TRUE(fs.empty()) << all(fs);
}

// Every kind of control a click gives the focus (boxes, lists and grids take it by the keyboard
// too) is named when another widget lies over its centre, and passes once raised above it.
TEST_F(LayoutCheck, BoxesListsAndGridsUnderAnotherCannotBeClicked) {
  struct Case {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
  };
  const Case cases[] = {
      {"line edit", [](QWidget* p) { return new QLineEdit("1.500", p); }},
      {"combo box",
       [](QWidget* p) {
         auto* c = new QComboBox(p);
         c->addItem("計算値");
         return c;
       }},
      {"grid", [](QWidget* p) { return new QTableWidget(2, 2, p); }},
      {"list", [](QWidget* p) { return new QListWidget(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget top;
    top.setWindowTitle("試験");
    top.resize(300, 200);
    QWidget* w = c.make(&top);
    w->setObjectName("control");
    w->setGeometry(10, 10, 200, 120);
    auto* cover = new QLabel("注", &top);
    cover->setAutoFillBackground(true);
    // The cover's middle, (110, 70), is the control's centre as well.
    cover->setGeometry(90, 50, 40, 40);
    qlv_test::LayoutOptions o;
    o.overlaps = {{"*", "*", "measured by the click check alone"}};
    o.open_cell_editors = false;
    auto fs = check_layout(&top, o);
    EXPECT_TRUE(Names(fs, "control", "cannot be clicked")) << all(fs);
    w->raise();
    fs = check_layout(&top, o);
    // Asks only that the click is no longer reported; other findings on these bare controls do not
    // matter here.
    EXPECT_FALSE(Names(fs, "control", "cannot be clicked")) << all(fs);
  }
}

// A grid on a page narrower than the grid (a page that scrolls) is cut by the page: its columns
// beyond the page's edge are named, though the grid itself shows them all.
TEST_F(LayoutCheck, AGridCutByThePageItStandsOnIsNamed) {
  auto* area = new QScrollArea(top_.get());
  area->setGeometry(10, 10, 200, 150);
  auto* page = new QWidget;
  page->resize(320, 120);
  auto* t = new QTableWidget(1, 4, page);
  t->setGeometry(0, 0, 300, 100);
  // 4 x 60 = 240 px fit the grid's 300 px but not the area's 200 px, so the cut can be found only
  // by looking past the grid to what holds it.
  for (int c = 0; c < 4; ++c)
    t->setColumnWidth(c, 60);
  area->setWidget(page);
  auto fs = check_layout(top_.get());
  EXPECT_TRUE(Names(fs, "QTableWidget", "its window shows")) << all(fs);
  page->resize(180, 120);
  t->setGeometry(0, 0, 175, 100);
  for (int c = 0; c < 4; ++c)
    t->setColumnWidth(c, 40);
  QApplication::processEvents();
  fs = check_layout(top_.get());
  EXPECT_TRUE(fs.empty()) << all(fs);
}

// A list cell's editor stays within its cell: one wider than the cell covers the cell beside it.
TEST_F(LayoutCheck, AListEditorWiderThanItsCellIsNamed) {
  class WideEditor : public ListEditor {
  public:
    using ListEditor::ListEditor;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
      // Moves only the right edge: in a cell of 100 px the editor becomes 160 px wide and reaches
      // 60 px into column 2.
      editor->setGeometry(option.rect.adjusted(0, 0, 60, 0));
    }
  };
  auto* t = new QTableWidget(2, 3, top_.get());
  t->setGeometry(10, 10, 360, 100);
  t->setItemDelegateForColumn(1, new WideEditor(t));
  for (int c = 0; c < 3; ++c)
    t->setColumnWidth(c, 100);
  auto fs = check_layout(top_.get());
  EXPECT_TRUE(Names(fs, "", "editor of grid cell (0,1) is")) << all(fs);
  EXPECT_TRUE(Names(fs, "", "it covers the cell beside it")) << all(fs);
  t->setItemDelegateForColumn(1, new ListEditor(t));
  fs = check_layout(top_.get());
  EXPECT_TRUE(fs.empty()) << all(fs);
}

// A wrapped heading breaks between words, never inside a Japanese word.
TEST_F(LayoutCheck, WrappedHeadingsBreakBetweenWords) {
  struct {
    const char* text;
    int width;
    // Whether a break inside a word must be reported. Two of the texts stand at two widths each,
    // so that the width alone decides: 有効土被り圧 fails at 50 px and passes at 120 px.
    bool fails;
  } cases[] = {{"有効土被り圧", 50, true},
               {"有効土被り圧", 120, false},
               {"土圧水平力モーメント", 73, false},
               {"地震時 (kN/m2)", 60, false},
               {"地震時 (kN/m2)", 30, true}};
  for (const auto& c : cases) {
    QWidget top;
    top.resize(300, 120);
    auto* t = new QTableWidget(1, 1, &top);
    t->setGeometry(0, 0, 280, 100);
    t->setWordWrap(true);
    t->setColumnWidth(0, c.width);
    t->setRowHeight(0, 60);
    t->setItem(0, 0, new QTableWidgetItem(QString::fromUtf8(c.text)));
    const auto fs = check_layout(&top);
    EXPECT_EQ(Names(fs, "", "wraps in"), c.fails) << c.text << " in " << c.width << "\n" << all(fs);
  }
}

// A grid one row short of its rows hides the last behind its edge.
TEST_F(LayoutCheck, AGridOneRowShortIsNamed) {
  auto* t = new QTableWidget(6, 2, top_.get());
  t->setGeometry(10, 10, 200, 6 * 30 + 10);
  for (int r = 0; r < 6; ++r)
    t->setRowHeight(r, 30);
  t->setColumnWidth(0, 50);
  t->setColumnWidth(1, 50);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  EXPECT_TRUE(check_layout(top_.get()).empty()) << all(check_layout(top_.get()));
  // With the headers hidden, row 5, the sixth, starts at 5 x 30 = 150 px. A height of 162 px
  // leaves it at most 12 of its 30 px. The first height, 190 px, held all 180 px of rows.
  t->resize(200, 5 * 30 + 12);
  QApplication::processEvents();
  EXPECT_TRUE(Names(check_layout(top_.get()), "", "grid row 5 hides"))
      << all(check_layout(top_.get()));
}

} // namespace

namespace {

// A page in a scrolling area (an input page larger than its window) shows all it holds across
// the window's width; what lies lower is brought in by the window's vertical scroll bar.
TEST_F(LayoutCheck, APageWiderThanItsWindowIsNamed) {
  enum Kind { Button, Picture, Caption };
  struct {
    const char* name;
    Kind kind;
    QRect item; // in the page's pixels, the window showing 200 x 150 of it
    // Turns both bars off. The first and the last case place the same button, and only this field
    // makes the last one fail.
    bool bars_off;
    const char* problem; // nullptr: it passes
  } cases[] = {
      {"a button low on a tall page", Button, {10, 300, 80, 24}, false, nullptr},
      {"a button past the right edge", Button, {150, 10, 80, 24}, false, "scrolled sideways"},
      {"a picture past the right edge", Picture, {120, 40, 100, 60}, false, "scrolled sideways"},
      {"a wide caption whose text ends in view", Caption, {10, 10, 400, 20}, false, nullptr},
      {"a button low, no scroll bars", Button, {10, 300, 80, 24}, true, "beyond the page's window"},
  };
  for (const auto& c : cases) {
    QWidget top;
    top.resize(300, 200);
    auto* area = new QScrollArea(&top);
    area->setFrameShape(QFrame::NoFrame);
    area->setGeometry(10, 10, 200, 150);
    if (c.bars_off) {
      area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    auto* page = new QWidget;
    // The picture is a bare widget without text, so only its rectangle can be measured; the
    // caption is judged by where its text ends.
    QWidget* item = c.kind == Button    ? static_cast<QWidget*>(new QPushButton("OK", page))
                    : c.kind == Caption ? new QLabel(QString::fromUtf8("見出し"), page)
                                        : new QWidget(page);
    item->setGeometry(c.item);
    // The page is made just large enough for its item, with a least size of 150 x 100.
    // QRect::right() is the last pixel inside, hence the + 1: a button at x = 150, 80 px wide,
    // gives 229 + 1 = 230 px, 30 more than the area shows.
    page->resize(std::max(c.item.right() + 1, 150), std::max(c.item.bottom() + 1, 100));
    area->setWidget(page);
    const auto fs = check_layout(&top);
    if (c.problem)
      EXPECT_TRUE(Names(fs, "", c.problem)) << c.name << "\n" << all(fs);
    else
      EXPECT_TRUE(fs.empty()) << c.name << "\n" << all(fs);
  }
}

} // namespace
