#include "main/project/block_file.h"

#include <string>

#include "main/project/block_outline.h"
#include "main/project/layout_io.h"
#include "rules/input_codes.h"

namespace qlv {
namespace {

using namespace layout;

constexpr TextForm kBlkName{TextForm::Trimmed, 16};
constexpr TextForm kLyrName{TextForm::Trimmed, 24};
constexpr TextForm kAsStored{TextForm::AsStored};

// Elements written of the vertex arrays.
constexpr int kNinVtxWritten = 118;
constexpr int kKsnVtxWritten = 148;
constexpr int kKsnVtxWrittenPre2130 = 74;
constexpr int kLbkVtxWritten = 74;
// Lines of the filler of the wave-absorbing block records: 220 zeros ten per line.
constexpr int kFillerZeros = 220;

bool IsKsn(const BlkRec& b) {
  return b.Kind == kKindCaisson || b.Kind == kKindCellular;
}
bool IsNin(const BlkRec& b) {
  return b.Kind == kKindPolygon || b.Kind == kKindRect;
}

constexpr int kNever = 1 << 30;

// Which file of the family is read: the data version from which each trailer part is in it, and
// whether the project's own rules apply (the L-shaped record, the repairs of older files).
struct BlkFileRules {
  int letters_shapes, psf, lyr_out, per_cell, nin_len, appendix, slits, hachi, hachi_drop, slit4,
      seg_line;
  bool project_file;
};
constexpr BlkFileRules kProjectRules{.letters_shapes = 2200,
                                     .psf = 3000,
                                     .lyr_out = 3007,
                                     .per_cell = 3010,
                                     .nin_len = 3012,
                                     .appendix = 3014,
                                     .slits = 3020,
                                     .hachi = 3025,
                                     .hachi_drop = 3027,
                                     .slit4 = 3037,
                                     .seg_line = 3042,
                                     .project_file = true};
// The breakwater product numbers its versions otherwise, keeps L-shaped blocks in the polygon
// record and has nothing after the slits that this program takes.
constexpr BlkFileRules kBreakwaterRules{.letters_shapes = 2200,
                                        .psf = 3000,
                                        .lyr_out = 3007,
                                        .per_cell = 3009,
                                        .nin_len = 3011,
                                        .appendix = 3013,
                                        .slits = 3015,
                                        .hachi = kNever,
                                        .hachi_drop = kNever,
                                        .slit4 = kNever,
                                        .seg_line = kNever,
                                        .project_file = false};

class BlkLayout {
public:
  BlkLayout(Project& p, LayoutIo& io, const BlkFileRules& rules = kProjectRules)
      : p_(p), io_(io), rules_(rules) {}

  void Run() {
    if (io_.reading())
      p_.BlkCnt = 0;
    io_.Line(Zeros(1));
    io_.Line(I(p_.BlkFileHead));
    for (int slot = 0; slot < kBlkMax; ++slot)
      Record(slot);
    Trailer();
    // Older files held the submerged unit weight of these blocks otherwise.
    if (rules_.project_file && io_.reading() && io_.ok() && V() <= 3031)
      for (BlkRec& b : p_.BlkDat)
        if (b.Kind == kKindShb)
          b.ShbGamma[1] = b.ShbGamma[0] - p_.GammaW;
  }

private:
  int V() const { return io_.version(); }

  void Record(int slot) {
    BlkRec& b = p_.BlkDat[slot];
    io_.Line(I(b.Kind));
    // The record that follows is laid out by the kind, as the engine reads it too: a project
    // file holds no other.
    if (rules_.project_file && io_.reading() && io_.ok() && !eng::block_kind_known(b.Kind))
      return io_.FailItem("Kind の値 " + std::to_string(b.Kind) +
                          " はブロックの種類（-1、0～5、8）ではありません。");
    if (io_.reading() && io_.ok() && b.Kind >= 0)
      ++p_.BlkCnt;
    switch (b.Kind) {
    case kKindCaisson:
    case kKindCellular:
      return Ksn(b);
    case kKindSho:
      return Sho(b);
    case kKindLbk:
      return rules_.project_file ? Lbk(slot) : Nin(b);
    case kKindShb:
      return Shb(slot);
    default:
      return Nin(b);
    }
  }

