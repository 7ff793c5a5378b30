// The main window as a user drives it with the mouse and the keys: a consider cell of the
// other-force page typed and committed with Return, a click on a sub-tab, a block dialog closed
// with its button. What the user meets is read back from the screen and the stored project.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "main/project/load_project.h"
#include "main/section/view_state.h"
#include "main/shell/ui/main_window.h"
#include "platform/qt/app_setup.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/program_folder.h"

namespace {
namespace fs = std::filesystem;

// A message recorder that also runs a hook as each notice is shown, while it is up.
class WatchedMessages : public qlv::MessageRecorder {
public:
  void Show(const std::string& text, const std::string& caption, qlv::MsgIcon icon) override {
    MessageRecorder::Show(text, caption, icon);
    if (on_show)
      on_show();
  }
  std::function<void()> on_show;
};

class UserDriveTest : public ::testing::Test {
protected:
  void SetUp() override { plat::setup_application(qlv_test::qt_app()); }
  // Opens a copy of a sample project through the File menu.
  void OpenSample(const char* folder) {
    for (const auto& e : fs::directory_iterator(fs::path(QLV_EXAMPLES_DIR) / folder))
      fs::copy_file(e.path(), data_.path() / e.path().filename());
    sh_ = std::make_unique<qlv::MainShell>(
        dir_.path(), qlv::ShellPorts{settings_, children_, shell_, msg_, dialogs_});
    ASSERT_EQ(sh_->Main(lock_), qlv::StartDecision::ShowWindow);
    w_ = std::make_unique<qlv::Form1>(*sh_);
    w_->Load();
    w_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
    for (const auto& e : fs::directory_iterator(data_.path()))
      if (e.path().extension() == ".TJ2")
        dialogs_.answers = {e.path().string()};
    w_->Item("open")->trigger();
    QApplication::processEvents();
  }
  void Page(int k) {
    auto* b = w_->findChild<QPushButton*>(QString("opt_menu(%1)").arg(k));
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }
  // 設計震度 土圧用 of the caisson sample's page 0, the window active.
  QLineEdit* KhBox() {
    OpenSample("caisson");
    Page(0);
    auto* jkn = w_->findChild<QTabWidget*>("tab_gm(0)");
    EXPECT_NE(jkn, nullptr);
    jkn->setCurrentWidget(jkn->widget(0));
    auto* box = jkn->findChild<QLineEdit*>("txt_gm1(4)");
    EXPECT_NE(box, nullptr);
    w_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w_.get()));
    return box;
  }
  std::string Panel1() const {
    return plat::from_qstring(w_->findChild<QLabel*>("stv_gm(1)")->text());
  }

  qlv_test::TempDir dir_, data_;
  plat::MemorySettings settings_;
  plat::FakeChildPrograms children_;
  plat::RecordingShell shell_;
  WatchedMessages msg_;
  plat::FakeInstanceLock lock_;
  plat::FakeFileDialogs dialogs_;
  std::unique_ptr<qlv::MainShell> sh_;
  std::unique_ptr<qlv::Form1> w_;
};

void ClickCell(plat::EditGrid* g, int row, int col) {
  const QRect r = g->visualRect(g->model()->index(row, col));
  ASSERT_TRUE(g->viewport()->rect().contains(r.center())) << row << "," << col;
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
  QApplication::processEvents();
}

// The cell under a point of the grid, frozen label views included.
QModelIndex CellSeenAt(plat::EditGrid* g, QPoint at) {
  QWidget* w = g->childAt(at);
  auto* view = w ? qobject_cast<QTableView*>(w->parentWidget()) : nullptr;
  if (!view)
    return {};
  return view->indexAt(view->viewport()->mapFrom(g, at));
}

// Typing into the current cell: the first key opens the editor, the others go on in it, and
// Return commits.
void TypeAndReturn(plat::EditGrid* g, const QString& text) {
  QTest::keyClicks(g, text.left(1));
  auto* editor = g->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, text.mid(1));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
}

