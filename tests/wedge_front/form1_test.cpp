// The trial-wedge form offscreen: start-up, the real calculation, the waits and the boxes.
#include "wedge_front/ui/form1.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/text_file.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/press_aware_messages.h"
#include "tests/support/program_folder.h"
#include "tests/support/scoped_env_var.h"
#include "tests/support/scoped_file_size_limit.h"
#include "wedge_front/ui/wedge_children.h"

namespace {

namespace fs = std::filesystem;

// The tests' one application, set up as the program sets up its own.
QApplication& qt_app() {
  return qlv_test::qt_app();
}

std::string text_of(const QLabel* l) {
  return l->text().toStdString();
}

// A coulomb problem as the last calculation left it in "LOMVEX.DAT".
void write_coulomb(const fs::path& dir) {
  twq::WedgeInputs in = twq::DefaultWedgeInputs();
  in.jk[twq::kJkAlpha] = "0";
  in.jk[twq::kJkDelta] = "15";
  in.jk[twq::kJkHw] = "0";
  in.tkx.fill("0");
  in.tky.fill("0");
  in.tkj.fill("0");
  in.tkx[0] = "20";
  twq::GroundProfile p;
  ASSERT_TRUE(twq::WriteWedgeData(dir / "LOMVEX.DAT", in, p));
}

void save_png(QWidget& w, const char* name) {
  fs::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/" + name));
}

TEST(WedgeForm, SecondCopyIsRefused) {
  qt_app();
  qlv_test::TempDir dir;
  plat::FakeChildPrograms children;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  plat::FakeInstanceLock lock;
  lock.held_elsewhere = true;
  twq::Form1 form(dir.path(), children, nullptr, msg, dialogs);
  EXPECT_FALSE(form.Load(lock));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "このアプリケーションは既に起動しています。");
  EXPECT_EQ(msg.entries[0].caption, "ロードエラー");
  EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Error);
}

TEST(WedgeForm, CalculatesWithTheRealLomvex) {
  qt_app();
  qlv_test::ProgramFolder pf;
  write_coulomb(pf.path());
  twq::QtWedgeChildPrograms children;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  plat::FakeInstanceLock lock;
  twq::Form1 form(pf.path(), children, &children, msg, dialogs);
  ASSERT_TRUE(form.Load(lock));
  EXPECT_EQ(form.txt_jk[twq::kJkDelta]->text().toStdString(), "15.000");
  EXPECT_TRUE(form.fra_jkn->isVisibleTo(&form));
  EXPECT_FALSE(form.fra_ans->isVisibleTo(&form));
  save_png(form, "wedge_input.png");

  form.CalcClick();
  EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  EXPECT_TRUE(form.fra_ans->isVisibleTo(&form));
  EXPECT_FALSE(form.fra_jkn->isVisibleTo(&form));
  EXPECT_EQ(text_of(form.lbl_ans[9]), "75.357kN/m");
  EXPECT_EQ(text_of(form.lbl_ans[8]), "57°  ");
  EXPECT_EQ(text_of(form.lbl_ans[7]), "162.360kN/m");
  EXPECT_EQ(text_of(form.lbl_ans[2]), "15.000");
  form.pic_ans->ShowCursor(QPointF(0, 0)); // the upper-left corner: (-2.1, 2)
  EXPECT_EQ(text_of(form.pic_ans->lbl_ckx), "X:  -2.10");
  EXPECT_EQ(text_of(form.pic_ans->lbl_cky), "Y:   2.00");
  EXPECT_TRUE(form.Cmd_Open->isVisibleTo(&form));
  save_png(form, "wedge_result.png");

  form.AnsClick();
  EXPECT_TRUE(form.fra_jkn->isVisibleTo(&form));

  // LOMVEX ends with 1 and its message when it cannot write its answer file.
  fs::remove(pf.path() / "LOMVEX.ANS");
  fs::create_directories(pf.path() / "LOMVEX.ANS" / "keep");
  form.CalcClick();
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "[LOMVEX.ANS]がオープンできません。\n同じ名前のフォルダがあります。");
  EXPECT_EQ(msg.entries[0].caption, "error");
  EXPECT_TRUE(form.fra_jkn->isVisibleTo(&form));
}