  // The head lines every kind shares after its kind line: the slot's own integer, the weight
  // class, the name, the placement point, one more value, six unit weights, label and centroid.
  void Common(Item own, int& psf, std::string& name, double& x, double& y, double& extra,
              Arr<double, 7>& gamma, double& lx, double& ly, double& gx, double& gy) {
    io_.Line(own);
    io_.Line(I(psf));
    io_.Text(name, kBlkName);
    io_.Line(D(x));
    io_.Line(D(y));
    io_.Line(D(extra));
    io_.Line(Ds(gamma, 0, 6));
    io_.Line(D(lx), D(ly));
    io_.Line(D(gx), D(gy));
  }

  void Nin(BlkRec& b) {
    Common(Zeros(1)[0], b.NinPsf, b.NinName, b.NinX, b.NinY, b.NinSpare, b.NinGamma, b.NinLabelX,
           b.NinLabelY, b.NinGX, b.NinGY);
    io_.Line(Range(b.NinVtxCnt, 0, kNinVtxWritten, "NinVtxCnt"));
    io_.Line(I(b.NinSpare2));
    io_.Cut(Ds(b.NinVtxX, 0, kNinVtxWritten), 10);
    io_.Cut(Ds(b.NinVtxY, 0, kNinVtxWritten), 10);
    io_.Line(Zeros(3));
  }

  void Ksn(BlkRec& b) {
    // The footing type goes through the file as its code; a code of no type is kept as read.
    int footing = eng::footing_code(b.KsnFooting);
    Common(I(footing), b.KsnPsf, b.KsnName, b.KsnX, b.KsnY, b.KsnSpare, b.KsnGamma, b.KsnLabelX,
           b.KsnLabelY, b.KsnGX, b.KsnGY);
    b.KsnFooting = eng::footing_of(footing);
    io_.Line(Range(b.KsnCellCntX, 0, kCellMax, "KsnCellCntX"));
    io_.Line(Range(b.KsnCellCntY, 0, kCellMax, "KsnCellCntY"));
    io_.Line(D(b.KsnH), D(b.KsnBottom), D(b.KsnFootH), D(b.KsnInnerH));
    io_.Line(D(b.KsnB), D(b.KsnFootL), D(b.KsnSideX), D(b.KsnPartX));
    io_.Line(D(b.KsnL), D(b.KsnSideY), D(b.KsnPartY), D(b.KsnMLen));
    io_.Line(D(b.KsnHaunch), D(b.KsnHaunchB), D(b.KsnFootHaunch), D(b.KsnSpare2));
    io_.Line(Ds(b.KsnCellX, 0, 8));
    io_.Line(Ds(b.KsnCellY, 0, 8));
    io_.Line(Range(b.KsnLyrCnt, 0, kLyrMax, "KsnLyrCnt"));
    for (int j = 0; j < 8; ++j)
      io_.Text(b.KsnLyrName[j], kLyrName);
    io_.Line(ColDs(b.KsnLyrT, 0, 0, 8)); // chamber 0
    io_.Line(Ds(b.KsnLyrGammaSat, 0, 8));
    io_.Line(Ds(b.KsnLyrGammaWet, 0, 8));
    io_.Line(Ds(b.KsnLyrGammaSub, 0, 8));
    io_.Line(Range(b.KsnVtxCnt, 0, kKsnVtxWritten, "KsnVtxCnt"));
    const int n = V() >= 2130 ? kKsnVtxWritten : kKsnVtxWrittenPre2130;
    io_.Cut(Ds(b.KsnVtxX, 0, n), 10);
    io_.Cut(Ds(b.KsnVtxY, 0, n), 10);
    io_.Line(Range(b.KsnDrawCnt, 0, kKsnVtxWritten, "KsnDrawCnt"));
  }

  // The lines that follow the head of both wave-absorbing kinds: weight, size, the four outline
  // vertices and the slope.
  void WaveBlockBody(double& w, double& b, double& h, double& l, Arr<double, 5>& vx,
                     Arr<double, 5>& vy, double& slope) {
    io_.Line(D(w));
    io_.Line(D(b));
    io_.Line(D(h));
    io_.Line(D(l));
    io_.Line(Ds(vx, 0, 4));
    io_.Line(Ds(vy, 0, 4));
    io_.Line(D(slope));
  }

