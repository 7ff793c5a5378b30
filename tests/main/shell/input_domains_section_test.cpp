// The study-point page and the embankment page typed into as a user types, box by box and cell by
// cell as the widgets show them: the binding of the check before a run whose label names a box
// reads what was typed there, so a label bound to another value, or a box whose value no binding
// judges, fails. Every box and cell the pages show must have a row in the tables below.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "main/check/input_domains.h"
#include "rules/input_domains.h"
#include "tests/main/conditions/ui/sample_window.h"
#include "tests/main/shell/grid_typing.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"

namespace {

namespace dom = eng::dom;
using eng::ItemDomain;

const char* const kSamples[] = {"caisson", "block_wall"};

// What was typed under a label: the row whose page the stop names, the box, the value.
struct Typed {
  const ItemDomain* row;
  std::string box;
  double value;
};

// The values of every binding named with the label, and the rows they belong to.
std::vector<std::pair<const ItemDomain*, double*>> Labelled(qlv::Project& prj,
                                                            const std::string& label) {
  std::vector<std::pair<const ItemDomain*, double*>> out;
  for (const qlv::DomainBinding& b : qlv::InputDomainBindings()) {
    std::vector<qlv::DomainValue> values;
    b.values(prj, values);
    for (const qlv::DomainValue& v : values)
      if (v.label == label)
        out.push_back({b.row, v.value});
  }
  return out;
}

// Types values into boxes and cells, each value one that was not typed before, with two decimals
// (the friction and angle boxes keep two), and keeps what each label is to read.
class Typist {
public:
  explicit Typist(qlv::Project& prj) : prj_(prj) {}

  // Before typing: the project must not hold the value already, or the test could not see it.
  QString Next(const std::string& label) { return Unheld(label, QString("%1.37").arg(++n_)); }
  // The levels of the action points, top down: each typed below every one before it, as the page
  // keeps them in order.
  QString NextLevel(const std::string& label) {
    return Unheld(label, QString("%1.37").arg(1000 - ++n_));
  }
  void Note(const std::string& label, const ItemDomain& row, const std::string& box,
            const QString& text) {
    typed_[label] = {&row, box, text.toDouble()};
    boxes_.insert(box);
  }
  bool Reached(const std::string& box) const { return boxes_.count(box) > 0; }

  // Once the page is left: each label reads, under its row, the value last typed for it.
  void ExpectRead() const {
    for (const auto& [label, t] : typed_) {
      SCOPED_TRACE(label + " / " + t.box);
      const auto found = Labelled(prj_, label);
      if (found.size() != 1) {
        ADD_FAILURE() << (found.empty() ? "no binding names the label"
                                        : "more than one value has the label");
        continue;
      }
      EXPECT_EQ(found[0].first, t.row) << "the label is judged under another row";
      EXPECT_EQ(*found[0].second, t.value) << "the label reads another value than its box";
    }
  }

private:
  QString Unheld(const std::string& label, const QString& text) const {
    for (const auto& [row, v] : Labelled(prj_, label))
      EXPECT_NE(*v, text.toDouble()) << label << ": the project holds the value typed";
    return text;
  }