// A ground row with dX 9e14 under a surcharge once froze the window while it painted one tick per
// metre; the picture now paints the ticks inside it alone (counted in the picture tests).
TEST(WedgeForm, AnEndlessSurchargedRowPaints) {
  qt_app();
  qlv_test::ProgramFolder pf;
  twq::WedgeInputs in = twq::DefaultWedgeInputs();
  in.tkx.fill("0");
  in.tky.fill("0");
  in.tkj.fill("0");
  in.tkx[0] = "9e14";
  in.tkj[0] = "10";
  twq::GroundProfile p;
  ASSERT_TRUE(twq::WriteWedgeData(pf.path() / "LOMVEX.DAT", in, p));
  twq::QtWedgeChildPrograms children;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  plat::FakeInstanceLock lock;
  twq::Form1 form(pf.path(), children, &children, msg, dialogs);
  ASSERT_TRUE(form.Load(lock));
  form.CalcClick();
  EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  ASSERT_TRUE(form.fra_ans->isVisibleTo(&form));
  save_png(form, "wedge_result_endless_row.png");
}

// A child that notes whether the form took commands while it ran.
struct WatchingChildren : plat::FakeChildPrograms {
  QWidget* form = nullptr;
  std::vector<bool> enabled;
  plat::ChildStatus Poll(int handle) override {
    enabled.push_back(form->isEnabled() && form->findChild<QPushButton*>() &&
                      static_cast<twq::Form1*>(form)->cmd_cal->isEnabled());
    return FakeChildPrograms::Poll(handle);
  }
};

TEST(WedgeForm, CommandsWaitForTheChild) {
  qt_app();
  qlv_test::TempDir dir;
  WatchingChildren children;
  children.scripts.push_back({true, 3, {plat::ChildState::Exited, 1}});
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  plat::FakeInstanceLock lock;
  twq::Form1 form(dir.path(), children, nullptr, msg, dialogs);
  children.form = &form;
  ASSERT_TRUE(form.Load(lock));
  form.CalcClick();
  EXPECT_EQ(children.enabled, std::vector<bool>(4, false));
  EXPECT_TRUE(form.isEnabled());
  EXPECT_TRUE(form.fra_jkn->isVisibleTo(&form)); // exit 1: input mode, nothing read
  EXPECT_TRUE(msg.entries.empty());
}

TEST(WedgeForm, BoxesAndDeltaOption) {
  qt_app();
  qlv_test::TempDir dir;
  plat::FakeChildPrograms children;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  plat::FakeInstanceLock lock;
  twq::Form1 form(dir.path(), children, nullptr, msg, dialogs);
  ASSERT_TRUE(form.Load(lock)); // no LOMVEX.DAT: the default texts
  EXPECT_EQ(form.txt_jk[twq::kJkAlpha]->text().toStdString(), "11.310");
  EXPECT_EQ(form.txt_tkj[1]->text().toStdString(), "10.000");
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"1.23456", "1.235"}, {"letters", "0.000"}};
  for (const Case& c : cases) {
    form.txt_tky[4]->setText(c.typed);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(form.txt_tky[4], &out);
    EXPECT_EQ(form.txt_tky[4]->text().toStdString(), c.shown);
  }
  form.opt_dlt.Button(1)->click();
  EXPECT_FALSE(form.txt_jk[twq::kJkAlpha]->isVisibleTo(&form));
  EXPECT_FALSE(form.txt_jk[twq::kJkDelta]->isVisibleTo(&form));
  EXPECT_TRUE(form.txt_jk[twq::kJkPhi]->isVisibleTo(&form));
  save_png(form, "wedge_input_beta.png");
  form.opt_dlt.Button(0)->click();
  EXPECT_TRUE(form.txt_jk[twq::kJkAlpha]->isVisibleTo(&form));
}