  void Sho(BlkRec& b) {
    Common(Zeros(1)[0], b.ShoPsf, b.ShoName, b.ShoX, b.ShoY, b.ShoV, b.ShoGamma, b.ShoLabelX,
           b.ShoLabelY, b.ShoGX, b.ShoGY);
    WaveBlockBody(b.ShoW, b.ShoB, b.ShoH, b.ShoL, b.ShoVtxX, b.ShoVtxY, b.ShoSlope);
    io_.Cut(Zeros(kFillerZeros), 10);
    io_.Line(Zeros(3));
    io_.Line(Zeros(5));
  }

  void Lbk(int slot) {
    BlkRec& b = p_.BlkDat[slot];
    Common(I(b.LbkShape), b.LbkPsf, b.LbkName, b.LbkX, b.LbkY, b.LbkSpare, b.LbkGamma, b.LbkLabelX,
           b.LbkLabelY, b.LbkGX, b.LbkGY);
    io_.Line(I(b.LbkButtCnt));
    io_.Line(I(b.LbkSpare2));
    io_.Line(Ds(b.LbkDimH, 0, 4));
    io_.Line(Ds(b.LbkDimL, 0, 4));
    io_.Line(Ds(b.LbkDimB, 0, 4));
    io_.Line(Ds(b.LbkDimS, 0, 4));
    io_.Line(Ds(b.LbkSpare3, 0, 8));
    io_.Line(Ds(b.LbkButt, 0, 8));
    io_.Line(Range(b.LbkLyrCnt, 0, kLyrMax, "LbkLyrCnt"));
    for (int j = 0; j < 8; ++j)
      io_.Text(b.LbkLyrName[j], kLyrName);
    io_.Line(Ds(b.LbkLyrT, 0, 8));
    io_.Line(Ds(b.LbkLyrGammaSat, 0, 8));
    io_.Line(Ds(b.LbkLyrGammaWet, 0, 8));
    io_.Line(Ds(b.LbkLyrGammaSub, 0, 8));
    io_.Line(Range(b.LbkVtxCnt, 0, kLbkVtxWritten, "LbkVtxCnt"));
    io_.Cut(Ds(b.LbkVtxX, 0, kLbkVtxWritten), 10);
    io_.Cut(Ds(b.LbkVtxY, 0, kLbkVtxWritten), 10);
    io_.Line(Range(b.LbkLineCnt, 0, kLyrMax, "LbkLineCnt"));
    if (!io_.reading() || !io_.ok())
      return;
    // Files of an inclined front wall may lack the two points of its foot.
    if (b.LbkShape == 3) {
      auto fill = [](double& c, double v) {
        if (c == kUnset)
          c = v;
      };
      fill(b.LbkVtxX[15], b.LbkVtxX[5] - b.LbkDimL[3]);
      fill(b.LbkVtxY[15], b.LbkVtxY[5]);
      fill(b.LbkVtxX[16], b.LbkVtxX[5]);
      fill(b.LbkVtxY[16], b.LbkVtxY[5] - b.LbkDimH[3]);
    }
    if (V() < 3000)
      CalcBlkOutline(p_, slot);
  }

  void Shb(int slot) {
    BlkRec& b = p_.BlkDat[slot];
    Common(Zeros(1)[0], b.ShbPsf, b.ShbName, b.ShbX, b.ShbY, b.ShbV, b.ShbGamma, b.ShbLabelX,
           b.ShbLabelY, b.ShbGX, b.ShbGY);
    WaveBlockBody(b.ShbW, b.ShbB, b.ShbH, b.ShbL, b.ShbVtxX, b.ShbVtxY, b.ShbSlope);
    io_.Line(I(b.ShbIdx));
    shb_idx_line_[slot] = io_.line_no(); // the line just read
    io_.Line(I(b.ShbMirror));
    io_.Cut(Zeros(kFillerZeros), 10);
    io_.Line(Zeros(3));
    io_.Line(Zeros(3));
  }