// Typed into a consider cell: the cell shows what it keeps, both right after Return and after the
// page is left and shown again. It keeps only 0 or 1 typed whole: anything else, a fraction that
// the store would round to a code included, leaves the cell as it was and says which codes it
// takes.
TEST_F(UserDriveTest, ConsiderCellTypedAndCommittedWithReturnStoresAndShowsItsCode) {
  OpenSample("caisson");
  qlv::Project& prj = sh_->prj();
  ASSERT_GE(prj.KntCnt, 1);
  prj.CaseSw[0] = 1;
  prj.GaiCnt[0] = 1;
  prj.GaiDat[0][0].Name = "係船柱牽引力";
  prj.GaiDat[0][0].H = 35;
  prj.GaiDat[0][0].Use[0] = 0;
  const struct {
    const char* typed;
    int kept;
    bool refused;
  } cases[] = {{"0.5", 0, true}, {"1", 1, false},   {"1.5", 1, true},
               {"2.5", 1, true}, {"-0.5", 1, true}, {"0", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Page(2);
    auto* g = w_->findChild<plat::EditGrid*>("Dflg_gm9(0)");
    ASSERT_NE(g, nullptr);
    const int col = 13; // the first study point's consider column
    g->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    ClickCell(g, 1, 1);
    for (int k = 1; k < col; ++k)
      QTest::keyClick(g, Qt::Key_Right);
    ASSERT_EQ(g->currentColumn(), col);
    // Scrolled sideways by the keys, the row keeps its label at the left edge.
    EXPECT_GT(g->horizontalScrollBar()->value(), 0);
    const QPoint label = g->viewport()->mapTo(g, g->visualRect(g->currentIndex()).center());
    const QModelIndex seen = CellSeenAt(g, QPoint(g->frameWidth() + 3, label.y()));
    EXPECT_EQ(std::pair(seen.row(), seen.column()), std::pair(1, 0));
    msg_.entries.clear();
    TypeAndReturn(g, QString::fromUtf8(c.typed));
    QApplication::processEvents(); // a refusal is said once the editor has closed
    ASSERT_EQ(msg_.entries.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(msg_.entries[0].caption, "他外力");
      EXPECT_NE(msg_.entries[0].text.find(std::string("「") + c.typed + "」"), std::string::npos)
          << msg_.entries[0].text;
    }
    const std::string kept = std::to_string(c.kept);
    EXPECT_EQ(g->CellText(1, col), kept);
    EXPECT_EQ(plat::from_qstring(g->item(1, col)->text()), kept);
    Page(0); // leaving the page stores it
    EXPECT_EQ(prj.GaiDat[0][0].Use[0], c.kept);
    Page(2);
    EXPECT_EQ(plat::from_qstring(g->item(1, col)->text()), kept);
  }
}

// A free row of the other-force page shows the factors a force typed into it is stored with: a
// pull typed into the row under the caisson sample's bollard pull, its factor cells left as they
// are, keeps 1.0 in every column, on the screen and in the project, after the page is left and
// shown again.
TEST_F(UserDriveTest, AForceTypedIntoAFreeRowKeepsTheFactorsItsCellsShow) {
  OpenSample("caisson");
  qlv::Project& prj = sh_->prj();
  ASSERT_EQ(prj.GaiCnt[0], 1);
  Page(2);
  auto* g = w_->findChild<plat::EditGrid*>("Dflg_gm9(0)");
  ASSERT_NE(g, nullptr);
  const char* const shown[] = {"1.00", "1.00", "1.000", "1.00"}; // columns 9 to 12
  auto expect_factors_shown = [&](int row) {
    for (int c = 9; c <= 12; ++c)
      EXPECT_EQ(plat::from_qstring(g->item(row, c)->text()), shown[c - 9]) << row << "," << c;
  };
  for (int row = 2; row <= 10; ++row)
    expect_factors_shown(row);
  EXPECT_EQ(plat::from_qstring(g->item(2, 0)->text()), "") << "a free row has no number";
  g->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  ClickCell(g, 2, 3);
  TypeAndReturn(g, "100");
  Page(0); // leaving the page stores it
  ASSERT_EQ(prj.GaiCnt[0], 2);
  const qlv::GaiRec& f = prj.GaiDat[1][0];
  EXPECT_EQ(f.H, 100.0);
  for (int p = 0; p <= 4; ++p)
    EXPECT_EQ(f.Psf[p], 1.0) << p;
  Page(2);
  EXPECT_EQ(plat::from_qstring(g->item(2, 0)->text()), "2");
  expect_factors_shown(2);
  expect_factors_shown(3);
}

// A click on a sub-tab empties the instruction panel on every page with sub-tabs.
// 設計震度 土圧用 keeps three decimals: 0.1625 typed is kept, shown and saved as 0.163, and the
// box says so once as it is left, by Tab as by Return; a value with no more decimals than it keeps
// (trailing zeros too) is kept without a word.
TEST_F(UserDriveTest, AKhTypedWithFourDecimalsIsKeptWithThreeAndSaysSo) {
  QLineEdit* const box = KhBox();
  ASSERT_NE(box, nullptr);
  // The notices, each once; the box typed into and left by the key.
  const auto typed = [&](const char* text, Qt::Key leave) {
    msg_.entries.clear();
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents(); // the box selects its text after the click
    QTest::keyClicks(box, text);
    QTest::keyClick(box, leave);
    QApplication::processEvents();
    EXPECT_FALSE(box->hasFocus()) << text;
    std::vector<std::string> told;
    for (const auto& e : msg_.entries)
      told.push_back(e.text);
    return told;
  };
  using Told = std::vector<std::string>;
  const Told kept = {"入力された 0.1625 は小数点以下 3 桁の 0.163 として保持されます。"};
  struct Case {
    const char* text;
    Qt::Key leave;
    const char* shown;
    Told told;
  };
  const Case cases[] = {
      {"0.1625", Qt::Key_Tab, "0.163", kept},    {"0.16", Qt::Key_Tab, "0.160", {}},
      {"0.163", Qt::Key_Return, "0.163", {}},    {"0.1600", Qt::Key_Return, "0.160", {}},
      {"0.1625", Qt::Key_Return, "0.163", kept},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(typed(c.text, c.leave), c.told) << c.text << " " << c.leave;
    EXPECT_EQ(box->text().toStdString(), c.shown) << c.text;
  }
  w_->Item("save")->trigger();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(sh_->prj().JknKh[0], 0.163);
  auto saved = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::LoadProjectFiles(*saved, sh_->prj().PrjPath + ".TJ2", msg));
  EXPECT_DOUBLE_EQ(saved->JknKh[0], 0.163);
}

