// The layout checker finds what a user cannot read: a caption cut off, a wrapped note taller than
// its label, a grid value wider than its column, two controls over each other, a control outside
// its frame; and lets through what fits and the overlaps the caller names.
#include "tests/support/layout_check.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>
#include <memory>

namespace {

using qlv_test::check_layout;

std::string all(const std::vector<qlv_test::LayoutFailure>& fs) {
  std::string s;
  for (const auto& f : fs)
    s += f.Describe() + "\n";
  return s;
}

class LayoutCheck : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::layout_app();
    top_ = std::make_unique<QWidget>();
    top_->setWindowTitle("試験");
    top_->resize(400, 300);
  }
  std::unique_ptr<QWidget> top_;
};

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
  t->setColumnWidth(0, 80);
  const auto fs = check_layout(top_.get());
  EXPECT_TRUE(fs.empty()) << all(fs);
}

TEST_F(LayoutCheck, EachKindOfClippedTextIsNamed) {
  struct Case {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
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
         l->setGeometry(0, 0, 200, 6);
         return l;
       },
       "b=14.000"},
      {"wrapped label taller than its room",
       [](QWidget* p) {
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
         t->setRowHeight(0, 18);
         return t;
       },
       "層厚\n(m)"},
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
    QWidget top;
    top.setWindowTitle("試験");
    top.resize(300, 200);
    c.make(&top);
    const auto fs = check_layout(&top);
    ASSERT_FALSE(fs.empty());
    EXPECT_EQ(fs[0].window, "試験");
    if (c.text)
      EXPECT_EQ(fs[0].text, c.text) << all(fs);
  }
}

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
  ASSERT_EQ(fs.size(), 2u) << all(fs);
  EXPECT_EQ(fs[0].widget, "cmdInit \"土圧変化点初期化\"");
  EXPECT_NE(fs[0].problem.find("lblNote"), std::string::npos) << fs[0].problem;
  EXPECT_NE(fs[1].problem.find("cut off"), std::string::npos) << fs[1].problem;

  qlv_test::LayoutOptions options;
  options.overlaps = {{"cmdInit", "lblNote", "the note lies under the button on purpose"}};
  fs = check_layout(top_.get(), options);
  ASSERT_EQ(fs.size(), 1u) << all(fs);
  EXPECT_EQ(fs[0].widget, "QLabel \"L.W.L.\"");
}

} // namespace
