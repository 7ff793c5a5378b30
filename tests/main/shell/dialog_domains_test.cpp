// The dialogs of the design conditions opened from their pages as a user opens them, every box
// and cell they show typed into with a value of its own and the dialog ended with "終  了": the
// check before a run names each value by the words the dialog shows beside it, so a label bound
// to another value (a swapped column, a row that reads its neighbour) or shared by several boxes
// fails. The boxes are taken from the dialogs themselves; each must have a row in the test's
// table of what the dialog shows, or a reason why it carries no number the check judges. Given
// levels typed apart from the layers are asked about by the interval the user typed them in.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "main/check/input_domains.h"
#include "main/check/relation_check.h"
#include "main/conditions/ui/conditions_dialogs.h"
#include "platform/input_numbers.h"
#include "platform/qt/qt_ports.h"
#include "rules/input_domains.h"
#include "tests/main/conditions/ui/sample_window.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"

namespace {

namespace dom = eng::dom;

// Every value that a binding of the check before a run lists under the label, with the page of
// its row.
std::vector<std::pair<const double*, std::string>> UnderLabel(qlv::Project& prj,
                                                              const std::string& label) {
  std::vector<std::pair<const double*, std::string>> found;
  for (const qlv::DomainBinding& b : qlv::InputDomainBindings()) {
    std::vector<qlv::DomainValue> values;
    b.values(prj, values);
    for (const qlv::DomainValue& v : values)
      if (v.label == label)
        found.push_back({v.value, b.row->page ? b.row->page : ""});
  }
  return found;
}

// Texts of values each other than the last: 2.01, 2.02, ..., never a whole number, which the
// samples hold.
class Distinct {
public:
  std::string next() {
    const int k = n_++;
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", 2 + k / 99, 1 + k % 99);
    return text;
  }

private:
  int n_ = 0;
};

// What a box was given: the label that is to name it and the text typed.
struct Typed {
  std::string where; // the box as the test found it
  std::string label;
  std::string text;
};

// Each typed value read back under its label, by a row of the dialog's page (the copies a store
// makes of a box carry its label too).
void ExpectEachLabelReadsItsBox(qlv::Project& prj, const std::vector<Typed>& typed,
                                const char* page) {
  ASSERT_FALSE(typed.empty()) << "nothing was typed: the test cannot see the labels";
  for (const Typed& t : typed) {
    SCOPED_TRACE(t.where + " → " + t.label);
    const auto found = UnderLabel(prj, t.label);
    ASSERT_FALSE(found.empty()) << "no binding names the label";
    for (const auto& [value, row_page] : found) {
      EXPECT_EQ(*value, plat::leading_number(t.text))
          << "the label reads another value than its box";
      EXPECT_EQ(row_page, page);
    }
  }
}

// Clicks the button and, once the modal dialog it opens is up, hands it to drive; a dialog drive
// leaves open is cancelled, so that a failing drive never leaves the test waiting.
void WithDialog(QAbstractButton* button, const std::function<void(QDialog&)>& drive) {
  ASSERT_NE(button, nullptr);
  qlv_test::reveal(button);
  ASSERT_TRUE(button->isVisible() && button->isEnabled()) << "the button takes no click";
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d)
      return;
    opened = true;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
    d->activateWindow();
    QApplication::processEvents();
    drive(*d);
    if (d->isVisible())
      d->reject();
  });
  QTest::mouseClick(button, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(opened) << "the button opened no dialog";
}

void ClickCaption(QWidget& d, const char* caption) {
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (plat::from_qstring(b->text()) == caption) {
      QTest::mouseClick(b, Qt::LeftButton);
      QApplication::processEvents();
      return;
    }
  ADD_FAILURE() << "no button " << caption;
}

// Types t.text into the cell, as a user does, when the cell shows another value.
void TypeCell(plat::EditGrid* g, int r, int c, Typed t, std::vector<Typed>& typed) {
  SCOPED_TRACE(t.where);
  ASSERT_NE(plat::leading_number(g->CellText(r, c)), plat::leading_number(t.text))
      << "the cell holds the value typed: the test cannot see it";
  qlv_test::TypeIntoCell(g, r, c, t.text.c_str());
  EXPECT_EQ(plat::leading_number(g->CellText(r, c)), plat::leading_number(t.text));
  typed.push_back(std::move(t));
}

std::string CellName(const std::string& tab, int r, int c) {
  return tab + " (" + std::to_string(r) + ", " + std::to_string(c) + ")";
}