// 0.1625 typed into 設計震度 土圧用 and not left, then a command: the toolbar's 上書き保存 or 計算
// (whose buttons take no focus), or the File menu's 上書き保存. Each
// keeps the box's value as leaving it would, says so once before it goes on (before the save
// question of 計算), and saves and computes the 0.163 the box then shows.
TEST_F(UserDriveTest, AValueTypedAndNotLeftIsKeptAsShownByTheCommandsThatFollow) {
  QLineEdit* const box = KhBox();
  ASSERT_NE(box, nullptr);
  auto* bar = w_->findChild<QToolBar*>("Toolbar1");
  ASSERT_NE(bar, nullptr);
  const std::string kept = "入力された 0.1625 は小数点以下 3 桁の 0.163 として保持されます。";
  const std::string save_question = "現在開いているデータが保存されていません。保存しますか？";
  auto saved_kh = [&] {
    auto saved = std::make_unique<qlv::Project>();
    qlv::MessageRecorder msg;
    EXPECT_TRUE(qlv::LoadProjectFiles(*saved, sh_->prj().PrjPath + ".TJ2", msg));
    return saved->JknKh[0];
  };
  auto texts = [&] {
    std::vector<std::string> t;
    for (const auto& e : msg_.entries)
      t.push_back(e.text);
    return t;
  };
  struct Command {
    const char* name;
    std::function<void()> give;
    std::vector<std::string> said; // after the notice
  };
  const Command commands[] = {
      {"the toolbar's 上書き保存",
       [&] { QTest::mouseClick(bar->widgetForAction(w_->ToolbarButton(3)), Qt::LeftButton); },
       {}},
      {"the File menu's 上書き保存",
       [&] {
         QMenuBar* menus = w_->menuBar();
         QTest::mousePress(menus, Qt::LeftButton, {},
                           menus->actionGeometry(menus->actions().front()).center());
         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
         ASSERT_NE(menu, nullptr) << "the File menu opened";
         QTest::mouseClick(menu, Qt::LeftButton, {},
                           menu->actionGeometry(w_->Item("save")).center());
       },
       {}},
      {"the toolbar's 計算",
       [&] {
         children_.scripts.push_back({true, 0, {plat::ChildState::Exited, 1}});
         QTest::mouseClick(bar->widgetForAction(w_->ToolbarButton(5)), Qt::LeftButton);
       },
       {save_question}},
  };
  double before = 0.2;
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    // A value the project does not hold yet, so that 計算 finds the data changed.
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(before));
    QTest::keyClick(box, Qt::Key_Tab);
    w_->Item("save")->trigger();
    QApplication::processEvents();
    before += 0.01;
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "0.1625");
    msg_.entries.clear();
    children_.calls.clear();
    c.give();
    QApplication::processEvents();
    std::vector<std::string> said = {kept};
    said.insert(said.end(), c.said.begin(), c.said.end());
    EXPECT_EQ(texts(), said);
    EXPECT_EQ(box->text().toStdString(), "0.163");
    EXPECT_DOUBLE_EQ(sh_->prj().JknKh[0], 0.163);
    EXPECT_DOUBLE_EQ(saved_kh(), 0.163);
  }
  // 計算 wrote what it computes with the value as shown.
  ASSERT_EQ(children_.calls.size(), 1u);
  const std::string cal = qlv_test::read_text(dir_.path() / "VNQJKN.CAL");
  EXPECT_NE(cal.find("0.163"), std::string::npos);
  EXPECT_EQ(cal.find("0.1625"), std::string::npos);
}