// Every box of the form takes a number typed with the input method left in full-width mode as
// its ASCII keys: "－１２．５" committed key by key leaves what "-12.5" leaves, in ASCII.
TEST(WedgeForm, FullWidthNumbersReadAsTheirAsciiKeys) {
  qt_app();
  qlv_test::TempDir dir;
  plat::FakeChildPrograms children;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  plat::FakeInstanceLock lock;
  twq::Form1 form(dir.path(), children, nullptr, msg, dialogs);
  ASSERT_TRUE(form.Load(lock));
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto type = [](QLineEdit* box, const QString& text) {
    return qlv_test::TypeIntoBox(box, text).toStdString();
  };
  std::vector<QLineEdit*> boxes;
  for (auto* column : {&form.txt_tkx, &form.txt_tky, &form.txt_tkj})
    boxes.insert(boxes.end(), column->begin(), column->end());
  for (QLineEdit* box : form.txt_jk)
    if (box->isVisible())
      boxes.push_back(box);
  ASSERT_GT(boxes.size(), 60u);
  for (QLineEdit* box : boxes) {
    const std::string wide = type(box, QString::fromUtf8("－１２．５"));
    EXPECT_EQ(wide, type(box, "-12.5"));
    EXPECT_EQ(wide, "-12.500");
  }
}

// 保存 over an existing wedge file under a file-size limit placed at, just below and just above the
// new file's size (and at nothing): the save either ends without a word and the file is the new
// problem whole, or it names the file and the old problem stays byte for byte.
TEST(WedgeForm, SaveUnderAFileSizeLimitIsAllOrNothing) {
  qt_app();
  qlv_test::TempDir dir;
  plat::FakeChildPrograms children;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  plat::FakeInstanceLock lock;
  twq::Form1 form(dir.path(), children, nullptr, msg, dialogs);
  ASSERT_TRUE(form.Load(lock));
  const fs::path target = dir.path() / "wall.twq", reference = dir.path() / "reference.twq";
  auto save_as = [&](const fs::path& path) {
    dialogs.answers = {path.string()};
    QTest::mouseClick(form.Cmd_Save, Qt::LeftButton);
  };
  save_as(target); // the old problem: the defaults
  const std::string old_bytes = qlv_test::read_text(target);
  plat::TextBox* h = form.txt_jk[twq::kJkH];
  h->setFocus();
  QTest::keyClick(h, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(h, "123.456");
  save_as(reference);
  ASSERT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  const std::string new_bytes = qlv_test::read_text(reference);
  ASSERT_NE(new_bytes, old_bytes);
  ASSERT_NE(new_bytes.find("123.456"), std::string::npos) << "the typed height reaches the file";

  const std::uintmax_t size = new_bytes.size();
  for (std::uintmax_t limit : {std::uintmax_t{0}, size - 1, size, size + 1}) {
    SCOPED_TRACE("limit " + std::to_string(limit) + " of " + std::to_string(size));
    qlv_test::write_text(target, old_bytes);
    msg.entries.clear();
    {
      qlv_test::ScopedFileSizeLimit limited(limit);
      ASSERT_TRUE(limited.set());
      save_as(target);
    }
    if (limit >= size) {
      EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
      EXPECT_EQ(qlv_test::read_text(target), new_bytes);
    } else {
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].text,
                "[wall.twq]に書き込み出来ません。\nファイルの大きさの上限を超えます。");
      EXPECT_EQ(msg.entries[0].caption, "error");
      EXPECT_EQ(qlv_test::read_text(target), old_bytes);
    }
    EXPECT_FALSE(fs::exists(plat::atomic_temp_path(target)));
  }
}

