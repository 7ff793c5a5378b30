/*
 * Turns the engine's tide-level trial table into a checked record and then into display cells. The
 * parser takes the counts and switches first, because they decide how many values follow and so
 * how the rest is read. The grid builder derives its columns from those same counts and switches,
 * fills one row per state and step, then goes over the factors again to mark the smallest. A list
 * of checks not made, when given, replaces values by a word and keeps them out of that marking.
 */
#include "main/results/tr_res.h"

#include <cmath>
#include <string>

#include "main/results/item_parser.h"
#include "platform/input_numbers.h"

namespace qlv {
namespace {

constexpr const char* kBlockA = "壁体上の上載荷重を考慮しない";
constexpr const char* kBlockB = "壁体上の上載荷重を考慮する";

// k counts from 0: k = 2 gives "Sec.3" with the switch on and "検討点c" with it off.
std::string PointName(int k, int KntNameSw) {
  if (KntNameSw != 0)
    return "Sec." + std::to_string(k + 1);
  return "検討点" + std::string(1, static_cast<char>('a' + k));
}

} // namespace

ExchangeRead<TrialTable> ParseTrialTable(std::string_view cp932_bytes) {
  ExchangeRead<TrialTable> out;
  TrialTable& t = out.Data;
  ItemParser p(cp932_bytes);
  p.IntIn(t.TrialStepCnt, 0, kTrialTableStepMax, "the step count");
  p.IntIn(t.TrialKntCnt, 0, kKntMax, "the study-point count");
  p.Int(t.TrialBearingSw, "the bearing surcharge switch");
  p.Int(t.TrialStabSw, "the stability surcharge switch");
  // The two ranges above keep n fit for the resize and m within the fixed arrays of a record, so
  // the loops below index without further checks.
  const int n = t.TrialStepCnt, m = t.TrialKntCnt;
  if (!p.Failed())
    t.TrialRes.resize(static_cast<size_t>(n));
  // The file holds all steps of the normal state before those of the seismic one, so each record
  // is filled in two passes. With 2 steps, 1 point and both switches off, 2 × 2 × (2 + 2 + 3) = 28
  // values follow the four header items.
  for (int s = 0; s < 2 && !p.Failed(); ++s)
    for (int i = 0; i < n && !p.Failed(); ++i) {
      TideTrialRec& r = t.TrialRes[static_cast<size_t>(i)];
      p.Double(r.Tide[s], "a trial tide level");
      p.Double(r.Rwl[s], "a residual water level");
      auto factors = [&](int v) {
        for (int k = 0; k < m; ++k) {
          p.Double(r.Fs[s][k][v], "a sliding factor");
          p.Double(r.Fo[s][k][v], "an overturning factor");
        }
      };
      auto reaction = [&](int v) {
        p.Double(r.P1[s][v], "a base reaction P1");
        p.Double(r.P2[s][v], "a base reaction P2");
        p.Double(r.B[s][v], "a reaction width");
      };
      factors(0);
      reaction(0);
      // The values with the surcharge are present only where their switch is exactly 1; reading
      // them otherwise would shift every later item.
      if (t.TrialStabSw == 1)
        factors(1);
      if (t.TrialBearingSw == 1)
        reaction(1);
    }
  p.Close(out);
  return out;
}

ExchangeRead<TrialTable> ReadTrialTable(const std::filesystem::path& folder) {
  return ReadExchangeFile<TrialTable>(folder, kTrResName, &ParseTrialTable);
}

plat::DisplayCells BuildTrialGrid(const TrialTable& t, int KntNameSw, const SkipDat* skip) {
  // Check `check` of point k, variant v in state s at step i, when made.
  const auto made = [&](int s, int i, int k, int v, int check) {
    // A record matches only when all seven fields agree, and this table asks for the safety-factor
    // method alone. Without a list every check counts as made.
    return !(skip && skip->Find({kSkipTableTrial, s, i, k, v, kSkipSafety, check}));
  };
  plat::DisplayCells g;
  const int n = t.TrialStepCnt, m = t.TrialKntCnt;
  const bool stab = t.TrialStabSw == 1, bearing = t.TrialBearingSw == 1;
  // One more heading row, naming the surcharge block, is needed only when the second block exists.
  const int h = stab || bearing ? 1 : 0;
  g.SetRows(2 * n + 2 + h);
  // The 6 are the three fixed columns and the reaction without surcharge, which is always there.
  g.SetCols(2 * m * (stab ? 2 : 1) + 3 * (bearing ? 1 : 0) + 6);
  g.SetFixedRows(2 + h);
  g.SetFixedCols(3);
  const int fixed = g.FixedRows();

  // Heading columns of one block from column c: the pairs of the points, then the reaction.
  auto head = [&](int c, const char* block, bool pairs, bool reaction) {
    if (pairs)
      for (int k = 0; k < m; ++k)
        for (int j = 0; j < 2; ++j, ++c) {
          if (h)
            g.SetText(0, c, block);
          g.SetText(h, c, PointName(k, KntNameSw));
          g.SetText(h + 1, c, j == 0 ? "滑動" : "転倒");
        }
    if (reaction)
      for (const char* cap : {"P1", "P2", "b"}) {
        if (h)
          g.SetText(0, c, block);
        g.SetText(h, c, "壁体底面反力");
        g.SetText(h + 1, c, cap);
        ++c;
      }
    return c;
  };
  g.SetText(h + 1, 1, "検討潮位");
  g.SetText(h + 1, 2, "R.W.L.");
  // The second block starts at the column the first one returns; with only the bearing switch on
  // it holds the reaction alone.
  const int block_b = head(3, kBlockA, true, true);
  head(block_b, kBlockB, stab, bearing);

  g.SetMergeCells(true);
  for (int r = 0; r <= h; ++r)
    g.SetMergeRow(r, true);
  g.SetMergeCol(0, true);
  for (int c = 0; c < g.Cols(); ++c)
    g.SetFixedAlignment(c, plat::kAlignCentre);

  auto f3 = [](double v) { return plat::format_number(v, "0.000"); };
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < n; ++i) {
      const TideTrialRec& rec = t.TrialRes[static_cast<size_t>(i)];
      const int row = fixed + s * n + i;
      int c = 0;
      auto put = [&](double v) { g.SetText(row, c++, f3(v)); };
      auto put_check = [&](double value, int k, int v, int check) {
        g.SetText(row, c++, made(s, i, k, v, check) ? f3(value) : kNotMadeWord);
      };
      g.SetText(row, c++, s == 0 ? "常  時" : "地震時");
      put(rec.Tide[s]);
      put(rec.Rwl[s]);
      for (int v = 0; v < 2; ++v) {
        if (v == 0 || stab)
          for (int k = 0; k < m; ++k) {
            put_check(rec.Fs[s][k][v], k, v, kSkipSlide);
            put_check(rec.Fo[s][k][v], k, v, kSkipOver);
          }
        if (v == 0 || bearing) {
          // The reaction belongs to the whole base, so its check is looked up under point 0.
          if (made(s, i, 0, v, kSkipBearing)) {
            put(rec.P1[s][v]);
            put(rec.P2[s][v]);
            put(rec.B[s][v]);
          } else {
            // No bearing check at this step: not a reaction the ground takes.
            g.SetText(row, c++, kNotMadeWord);
            // All three cells are written even here, or the columns after them would move left.
            g.SetText(row, c++, "----");
            g.SetText(row, c++, "----");
          }
        }
      }
      if (s == 1)
        for (int col = 3; col < g.Cols(); ++col)
          g.SetBackColor(row, col, kTrialSeismicBack);
    }