// 部分係数設定, opened with its button on the conditions page once the partial-factor method is
// chosen. Each row as the dialog draws it, with the columns a user can type into.
TEST(DialogDomainsTyped, EachPartialFactorLabelReadsTheValueTypedIntoItsBox) {
  qlv_test::qt_app();
  const struct {
    int first; // Txt_Psf(first + column)
    const char* words;
    std::vector<int> columns;
  } rows[] = {
      {0, "摩擦係数  f", {0, 4, 8}},
      {12, "土圧水平 PH", {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}},
      {24, "土圧鉛直 PV", {0, 1, 2, 4, 5, 8, 9, 10}},
      {36, "残留水位 RWL", {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}},
      {48, "単重 RC", {0, 1, 2, 4, 5, 8, 9, 10}},
      {60, "単重 NC", {0, 1, 2, 4, 5, 8, 9, 10}},
      {72, "単重 Sand", {0, 1, 2, 4, 5, 8, 9, 10}},
      // The fourth weight class stands in the group "単重" without a caption of its own.
      {132, "単重", {0, 1, 2, 4, 5, 8, 9, 10}},
      {84, "照査用震度", {4, 5, 7}},
      {96, "構造解析係数", {0, 1, 4, 5, 8, 9}},
      {108, "引き波波力", {8, 9, 10, 11}},
      {120, "負の揚圧力", {8, 9, 10}},
  };
  // The state headings as the frame of the shallow foundations shows them, and the checks.
  const char* states[] = {"永続", "地震", "波浪"};
  const char* checks[] = {"滑動", "転倒", "平均値の偏り", "支持力"};
  const char* slip[] = {"上載荷重 q", "分割片重量 w'", "tanφ'", "粘着力 c'", "構造解析係数 a"};
  const char* shallow[] = {"砂質土 γR", "粘性土 γR"};
  std::map<std::string, std::string> label_of; // object name -> label
  auto name = [](const char* array, int i) {
    return std::string(array) + "(" + std::to_string(i) + ")";
  };
  for (const auto& row : rows)
    for (int col : row.columns)
      label_of[name("Txt_Psf", row.first + col)] =
          std::string(row.words) + "（" + states[col / 4] + "・" + checks[col % 4] + "）";
  for (int r = 0; r < 5; ++r)
    for (int s = 0; s < 3; ++s)
      label_of[name("Txt_PsfS", 3 * r + s)] =
          std::string("円弧すべり ") + slip[r] + "（" + states[s] + "）";
  for (int r = 0; r < 2; ++r)
    for (int s = 0; s < 3; ++s)
      label_of[name("Txt_PsfZ", 3 * r + s)] =
          std::string("浅い基礎の支持力 ") + shallow[r] + "（" + states[s] + "）";

  qlv_test::SampleWindow s("caisson");
  ASSERT_NE(s.open_page(0), nullptr);
  auto* method = s.window().findChild<QAbstractButton*>("Opt_AGm(1)");
  ASSERT_NE(method, nullptr);
  qlv_test::reveal(method);
  QTest::mouseClick(method, Qt::LeftButton);
  QApplication::processEvents();
  std::vector<Typed> typed;
  Distinct values;
  WithDialog(s.window().findChild<QAbstractButton*>("Cmd_AGm"), [&](QDialog& d) {
    std::set<std::string> seen;
    for (QLineEdit* box : qlv_test::TypableBoxes(&d)) {
      const std::string n = box->objectName().toStdString();
      SCOPED_TRACE(n);
      ASSERT_TRUE(box->isVisible() && box->isEnabled());
      const auto row = label_of.find(n);
      ASSERT_NE(row, label_of.end()) << "a box the dialog shows has no row in the test";
      seen.insert(n);
      Typed t{n, row->second, values.next()};
      ASSERT_NE(plat::leading_number(plat::from_qstring(box->text())),
                plat::leading_number(t.text));
      const QString shown = qlv_test::TypeIntoBox(box, QString::fromStdString(t.text));
      EXPECT_EQ(plat::leading_number(plat::from_qstring(shown)), plat::leading_number(t.text));
      typed.push_back(t);
    }
    for (const auto& [n, label] : label_of)
      EXPECT_TRUE(seen.count(n)) << n << " (" << label << ") takes no typing";
    ClickCaption(d, "終  了");
    EXPECT_FALSE(d.isVisible()) << "the dialog refused a typed factor";
  });
  EXPECT_TRUE(s.msg().entries.empty());
  ExpectEachLabelReadsItsBox(s.prj(), typed, dom::kPsfPage);
}