// 保存 and 開く as a user clicks them: both dialogs start in the projects folder the start script
// names, which outlives the program folder, and then in the folder of the file last saved or
// opened; a name typed without ".twq" is saved as a .twq file, which 開く lists.
TEST(WedgeForm, SaveAndOpenStartInTheProjectsFolder) {
  qt_app();
  qlv_test::TempDir program, projects, other;
  const qlv_test::ScopedEnvVar folder(plat::kProjectFolderVariable, projects.path().string());
  plat::FakeChildPrograms children;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  plat::FakeInstanceLock lock;
  twq::Form1 form(program.path(), children, nullptr, msg, dialogs);
  ASSERT_TRUE(form.Load(lock));
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  plat::TextBox* h = form.txt_jk[twq::kJkH];
  qlv_test::TypeIntoBox(h, "6.25");
  ASSERT_EQ(h->text().toStdString(), "6.250");
  dialogs.answers = {(projects.path() / "quay").string()};
  QTest::mouseClick(form.Cmd_Save, Qt::LeftButton);
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].initial_dir, projects.path().string());
  EXPECT_TRUE(fs::exists(projects.path() / "quay.twq"));
  EXPECT_FALSE(fs::exists(projects.path() / "quay"));
  // A name with a dot but without ".twq" gets it too, or 開く would not list the file.
  dialogs.answers = {(other.path() / "quay.v2").string()};
  QTest::mouseClick(form.Cmd_Save, Qt::LeftButton);
  EXPECT_TRUE(fs::exists(other.path() / "quay.v2.twq"));
  EXPECT_FALSE(fs::exists(other.path() / "quay.v2"));

  qlv_test::TypeIntoBox(h, "9");
  dialogs.answers = {(projects.path() / "quay.twq").string()};
  QTest::mouseClick(form.Cmd_Open, Qt::LeftButton);
  ASSERT_EQ(dialogs.requests.size(), 3u);
  EXPECT_EQ(dialogs.requests[2].initial_dir, other.path().string()) << "the folder last saved in";
  EXPECT_EQ(h->text().toStdString(), "6.250");
  dialogs.answers = {std::nullopt};
  QTest::mouseClick(form.Cmd_Save, Qt::LeftButton);
  EXPECT_EQ(dialogs.requests[3].initial_dir, projects.path().string()) << "the folder last opened";
  EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
}

// The form over doubles of the ports, loaded from the folder as the program starts it.
template <class Messages = qlv::MessageRecorder> struct LoadedForm {
  plat::FakeChildPrograms children;
  Messages msg;
  plat::FakeFileDialogs dialogs;
  plat::FakeInstanceLock lock;
  twq::Form1 form;
  bool loaded;

  explicit LoadedForm(const fs::path& dir)
      : form(dir, children, nullptr, msg, dialogs), loaded(form.Load(lock)) {}
  // Shown and active, as a user meets it; what was said before is forgotten.
  bool Show() {
    form.show();
    form.activateWindow();
    msg.entries.clear();
    return QTest::qWaitForWindowActive(&form);
  }
};

