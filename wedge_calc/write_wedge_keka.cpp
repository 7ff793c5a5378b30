/*
 * Writes the critical trial as five bare lines of numbers, known by their order alone, and then
 * the conditions and the trial table as comma-separated text. The second file is begun only after
 * the first has closed well.
 */
#include "wedge_calc/write_wedge_keka.h"

#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace wedge {

WedgeError write_wedge_keka(const std::filesystem::path& dir, const WedgeRun& run) {
  plat::LineWriter ans;
  ans.fmt("%d", run.omega_max);
  ans.fmt("%f", run.pa_max);
  ans.fmt("%f", run.w_max);
  ans.fmt("%f,%f", run.top_x_max, run.top_y_max);
  ans.fmt("%f", run.delta_max);
  if (!ans.close(dir / kAnsName))
    return open_error(kAnsName);

  plat::LineWriter csv;
  csv.utf8("Ｈ(m),Ｂ(m),Ｈw(m),α(度),φ(度),δ(度),θ(度),Ｋh,γ(kN/m3),γ’(kN/m3)");
  csv.fmt("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", run.wedge_h, run.wedge_b, run.wedge_hw, run.wedge_alpha,
          run.wedge_phi, run.wedge_delta, run.wedge_theta, run.wedge_kh, run.wedge_gamma,
          run.wedge_gamma2);
  csv.raw("");
  csv.utf8("ω(度),Pa(kN/m),,Ｗ(kN/m),Ｗ1(m2),Ｗ2(m2),ｑ(kN/m)");
  const std::string mark = plat::sj("※ Max");
  for (int i = 0; i < run.row_cnt; ++i) {
    size_t r = static_cast<size_t>(i);
    // The mark goes into the column the heading leaves blank between Pa and the weight. Other rows
    // leave it empty but keep both commas, so the values after it stay in their columns.
    const std::string& m = run.row_omega[r] == run.omega_max ? mark : std::string();
    csv.raw(plat::fmt("%d,%f,", run.row_omega[r], run.row_pa[r]) + m +
            plat::fmt(",%f,%f,%f,%f", run.row_w[r], run.row_w1[r], run.row_w2[r], run.row_q[r]));
  }
  if (!csv.close(dir / kCsvName))
    return open_error(kCsvName);
  return {};
}

} // namespace wedge
