// The picker, the layered block dialog with an injected picker, and the two move tools driven
// through their widgets; pictures of each for a person to look at.
#include "main/blocks/ui/shb_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "main/project/project_defaults.h"
#include "main/project/save_project.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/blocks/shb_fixture.h"
#include "tests/main/shell/grid_typing.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

void Grab(QWidget& w, const std::string& name) {
  EXPECT_TRUE(qlv_test::GrabTo(w, QLV_TEST_OUTPUT, name));
}

std::string ReadAll(const fs::path& p) {
  return qlv_test::FileBytes(p);
}

struct ShbDialogsTest : ::testing::Test {
  void SetUp() override {
    qlv_test::qt_app();
    qlv::ResetProjectData(prj);
    prj.ShbFolder = cat.Folder();
  }
  qlv_test::ShbFolderFixture cat;
  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::MessageRecorder msg;
};

// Clicks row i of the shape list as a user does.
void ClickRow(qlv::FrmBlkShoSel& d, int i) {
  QTreeWidget* list = d.List();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->topLevelItem(i)).center());
}

TEST_F(ShbDialogsTest, PickerChoosesAndCancels) {
  {
    qlv::FrmBlkShoSel d(prj, msg);
    d.show();
    ASSERT_EQ(d.List()->topLevelItemCount(), 2);
    ClickRow(d, 1);
    EXPECT_EQ(d.Form().Label3, "trap");
    Grab(d, "shb_picker.png");
    d.Cmd(0)->click();
    EXPECT_EQ(d.BlkNm(), "trap");
  }
  qlv::FrmBlkShoSel d(prj, msg);
  d.Cmd(1)->click();
  EXPECT_EQ(d.BlkNm(), "");
}

// A shape file that cannot be read stands below the shapes with its reason, out of the list so
// that nothing chooses it: 選択 still returns the shape previewed. Each line wraps within the
// width and shows whole, the way out at the end of a long one included, without scrolling.
TEST_F(ShbDialogsTest, PickerNamesAShapeFileItCannotReadWhole) {
  std::string damaged = ReadAll(cat.dir / "SHB2000.CSV");
  damaged.replace(damaged.find("\r\n4\r\n"), 5, "\r\n4x\r\n");
  qlv_test::write_text(cat.dir / "DAMAGED.CSV", damaged);
  qlv_test::write_text(cat.dir / "UTF8.CSV", "\xEF\xBB\xBF" + plat::sj_to_utf8_lossy(damaged));
  qlv::FrmBlkShoSel d(prj, msg);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  ASSERT_EQ(d.List()->topLevelItemCount(), 2);
  QLabel* unread = d.Unread();
  const std::string text = plat::from_qstring(unread->text());
  EXPECT_TRUE(text.starts_with(
      "DAMAGED.CSV は読めません  5行目: 数値として読めない項目「4x」があります。\nUTF8.CSV は読めま"
      "せん  1行目: "))
      << text;
  EXPECT_TRUE(text.ends_with("CP932 で保存し直してください。")) << text;
  // Wider than the list on one line, so seen whole only when wrapped within the area's width.
  const QFontMetrics fm(unread->font());
  ASSERT_GT(fm.horizontalAdvance(unread->text().section('\n', 1)), d.List()->width());
  ASSERT_TRUE(unread->isVisibleTo(&d));
  const QWidget* port = unread->parentWidget();
  EXPECT_TRUE(unread->wordWrap());
  EXPECT_LE(unread->width(), port->width());
  const QRect whole = fm.boundingRect(QRect(0, 0, unread->contentsRect().width(), 10000),
                                      Qt::TextWordWrap, unread->text());
  EXPECT_LE(whole.width(), port->width());
  EXPECT_LE(whole.height(), port->height()) << "the lines do not all show";
  const QRect on_dialog(port->mapTo(&d, QPoint(0, 0)), port->size());
  EXPECT_TRUE(d.rect().contains(on_dialog));
  EXPECT_FALSE(on_dialog.intersects(QRect(d.List()->mapTo(&d, QPoint(0, 0)), d.List()->size())));
  ClickRow(d, 1);
  ClickRow(d, 0);
  Grab(d, "shb_picker_unread.png");
  d.Cmd(0)->click();
  EXPECT_EQ(d.BlkNm(), "SHB2000");
  EXPECT_TRUE(msg.entries.empty());
}

