/*
 * Checks the project's table of block shapes: adding a catalogue shape, sharing an entry between
 * equal shapes, and releasing an entry that no block uses. A test writes shape files into the
 * temporary folder the project points at, adds them by base name, and then looks at the count, the
 * entries and the indices held by the blocks. Blocks refer to a shape by its position in the
 * table, so removing an entry has to correct the blocks behind it, and a slot must stop counting
 * as a user before its shape is released.
 */
#include "main/project/shape_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "main/project/project_defaults.h"
#include "tests/main/project/shape_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv_test::Lines;
using qlv_test::ShapeFile;

class ShapeTable : public ::testing::Test {
protected:
  ShapeTable() : prj_(std::make_unique<qlv::Project>()) {
    prj_->ShbFolder = catalogue_.path().string() + "/";
  }

  // A catalogue file whose shape differs from the others by its name.
  void Shape(const std::string& base, const std::string& name = "") {
    ShapeFile f;
    f.name = name.empty() ? base : name;
    f.Write(catalogue_.path(), base);
  }

  // Gives the index of the new or shared entry, or -1 when nothing was added; any message goes to
  // msg_.
  int Add(const std::string& base) { return qlv::AddShbShape(*prj_, msg_, base); }

  // Registers a kind-8 block in slot `slot` on entry idx.
  void Block(int slot, int idx) {
    prj_->BlkDat[slot].Kind = qlv::kKindShb;
    prj_->BlkDat[slot].ShbIdx = idx;
  }

  // The editor's delete: empty the slot, then release its shape.
  void DeleteBlock(int slot) {
    // The index is taken before the reset, so the release does not depend on what the reset leaves
    // in the slot.
    int idx = prj_->BlkDat[slot].ShbIdx;
    qlv::ResetBlk(*prj_, slot);
    qlv::DeleteShbShape(*prj_, idx);
  }

  qlv_test::TempDir catalogue_;
  std::unique_ptr<qlv::Project> prj_;
  qlv::MessageRecorder msg_;
};

TEST_F(ShapeTable, SameShapeTwiceSharesOneEntry) {
  Shape("A");
  Shape("B");
  EXPECT_EQ(Add("A"), 0);
  EXPECT_EQ(Add("B"), 1);
  EXPECT_EQ(Add("A"), 0);
  EXPECT_EQ(prj_->ShbCnt, 2);
  EXPECT_EQ(prj_->ShbDat[1].Name, "B");
  EXPECT_TRUE(msg_.entries.empty());
}

TEST_F(ShapeTable, ToleranceAndWhatIsCompared) {
  struct Case {
    const char* name;
    void (*change)(ShapeFile&);
    bool same;
  };
  // Each row changes one thing in a copy of the first shape. Width 2 equals 2.00005 but not
  // 2.0002, so the tolerance lies between 0.00005 and 0.0002. Line styles are not compared, while
  // letter case in the name is.
  const Case cases[] = {
      {"width differs by 0.00005", [](ShapeFile& f) { f.dims = "2.00005,1.5,3.25,4,1,0.5"; }, true},
      {"width differs by 0.0002", [](ShapeFile& f) { f.dims = "2.0002,1.5,3.25,4,1,0.5"; }, false},
      {"only a line style differs", [](ShapeFile& f) { f.segs[0] = "1,2,1"; }, true},
      {"appendix value differs", [](ShapeFile& f) { f.tail[1] = "0.9,1.2"; }, false},
      {"outline point differs", [](ShapeFile& f) { f.points[2] = "2,1.6"; }, false},
      {"segment end differs", [](ShapeFile& f) { f.segs[3] = "4,2,0"; }, false},
      {"name differs in letter case only", [](ShapeFile& f) { f.name = "tetra"; }, false},
  };
  for (const auto& c : cases) {
    // Without an empty table the second case would not find FIRST at index 0. The catalogue folder
    // set by the fixture has to outlive this call, as the adds below still read from it.
    qlv::ResetProjectData(*prj_);
    ShapeFile first;
    first.name = "TETRA";
    first.Write(catalogue_.path(), "FIRST");
    ShapeFile second = first;
    c.change(second);
    second.Write(catalogue_.path(), "SECOND");
    ASSERT_EQ(Add("FIRST"), 0) << c.name;
    EXPECT_EQ(Add("SECOND"), c.same ? 0 : 1) << c.name;
    EXPECT_EQ(prj_->ShbCnt, c.same ? 1 : 2) << c.name;
    // a shared entry keeps the line styles of the shape added first
    EXPECT_EQ(prj_->ShbDat[0].SegLine[1], 0) << c.name;
  }
}

TEST_F(ShapeTable, UnreadableShapeLeavesTheTableAlone) {
  Shape("A");
  ASSERT_EQ(Add("A"), 0);
  // A missing file gives -1 with no message, unlike a full table or an oversized shape.
  EXPECT_EQ(Add("NOFILE"), -1);
  EXPECT_EQ(prj_->ShbCnt, 1);
  EXPECT_TRUE(msg_.entries.empty());
}

