// The catalogue picker without a window: the list of a folder, its lines, the preview and the
// folder change.
#include "main/blocks/shb_picker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main/project/project_defaults.h"
#include "main/project/shb_catalog.h"
#include "platform/cp932.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"
#include "tests/main/blocks/shb_fixture.h"

namespace {

TEST(ShbPicker, ListsTheReadableShapesAndPreviewsTheFirst) {
  qlv_test::ShbFolderFixture cat;
  auto prj = std::make_unique<qlv::Project>();
  prj->ShbFolder = cat.Folder();
  qlv::ShbPickerForm f;
  qlv::LoadShbPicker(f, *prj);
  ASSERT_EQ(f.list.size(), 2u); // the wrong header is left out
  EXPECT_EQ(f.list[0].base, "SHB2000");
  EXPECT_EQ(f.list[1].base, "trap");
  EXPECT_EQ(f.Label3, "SHB2000");
  // The name and kind whole; the numbers with three decimals.
  EXPECT_EQ(f.list[0].cells,
            (std::vector<std::string>{"直立消波ブロック2.0型", "消波ブロック", "2.500", "2.000",
                                      "2.000", "7.120", "1.351", "0.899"}));
  qlv::CloseShbPicker(f, true);
  EXPECT_EQ(f.BlkNm, "SHB2000");
  qlv::CloseShbPicker(f, false);
  EXPECT_EQ(f.BlkNm, "");
}

// The shipped shape as a spreadsheet saves it, every row padded to six fields, is listed as the
// shipped one; a shape file that cannot be read is named below the shapes with its reason (one
// damaged, one with every value quoted, one saved as UTF-8, one with a full-width digit), while
// another program's CSV file is left out.
TEST(ShbPicker, APaddedShapeIsListedAndAnUnreadableShapeFileIsNamedWithItsReason) {
  qlv_test::ShbFolderFixture cat;
  namespace fs = std::filesystem;
  const std::string shipped = *plat::read_file_bytes(cat.dir / "SHB2000.CSV");
  std::string padded;
  for (const std::string& line : plat::split_lines(shipped))
    padded += line +
              std::string(static_cast<size_t>(5 - std::count(line.begin(), line.end(), ',')), ',') +
              "\r\n";
  plat::write_file_bytes(cat.dir / "PADDED.CSV", padded);
  std::string damaged = shipped;
  damaged.replace(damaged.find("\r\n4\r\n"), 5, "\r\n4x\r\n");
  plat::write_file_bytes(cat.dir / "DAMAGED.CSV", damaged);
  plat::write_file_bytes(cat.dir / "UTF8.CSV", plat::sj_to_utf8_lossy(shipped));
  // Every value quoted, as a spreadsheet may save it.
  std::string quoted;
  for (const std::string& line : plat::split_lines(shipped)) {
    std::string row;
    for (const plat::LineField& v : plat::line_fields(line))
      row += (row.empty() ? "\"" : ",\"") + std::string(v.text) + "\"";
    quoted += row + "\r\n";
  }
  plat::write_file_bytes(cat.dir / "QUOTED.CSV", quoted);
  std::string wide = shipped;
  wide.replace(wide.find("\r\n4\r\n"), 5, "\r\n" + plat::sj("４") + "\r\n");
  plat::write_file_bytes(cat.dir / "WIDE.CSV", wide);

  auto prj = std::make_unique<qlv::Project>();
  prj->ShbFolder = cat.Folder();
  qlv::ShbPickerForm f;
  qlv::LoadShbPicker(f, *prj);
  ASSERT_EQ(f.list.size(), 3u);
  EXPECT_EQ(f.list[0].base, "PADDED");
  EXPECT_EQ(f.list[0].cells, f.list[1].cells);
  EXPECT_EQ(f.list[1].base, "SHB2000");
  ASSERT_EQ(f.unread.size(), 4u); // WRONG.CSV is no shape file
  EXPECT_EQ(f.unread[0].base, "DAMAGED");
  EXPECT_EQ(f.unread[0].line,
            "DAMAGED.CSV は読めません  5行目: 数値として読めない項目「4x」があります。");
  EXPECT_EQ(f.unread[1].base, "QUOTED");
  EXPECT_EQ(f.unread[1].line, "QUOTED.CSV は読めません  1行目: 値が二重引用符 (\") で囲まれていま"
                              "す。形状ファイルは値を引用符で囲まずに保存してください。");
  EXPECT_EQ(f.unread[2].base, "UTF8");
  EXPECT_TRUE(f.unread[2].line.starts_with("UTF8.CSV は読めません  1行目: ")) << f.unread[2].line;
  EXPECT_NE(f.unread[2].line.find("CP932 で保存し直してください。"), std::string::npos)
      << f.unread[2].line;
  EXPECT_EQ(f.unread[3].line,
            "WIDE.CSV は読めません  5行目: 数値として読めない項目「４」があります。"
            "全角の文字「４」があります。数値は半角の数字と記号で書いてください。");
}

// Rounded to three decimals; a tab or line break in a name or kind would move the rest of the row,
// so it shows as a blank.
TEST(ShbPicker, ListCellsRoundAndShowATabAsABlank) {
  qlv::ShbRec r;
  r.Name = "A\tB";
  r.Text = "消波\r\n型";
  r.B = 12.3456;
  const std::vector<std::string> cells = qlv::ShbListCells(r);
  ASSERT_EQ(cells.size(), 8u);
  EXPECT_EQ(cells[0], "A B");
  EXPECT_EQ(cells[1], "消波  型");
  EXPECT_EQ(cells[2], "12.346");
}

TEST(ShbPicker, PreviewFitsTheBlockWithHalfAMetreAround) {
  qlv_test::ShbFolderFixture cat;
  qlv::ShbRec r;
  ASSERT_NE(qlv::ReadShbCatalog(r, cat.Folder(), "SHB2000"), 0);
  qlv::RecordingCanvas c;
  // B 2.5, H 2: box 3.5 x 3; s = min(4000 / 3.5, 2400 / 3) = 800; x0 = 1.25 - 2000 / 800 = -1.25,
  // y0 = 1 + 1200 / 800 = 2.5. Point 1 (0, 0) -> (1000, 2000); point 3 (2.5, 2) -> (3000, 400).
  qlv::PaintShbPreview(r, 4000, 2400, c);
  const auto lines = c.Of(qlv::CanvasOp::Line);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_DOUBLE_EQ(lines[0].x1, 1000); // segment 1-2 starts at point 1
  EXPECT_DOUBLE_EQ(lines[0].y1, 2000);
  EXPECT_DOUBLE_EQ(lines[1].x2, 3000); // segment 2-3 ends at point 3
  EXPECT_DOUBLE_EQ(lines[1].y2, 400);
  for (size_t m = 0; m < lines.size(); ++m)
    EXPECT_EQ(lines[m].style, m >= 4 ? qlv::PenStyle::Dot : qlv::PenStyle::Solid) << m;
  r.B = -1;
  qlv::RecordingCanvas none;
  qlv::PaintShbPreview(r, 4000, 2400, none);
  EXPECT_TRUE(none.ops.empty());
}

TEST(ShbPicker, FolderChangeRelistsAndUnreadableFolderChangesNothing) {
  qlv_test::ShbFolderFixture cat;
  auto prj = std::make_unique<qlv::Project>();
  prj->WorkDir = cat.Folder() + "nowhere";
  prj->ShbFolder = "/no/such/folder/";
  qlv::ShbPickerForm f;
  qlv::MessageRecorder msg;
  qlv::LoadShbPicker(f, *prj); // a vanished folder: the program folder instead
  EXPECT_EQ(prj->ShbFolder, qlv::DefaultShbFolder(prj->WorkDir));
  EXPECT_TRUE(f.list.empty());
  ASSERT_TRUE(qlv::ChangeShbFolder(f, *prj, cat.dir.string(), msg));
  EXPECT_EQ(prj->ShbFolder, cat.Folder());
  EXPECT_EQ(f.list.size(), 2u);
  EXPECT_FALSE(qlv::ChangeShbFolder(f, *prj, "/no/such/folder", msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "デバイスが準備されていません。");
  EXPECT_EQ(msg.entries[0].caption, "Error");
  EXPECT_EQ(prj->ShbFolder, cat.Folder());
  EXPECT_EQ(f.list.size(), 2u);
}

} // namespace
