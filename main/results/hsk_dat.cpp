#include "main/results/hsk_dat.h"

#include "main/results/item_parser.h"
#include "platform/numtext.h"

namespace qlv {
namespace {

void ReadRow(ItemParser& p, HskDatRow& r) {
  p.IntIn(r.PtNo, 0, kCaseCnt - 1, "a case number");
  p.IntIn(r.TpJ, 0, 1, "a surcharge variant");
  p.IntIn(r.JcalSw, 1, 2, "a row count");
  for (double* v : {&r.V, &r.H, &r.B, &r.BDash, &r.X, &r.E, &r.P1, &r.P2, &r.FAllow, &r.FBishop,
                    &r.N, &r.FFishing, &r.Phi, &r.Incl, &r.LoadQ, &r.LoadH, &r.LoadW})
    p.Double(*v, "a record value");
  p.Int(r.Flag, "the loading-width form code");
  p.Double(r.VMean, "the mean V");
  p.Double(r.HMean, "the mean H");
}

} // namespace

ExchangeRead<HskDat> ParseHskDat(std::string_view cp932_bytes) {
  ExchangeRead<HskDat> out;
  HskDat& d = out.Data;
  ItemParser p(cp932_bytes);
  p.SkipLine("the item names");
  p.Int(d.PsfSw, "the partial-factor switch");
  p.Int(d.DeriveSw, "the derivation switch");
  for (int& v : d.RunDate)
    p.Int(v, "the run date");
  for (int& v : d.RunTime)
    p.Int(v, "the run time");
  p.LineEndText(d.ProcFile, "the processing-file name");
  while (!p.AtEnd()) {
    if (static_cast<int>(d.Rows.size()) >= kHskRowMax) {
      p.Fail(plat::fmt("more than %d records", kHskRowMax));
      break;
    }
    HskDatRow row;
    ReadRow(p, row);
    if (p.Failed())
      break;
    d.Rows.push_back(row);
  }
  p.Close(out);
  return out;
}

ExchangeRead<HskDat> ReadHskDat(const std::filesystem::path& folder) {
  return ReadExchangeFile(folder, kHskDatName, ParseHskDat);
}

} // namespace qlv