// 終了, the close box and Esc close the form at once where every value is as a file holds it
// (read at the start, or written by 計算 or 保存); after a value typed since, they ask, and いいえ
// keeps the form with the value. The question comes once, whichever closes.
TEST(WedgeForm, ClosingAsksOnlyAfterAValueTypedSinceTheLastFile) {
  qt_app();
  struct Closer {
    const char* name;
    std::function<void(twq::Form1&)> close;
  };
  const Closer closers[] = {
      {"Esc", [](twq::Form1& f) { QTest::keyClick(f.txt_jk[twq::kJkH], Qt::Key_Escape); }},
      {"the close box", [](twq::Form1& f) { f.close(); }},
      {"終了", [](twq::Form1& f) { QTest::mouseClick(f.cmd_end, Qt::LeftButton); }},
  };
  const std::string asked = "入力した内容は保存されていません。破棄して終了しますか？";
  for (const Closer& c : closers) {
    SCOPED_TRACE(c.name);
    qlv_test::TempDir dir;
    LoadedForm t(dir.path());
    ASSERT_TRUE(t.loaded);
    auto& [children, msg, dialogs, lock, form, loaded] = t;
    ASSERT_TRUE(t.Show());
    plat::TextBox* h = form.txt_jk[twq::kJkH];
    // Typed over with the value it shows: nothing changed.
    qlv_test::TypeIntoBox(h, "5");
    c.close(form);
    QApplication::processEvents();
    EXPECT_FALSE(form.isVisible()) << "closed at once";
    EXPECT_TRUE(msg.entries.empty());

    ASSERT_TRUE(t.Show());
    qlv_test::TypeOver(h, "8.75");
    msg.answers = {qlv::MsgAnswer::No};
    c.close(form);
    QApplication::processEvents();
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, asked);
    EXPECT_EQ(msg.entries[0].default_button, qlv::MsgAnswer::No);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(h->text().toStdString(), "8.750");

    // 計算 writes the value to LOMVEX.DAT, which the next start shows: nothing is lost.
    children.scripts.push_back({true, 0, {plat::ChildState::Exited, 1}});
    QTest::mouseClick(form.cmd_cal, Qt::LeftButton);
    ASSERT_EQ(children.calls.size(), 1u);
    msg.entries.clear();
    c.close(form);
    QApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;

    // A value typed again, and はい throws it away.
    ASSERT_TRUE(t.Show());
    qlv_test::TypeOver(h, "9");
    msg.answers = {qlv::MsgAnswer::Yes};
    c.close(form);
    QApplication::processEvents();
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_FALSE(form.isVisible());

    // 保存 keeps the values too.
    ASSERT_TRUE(t.Show());
    qlv_test::TypeOver(h, "7");
    dialogs.answers = {(dir.path() / "kept.twq").string()};
    QTest::mouseClick(form.Cmd_Save, Qt::LeftButton);
    ASSERT_TRUE(msg.entries.empty()) << msg.entries[0].text;
    c.close(form);
    QApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  }
}

// Every box of the form keeps three decimals and says so as the others do, also where the value
// typed is not left before 計算 is clicked: the notice comes first and the calculation then runs
// with the value the box shows.
TEST(WedgeForm, AValueTypedAndClickedAwayIsKeptAsShownAndSaidBeforeTheCalculation) {
  qt_app();
  qlv_test::TempDir dir;
  LoadedForm<qlv_test::PressAwareMessages> t(dir.path());
  ASSERT_TRUE(t.loaded);
  ASSERT_TRUE(t.Show());
  t.children.scripts.push_back({true, 0, {plat::ChildState::Exited, 1}});
  qlv_test::TypeOver(t.form.txt_tkj[1], "2.34567");
  qlv_test::ClickAsAUser(t.form.cmd_cal, t.msg);
  EXPECT_EQ(t.msg.Texts(),
            std::vector<std::string>{
                "入力された 2.34567 は小数点以下 3 桁の 2.346 として保持されます。"});
  ASSERT_EQ(t.children.calls.size(), 1u) << "the calculation ran after the notice";
  EXPECT_EQ(t.form.txt_tkj[1]->text().toStdString(), "2.346");
  std::vector<std::string> dat = plat::split_lines(qlv_test::read_text(dir.path() / "LOMVEX.DAT"));
  ASSERT_GT(dat.size(), 42u);
  EXPECT_EQ(dat[42], "20,0,2.346") << "line 43: row 2 of the ground surface";
}

