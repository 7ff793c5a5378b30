#include "main/project/earth_pressure_file.h"

#include "layouts/dap_layout.h"
#include "main/project/layout_io.h"
#include "main/project/statement_io.h"

namespace qlv {
namespace {

using namespace layout;
using lay::DapField;

static_assert(lay::kDapTables == kCaseCnt && lay::kDapPoints == kDapPointMax &&
              lay::kDapLevels == kDapLevelMax);

// The tables of the project: the active ones are written in case order; reading, each table read
// becomes active.
class DapBinding {
public:
  DapBinding(Project& p, LayoutIo& io) : p_(p), io_(io) {
    for (int t = 0; t < lay::kDapTables; ++t)
      if (p_.DapDat[t].Case >= 0)
        cases_.push_back(t);
    tables_ = static_cast<int>(cases_.size());
  }

  void bind(DapField f, const lay::Ix& x, Slot& s) {
    switch (f) {
    case DapField::none:
      return s.Put(Zero());
    case DapField::tables:
      return s.Put(Named(tables_, "表の数"));
    case DapField::case_no:
      return s.Put(Named(CaseOf(x[0]), "ケース番号"));
    case DapField::old_case_no:
      return s.Put(I(CaseOf(x[0])));
    case DapField::keyword:
      return s.Text(keyword_);
    case DapField::points:
      return s.Put(Named(Table(x[0]).PointCnt, "検討点数"));
    case DapField::v:
      return s.Put(D(Table(x[0]).V.at(x[1])));
    case DapField::h:
      return s.Put(D(Table(x[0]).H.at(x[1])));
    case DapField::mv:
      return s.Put(D(Table(x[0]).MV.at(x[1])));
    case DapField::mh:
      return s.Put(D(Table(x[0]).MH.at(x[1])));
    case DapField::intervals:
      return s.Put(Named(Table(x[0]).LevelCnt.at(x[1]), "区間数+1"));
    case DapField::lv_upper:
      return s.Put(D(Table(x[0]).Lv.at(x[1]).at(x[2])[0]));
    case DapField::lv_lower:
      return s.Put(D(Table(x[0]).Lv.at(x[1]).at(x[2])[1]));
    case DapField::pa_upper:
      return s.Put(D(Table(x[0]).Pa.at(x[1]).at(x[2])[0]));
    case DapField::pa_lower:
      return s.Put(D(Table(x[0]).Pa.at(x[1]).at(x[2])[1]));
    }
  }

  const std::string& keyword() const { return keyword_; }

private:
  // The case number of the q-th table written or read.
  int& CaseOf(int q) {
    if (static_cast<int>(cases_.size()) <= q)
      cases_.resize(static_cast<std::size_t>(q) + 1, 0);
    return cases_[static_cast<std::size_t>(q)];
  }
  // Reading, the table a line of a read table names becomes active.
  DapRec& Table(int t) {
    DapRec& d = p_.DapDat.at(t);
    if (io_.reading() && io_.ok())
      d.Case = t;
    return d;
  }

  Project& p_;
  LayoutIo& io_;
  std::vector<int> cases_;
  int tables_ = 0;
  std::string keyword_;
};

void RunDap(Project& p, LayoutIo& io) {
  if (io.reading())
    for (int t = 0; t < lay::kDapTables; ++t)
      p.DapDat[t].Case = -1;
  DapBinding b(p, io);
  ProjectWalk<DapField, DapBinding> walk(io, b);
  lay::walk_dap(walk, p.DoatsuInput);
  if (!io.reading() || !io.ok() || io.version() < 2200)
    return;
  // The form read: the keyword of an older file, the conditions' switch of a newer one.
  if (io.version() < 3015) {
    if (b.keyword() == "D_KYODO" || b.keyword() == "DOATSU")
      p.DapForm = b.keyword() == "D_KYODO" ? 0 : 1;
  } else if (p.DoatsuInput != 0) {
    p.DapForm = p.DoatsuInput == 1 ? 0 : 1;
  }
}

} // namespace

bool WriteDapFile(Project& prj, plat::LineWriter& out, FileIssue* issue) {
  return layout::WritePass(out, issue, [&](layout::LayoutIo& io) { RunDap(prj, io); });
}

bool ReadDapFile(Project& prj, const std::vector<std::string>& lines, int DatVersion,
                 std::string_view file_name, UserMessages& msg) {
  FileIssue issue;
  // Projects older than 2200 have no such file: nothing of what is handed here is read.
  const layout::FileEnd end =
      DatVersion < 2200 ? layout::FileEnd::MayGoOn : layout::FileEnd::AtLayoutEnd;
  if (layout::ReadPass(
          lines, DatVersion, issue, [&](layout::LayoutIo& io) { RunDap(prj, io); }, end))
    return true;
  msg.Warning("土圧強度ファイル[" + std::string(file_name) + "]\r\n" + issue.Text(),
              "読み込みエラー ");
  return false;
}

} // namespace qlv
