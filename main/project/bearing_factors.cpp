/*
 * Offers two independent ways from an angle φ in degrees to the factors Nγ and Nq: a lookup in a
 * fixed-width CP932 table and a closed formula. Both set the outputs to 0 first and share one
 * range check, so a false return leaves zeros. The lookup reports an unreadable table to the user,
 * while the formula fails silently and rounds by the project's rule. BearingPhiNote gives the text
 * that explains an angle too large for the formula or for sand.
 */
#include "main/project/bearing_factors.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "main/project/marume.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/pi.h"
#include "platform/text_file.h"
#include "rules/relations/ground.h"

namespace qlv {
namespace {

constexpr const char* kTableName = "sj_keisu";
// From this angle on the table lookup gives fixed factors.
constexpr double kCapPhi = 40.0;
constexpr double kCapNGamma = 114.0;
constexpr double kCapNq = 80.0;

// Field widths of a table record, in characters.
constexpr int kAngleChars = 4;
constexpr int kNGammaChars = 8;
constexpr int kNqChars = 6;

bool PhiAccepted(double phi) {
  return std::isfinite(phi) && phi >= 0.0 && phi < kBearingPhiMax;
}

// The next n characters of CP932 text from pos (a double-byte character counts once).
std::string_view TakeChars(std::string_view s, size_t& pos, int n) {
  const size_t start = pos;
  // A lead byte at the very end of the text counts as one byte, so pos never passes the end; a
  // short rest gives a shorter or empty field.
  for (int k = 0; k < n && pos < s.size(); ++k)
    pos += plat::sjis_lead(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size() ? 2 : 1;
  return s.substr(start, pos - start);
}

// The number a field starts with, blanks skipped; 0 when there is none.
double FieldValue(std::string_view field) {
  std::string t;
  for (char c : field)
    if (c != ' ' && c != '\t' && c != '\n')
      t += c;
  double v = 0;
  if (!plat::scan_double(t, v) || !std::isfinite(v))
    return 0;
  return v;
}

bool Blank(std::string_view s) {
  return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

bool GetBearingFactorsFromTable(const Project& prj, double phi, double& nGamma, double& nQ,
                                UserMessages& msg) {
  nGamma = nQ = 0;
  if (!PhiAccepted(phi))
    return false;
  const std::filesystem::path path = plat::find_nocase(prj.WorkDir, kTableName);
  const auto bytes = plat::read_file_bytes(path);
  if (!bytes) {
    msg.Warning("支持力係数ファイル[" + path.string() + "] NotFound", "オープンエラー ");
    return false;
  }

  // Truncated, not rounded: 35.9 looks for the record of 35.
  const double angle_wanted = std::trunc(phi);
  // Without a line end the whole file counts as heading and there are no records.
  const size_t heading_end = bytes->find('\n');
  std::string_view records =
      heading_end == std::string::npos ? std::string_view{} : std::string_view(*bytes);
  if (heading_end != std::string::npos)
    records.remove_prefix(heading_end + 1);
  size_t pos = 0;
  while (pos < records.size()) {
    // The three calls must keep this order, as each moves pos on to the next field.
    const std::string_view angle = TakeChars(records, pos, kAngleChars);
    const std::string_view ng = TakeChars(records, pos, kNGammaChars);
    const std::string_view nq = TakeChars(records, pos, kNqChars);
    // Blank lines at the end are no record.
    if (Blank(angle) && Blank(ng) && Blank(nq))
      continue;
    if (std::nearbyint(FieldValue(angle)) == angle_wanted) {
      nGamma = FieldValue(ng);
      nQ = FieldValue(nq);
      break;
    }
  }
  // Applied after the lookup, so a φ of 45 still needs a readable table.
  if (angle_wanted >= kCapPhi) {
    nGamma = kCapNGamma;
    nQ = kCapNq;
  }
  return true;
}

bool CalcBearingFactors(const Project& prj, double phi, double& nGamma, double& nQ) {
  nGamma = nQ = 0;
  if (!PhiAccepted(phi) || !eng::sand_phi_has_factors(phi))
    return false;
  const double r = phi * plat::kPiMainProgram / 180.0;
  const double s = std::sin(r);
  // For φ = 30 this is 1.5 / 0.5 · exp(1.814), about 18.40; Nγ below is then 17.40 · tan 42°,
  // about 15.67.
  const double nq = (1.0 + s) / (1.0 - s) * std::exp(plat::kPiMainProgram * std::tan(r));
  // Nγ takes the unrounded Nq.
  const double ng = (nq - 1.0) * std::tan(1.4 * r);
  if (!std::isfinite(nq) || !std::isfinite(ng) || ng < 0.0)
    return false;
  // Written only once both values have passed the check, so a failure never leaves one factor
  // filled.
  nQ = RoundValue(nq, 0.01, 0, prj.MarumeRuleSw, prj.MarumeSw);
  nGamma = RoundValue(ng, 0.01, 0, prj.MarumeRuleSw, prj.MarumeSw);
  return true;
}

std::string BearingPhiNote(double phi) {
  // The larger limit is tested first: a φ of 70 exceeds both and would otherwise get only the
  // milder note.
  if (!eng::sand_phi_has_factors(phi))
    return plat::fmt("φ = %s° では 1.4φ が90°以上になり tan 1.4φ が意味を持たないため、"
                     "支持力係数 Nγ は計算できません（φ は %s° 未満）。",
                     plat::fmt_least(phi, 3).c_str(), eng::sand_phi_formula_max_text().c_str());
  if (!eng::phi_within(phi))
    return plat::fmt("φ = %s° は%g°を超えています。砂質土の φ として値を確認して下さい。",
                     plat::fmt_least(phi, 3).c_str(), eng::kPhiMax);
  return {};
}

} // namespace qlv
