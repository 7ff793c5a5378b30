// The wedge files: "LOMVEX.DAT" as the calculation reads it and as the front end reads it back
// into its form (with the ground profile built from the boxes), and the answer file
// "LOMVEX.ANS" as the front end reads it. The front end's writer of "LOMVEX.DAT", given what it
// read, writes finite numbers only or refuses and writes nothing. Input: the two files in the
// packed form (fuzz_support.h), in this order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <filesystem>
#include <string>

#include "platform/text_file.h"
#include "tests/fuzz/fuzz_support.h"
#include "wedge_calc/read_wedge_dat.h"
#include "wedge_front/wedge_data.h"
#include "wedge_front/wedge_result.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& dir = qlv_fuzz::ScratchFolder();
  qlv_fuzz::WriteParts(dir, {"LOMVEX.DAT", "LOMVEX.ANS"},
                       qlv_fuzz::SplitParts(qlv_fuzz::AsText(data, size)));

  static wedge::WedgeRun& run = *new wedge::WedgeRun;
  run = wedge::WedgeRun{};
  if (wedge::read_wedge_dat(dir, run).empty()) {
    for (double v :
         {run.wedge_h, run.wedge_b, run.wedge_alpha, run.wedge_delta, run.wedge_phi,
          run.wedge_gamma, run.wedge_gamma2, run.wedge_hw, run.wedge_kh, run.wedge_theta})
      qlv_fuzz::RequireFinite(v);
    qlv_fuzz::RequireAllFinite(run.tk_x);
    qlv_fuzz::RequireAllFinite(run.tk_y);
    qlv_fuzz::RequireAllFinite(run.tk_q);
  }

  twq::WedgeInputs in = twq::DefaultWedgeInputs();
  if (twq::ReadWedgeData(dir / "LOMVEX.DAT", in)) {
    for (const std::string& t : in.jk)
      qlv_fuzz::RequireFinite(twq::BoxValue(t));
    // The profile of finite boxes may still overflow (H 1e308 at α 89.99999999); the front end's
    // writer then refuses and writes nothing, and whatever it writes holds numbers only.
    twq::GroundProfile p;
    twq::BuildGroundProfile(in, p);
    const bool refused = !twq::NonFiniteWedgeItem(in, p).empty();
    if (!refused) {
      qlv_fuzz::RequireAllFinite(p.TkX);
      qlv_fuzz::RequireAllFinite(p.TkY);
      qlv_fuzz::RequireAllFinite(p.TkJ);
    }
    const std::filesystem::path out = dir / "WRITTEN.DAT";
    std::filesystem::remove(out);
    const bool written = twq::WriteWedgeData(out, in, p);
    if (refused && (written || std::filesystem::exists(out)))
      std::abort();
    if (written) {
      const std::string bytes = plat::read_file_bytes(out).value_or("");
      for (const char* word : {"inf", "nan", "INF", "NAN", "Inf", "NaN"})
        if (bytes.find(word) != std::string::npos)
          std::abort();
      // Read back by the calculation's own reader, every number is finite.
      std::filesystem::copy_file(out, dir / "LOMVEX.DAT",
                                 std::filesystem::copy_options::overwrite_existing);
      run = wedge::WedgeRun{};
      if (wedge::read_wedge_dat(dir, run).empty()) {
        for (double v :
             {run.wedge_h, run.wedge_b, run.wedge_alpha, run.wedge_delta, run.wedge_phi,
              run.wedge_gamma, run.wedge_gamma2, run.wedge_hw, run.wedge_kh, run.wedge_theta})
          qlv_fuzz::RequireFinite(v);
        qlv_fuzz::RequireAllFinite(run.tk_x);
        qlv_fuzz::RequireAllFinite(run.tk_y);
        qlv_fuzz::RequireAllFinite(run.tk_q);
      }
    }
  }

  if (const auto r = twq::ReadWedgeResult(dir))
    for (double v : {r->AnsOmega, r->AnsPa, r->AnsW, r->AnsX, r->AnsY, r->AnsDelta})
      qlv_fuzz::RequireFinite(v);
  return 0;
}
