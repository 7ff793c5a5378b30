#include "main/project/earth_pressure_file.h"

#include <algorithm>

#include "main/project/layout_io.h"
#include "main/project/upgrades.h"

namespace qlv {
namespace {

using namespace layout;

constexpr int kDapTables = kCaseCnt; // tables 0..8 are written; the tenth never is

class DapLayout {
public:
  DapLayout(Project& p, LayoutIo& io) : p_(p), io_(io) {}

  void Run() {
    if (io_.reading()) {
      for (int t = 0; t < kDapTables; ++t)
        p_.DapDat[t].Case = -1;
      // Projects older than 2200 have no such file.
      if (io_.version() < 2200)
        return;
      if (io_.version() < 3015)
        return KeywordLayout();
    }
    if (p_.DoatsuInput == 0) {
      io_.Line(Zeros(1));
      return;
    }
    const bool strengths = p_.DoatsuInput == 1;
    int n = 0;
    for (int t = 0; t < kDapTables; ++t)
      if (p_.DapDat[t].Case >= 0)
        ++n;
    io_.Line(Range(n, 0, kDapTables, "表の数"));
    if (io_.reading()) {
      for (int q = 0; q < n && io_.ok(); ++q) {
        int t = 0;
        Table(t, strengths, false);
      }
    } else {
      for (int t = 0; t < kDapTables; ++t)
        if (p_.DapDat[t].Case >= 0)
          Table(t, strengths, false);
    }
    if (io_.reading() && io_.ok())
      p_.DapForm = strengths ? 0 : 1;
  }

private:
  // Files below 3015: a keyword naming the form, then tables up to the end of the file.
  void KeywordLayout() {
    std::string keyword;
    io_.StrLine(keyword);
    const bool strengths = keyword == "D_KYODO";
    if (!strengths && keyword != "DOATSU")
      return;
    while (io_.ok() && !io_.AtEnd()) {
      int t = 0;
      Table(t, strengths, io_.version() < 3005);
    }
    if (io_.ok())
      p_.DapForm = strengths ? 0 : 1;
  }

  // One table: its number, its study-point count and the study points' lines. Reading, the
  // number read names the table; old numbers are mapped to load cases first.
  void Table(int& t, bool strengths, bool old_number) {
    if (old_number) {
      int old = 0;
      io_.Line(I(old));
      t = MapOldEarthPressureCase(old);
    } else {
      io_.Line(Range(t, 0, kDapTables - 1, "ケース番号"));
    }
    if (!io_.ok())
      return;
    DapRec& d = p_.DapDat[t];
    if (io_.reading())
      d.Case = t;
    io_.Line(Range(d.PointCnt, 0, kDapPointMax, "PointCnt"));
    const int points = Upto(d.PointCnt, kDapPointMax);
    for (int i = 0; i < points; ++i) {
      if (!strengths) {
        io_.Line(D(d.V[i]), D(d.H[i]), D(d.MV[i]), D(d.MH[i]));
        continue;
      }
      // The count line holds the intervals plus one (a stray count stays out of range).
      int lines = std::clamp(d.LevelCnt[i], -1, kDapLevelMax + 1) + 1;
      io_.Line(Range(lines, 1, kDapLevelMax + 1, "区間数+1"));
      if (io_.reading())
        d.LevelCnt[i] = Upto(lines - 1, kDapLevelMax);
      for (int j = 0; j < Upto(d.LevelCnt[i], kDapLevelMax); ++j)
        io_.Line(D(d.Lv[i][j][0]), D(d.Lv[i][j][1]), D(d.Pa[i][j][0]), D(d.Pa[i][j][1]));
    }
  }

  Project& p_;
  LayoutIo& io_;
};

} // namespace

bool WriteDapFile(Project& prj, plat::LineWriter& out, FileIssue* issue) {
  return layout::WritePass(out, issue, [&](layout::LayoutIo& io) { DapLayout(prj, io).Run(); });
}

bool ReadDapFile(Project& prj, const std::vector<std::string>& lines, int DatVersion,
                 std::string_view file_name, UserMessages& msg) {
  FileIssue issue;
  // Projects older than 2200 have no such file: nothing of what is handed here is read.
  const layout::FileEnd end =
      DatVersion < 2200 ? layout::FileEnd::MayGoOn : layout::FileEnd::AtLayoutEnd;
  if (layout::ReadPass(
          lines, DatVersion, issue, [&](layout::LayoutIo& io) { DapLayout(prj, io).Run(); }, end))
    return true;
  msg.Warning("土圧強度ファイル[" + std::string(file_name) + "]\r\n" + issue.Text(),
              "読み込みエラー ");
  return false;
}

} // namespace qlv