// While the main window waits for the viewer that 印刷 opened, or for the trial-wedge tool, it is
// greyed out and its status line says what it waits for; afterwards the line says what it said.
TEST_F(UserDriveTest, TheStatusLineSaysWhatTheWindowWaitsFor) {
  OpenSample("caisson");
  qlv_test::write_text(dir_.path() / "LOMVEX.PDT", "");
  struct Case {
    const char* name;
    std::function<void()> give;
    const char* said;
  } cases[] = {
      {"印刷",
       [&] {
         QTest::mouseClick(
             w_->findChild<QToolBar*>("Toolbar1")->widgetForAction(w_->ToolbarButton(6)),
             Qt::LeftButton);
       },
       "帳票印刷の画面 (VIEWDYL2) "
       "が開いています。その画面を閉じるまで、この画面は操作できません。"},
      {"試行くさび法による土圧計算", [&] { w_->Item("mnuLomvex")->trigger(); },
       "試行くさびの画面 (TWQ_DAT) "
       "が開いています。その画面を閉じるまで、この画面は操作できません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Panel1();
    children_.scripts.push_back({true, 3, {plat::ChildState::Exited, 0}});
    std::string during;
    bool enabled = true;
    QTimer::singleShot(0, w_.get(), [&] {
      during = Panel1();
      enabled = w_->isEnabled();
    });
    c.give();
    EXPECT_EQ(during, c.said);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(Panel1(), before);
    EXPECT_TRUE(w_->isEnabled());
  }
}

TEST_F(UserDriveTest, ATabClickClearsTheStatusTip) {
  OpenSample("caisson");
  Page(0);
  auto* jkn = w_->findChild<QTabWidget*>("tab_gm(0)");
  ASSERT_NE(jkn, nullptr);
  auto* box = jkn->findChild<QLineEdit*>("txt_gm1(4)");
  ASSERT_NE(box, nullptr);
  jkn->setCurrentWidget(jkn->widget(0));
  QTest::mouseClick(box, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(Panel1(), "地震時土圧計算時に使用する設計震度を入力します");
  qlv_test::click_tab(jkn, 1);
  EXPECT_EQ(jkn->currentIndex(), 1);
  EXPECT_EQ(Panel1(), "");

  // The other-force page: a column hint, then the next tide's tab.
  sh_->prj().CaseSw[0] = 1;
  Page(2);
  auto* forces = w_->findChild<QTabWidget*>("tab_gm(2)");
  auto* g = w_->findChild<plat::EditGrid*>("Dflg_gm9(0)");
  ASSERT_TRUE(forces && g);
  ClickCell(g, 1, 2);
  ASSERT_EQ(Panel1(), "鉛直下向きに作用する場合(＋)で入力して下さい");
  qlv_test::click_tab(forces, 1);
  EXPECT_EQ(forces->currentIndex(), 1);
  EXPECT_EQ(Panel1(), "");
}

// Closing a block dialog with its button leaves the canvas showing the block where the dialog
// put it: the screen holds the new drawing without a fit-all.
TEST_F(UserDriveTest, BlockDialogClosedWithItsButtonRedrawsTheCanvas) {
  OpenSample("block_wall");
  qlv::Project& prj = sh_->prj();
  int b = -1;
  for (int i = 0; i < qlv::kBlkMax && b < 0; ++i)
    if (prj.BlkDat[i].Kind == qlv::kKindRect)
      b = i;
  ASSERT_GE(b, 0) << "the sample has a rectangular block";
  Page(4);
  auto* edit = w_->findChild<QRadioButton*>("opt_mgm12(1)"); // 編集
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2)); // on its circle
  ASSERT_EQ(sh_->ed.opt_mgm12, 1);
  QWidget* canvas = w_->Canvas();
  auto at = [&](double X, double Y) {
    return QPoint(qlv::CanvasX(sh_->ed, X) / 15, qlv::CanvasY(sh_->ed, Y) / 15);
  };
  // What the screen shows of the canvas (the window's own pixels, not a fresh paint).
  auto screen = [&] {
    QApplication::processEvents();
    const QPoint o = canvas->mapTo(w_.get(), QPoint(0, 0));
    return w_->screen()
        ->grabWindow(w_->winId(), o.x(), o.y(), canvas->width(), canvas->height())
        .toImage();
  };
  const QImage before = screen();
  const double y0 = prj.BlkDat[b].NinY;

  bool dialog_seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    dialog_seen = true;
    // The reference point's Y: the box on the caption "Ｙ"'s row.
    QLabel* caption = nullptr;
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->isVisibleTo(d) && plat::from_qstring(l->text()) == "Ｙ")
        caption = l;
    ASSERT_NE(caption, nullptr);
    plat::TextBox* y_box = nullptr;
    for (auto* t : caption->parentWidget()->findChildren<plat::TextBox*>())
      if (t->geometry().top() == caption->geometry().top())
        y_box = t;
    ASSERT_NE(y_box, nullptr);
    QTest::mouseClick(y_box, Qt::LeftButton);
    y_box->selectAll();
    QTest::keyClicks(y_box, QString::number(y0 + 1));
    QTest::keyClick(y_box, Qt::Key_Tab);
    for (QPushButton* p : d->findChildren<QPushButton*>())
      if (plat::from_qstring(p->text()) == "終了")
        QTest::mouseClick(p, Qt::LeftButton);
  });
  // Two clicks on the block's letter: choose it, then open its dialog.
  const QPoint letter = at(prj.BlkDat[b].NinLabelX, prj.BlkDat[b].NinLabelY);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, letter);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, letter);
  ASSERT_TRUE(dialog_seen);
  ASSERT_NEAR(prj.BlkDat[b].NinY, y0 + 1, 1e-9);

  const QImage after = screen();
  const QImage fresh = canvas->grab().toImage();
  EXPECT_NE(after, before);
  // The bottom edge of the block, 1 m higher now: on screen as a fresh paint draws it.
  const qlv::BlkRec& blk = prj.BlkDat[b];
  const QPoint edge = at(blk.NinX + blk.NinVtxX[0] / 2, blk.NinY);
  ASSERT_TRUE(canvas->rect().contains(edge));
  EXPECT_NE(fresh.pixel(edge), before.pixel(edge));
  EXPECT_EQ(after.pixel(edge), fresh.pixel(edge));
  EXPECT_EQ(after, fresh.convertToFormat(after.format()));
  fs::create_directories(QLV_TEST_OUTPUT);
  after.save(QString(QLV_TEST_OUTPUT) + "/block_dialog_after_ok.png");
}

} // namespace