// A LOMVEX.DAT that is there but cannot be read is said at the start with the reason, and kept
// aside before the next 計算 writes over it; the form starts with its defaults. A sound file is
// read and stays, a missing one is no matter.
TEST(WedgeForm, AnUnreadableLastProblemIsSaidAndKeptAside) {
  qt_app();
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make; // writes LOMVEX.DAT of the folder
    const char* reason;                        // in the notice; nullptr: read, no notice
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {}, nullptr},
      {"sound", [](const fs::path& d) { write_coulomb(d); }, nullptr},
      {"damaged",
       [](const fs::path& d) {
         write_coulomb(d);
         std::string text = qlv_test::read_text(d / "LOMVEX.DAT");
         text.replace(text.find("\r\n") + 2, 0, "5x");
         qlv_test::write_text(d / "LOMVEX.DAT", text);
       },
       "LOMVEX.DAT の 2 行目"},
      {"a folder", [](const fs::path& d) { fs::create_directories(d / "LOMVEX.DAT" / "in"); },
       "ファイルではなくフォルダです。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qlv_test::TempDir dir;
    c.make(dir.path());
    const bool there = fs::exists(dir.path() / "LOMVEX.DAT");
    const std::string bytes = there && fs::is_regular_file(dir.path() / "LOMVEX.DAT")
                                  ? qlv_test::read_text(dir.path() / "LOMVEX.DAT")
                                  : "";
    for (int start = 1; start <= 2; ++start) {
      LoadedForm t(dir.path());
      ASSERT_TRUE(t.loaded);
      const auto& entries = t.msg.entries;
      const std::string delta = t.form.txt_jk[twq::kJkDelta]->text().toStdString();
      if (!c.reason) {
        EXPECT_TRUE(entries.empty()) << entries[0].text;
        EXPECT_EQ(fs::exists(dir.path() / "LOMVEX.DAT"), there);
        EXPECT_EQ(delta, there ? "15.000" : "20.000");
        break;
      }
      // The second start finds the file named as the first left it, and keeps it beside.
      const fs::path aside =
          dir.path() / (start == 1 ? "LOMVEX.DAT.読めない" : "LOMVEX.DAT.読めない2");
      ASSERT_EQ(entries.size(), 1u);
      const std::string& text = entries[0].text;
      EXPECT_EQ(entries[0].caption, "試行くさび");
      EXPECT_EQ(entries[0].icon, qlv::MsgIcon::Warning);
      EXPECT_TRUE(text.starts_with(
          "前回の計算の条件 (LOMVEX.DAT) を読み込めませんでした。画面は初期値で始めます。\n"))
          << text;
      EXPECT_NE(text.find(c.reason), std::string::npos) << text;
      EXPECT_TRUE(
          text.ends_with("読めなかったファイルは、次の計算が書き換えないよう、次の名前で残し"
                         "ました。\n " +
                         aside.string()))
          << text;
      EXPECT_FALSE(fs::exists(dir.path() / "LOMVEX.DAT"));
      ASSERT_TRUE(fs::exists(aside));
      if (!bytes.empty()) {
        EXPECT_EQ(qlv_test::read_text(aside), bytes);
      }
      EXPECT_EQ(delta, "20.000") << "the defaults";
      c.make(dir.path()); // the same damage again for the second start
    }
  }
}

// 帳票印刷 opens the viewer on the wedge's report, which the calculation wrote among the reports of
// the program folder; without it, it says so and starts nothing.
TEST(WedgeForm, PrintOpensTheViewerOnTheWedgeReport) {
  qt_app();
  qlv_test::TempDir dir;
  LoadedForm t(dir.path());
  ASSERT_TRUE(t.loaded);
  t.form.PrintClick();
  EXPECT_TRUE(t.children.calls.empty());
  ASSERT_EQ(t.msg.entries.size(), 1u);
  EXPECT_EQ(t.msg.entries[0].text,
            "試行くさびの帳票 (LOMVEX.PDT) がありません。もう一度計算してください。");
  qlv_test::write_text(dir.path() / "lomvex.pdt", "");
  t.form.PrintClick();
  ASSERT_EQ(t.children.calls.size(), 1u);
  EXPECT_EQ(t.children.calls[0].program.filename().string(), "VIEWDYL2");
  EXPECT_EQ(t.children.calls[0].args, (std::vector<std::string>{"/PDTOPEN", "LOMVEX.PDT"}));
}

} // namespace