  // A shape of the table; the dimension line keeps the order of the catalogue file.
  void Shape(ShbRec& s) {
    io_.Text(s.Name, kAsStored);
    io_.Text(s.Text, kAsStored);
    io_.Line(F3(s.B), F3(s.H), F3(s.L), F3(s.V), F3(s.Gx), F3(s.Gy));
    io_.Line(Range(s.PtCnt, 0, kShbUsePtMax, "PtCnt"));
    for (int i = 0; i < Upto(s.PtCnt, kShbUsePtMax); ++i)
      io_.Line(F3(s.PtA[i]), F3(s.PtB[i]), F3(s.PtC[i]));
    io_.Line(Range(s.OlCnt, 0, kShbUseOlMax, "OlCnt"));
    const int ol = Upto(s.OlCnt, kShbUseOlMax);
    for (int i = 1; i <= ol; ++i)
      io_.Line(F3(s.OlX[i]), F3(s.OlY[i]));
    io_.Line(Range(s.SegCnt, 0, kShbUseSegMax, "SegCnt"));
    for (int i = 1; i <= Upto(s.SegCnt, kShbUseSegMax); ++i)
      io_.Line(Range(s.SegFrom[i], 1, ol, "SegFrom"), Range(s.SegTo[i], 1, ol, "SegTo"));
  }

  int Shapes() const { return Upto(p_.ShbCnt, kShbUseMax); }

  // The index into the table the program holds; -1, no shape, the check before a run names.
  void CheckShapeIndexes() {
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = p_.BlkDat[slot];
      if (b.Kind == kKindShb && (b.ShbIdx < -1 || b.ShbIdx >= p_.ShbCnt))
        return io_.FailAt(shb_idx_line_[slot], "消波ブロック「" + b.ShbName + "」の形状番号 " +
                                                   std::to_string(b.ShbIdx) + " が形状の表（" +
                                                   std::to_string(p_.ShbCnt) +
                                                   " 形状）にありません。");
    }
  }

  // The slot's line of a per-slot appendix: its own fields for the kinds named, zeros else.
  void PerSlotLine(bool own, Items fields) {
    if (own)
      io_.Line(fields);
    else
      io_.Line(Zeros(ValueCount(fields)));
  }

  void SlitLine(KsnSlitRec& s) { io_.Line(I(s.Sw), D(s.Dist), D(s.Height), Ds(s.Width, 0, 8)); }