namespace {

// The stop of a value that cannot describe a wall, typed on the design-condition page: the run
// request ends before the engine with a message naming the item; its sound neighbour typed into
// the same box is stored and runs.
TEST_F(UserDriveTest, DesignConditionValuesOutsideTheirDomainStopTheRun) {
  OpenSample("caisson");
  qlv::Project& prj = sh_->prj();
  const struct {
    int tab;
    const char* box;
    const char* bad;
    const char* caption;
    const char* line;
    const char* sound;
    double* stored;
  } cases[] = {
      {0, "txt_gm1(6)", "-10.1", "設計条件-１", "  水の単位体積重量 = -10.1  （0より大きい値）",
       "9.8", &prj.GammaW},
      {0, "txt_gm1(6)", "", "設計条件-１", "  水の単位体積重量 = 0  （0より大きい値）", "10.1",
       &prj.GammaW},
      {0, "txt_gm1(4)", "-0.15", "設計条件-１", "  設計震度 土圧用 = -0.15  （0以上1以下の値）",
       "0", &prj.JknKh[0]},
      {0, "txt_gm1(7)", "-0.1", "設計条件-１", "  設計震度 慣性力用 = -0.1  （0以上1以下の値）",
       "0.2", &prj.JknKh[2]},
      {1, "txt_gm2(7)", "0", "設計条件-２", "  安全率 滑動（地震時） = 0  （0より大きい値）", "1.1",
       &prj.SfSlide[1]},
      // 0 switches the judgement of the base reaction off.
      {1, "txt_gm2(5)", "-400", "設計条件-２", "  許容端趾圧（常時） = -400  （0以上の値）", "0",
       &prj.SfToeQa[0]},
  };
  const std::string head = "次の値は設定できません。値を確認して下さい。";
  auto domain_stops = [&] {
    std::vector<qlv::MessageRecorder::Entry> found;
    for (const auto& e : msg_.entries)
      if (e.text.rfind(head, 0) == 0)
        found.push_back(e);
    return found;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.bad);
    Page(0);
    auto* page = w_->findChild<QTabWidget*>("tab_gm(0)");
    ASSERT_NE(page, nullptr);
    qlv_test::click_tab(page, c.tab);
    auto* box = page->findChild<QLineEdit*>(c.box);
    ASSERT_NE(box, nullptr);
    msg_.entries.clear();
    const size_t runs = children_.calls.size();
    qlv_test::TypeOver(box, c.bad);
    w_->Item("mnuCalCal")->trigger();
    QApplication::processEvents();
    const auto stops = domain_stops();
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].caption, c.caption);
    EXPECT_EQ(stops[0].text, head + "\r\n" + c.line);
    EXPECT_EQ(children_.calls.size(), runs);

    Page(0);
    qlv_test::click_tab(page, c.tab);
    msg_.entries.clear();
    qlv_test::TypeOver(box, c.sound);
    w_->Item("mnuCalCal")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(domain_stops().empty()) << domain_stops()[0].text;
    EXPECT_EQ(*c.stored, std::stod(c.sound));
    EXPECT_EQ(children_.calls.size(), runs + 1);
  }
}

} // namespace