// The folder tree opens at the catalogue's folder: chosen, unfolded from the root down to it and
// in view (also once the model has read the folders beside it), on the drive it lies on. A click
// on it lists it.
TEST_F(ShbDialogsTest, FolderTreeOpensAtTheCatalogueFolder) {
  // The catalogue last of forty folders: read after the tree is made, they come in above it.
  qlv_test::TempDir root;
  for (int i = 0; i < 40; ++i)
    fs::create_directories(root.path() / ("a" + std::to_string(100 + i)));
  const fs::path catalogue = root.path() / "z_catalogue";
  fs::copy(cat.dir, catalogue);
  prj.ShbFolder = catalogue.string() + "/";
  qlv::FrmBlkShoSel d(prj, msg);
  d.show();
  QTreeView* tree = d.Folders();
  const QString folder = QDir::cleanPath(QString::fromStdString(catalogue.string()));
  auto shown = [&] {
    const QModelIndex at = tree->currentIndex();
    const QRect row = tree->visualRect(at);
    return at.isValid() && at.data(QFileSystemModel::FilePathRole).toString() == folder &&
           row.isValid() && tree->viewport()->rect().contains(row);
  };
  EXPECT_TRUE(QTest::qWaitFor(shown, 5000));
  QTest::qWait(1000); // the folders beside the branch come and are sorted in the background
  ASSERT_TRUE(shown());
  for (QModelIndex up = tree->currentIndex().parent(); up.isValid(); up = up.parent())
    EXPECT_TRUE(tree->isExpanded(up))
        << up.data(QFileSystemModel::FilePathRole).toString().toStdString();
  EXPECT_EQ(d.Drives()->currentText(), QStorageInfo(folder).rootPath());
  Grab(d, "shb_picker_folder_tree.png");
  d.List()->clear();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                    tree->visualRect(tree->currentIndex()).center());
  EXPECT_EQ(d.List()->topLevelItemCount(), 2);
}

TEST_F(ShbDialogsTest, LayeredBlockWithAnInjectedPicker) {
  qlv::FrmBlkSho d(prj, msg, {0, true, 6}, [] { return std::string("SHB2000"); });
  d.show();
  d.ShapeButton()->click();
  EXPECT_EQ(d.Value(0)->text(), "7.120");
  d.Box(1)->setText("5");
  emit d.Box(1)->textEdited("5");
  d.Box(2)->setText("-2");
  emit d.Box(2)->textEdited("-2");
  Grab(d, "shb_block_dialog.png");
  d.Cmd(0)->click();
  ASSERT_TRUE(d.Stored());
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindShb);
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].ShbGX, 6.351);
  qlv::FrmBlkSho cancelled(prj, msg, {1, true, 6}, [] { return std::string("trap"); });
  cancelled.ShapeButton()->click();
  cancelled.Cmd(1)->click();
  EXPECT_FALSE(cancelled.Stored());
  EXPECT_EQ(prj.BlkDat[1].Kind, qlv::kKindEmpty);
  EXPECT_EQ(prj.ShbCnt, 1);
}

// Unit weights typed at 0 or below and a catalogue shape without length are refused as the user
// confirms, before the shape enters the project; their sound neighbours are stored.
TEST_F(ShbDialogsTest, WeightlessOrLengthlessBlocksRefused) {
  const std::string shipped = ReadAll(cat.dir / "SHB2000.CSV");
  std::string neg = shipped;
  neg.replace(neg.find("2.5,2.0,2.0,7.12"), 16, "2.5,2.0,-2.0,7.12");
  std::ofstream(cat.dir / "NEG.CSV", std::ios::binary) << neg;
  struct Case {
    const char* what;
    const char* shape;
    int box;
    const char* typed;
    const char* refusal; // nullptr: stored
  };
  const char* kWeight = "入力に誤りがあります。(単位体積重量)";
  const Case cases[] = {
      {"γ 0", "SHB2000", 3, "0", kWeight},
      {"γ -22.6", "SHB2000", 3, "-22.6", kWeight},
      {"γ' cleared", "SHB2000", 4, "", kWeight},
      {"γ' 0.1", "SHB2000", 4, "0.1", nullptr},
      {"length -2", "NEG", 3, "22.6", "形状ファイル[NEG.CSV]の寸法に誤りがあります。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::ResetProjectData(prj);
    prj.ShbFolder = cat.Folder();
    qlv::MessageRecorder m;
    const std::string shape = c.shape;
    qlv::FrmBlkSho d(prj, m, {0, true, 6}, [shape] { return shape; });
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    d.ShapeButton()->click();
    qlv_test::TypeOver(d.Box(c.box), c.typed);
    QTest::mouseClick(d.Cmd(0), Qt::LeftButton);
    EXPECT_EQ(d.Stored(), c.refusal == nullptr);
    if (c.refusal) {
      ASSERT_EQ(m.entries.size(), 1u);
      EXPECT_EQ(m.entries[0].text, c.refusal);
      EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
      EXPECT_EQ(prj.ShbCnt, 0);
    } else {
      EXPECT_DOUBLE_EQ(prj.BlkDat[0].ShbGamma[1], 0.1);
    }
  }
}

TEST_F(ShbDialogsTest, DoubleClickShowsAndHidesTheShiftRow) {
  qlv::FrmMovXY d(prj);
  d.show();
  const int short_height = d.height();
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&d, &dbl);
  EXPECT_TRUE(d.ShiftRowShown());
  EXPECT_GT(d.height(), short_height);
  EXPECT_TRUE(d.Text1(0)->geometry().bottom() < d.height());
  Grab(d, "move_settlement.png");
  QApplication::sendEvent(&d, &dbl);
  EXPECT_FALSE(d.ShiftRowShown());
  EXPECT_EQ(d.height(), short_height);
  qlv::FrmMovRot r(prj);
  r.show();
  Grab(r, "move_rotate.png");
}

