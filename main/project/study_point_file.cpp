#include "main/project/study_point_file.h"

#include "main/project/layout_io.h"

namespace qlv {
namespace {

using namespace layout;

class KntLayout {
public:
  KntLayout(Project& p, LayoutIo& io) : p_(p), io_(io) {}

  void Run() {
    Project& p = p_;
    for (KntRec& k : p.KntDat)
      Record(k);
    const int V = io_.version();
    if (V >= 2000)
      for (KntRec& k : p.KntDat)
        io_.Cut(ColDs(k.LyrGamma, 2, 0, kApMax), 8);
    // A file of 3029 on that ends here, or after the passive-resistance input, was cut short:
    // its wall would lose that input silently.
    if (V >= 3029) {
      for (KntRec& k : p.KntDat)
        io_.Line(D(k.Incl));
      io_.Line(Range(p.PpMode, 0, 2, "PpMode"));
      io_.Line(I(p.PpShijiSw));
      io_.Line(I(p.PpFpConv));
      for (int i = 0; i < kKntMax; ++i) {
        Items pairs;
        for (int c = 0; c < kCaseCnt; ++c) {
          pairs.push_back(D(p.PpVal[i][c]));
          pairs.push_back(D(p.PpValMr[i][c]));
        }
        io_.Line(pairs);
      }
      for (PpRec& pp : p.PpDat)
        io_.Line(I(pp.Sw), D(pp.TopLv), D(pp.BaseW), D(pp.TopW), D(pp.Gamma), D(pp.GammaW),
                 D(pp.Phi), D(pp.Delta), D(pp.Kd), D(pp.Spare1), D(pp.Spare2), I(pp.Spare3));
    }
    if (V >= 3044)
      for (KntRec& k : p.KntDat)
        io_.Line(Is(k.LyrLiq, 0, kApMax));
    // The inclination was once counted clockwise.
    if (io_.reading() && io_.ok() && V < 3033)
      for (KntRec& k : p.KntDat)
        k.Incl = -k.Incl;
  }

private:
  void Record(KntRec& k) {
    io_.Line(I(k.No));
    io_.Line(D(k.X));
    io_.Line(D(k.Y));
    io_.Line(D(k.Mu));
    io_.Line(Range(k.RelBlkCnt, 0, kBlkMax, "RelBlkCnt"));
    io_.Cut(Is(k.RelBlk, 0, kBlkMax), 10);
    io_.Line(Range(k.ApCnt, 0, kApMax, "ApCnt"));
    io_.Cut(Ds(k.ApX, 0, kApMax), 8);
    io_.Cut(Ds(k.ApY, 0, kApMax), 8);
    io_.Line(D(k.Spare));
    io_.Cut(Ds(k.LyrPhi, 0, kApMax), 8);
    for (int r = 0; r < 2; ++r)
      io_.Cut(ColDs(k.LyrDelta, r, 0, kApMax), 8);
    for (int r = 0; r < 2; ++r)
      io_.Cut(ColDs(k.LyrGamma, r, 0, kApMax), 8);
  }

  Project& p_;
  LayoutIo& io_;
};

} // namespace

bool WriteKntFile(Project& prj, plat::LineWriter& out, FileIssue* issue) {
  return layout::WritePass(out, issue, [&](layout::LayoutIo& io) { KntLayout(prj, io).Run(); });
}

bool ReadKntFile(Project& prj, const std::vector<std::string>& lines, int DatVersion,
                 std::string_view file_name, UserMessages& msg) {
  FileIssue issue;
  if (layout::ReadPass(lines, DatVersion, issue,
                       [&](layout::LayoutIo& io) { KntLayout(prj, io).Run(); }))
    return true;
  layout::ShowReadError(issue, "KNT", file_name, msg);
  return false;
}

} // namespace qlv
