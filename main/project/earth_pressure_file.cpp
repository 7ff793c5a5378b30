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

  void bind(DapField f, const lay::Ix& x, Slot& s);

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

// The cases of the rows of the field list that name where the main program keeps the field.
#define QLV_MAIN_DAP_CASE(id, name, value, kind, dims, reset, main, engine)                        \
  QLV_LAY_COLUMN(QLV_MAIN_, (id, value), main)

void DapBinding::bind(DapField f, const lay::Ix& x, Slot& s) {
  using F = DapField;
  const int i = x[0], j = x[1], k = x[2];
  switch (f) {
    QLV_DAP_FIELDS(QLV_MAIN_DAP_CASE)
  // No member: the single 0.
  case F::none:
    s.Put(Zero());
    return;
  }
}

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

void NoteDapPlaces(Project& prj, layout::MemberPlaces& places) {
  plat::LineWriter out;
  layout::WritePass(
      out, nullptr, [&](layout::LayoutIo& io) { RunDap(prj, io); }, &places);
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