// The note ends its lines where its runs of blanks are, each line whole in the label, in the
// bold proportional Gothic its form names.
TEST_F(ShbDialogsTest, MoveRotateNoteBreaksAtItsBlankRuns) {
  qlv::FrmMovRot d(prj);
  d.show();
  auto* note = d.findChild<QLabel*>("Label2");
  ASSERT_NE(note, nullptr);
  const QStringList lines = note->text().split('\n');
  EXPECT_EQ(lines, QStringList({"※任意・矩形ブロックが対象。", "矩形ブロックは任意ブロック",
                                "に変換します。"}));
  EXPECT_FALSE(note->wordWrap());
  const QFontMetrics fm(note->font());
  for (const QString& line : lines)
    EXPECT_LE(fm.horizontalAdvance(line), note->contentsRect().width()) << line.toStdString();
  EXPECT_LE(lines.size() * fm.height(), note->contentsRect().height());
  EXPECT_LE(note->geometry().bottom(), d.height());
  EXPECT_EQ(QFontInfo(note->font()).family(), "IPAPGothic");
  EXPECT_TRUE(note->font().bold());
}

TEST_F(ShbDialogsTest, ToolsCancelledLeaveTheProjectFilesAsTheyWere) {
  const fs::path dir = fs::temp_directory_path() / ("move_tools_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  prj.BlkDat[0].Kind = qlv::kKindRect;
  prj.BlkDat[0].NinVtxX[0] = 2;
  prj.BlkDat[0].NinVtxY[0] = 2;
  prj.KntCnt = 1;
  prj.KntDat[0].X = 3;
  prj.KntDat[0].Y = 1;
  ASSERT_TRUE(qlv::SaveProjectFiles(prj, (dir / "before").string(), qlv::kSaveProject, msg));
  {
    qlv::FrmMovXY d(prj);
    d.Text1(1)->setText("0.5");
    emit d.Text1(1)->textEdited("0.5");
    d.Cmd(1)->click();
  }
  {
    qlv::FrmMovRot d(prj);
    d.Box(2)->setText("30");
    emit d.Box(2)->textEdited("30");
    d.Cancel()->click();
  }
  ASSERT_TRUE(qlv::SaveProjectFiles(prj, (dir / "after").string(), qlv::kSaveProject, msg));
  for (const char* ext : {".TJ2", ".TB2", ".TK2", ".TD2"})
    EXPECT_EQ(ReadAll(dir / (std::string("before") + ext)),
              ReadAll(dir / (std::string("after") + ext)))
        << ext;
  {
    qlv::FrmMovXY d(prj); // and OK moves
    d.Text1(1)->setText("0.5");
    emit d.Text1(1)->textEdited("0.5");
    d.Cmd(0)->click();
  }
  EXPECT_DOUBLE_EQ(prj.KntDat[0].Y, 0.5);
  fs::remove_all(dir);
}

// Return in the boxes of the move and rotate commits each and moves on; nothing moves until
// 壁体回転 is pressed, which moves the wall by what was typed: a rotation of 30° about (10, 0)
// and a move of (0, -0.5) take the study point (12, 0) to (11.732, 0.500), and the rectangle
// becomes a polygon.
TEST_F(ShbDialogsTest, ReturnInTheMoveAndRotateRunsNothingAndItsButtonMoves) {
  prj.BlkDat[0].Kind = qlv::kKindRect;
  prj.BlkDat[0].NinVtxX[0] = 2;
  prj.BlkDat[0].NinVtxY[0] = 2;
  prj.BlkCnt = 1;
  prj.KntCnt = 1;
  prj.KntDat[0].X = 12;
  prj.KntDat[0].Y = 0;
  qlv::FrmMovRot d(prj);
  ASSERT_TRUE(qlv_test::Activate(d));
  // 基準点X, 基準点Y, 移動量X, 移動量Y, 傾斜角, each left with Return.
  qlv_test::TypeOver(d.Box(3), "");
  QApplication::processEvents(); // the box selects its text after the click
  qlv_test::TypeKeys("10\n0\n0\n-0.5\n30\n");
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), d.Rotate());
  const int shown[] = {3, 4, 0, 1, 2};
  const char* texts[] = {"10.000", "0.000", "0.000", "-0.500", "30.000"};
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(plat::from_qstring(d.Box(shown[k])->text()), texts[k]) << k;
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindRect);
  EXPECT_DOUBLE_EQ(prj.KntDat[0].X, 12);
  EXPECT_DOUBLE_EQ(prj.KntDat[0].Y, 0);
  QTest::mouseClick(d.Rotate(), Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindPolygon);
  EXPECT_NEAR(prj.KntDat[0].X, 11.732, 1e-9);
  EXPECT_NEAR(prj.KntDat[0].Y, 0.5, 1e-9);
}