  g.SetColWidth(0, 650);
  for (int c = 3; c < 3 + 2 * m; ++c)
    g.SetColWidth(c, 700);

  // Every step that reaches the smallest factor of its state, point, check and variant is red.
  for (int v = 0; v < (stab ? 2 : 1); ++v)
    for (int s = 0; s < 2; ++s)
      for (int k = 0; k < m; ++k)
        for (int check = 0; check < 2; ++check) {
          auto value = [&](int i) {
            const TideTrialRec& r = t.TrialRes[static_cast<size_t>(i)];
            return check == 0 ? r.Fs[s][k][v] : r.Fo[s][k][v];
          };
          // A factor above 999 is never taken as the smallest; with no step made, nothing is
          // marked.
          double least = 999;
          for (int i = 0; i < n; ++i)
            if (made(s, i, k, v, check) && value(i) < least)
              least = value(i);
          // Block B lies 2m + 3 columns after block A. With m = 2, the overturning factor of the
          // second point with surcharge is in column 3 + 2 + 7 + 1 = 13.
          const int col = 3 + 2 * k + v * (2 * m + 3) + check;
          for (int i = 0; i < n; ++i)
            if (made(s, i, k, v, check) && std::fabs(value(i) - least) < 0.0001)
              g.SetForeColor(fixed + s * n + i, col, kTrialMinRed);
        }
  return g;
}

// The list also serves the result tables, so only records of the trial table are taken.
std::string TrialSkipNote(const SkipDat& skip) {
  return SkipNote(SkipReasons(skip, [](const SkipAt& a) { return a.Table == kSkipTableTrial; }));
}

} // namespace qlv
