// The engine's results the harbour-standard window opens on: two rows of case 0, without and
// with the surcharge on the wall (inclined by second_incl), and the report header the window
// appends to.
#pragma once

#include <filesystem>

#include "main/results/hsk_dat.h"
#include "platform/text_file.h"

namespace qlv_test {

inline void WriteHarbourResults(const std::filesystem::path& dir, double base_width = 0,
                                double second_incl = 0.05) {
  qlv::HskDat d;
  d.Line2 = "1,0,26,12,13,17,5,9,\"A\"";
  qlv::HskDatRow r;
  r.PtNo = 0;
  r.B = base_width;
  r.V = 500;
  r.H = 60;
  r.Incl = 0.12;
  r.LoadH = 60;
  r.LoadQ = 80;
  r.LoadW = 8;
  r.FAllow = 1;
  // A base reaction the ground takes: the engine made the bearing check.
  r.P1 = 100;
  r.P2 = 50;
  r.BDash = 5;
  d.Rows = {r, r};
  d.Rows[1].TpJ = 1;
  d.Rows[1].Incl = second_incl;
  plat::write_file_bytes(dir / "VNQHSK.DAT", qlv::FormatHskDat(d, qlv::HskWriter::Harbour));
  plat::write_file_bytes(dir / "15HENSIN.PPP", "T\r\n## HSK END    00\r\n$E\r\n");
}

} // namespace qlv_test