namespace {

// The backfill's wet unit weight typed on the study-point page's soil tab: -18 stops the run
// naming it, 18.5 is kept and runs.
TEST_F(UserDriveTest, BackfillUnitWeightBelowZeroStopsTheRun) {
  OpenSample("caisson");
  const std::string head = "次の値は設定できません。値を確認して下さい。";
  for (const char* typed : {"-18", "18.5"}) {
    SCOPED_TRACE(typed);
    Page(5);
    auto* page = w_->findChild<QTabWidget*>("tab_gm(5)");
    ASSERT_NE(page, nullptr);
    qlv_test::click_tab(page, 2); // 土層条件
    auto* box = page->findChild<QLineEdit*>("txt_KT3(4)");
    ASSERT_NE(box, nullptr);
    msg_.entries.clear();
    const size_t runs = children_.calls.size();
    qlv_test::TypeOver(box, typed);
    w_->Item("mnuCalCal")->trigger();
    QApplication::processEvents();
    std::vector<qlv::MessageRecorder::Entry> stops;
    for (const auto& e : msg_.entries)
      if (e.text.rfind(head, 0) == 0)
        stops.push_back(e);
    if (std::string(typed) == "-18") {
      ASSERT_EQ(stops.size(), 1u);
      EXPECT_EQ(stops[0].caption, "検討点：土層条件");
      EXPECT_NE(stops[0].text.find("γt = -18  （0より大きい値）"), std::string::npos)
          << stops[0].text;
      EXPECT_EQ(children_.calls.size(), runs);
    } else {
      EXPECT_TRUE(stops.empty()) << stops[0].text;
      EXPECT_EQ(children_.calls.size(), runs + 1);
    }
  }
}

// The forced overburden D3 of the ground page where the bearing check reads it: sand over clay and
// clay, under every standard, with no marker file in the program folder. Typed below 0 in its box
// it is asked about before the run, and mended there it runs without the question; for each
// standard chosen on the design-condition page and each type chosen for section A, the box shows
// exactly on those two types.
TEST_F(UserDriveTest, TheForcedOverburdenBoxShowsWhereTheBearingCheckReadsIt) {
  OpenSample("coverage"); // section A sand over clay, the port standard
  auto* conditions = w_->findChild<QTabWidget*>("tab_gm(0)");
  auto* ground = w_->findChild<QTabWidget*>("tab_gm(1)");
  ASSERT_NE(conditions, nullptr);
  ASSERT_NE(ground, nullptr);
  auto* d3 = ground->findChild<QLineEdit*>("txt_gm4(34)");
  ASSERT_NE(d3, nullptr);
  // A click on the option's round button.
  auto click = [](QRadioButton* b) {
    ASSERT_NE(b, nullptr);
    qlv_test::reveal(b);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(b->isChecked()) << b->objectName().toStdString();
  };
  auto choose_type = [&](int type) {
    qlv_test::click_tab(ground, 0);
    for (int option : {0, type + 4})
      click(ground->findChild<QRadioButton*>(QString("opt_gm3(%1)").arg(option)));
    qlv_test::click_tab(ground, 1);
  };
  for (int standard = 0; standard < 3; ++standard) {
    Page(0);
    qlv_test::click_tab(conditions, 0);
    click(conditions->findChild<QRadioButton*>(QString("opt_gm1(%1)").arg(standard)));
    Page(1);
    for (int type = 1; type <= 6; ++type) {
      SCOPED_TRACE("standard " + std::to_string(standard) + ", type " + std::to_string(type));
      choose_type(type);
      EXPECT_EQ(d3->isVisible(), type == 2 || type == 3);
    }
  }
  EXPECT_EQ(sh_->prj().Kijun, 3);

  choose_type(2);
  const std::string caption = "地盤条件：強制土被り用厚さ";
  for (const char* typed : {"-0.5", "0.5"}) {
    SCOPED_TRACE(typed);
    Page(1);
    qlv_test::click_tab(ground, 1);
    ASSERT_TRUE(d3->isVisible());
    msg_.entries.clear();
    const size_t runs = children_.calls.size();
    qlv_test::TypeOver(d3, typed);
    w_->Item("mnuCalCal")->trigger();
    QApplication::processEvents();
    const qlv::MessageRecorder::Entry* asked = nullptr;
    for (const auto& e : msg_.entries)
      if (e.caption == caption)
        asked = &e;
    if (std::string(typed) == "-0.5") {
      ASSERT_NE(asked, nullptr);
      EXPECT_TRUE(asked->question);
      EXPECT_NE(asked->text.find("  A断面   Ｄ3 = -0.500"), std::string::npos) << asked->text;
    } else {
      EXPECT_EQ(asked, nullptr) << asked->text;
      EXPECT_EQ(sh_->prj().JbDat[0].D3, 0.5);
      EXPECT_EQ(children_.calls.size(), runs + 1);
    }
  }
}

} // namespace