  qlv::Project& prj_;
  int n_ = 0;
  std::map<std::string, Typed> typed_;
  std::set<std::string> boxes_;
};

// A click on a check box or option button where a user clicks it: on its mark.
void TurnOn(QWidget& w, const char* name) {
  auto* b = w.findChild<QAbstractButton*>(name);
  ASSERT_NE(b, nullptr) << name;
  qlv_test::reveal(b);
  if (!b->isChecked())
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
  QApplication::processEvents();
  ASSERT_TRUE(b->isChecked()) << name;
}

void Click(QWidget& w, const char* name) {
  auto* b = w.findChild<QAbstractButton*>(name);
  ASSERT_NE(b, nullptr) << name;
  ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
  QTest::mouseClick(b, Qt::LeftButton);
  QApplication::processEvents();
}

std::string Shown(QWidget& w, const char* label) {
  auto* l = w.findChild<QLabel*>(label);
  EXPECT_NE(l, nullptr) << label;
  return l ? l->text().toStdString() : std::string();
}

// What the study-point page shows beside its boxes: the study point (its number in the page, its
// letter in the section), the action point and the layer, and the layer mode.
struct Where {
  int point = 0;
  std::string ap, layer;
  bool layers = false;
  std::string name() const { return std::string(1, static_cast<char>('a' + point - 1)); }
};

std::string Paren(const std::string& s) {
  return "（" + s + "）";
}

std::string Soil(const Where& at, const char* symbol) {
  return at.layers ? "検討点 " + at.name() + " 第" + at.layer + "層 " + symbol
                   : std::string("背面土 ") + symbol;
}

std::string Toe(const Where& at, const char* which) {
  return "揚圧力作用点" + Paren(at.name() + which);
}

// The boxes of the study-point page, by the words beside each.
const struct StudyBox {
  const char* box;
  const ItemDomain& row;
  std::string (*label)(const Where&);
} kStudyBoxes[] = {
    // 検討点: Ｘ座標, Ｙ座標, 傾斜角, 摩擦係数 μ
    {"txt_KT1(0)", dom::knt_point,
     [](const Where& at) { return dom::knt_point.box + Paren(at.name() + " X"); }},
    {"txt_KT1(1)", dom::knt_point,
     [](const Where& at) { return dom::knt_point.box + Paren(at.name() + " Y"); }},
    {"txt_KT1(2)", dom::knt_incl,
     [](const Where& at) { return dom::knt_incl.box + Paren("検討点 " + at.name()); }},
    {"cmb_KT1", dom::mu,
     [](const Where& at) { return dom::mu.box + Paren("検討点 " + at.name()); }},
    // 土圧作用点 No. m: Ｘ座標, Ｙ座標
    {"txt_KT2(0)", dom::action_point,
     [](const Where& at) {
       return dom::action_point.box + Paren(at.name() + " No." + at.ap + " X");
     }},
    {"txt_KT2(1)", dom::action_point,
     [](const Where& at) {
       return dom::action_point.box + Paren(at.name() + " No." + at.ap + " Y");
     }},
    // 土層条件, single layer or the layer shown: φ, 常時δ, 地震時δｅ, 飽和, 湿潤, 水中, β
    {"txt_KT3(0)", dom::soil_phi, [](const Where& at) { return Soil(at, "φ"); }},
    {"txt_KT3(1)", dom::wall_delta, [](const Where& at) { return Soil(at, "δ"); }},
    {"txt_KT3(2)", dom::wall_delta, [](const Where& at) { return Soil(at, "δe"); }},
    {"txt_KT3(3)", dom::soil_gamma, [](const Where& at) { return Soil(at, "γsat"); }},
    {"txt_KT3(4)", dom::soil_gamma, [](const Where& at) { return Soil(at, "γt"); }},
    {"txt_KT3(5)", dom::soil_gamma, [](const Where& at) { return Soil(at, "γ'"); }},
    {"txt_KT3(6)", dom::haimen_beta,
     [](const Where&) { return std::string(dom::haimen_beta.box); }},
    // 負の揚圧力: 前趾点 and 後趾点, Ｘ座標 and Ｙ座標
    {"txt_KT4(0)", dom::toe_point, [](const Where& at) { return Toe(at, " 前趾点 X"); }},
    {"txt_KT4(1)", dom::toe_point, [](const Where& at) { return Toe(at, " 前趾点 Y"); }},
    {"txt_KT4(2)", dom::toe_point, [](const Where& at) { return Toe(at, " 後趾点 X"); }},
    {"txt_KT4(3)", dom::toe_point, [](const Where& at) { return Toe(at, " 後趾点 Y"); }},
};

// Every box the tab shows now that takes typing, the editable list boxes with them, each typed
// into under the label the table gives it for what the page shows.
void TypeTab(QWidget* tab, const Where& at, Typist& typist) {
  std::vector<std::pair<std::string, QLineEdit*>> boxes;
  for (QLineEdit* e : qlv_test::TypableBoxes(tab))
    boxes.push_back({e->objectName().toStdString(), e});
  for (QComboBox* c : tab->findChildren<QComboBox*>())
    if (c->isEditable())
      boxes.push_back({c->objectName().toStdString(), c->lineEdit()});
  for (const auto& [name, box] : boxes) {
    if (!box->isVisible() || !box->isEnabled())
      continue;
    const StudyBox* row = nullptr;
    for (const StudyBox& b : kStudyBoxes)
      if (name == b.box)
        row = &b;
    if (!row) {
      ADD_FAILURE() << "the box " << name << " has no row in the test's table";
      continue;
    }
    const std::string label = row->label(at);
    const QString text = name == "txt_KT2(1)" ? typist.NextLevel(label) : typist.Next(label);
    qlv_test::TypeIntoBox(box, text);
    typist.Note(label, row->row, name, text);
  }
}

// The study point shown and the count, from "<n/count>" beside the arrows.
std::pair<int, int> PointOf(QWidget& w, const char* numbering) {
  const auto m =
      QRegularExpression("<(\\d+)/(\\d+)>").match(QString::fromStdString(Shown(w, numbering)));
  EXPECT_TRUE(m.hasMatch()) << numbering;
  return {m.captured(1).toInt(), m.captured(2).toInt()};
}

// Calls f for each study point the tab steps through with its ">" button, and checks that every
// point came once.
template <class F> void EachPoint(QWidget& w, const char* numbering, const char* next, F f) {
  std::set<int> seen;
  for (;;) {
    const auto [n, count] = PointOf(w, numbering);
    ASSERT_GT(count, 0) << "the sample shows no study point";
    if (!seen.insert(n).second)
      break;
    f(n);
    Click(w, next);
  }
  EXPECT_EQ(static_cast<int>(seen.size()), PointOf(w, numbering).second) << numbering;
}

// Calls f for each item (action point, layer) the ">" button steps through, until one comes again.
template <class F> void EachItem(QWidget& w, const char* shown, const char* next, F f) {
  std::set<std::string> seen;
  while (seen.insert(Shown(w, shown)).second) {
    f(Shown(w, shown));
    Click(w, next);
  }
}

// Every box of the study-point page (検討点, 土圧作用点, 土層条件 single and several layers,
// 負の揚圧力), for every study point, action point and layer the samples show.
TEST(InputDomainsTyped, EachLabelOfTheStudyPointPageReadsTheValueTypedIntoItsBox) {
  qlv_test::qt_app();
  for (const char* sample : kSamples) {
    SCOPED_TRACE(sample);
    // The marker shows the inclination box.
    qlv_test::SampleWindow s(sample, {"KNTLVROT.DAT"});
    QWidget& w = s.window();
    ASSERT_TRUE(qlv_test::Activate(w));
    // The receding wave of a tide shows the tab of the toe points.
    ASSERT_NE(s.open_page(0), nullptr);
    ASSERT_NO_FATAL_FAILURE(TurnOn(w, "Chk_KntPtn(2)"));
    QTabWidget* page = s.open_page(5);
    ASSERT_NE(page, nullptr);
    Typist typist(s.prj());
    Where at;

    qlv_test::click_tab(page, 0);
    EachPoint(w, "lbl_kno(0)", "cbo_KT1(1)", [&](int n) {
      EXPECT_EQ(Shown(w, "lbl_KT1"), std::to_string(n));
      at.point = n;
      TypeTab(page->widget(0), at, typist);
    });

    qlv_test::click_tab(page, 1);
    EachPoint(w, "lbl_kno(1)", "cmd_KT2(1)", [&](int n) {
      at.point = n;
      EachItem(w, "lbl_KT2(1)", "cmd_KT2(3)", [&](const std::string& m) {
        at.ap = m;
        TypeTab(page->widget(1), at, typist);
      });
    });

    qlv_test::click_tab(page, 2);
    ASSERT_NO_FATAL_FAILURE(TurnOn(w, "opt_KT3(0)")); // 単層
    at.layers = false;
    TypeTab(page->widget(2), at, typist);
    ASSERT_NO_FATAL_FAILURE(TurnOn(w, "opt_KT3(1)")); // 複数層
    at.layers = true;
    EachPoint(w, "lbl_kno(2)", "cmd_KT3(1)", [&](int n) {
      at.point = n;
      EachItem(w, "lbl_KT3(1)", "cmd_KT3(3)", [&](const std::string& m) {
        at.layer = m;
        TypeTab(page->widget(2), at, typist);
      });
    });

    ASSERT_TRUE(page->isTabEnabled(3)) << "the toe points take no typing";
    qlv_test::click_tab(page, 3);
    EachPoint(w, "lbl_kno(3)", "cmd_KT4(1)", [&](int n) {
      at.point = n;
      TypeTab(page->widget(3), at, typist);
    });

    ASSERT_NE(s.open_page(4), nullptr); // leaving the page stores the rest
    typist.ExpectRead();
    for (const StudyBox& b : kStudyBoxes)
      EXPECT_TRUE(typist.Reached(b.box)) << b.box << ": the page never showed the box";
  }
}

// The columns of the embankment page's grids, by their headings; No. is the row's number.
const struct EmbankmentColumn {
  const char* grid;
  const char* heading;
  const ItemDomain& row;
  std::string (*label)(const std::string& no);
} kEmbankmentColumns[] = {
    {"Dflg_mkj", "X", dom::embankment_point,
     [](const std::string& no) { return dom::embankment_point.box + Paren(no + " X"); }},
    {"Dflg_mkj", "Y", dom::embankment_point,
     [](const std::string& no) { return dom::embankment_point.box + Paren(no + " Y"); }},
    {"Dflg_mrd", "層上限", dom::embankment_top,
     [](const std::string& no) { return "第" + no + "層 " + dom::embankment_top.box; }},
    {"Dflg_mrd", "γ", dom::embankment_gamma,
     [](const std::string& no) { return "第" + no + "層 γ"; }},
    {"Dflg_mrd", "γ'", dom::embankment_gamma,
     [](const std::string& no) { return "第" + no + "層 γ'"; }},
};

// Every cell of the points (構成点) and the layers (土質条件) of the embankment page, row by row
// as a user fills them.
TEST(InputDomainsTyped, EachLabelOfTheEmbankmentPageReadsTheValueTypedIntoItsCell) {
  qlv_test::qt_app();
  for (const char* sample : kSamples) {
    SCOPED_TRACE(sample);
    qlv_test::SampleWindow s(sample);
    QWidget& w = s.window();
    ASSERT_TRUE(qlv_test::Activate(w));
    ASSERT_NE(s.open_page(0), nullptr);
    ASSERT_NO_FATAL_FAILURE(TurnOn(w, "opt_gm2(1)")); // the embankment considered
    ASSERT_NE(s.open_page(7), nullptr);
    Typist typist(s.prj());
    std::set<std::string> reached;
    for (const char* name : {"Dflg_mkj", "Dflg_mrd"}) {
      auto* g = dynamic_cast<plat::EditGrid*>(w.findChild<QTableWidget*>(name));
      ASSERT_NE(g, nullptr) << name;
      qlv_test::reveal(g);
      for (const auto& [r, c] : qlv_test::TypableCells(*g)) {
        const std::string heading = g->CellText(0, c), no = g->CellText(r, 0);
        const std::string at = std::string(name) + " " + no + " " + heading;
        const EmbankmentColumn* col = nullptr;
        for (const EmbankmentColumn& e : kEmbankmentColumns)
          if (name == std::string(e.grid) && heading == e.heading)
            col = &e;
        if (!col) {
          ADD_FAILURE() << "the column " << heading << " of " << name << " has no row";
          continue;
        }
        const std::string label = col->label(no);
        const QString text = typist.Next(label);
        qlv_test::ClickCell(g, r, c);
        qlv_test::TypeKeys(text + "\n");
        typist.Note(label, col->row, at, text);
        reached.insert(std::string(col->grid) + col->heading);
      }
    }
    ASSERT_NE(s.open_page(4), nullptr); // leaving the page stores the layers
    typist.ExpectRead();
    for (const EmbankmentColumn& e : kEmbankmentColumns)
      EXPECT_TRUE(reached.count(std::string(e.grid) + e.heading))
          << e.grid << " " << e.heading << ": the page never showed the column";
  }
}

} // namespace