TEST_F(ShapeTable, DeletingTheOnlyUserOfAnEntryRenumbersLaterBlocks) {
  for (const char* s : {"A", "B", "C"})
    Shape(s);
  Block(3, Add("A"));
  Block(7, Add("B"));
  Block(9, Add("C"));
  ASSERT_EQ(prj_->ShbCnt, 3);

  // B leaves index 1, so C moves from 2 to 1 and slot 9 must follow it; slot 3 lies before the gap
  // and keeps 0.
  DeleteBlock(7);

  EXPECT_EQ(prj_->ShbCnt, 2);
  EXPECT_EQ(prj_->ShbDat[0].Name, "A");
  EXPECT_EQ(prj_->ShbDat[1].Name, "C");
  EXPECT_EQ(prj_->BlkDat[3].ShbIdx, 0);
  EXPECT_EQ(prj_->BlkDat[9].ShbIdx, 1);
  EXPECT_EQ(prj_->BlkDat[7].Kind, qlv::kKindEmpty);
}

TEST_F(ShapeTable, ShapeStillInUseStays) {
  Shape("A");
  Shape("B");
  Block(0, Add("A"));
  Block(1, Add("A"));
  Block(2, Add("B"));
  // Slot 1 still uses entry 0, so this release must remove nothing.
  DeleteBlock(0);
  EXPECT_EQ(prj_->ShbCnt, 2);
  EXPECT_EQ(prj_->BlkDat[1].ShbIdx, 0);
  EXPECT_EQ(prj_->BlkDat[2].ShbIdx, 1);

  // changing block 2 to another shape: mark it empty, release, add the new one
  prj_->BlkDat[2].Kind = qlv::kKindEmpty;
  // Slot 2 still holds index 1 at this point, so a slot of the empty kind must not count as a user
  // whatever index it carries.
  qlv::DeleteShbShape(*prj_, 1);
  Block(2, Add("A"));
  EXPECT_EQ(prj_->ShbCnt, 1);
  EXPECT_EQ(prj_->BlkDat[2].ShbIdx, 0);

  // indices outside the table do nothing
  qlv::DeleteShbShape(*prj_, -1);
  qlv::DeleteShbShape(*prj_, 1);
  EXPECT_EQ(prj_->ShbCnt, 1);
}

TEST_F(ShapeTable, FullTableRefusesANewShapeWithAMessage) {
  for (int i = 0; i < qlv::kShbUseMax; ++i) {
    Shape("S" + std::to_string(i));
    ASSERT_EQ(Add("S" + std::to_string(i)), i);
  }
  // The search for an equal shape has to come before the test for a full table: NEW has no equal
  // and is refused, while S7 below is found at 7 without a second message.
  Shape("NEW");
  EXPECT_EQ(Add("NEW"), -1);
  EXPECT_EQ(prj_->ShbCnt, qlv::kShbUseMax);
  ASSERT_EQ(msg_.entries.size(), 1u);
  EXPECT_NE(msg_.entries[0].text.find("20"), std::string::npos);
  EXPECT_EQ(msg_.entries[0].icon, qlv::MsgIcon::Warning);
  // a shape already in the table is still found
  EXPECT_EQ(Add("S7"), 7);
  EXPECT_EQ(msg_.entries.size(), 1u);
}

TEST_F(ShapeTable, ShapesBeyondTheEngineTableAreRefused) {
  struct Case {
    const char* name;
    void (*change)(ShapeFile&);
  };
  const Case cases[] = {
      {"51 point lines",
       [](ShapeFile& f) {
         // The switch and one value per layer make 1 + 51 = 52 trailing lines, so the file is well
         // formed and only its size is refused.
         f.layers = Lines(51, [](int) { return std::string("1,1,1"); });
         f.tail = Lines(52, [](int) { return std::string("0"); });
       }},
      {"100 outline points",
       [](ShapeFile& f) { f.points = Lines(100, [](int) { return std::string("0,0"); }); }},
      {"100 segments",
       [](ShapeFile& f) { f.segs = Lines(100, [](int) { return std::string("1,2,0"); }); }},
      {"negative count", [](ShapeFile& f) { f.layers = {}, f.layer_count = "-1", f.tail = {"1"}; }},
      {"name over 63 bytes", [](ShapeFile& f) { f.name = std::string(64, 'N'); }},
  };
  for (const auto& c : cases) {
    ShapeFile f;
    c.change(f);
    f.Write(catalogue_.path(), "BIG");
    // Messages pile up in the recorder, so it is emptied to let the count of 1 belong to this case
    // alone.
    msg_.entries.clear();
    EXPECT_EQ(Add("BIG"), -1) << c.name;
    EXPECT_EQ(prj_->ShbCnt, 0) << c.name;
    EXPECT_EQ(msg_.entries.size(), 1u) << c.name;
  }
  // the engine's limits themselves are accepted
  ShapeFile edge;
  edge.layers = Lines(50, [](int) { return std::string("1,1,1"); });
  edge.tail = Lines(51, [](int) { return std::string("0"); });
  edge.points = Lines(99, [](int) { return std::string("0,0"); });
  edge.segs = Lines(99, [](int) { return std::string("1,2,0"); });
  edge.Write(catalogue_.path(), "EDGE");
  EXPECT_EQ(Add("EDGE"), 0);
}

} // namespace
