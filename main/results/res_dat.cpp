/*
 * Reads the header, then one block per load case, into a ResDat. The counts in the header set how
 * many points and sections each block holds, so the header must be read first. Within a block the
 * values come grouped by kind, not by study point, and the order of the loops is the file format.
 * A block is added to Cases once it has been read completely.
 */
#include "main/results/res_dat.h"

#include "main/results/item_parser.h"
#include "platform/numtext.h"

namespace qlv {
namespace {

void ReadStabLine(ItemParser& p, ResStabLine& l) {
  p.Double(l.Slide, "a sliding value");
  p.Double(l.SlideAllow, "a required sliding value");
  p.Double(l.Tento, "an overturning value");
  p.Double(l.TentoAllow, "a required overturning value");
}

void ReadHeader(ItemParser& p, ResDat& d) {
  // The bounds matter beyond the message: the later loops index the fixed arrays Knt and Shiji up
  // to these counts.
  p.IntIn(d.KntCnt, 0, kKntMax, "the study-point count");
  p.IntIn(d.JbCnt, 0, kJbMax, "the ground-section count");
  p.Int(d.Kijun, "the design standard");
  p.Int(d.JskajyuBearingSw, "the bearing surcharge switch");
  p.Int(d.JskajyuStabSw, "the stability surcharge switch");
  p.Int(d.PsfMethod, "the partial-factor switch");
  p.Int(d.TentoDSw, "the overturning distance switch");
  p.LineEndText(d.Title, "the title");
}

void ReadCaseBlock(ItemParser& p, const ResDat& d, ResCaseRec& c) {
  const int n = d.KntCnt;
  p.Double(c.Tide, "the tide level");
  p.Double(c.Rwl, "the residual water level");
  p.LineEndText(c.TideNm, "the tide name");
  for (int j = 0; j < n; ++j) {
    ResKntRec& k = c.Knt[j];
    p.Double(k.X, "a study point x");
    p.Double(k.Y, "a study point y");
    // RowCnt does not shorten what follows: the lines of both variants are read whatever it says.
    p.IntIn(k.RowCnt, 1, 2, "a study point's row count");
  }
  // A new pass over the points, because the file lists the coordinates of every point before the
  // first stability line. Joining the loops would misread any file with two or more points.
  for (int j = 0; j < n; ++j)
    for (ResStabLine& l : c.Knt[j].Stab)
      ReadStabLine(p, l);
  p.IntIn(c.SnkOn, 0, 1, "the pull-out flag");
  // With the flag at 0 the file holds no pull-out items, and the fields keep their zeros.
  if (c.SnkOn == 1)
    for (int j = 0; j < n; ++j)
      for (int v = 0; v < 2; ++v) {
        ResKntRec& k = c.Knt[j];
        p.Int(k.SnkSw[v], "a pull-out point flag");
        p.Double(k.SnkSf[v], "a pull-out safety factor");
        p.Double(k.SnkSfAllow[v], "a required pull-out safety factor");
        p.Double(k.SnkRatio[v], "a pull-out ratio");
        p.Double(k.SnkRatioAllow[v], "a required pull-out ratio");
      }
  for (int j = 0; j < n; ++j)
    for (int v = 0; v < 2; ++v) {
      ReadStabLine(p, c.Knt[j].NoAnka[v]);
      p.Int(c.Knt[j].AnkaSw[v], "an anchor flag");
    }
  p.IntIn(c.HanryokuRowCnt, 1, 2, "the base-reaction row count");
  for (ResHanryokuRec& h : c.Hanryoku) {
    p.Double(h.Level, "the wall base level");
    p.Double(h.P1, "P1");
    p.Double(h.P2, "P2");
    p.Double(h.Allow, "the allowable toe pressure");
    p.Double(h.B, "the reaction width");
  }
  // Each section has two variants of 17 items: the ground code, 3 groups of 5 values and the form
  // switch.
  for (int s = 0; s < d.JbCnt; ++s)
    for (ResShijiRec& r : c.Shiji[s]) {
      p.IntIn(r.GroundCode, 0, 5, "a ground code");
      for (auto& group : r.Group)
        for (double& v : group)
          p.Double(v, "a bearing value");
      p.Int(r.FormSw, "a reaction-form switch");
    }
}

} // namespace

// BearingCancelled reads the first character of the result, so it must be an empty string, not
// null, when there is no reason.
const char* BearingCancelReason(const ResHanryokuRec& h) {
  return eng::bearing_cancel_reason(eng::bearing_cancel(h.P1, h.P2, h.B));
}

// The pointer leads into Cases and is no longer valid once that vector grows or goes away.
const ResCaseRec* ResDat::FindCase(int c) const {
  for (const ResCaseRec& r : Cases)
    if (r.CaseNo == c)
      return &r;
  return nullptr;
}

ExchangeRead<ResDat> ParseResDat(std::string_view cp932_bytes) {
  ExchangeRead<ResDat> out;
  ItemParser p(cp932_bytes);
  ReadHeader(p, out.Data);
  while (!p.AtEnd()) {
    int c = 0;
    p.IntIn(c, 0, kCaseCnt - 1, "a case number");
    // c is still 0 after a failed read and must not be looked up as case 0.
    if (p.Failed())
      break;
    if (out.Data.FindCase(c)) {
      p.Fail(plat::fmt("case %d appears twice", c));
      break;
    }
    ResCaseRec rec;
    rec.CaseNo = c;
    ReadCaseBlock(p, out.Data, rec);
    if (p.Failed())
      break;
    out.Data.Cases.push_back(std::move(rec));
  }
  p.Close(out);
  return out;
}

ExchangeRead<ResDat> ReadResDat(const std::filesystem::path& folder) {
  return ReadExchangeFile(folder, kResDatName, ParseResDat);
}

} // namespace qlv