  void Trailer() {
    Project& p = p_;
    if (V() >= rules_.letters_shapes) {
      Items letters;
      for (int& no : p.BlkNo)
        letters.push_back(Range(no, 0, kBlkMax - 1, "BlkNo"));
      io_.Line(letters);
      io_.Line(Range(p.ShbCnt, 0, kShbUseMax, "ShbCnt"));
      for (int k = 0; k < Shapes(); ++k)
        Shape(p.ShbDat[k]);
    } else if (io_.reading()) {
      // Older files have no letters: the blocks are lettered in slot order.
      int n = 0;
      for (int slot = 0; slot < kBlkMax; ++slot)
        if (p.BlkDat[slot].Kind >= 0)
          p.BlkNo[slot] = n++;
    }
    if (io_.ok())
      CheckShapeIndexes();

    if (V() >= rules_.psf)
      for (BlkRec& b : p.BlkDat) {
        const bool lbk = b.Kind == kKindLbk && rules_.project_file;
        PerSlotLine(IsKsn(b) || lbk, lbk ? Is(b.LbkLyrPsf, 0, 8) : Is(b.KsnLyrPsf, 0, 8));
      }
    if (V() >= rules_.lyr_out)
      for (BlkRec& b : p.BlkDat)
        PerSlotLine(b.Kind == kKindCellular, Is(b.KsnLyrOut, 0, 8));
    if (V() >= rules_.per_cell) {
      for (BlkRec& b : p.BlkDat)
        if (IsKsn(b)) {
          for (int j = 0; j < Upto(b.KsnLyrCnt, kLyrMax); ++j)
            io_.Line(Ds(b.KsnLyrT[j], 0, 8));
          io_.Line(I(b.KsnLyrPerCell));
        }
    } else if (io_.reading()) {
      // One thickness per layer for all chambers.
      for (BlkRec& b : p.BlkDat)
        if (IsKsn(b)) {
          for (int j = 0; j < Upto(b.KsnLyrCnt, kLyrMax); ++j)
            for (int k = 1; k < Upto(b.KsnCellCntX, kCellMax); ++k)
              b.KsnLyrT[j][k] = b.KsnLyrT[j][0];
          b.KsnLyrPerCell = 0;
        }
    }
    if (V() >= rules_.nin_len) {
      for (BlkRec& b : p.BlkDat)
        if (IsNin(b))
          io_.Line(D(b.NinWLen), D(b.NinMLen));
    } else if (io_.reading()) {
      for (BlkRec& b : p.BlkDat)
        if (IsNin(b))
          b.NinWLen = b.NinMLen = 1.0;
    }
    if (V() >= rules_.appendix)
      for (int k = 0; k < Shapes(); ++k) {
        ShbRec& s = p.ShbDat[k];
        io_.Line(I(s.Appendix));
        for (int i = 0; i < Upto(s.PtCnt, kShbUsePtMax); ++i)
          io_.Line(F3(s.PtD[i]));
      }
    if (V() >= rules_.slits)
      for (BlkRec& b : p.BlkDat)
        if (b.Kind == kKindCellular) {
          io_.Line(I(b.KsnSideOpt));
          for (int g = 0; g < 4; ++g)
            SlitLine(b.KsnSlit[g]);
        }
    if (V() >= rules_.hachi)
      for (BlkRec& b : p.BlkDat)
        if (b.Kind == kKindCaisson) {
          io_.Line(I(b.KsnHachiOn), D(b.KsnHachi[0]), D(b.KsnHachi[2]), D(b.KsnHachi[3]),
                   D(b.KsnHachi[4]));
          io_.Line(Range(b.KsnPitchCnt, 0, kPitchMax, "KsnPitchCnt"), Ds(b.KsnPitch, 0, 8));
        }
    if (V() >= rules_.hachi_drop) {
      for (BlkRec& b : p.BlkDat)
        if (b.Kind == kKindCaisson)
          io_.Line(D(b.KsnHachi[1]));
      for (BlkRec& b : p.BlkDat)
        if (b.Kind == kKindCaisson)
          io_.Line(I(b.KsnHachiDrop));
    }
    if (V() >= rules_.slit4)
      for (BlkRec& b : p.BlkDat)
        if (b.Kind == kKindCellular)
          SlitLine(b.KsnSlit[4]);
    if (V() >= rules_.seg_line)
      for (int k = 0; k < Shapes(); ++k) {
        ShbRec& s = p.ShbDat[k];
        for (int i = 1; i <= Upto(s.SegCnt, kShbUseSegMax); ++i)
          io_.Line(I(s.SegLine[i]));
      }
  }

  Project& p_;
  LayoutIo& io_;
  const BlkFileRules& rules_;
  int shb_idx_line_[kBlkMax] = {};
};

} // namespace

bool WriteBlkFile(Project& prj, plat::LineWriter& out, FileIssue* issue) {
  return layout::WritePass(out, issue, [&](layout::LayoutIo& io) { BlkLayout(prj, io).Run(); });
}

bool ReadBlkFile(Project& prj, const std::vector<std::string>& lines, int DatVersion,
                 std::string_view file_name, UserMessages& msg) {
  FileIssue issue;
  if (layout::ReadPass(lines, DatVersion, issue,
                       [&](layout::LayoutIo& io) { BlkLayout(prj, io).Run(); }))
    return true;
  layout::ShowReadError(issue, "BLK", file_name, msg);
  return false;
}

bool ReadBreakwaterBlkFile(Project& prj, const std::vector<std::string>& lines, int V,
                           FileIssue& issue) {
  // The breakwater product's file goes on with parts this program does not take.
  return layout::ReadPass(
      lines, V, issue, [&](layout::LayoutIo& io) { BlkLayout(prj, io, kBreakwaterRules).Run(); },
      layout::FileEnd::MayGoOn);
}

} // namespace qlv
