// A code that a box of a page or a dialog shows, outside its range as a file may hold it: the
// steps the widget tests of each page share. The coverage sample with the value set, saved and
// opened as the user opens it, the check before a run's stops, and the user's pick of a list cell.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "main/check/input_check.h"
#include "main/check/input_codes.h"
#include "main/project/load_project.h"
#include "main/project/save_project.h"
#include "platform/qt/edit_grid.h"
#include "rules/input_codes.h"

namespace qlv_test {

using CodeField = std::function<int&(qlv::Project&)>;
using ProjectChange = std::function<void(qlv::Project&)>;

template <auto M> CodeField Member() {
  return [](qlv::Project& p) -> int& { return p.*M; };
}

// The sample every case starts from: its blocks divide, its ground has sand over clay. `at` for
// another sample of the examples' folder, as "l_block/NAME.TJ2".
inline std::unique_ptr<qlv::Project>
CoverageSample(const std::string& at = "coverage/総合確認.TJ2") {
  auto prj = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  EXPECT_TRUE(qlv::LoadProjectFiles(*prj, std::string(QLV_EXAMPLES_DIR) + "/" + at, msg));
  return prj;
}

// The first slot holding a block of `kind`, or -1.
inline int SlotOf(const qlv::Project& p, int kind) {
  for (int j = 0; j < qlv::kBlkMax; ++j)
    if (p.BlkDat[j].Kind == kind)
      return j;
  return -1;
}

// Saved as the file holds it and opened again: what the user opens. `at` without extension.
inline std::unique_ptr<qlv::Project>
SavedAndOpened(qlv::Project& prj, const std::filesystem::path& at, qlv::MessageRecorder& msg) {
  EXPECT_TRUE(qlv::SaveProjectFiles(prj, at.string(), qlv::kSaveProject, msg));
  auto opened = std::make_unique<qlv::Project>();
  EXPECT_TRUE(qlv::LoadProjectFiles(*opened, at.string() + ".TJ2", msg));
  return opened;
}

// The stops of the check before a run, "page: text" a line each.
inline std::string CheckStops(qlv::Project& prj) {
  qlv::MessageRecorder msg;
  EXPECT_EQ(qlv::CheckInputData(prj, msg), 1);
  std::string text;
  for (const auto& e : msg.entries)
    if (!e.question)
      text += e.caption + ": " + e.text + "\n";
  return text;
}

// The value `field` of the sample set outside (after `read` made the calculation read it): the
// project opens without a word, a save untouched keeps the value, and the check before a run stops
// naming the page, the row's box and the value. Returns the project opened.
inline std::unique_ptr<qlv::Project> OpenedWithACodeOutside(const eng::ItemCode& row,
                                                            const CodeField& field, int outside,
                                                            const ProjectChange& read,
                                                            const std::filesystem::path& dir,
                                                            const std::string& sample = {}) {
  auto prj = sample.empty() ? CoverageSample() : CoverageSample(sample);
  read(*prj);
  field(*prj) = outside;
  qlv::MessageRecorder msg;
  auto opened = SavedAndOpened(*prj, dir / "P", msg);
  EXPECT_TRUE(msg.entries.empty()) << msg.entries.front().text;
  EXPECT_EQ(field(*opened), outside);
  // Saved untouched, the file keeps the value.
  auto again = SavedAndOpened(*opened, dir / "Q", msg);
  EXPECT_EQ(field(*again), outside);

  const std::string stops = CheckStops(*opened);
  EXPECT_NE(stops.find(std::string(row.page) + ": 次の値は設定できません。"), std::string::npos)
      << stops;
  // A line of its own naming the box (after what it belongs to: a section, a block) and the value.
  bool named = false;
  for (size_t at = 0; (at = stops.find("\r\n  ", at)) != std::string::npos; at += 4) {
    const std::string line = stops.substr(at + 4, stops.find_first_of("\r\n", at + 4) - at - 4);
    named = named || (line.find(row.box) != std::string::npos &&
                      line.find(" = " + std::to_string(outside) + "  （") != std::string::npos);
  }
  EXPECT_TRUE(named) << stops;
  return opened;
}

// Whether the check before a run names a value of the row's box.
inline bool NamesBox(const qlv::Project& prj, const eng::ItemCode& row) {
  for (const qlv::CodeFinding& f : qlv::FindOutsideInputCodes(prj))
    if (f.line.find(row.box) != std::string::npos)
      return true;
  return false;
}

// Picks entry `index` of the list of cell (r, c) as a user does: a click and F2 open the list,
// the down arrow walks it from the entry shown (none: before the first), Return takes it.
inline void PickInListCell(plat::EditGrid* g, int r, int c, int index) {
  const QModelIndex at = g->model()->index(r, c);
  static_cast<QAbstractItemView*>(g)->scrollTo(at);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
  QTest::keyClick(g, Qt::Key_F2);
  QComboBox* list = nullptr;
  for (QComboBox* e : g->viewport()->findChildren<QComboBox*>())
    if (e->isVisible())
      list = e;
  ASSERT_NE(list, nullptr) << "no list opened in cell " << r << "," << c << " current "
                           << g->currentRow() << "," << g->currentColumn() << " editing "
                           << g->Editing();
  for (int k = list->currentIndex(); k < index; ++k)
    QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QApplication::processEvents(); // the commit of Return is queued
}

} // namespace qlv_test