// 土圧強度設定 in each of its forms, opened with its button on the conditions page once the
// page's option chooses the form; every table of a case in use, on its tab. A row names its study
// point by its letter, and a strength row its interval by its place among the rows of the letter.
TEST(DialogDomainsTyped, EachGivenEarthPressureLabelReadsTheValueTypedIntoItsCell) {
  qlv_test::qt_app();
  const struct {
    const char* option; // the page's option of the form
    // The words of each value column: the heading's item and, for a level or strength, its end.
    std::map<int, std::pair<const char*, const char*>> columns;
  } forms[] = {
      {"opt_gm1(15)",
       {{1, {"土圧作用レベル", "上限"}},
        {2, {"土圧作用レベル", "下限"}},
        {3, {"土圧強度", "上限"}},
        {4, {"土圧強度", "下限"}}}},
      {"opt_gm1(16)",
       {{1, {"土圧水平力", ""}},
        {2, {"土圧鉛直力", ""}},
        {3, {"土圧水平力モーメント", ""}},
        {4, {"土圧鉛直力モーメント", ""}}}},
  };
  // The dialog names a study point by its letter under either naming of the conditions page.
  for (const auto& form : forms)
    for (const char* naming : {"Opt_KntSw(0)", "Opt_KntSw(1)"}) {
      SCOPED_TRACE(std::string(form.option) + " " + naming);
      qlv_test::SampleWindow s("caisson");
      ASSERT_NE(s.open_page(0), nullptr);
      for (const char* name : {naming, form.option}) {
        auto* option = s.window().findChild<QAbstractButton*>(name);
        ASSERT_NE(option, nullptr) << name;
        qlv_test::reveal(option);
        // On its round button: a stretched option's middle may lie beyond its caption.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        ASSERT_TRUE(option->isChecked()) << name;
      }
      // Every load case ticked, so that the dialog shows a table on each of its nine tabs.
      for (int k = 0; k < qlv::kCaseCnt; ++k) {
        auto* on = s.window().findChild<QAbstractButton*>(QString("Chk_KntPtn(%1)").arg(k));
        ASSERT_NE(on, nullptr);
        if (!on->isChecked())
          QTest::mouseClick(on, Qt::LeftButton);
        ASSERT_TRUE(on->isChecked());
      }
      QApplication::processEvents();
      std::vector<Typed> typed;
      Distinct values;
      int tabs_shown = 0;
      // Each interval's words in the question about levels off the layers, and the levels typed.
      std::vector<std::tuple<std::string, std::string, std::string>> levels;
      WithDialog(s.window().findChild<QAbstractButton*>("Cmd_Dat"), [&](QDialog& dialog) {
        auto* d = dynamic_cast<qlv::FrmInpDat*>(&dialog);
        ASSERT_NE(d, nullptr);
        for (int t = 0; t < d->Tabs()->count(); ++t) {
          if (!d->Tabs()->isTabEnabled(t))
            continue;
          ++tabs_shown;
          QTest::mouseClick(d->Tabs()->tabButton(t), Qt::LeftButton);
          QApplication::processEvents();
          ASSERT_EQ(d->Tabs()->currentIndex(), t);
          const std::string tab = plat::from_qstring(d->Tabs()->tabText(t));
          plat::EditGrid* g = d->Grid(t);
          std::map<std::string, int> intervals; // rows of each letter so far
          for (const auto& [r, c] : qlv_test::TypableCells(*g)) {
            // A row without a study point's letter carries no number: "終了" does not store it.
            const std::string letter = g->CellText(r, 0);
            if (letter.empty())
              continue;
            const auto col = form.columns.find(c);
            ASSERT_NE(col, form.columns.end())
                << "a cell has no column in the test: " << CellName(tab, r, c);
            const auto [item, end] = col->second;
            std::string label = std::string(item) + "（" + tab + " 検討点 " + letter;
            if (*end) {
              if (c == 1)
                ++intervals[letter];
              label += " " + std::to_string(intervals[letter]) + " " + end;
            }
            TypeCell(g, r, c, {CellName(tab, r, c), label + "）", values.next()}, typed);
            if (*end && c == 2)
              levels.push_back({tab + "   検討点 " + letter + "点   区間" +
                                    std::to_string(intervals[letter]) + " ",
                                typed[typed.size() - 2].text, typed.back().text});
          }
        }
        ClickCaption(*d, "終了");
      });
      EXPECT_EQ(tabs_shown, qlv::kCaseCnt)
          << "a case in use has no table: the test cannot reach it";
      ExpectEachLabelReadsItsBox(s.prj(), typed, dom::kDapPage);
      // Levels typed apart from the study point's layers are asked about, each interval named by
      // its table, study point and place, with the levels as typed.
      if (!*form.columns.at(1).second || std::string(naming) != "Opt_KntSw(0)")
        continue; // the force form has no levels; the question names the study point as its page
      ASSERT_FALSE(levels.empty()) << "no interval was typed: the test cannot see the question";
      qlv::MessageRecorder msg;
      qlv::CheckInputRelations(s.prj(), msg);
      std::string asked;
      for (const auto& e : msg.entries)
        if (e.question && e.caption == dom::kGivenIntensityPage)
          asked += e.text;
      for (const auto& [where, upper, lower] : levels) {
        const std::string line = where + plat::format_number(std::stod(upper), "0.000") + " ～ " +
                                 plat::format_number(std::stod(lower), "0.000");
        EXPECT_NE(asked.find(line), std::string::npos) << line << " not in: " << asked;
      }
    }
}