namespace {

// After a calculation the program folder stops taking snapshots; one character typed into
// 業務名称 still brings the save question when the window is closed, from the File menu or as a
// close of the window, after the message of the snapshot. Cancel keeps the window and the edit.
TEST_F(UserDriveTest, ASnapshotThatCannotBeWrittenStillBringsTheSaveQuestion) {
  OpenSample("caisson");
  w_->Item("mnuCalCal")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(fs::exists(dir_.path() / "VNQJKN.EDT"));
  qlv_test::block_atomic_write(dir_.path() / "VNQJKN.EDT");
  Page(0);
  auto* page = w_->findChild<QTabWidget*>("tab_gm(0)");
  ASSERT_NE(page, nullptr);
  qlv_test::click_tab(page, 0);
  auto* box = page->findChild<QLineEdit*>("txt_gm1(0)");
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClicks(box, "x");
  const QString edited = box->text();
  const struct {
    const char* name;
    std::function<void()> close;
  } ways[] = {
      {"ファイル > 終了", [this] { w_->Item("end")->trigger(); }},
      {"the window closed", [this] { w_->close(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    msg_.entries.clear();
    msg_.answers = {qlv::MsgAnswer::Cancel};
    way.close();
    QApplication::processEvents();
    std::vector<std::string> texts;
    for (const auto& e : msg_.entries)
      texts.push_back(e.text);
    const std::vector<std::string> want = {
        "計算用条件ファイル(VNQJKN)に書き込み出来ません。\r\n同じ名前のフォルダがあります。",
        "現在開いているデータが保存されていません。保存しますか？"};
    EXPECT_EQ(texts, want);
    EXPECT_TRUE(w_->isVisible());
    EXPECT_EQ(box->text(), edited);
  }
}

} // namespace

namespace {

// An item of the File menu chosen as a user does: a click on ファイル in the menu bar, then one on
// the item in the menu that opens.
void ChooseFromFileMenu(qlv::Form1& w, const char* item) {
  QMenuBar* bar = w.menuBar();
  QAction* file = nullptr;
  for (QAction* a : bar->actions())
    if (a->objectName() == QStringLiteral("file"))
      file = a;
  ASSERT_NE(file, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* chosen = w.Item(item);
  ASSERT_TRUE(chosen->isVisible() && chosen->isEnabled()) << item;
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
  QApplication::processEvents();
}

// Opening a project (開く or a recent file) or starting a new one removes the last calculation's
// results from the program folder: where reports or result files are there, a notice naming the
// folder comes first, while they are still there to copy; with none, or only the engine's work
// files, nothing is said.
TEST_F(UserDriveTest, OpenOrNewSaysWhereTheResultsItRemovesLieBeforeItRemovesThem) {
  OpenSample("caisson");
  for (const auto& e : msg_.entries)
    EXPECT_NE(e.caption, "計算結果の削除"); // none there at the start or the first open
  fs::path tj2;
  for (const auto& e : fs::directory_iterator(data_.path()))
    if (e.path().extension() == ".TJ2")
      tj2 = e.path();
  ASSERT_TRUE(fs::exists(tj2)) << tj2;
  const char* results[] = {"01SKJKN.PDT", "01SKJKN.PZA", "各ケースの外力.CSV",
                           "検討点毎の結果.CSV"};
  const char* work_files[] = {"VNQRES.DAT", "CHKCNT.TMP"};
  const std::string notice =
      "前回の計算の結果 (帳票、CSV ファイルなど) を、次のフォルダーから削除します。\r\n" +
      dir_.path().string() +
      "\r\n\r\n残す場合は、この画面を閉じる前に別のフォルダーへコピーしてください。";
  const struct {
    const char* way;
    const char* item;
    bool with_results;
  } ways[] = {
      {"開く after a calculation", "open", true},
      {"a recent file after a calculation", "mnuRecentFile(1)", true},
      {"新規 after a calculation", "new", true},
      {"開く with only work files", "open", false},
      {"新規 with nothing", "new", false},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    if (way.with_results)
      for (const char* r : results)
        qlv_test::write_text(dir_.path() / r, "x");
    for (const char* r : work_files)
      qlv_test::write_text(dir_.path() / r, "x");
    msg_.entries.clear();
    bool there_when_said = false;
    msg_.on_show = [&] {
      there_when_said = std::all_of(std::begin(results), std::end(results),
                                    [&](const char* r) { return fs::exists(dir_.path() / r); });
    };
    dialogs_.answers = {tj2.string()};
    ChooseFromFileMenu(*w_, way.item);
    msg_.on_show = nullptr;
    if (way.with_results) {
      ASSERT_EQ(msg_.entries.size(), 1u);
      EXPECT_EQ(msg_.entries[0].text, notice);
      EXPECT_EQ(msg_.entries[0].caption, "計算結果の削除");
      EXPECT_EQ(msg_.entries[0].icon, qlv::MsgIcon::Info);
      EXPECT_FALSE(msg_.entries[0].question);
      EXPECT_TRUE(there_when_said);
    } else {
      EXPECT_TRUE(msg_.entries.empty()) << msg_.entries[0].text;
    }
    for (const char* r : results)
      EXPECT_FALSE(fs::exists(dir_.path() / r)) << r;
    for (const char* r : work_files)
      EXPECT_FALSE(fs::exists(dir_.path() / r)) << r;
  }
}

} // namespace