// Every value of every row stands under its column's head, wholly, without sideways scrolling:
// a tab in a name shows as a blank and moves nothing, and a name longer than its column is cut
// short in its cell, whole in the cell's tip, leaving the values beside it where they were.
TEST_F(ShbDialogsTest, PickerShowsEveryValueUnderItsHead) {
  std::string utf8 = plat::sj_to_utf8_lossy(*plat::read_file_bytes(cat.dir / "SHB2000.CSV"));
  const std::string name = "直立消波ブロック2.0型";
  const std::string long_name = name + "改良型試作の長い名前の消波ブロック";
  std::string tabbed = utf8;
  tabbed.replace(tabbed.find(name), name.size(), "消波\t2.0型");
  utf8.replace(utf8.find(name), name.size(), long_name);
  plat::write_file_bytes(cat.dir / "long.csv", plat::sj(utf8));
  plat::write_file_bytes(cat.dir / "tabbed.csv", plat::sj(tabbed));
  qlv::FrmBlkShoSel d(prj, msg);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QTreeWidget* list = d.List();
  ASSERT_EQ(list->topLevelItemCount(), 4); // SHB2000, long, tabbed, trap
  QHeaderView* head = list->header();
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
  EXPECT_LE(head->length(), list->viewport()->width());
  const QFontMetrics fm(list->font());
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = list->topLevelItem(i);
    SCOPED_TRACE(row->text(0).toStdString());
    EXPECT_FALSE(row->text(0).contains('\t'));
    for (int c = 0; c < list->columnCount(); ++c) {
      const QRect cell = list->visualRect(list->model()->index(i, c));
      const QString title = list->headerItem()->text(c);
      // The cell spans its head's section, in the same viewport coordinates.
      EXPECT_EQ(cell.left(), head->sectionViewportPosition(c)) << title.toStdString();
      EXPECT_EQ(cell.width(), head->sectionSize(c)) << title.toStdString();
      EXPECT_TRUE(list->viewport()->rect().contains(cell)) << title.toStdString();
      // Names may be cut short; every value shows whole.
      if (c >= 2) {
        EXPECT_LT(fm.horizontalAdvance(row->text(c)), cell.width()) << title.toStdString();
      }
    }
  }
  QTreeWidgetItem* long_row = list->topLevelItem(1);
  EXPECT_EQ(plat::from_qstring(long_row->toolTip(0)), long_name);
  EXPECT_GT(fm.horizontalAdvance(long_row->text(0)), head->sectionSize(0)); // so it is cut short
  EXPECT_EQ(plat::from_qstring(list->topLevelItem(2)->text(0)), "消波 2.0型");
  Grab(d, "shb_picker_long_and_tabbed.png");
}

} // namespace