// 受働抵抗, opened with its button on the study-point page (shown with the marker file of
// inclined study planes and passive resistance): R and MR of every study point per tide tab and
// the resisting soil of every study point. A row names its study point as the row's heading does,
// up to "点" or the level.
TEST(DialogDomainsTyped, EachPassiveResistanceLabelReadsTheValueTypedIntoItsCell) {
  qlv_test::qt_app();
  // The tide of each R and MR tab and the state of each column, as the tabs and headings show.
  const char* tides[] = {"L.W.L.", "H.W.L.", "任意潮位"};
  const std::map<int, std::string> tide_columns = {{1, "常時"},   {2, "常時 モーメント"},
                                                   {3, "地震時"}, {4, "地震時 モーメント"},
                                                   {5, "引波時"}, {6, "引波時 モーメント"}};
  const std::map<int, std::string> soil_columns = {{2, "天端標高"}, {3, "天端幅"}, {4, "底面幅"},
                                                   {5, "γ"},        {6, "γ'"},     {7, "φ"},
                                                   {8, "δ"},        {9, "k'"}};
  // Cells that carry no number the check judges: the switch "SW" takes the codes 0 and 1 of the
  // note under its table and refuses any other.
  const std::set<int> soil_codes = {1};

  // Under either naming of the conditions page, which the rows' headings follow.
  for (const char* naming : {"Opt_KntSw(0)", "Opt_KntSw(1)"}) {
    SCOPED_TRACE(naming);
    qlv_test::SampleWindow s("caisson", {"KNTLVROT.DAT"});
    ASSERT_NE(s.open_page(0), nullptr);
    auto* option = s.window().findChild<QAbstractButton*>(naming);
    ASSERT_NE(option, nullptr);
    qlv_test::reveal(option);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    ASSERT_TRUE(option->isChecked());
    ASSERT_NE(s.open_page(5), nullptr);
    std::vector<Typed> typed;
    Distinct values;
    WithDialog(s.window().findChild<QAbstractButton*>("Cmd_PpInp"), [&](QDialog& dialog) {
      auto* d = dynamic_cast<qlv::FrmInpPp*>(&dialog);
      ASSERT_NE(d, nullptr);
      ASSERT_EQ(d->Tabs()->count(), 4);
      for (int t = 0; t < 4; ++t) {
        qlv_test::click_tab(d->Tabs(), t);
        const std::string tab = plat::from_qstring(d->Tabs()->tabText(t));
        plat::EditGrid* g = t < 3 ? d->GridA(t) : d->GridB();
        const auto& columns = t < 3 ? tide_columns : soil_columns;
        int cells = 0;
        for (const auto& [r, c] : qlv_test::TypableCells(*g)) {
          if (t == 3 && soil_codes.count(c))
            continue;
          const auto col = columns.find(c);
          ASSERT_NE(col, columns.end())
              << "a cell has no column in the test: " << CellName(tab, r, c);
          const std::string heading = g->CellText(r, 0);
          const std::string point =
              heading.substr(0, std::min(heading.find("点"), heading.find(' ')));
          ASSERT_FALSE(point.empty()) << CellName(tab, r, c);
          const std::string label = "受働抵抗（検討点 " + point + " " +
                                    (t < 3 ? std::string(tides[t]) + " " : "") + col->second + "）";
          TypeCell(g, r, c, {CellName(tab, r, c), label, values.next()}, typed);
          ++cells;
        }
        EXPECT_GT(cells, 0) << tab;
      }
      ClickCaption(*d, "終  了");
    });
    ExpectEachLabelReadsItsBox(s.prj(), typed, dom::kPpPage);
  }
}

} // namespace
