#include "tests/support/jkn_fixture.h"

#include <stdexcept>

#include "main/project/record_io.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace qlv_test {
namespace {

constexpr int kSections = 5;
constexpr int kCases = 9;

std::string ints(const int* v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += (i ? "," : "") + plat::fmt("%d", v[i]);
  return s;
}

std::string ints_n(int value, int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += (i ? "," : "") + plat::fmt("%d", value);
  return s;
}

std::string doubles(const std::vector<double>& v, size_t from, size_t n) {
  std::string s;
  for (size_t i = from; i < from + n; ++i)
    s += (i > from ? "," : "") + plat::shortest_double(v[i]);
  return s;
}

// A 13-column partial-factor row: 1.0 where nothing else is given.
std::vector<double> psf_row(std::initializer_list<std::pair<int, double>> set) {
  std::vector<double> row(13, 1.0);
  for (auto [col, v] : set)
    row[col] = v;
  return row;
}

const std::string kBlankGaiName(22, ' ');

} // namespace

std::string csv(std::initializer_list<double> values) {
  return doubles(std::vector<double>(values), 0, values.size());
}

std::string csv_n(double value, int n) {
  return doubles(std::vector<double>(n, value), 0, n);
}

JknFixture::JknFixture(const JknCounts& counts) : counts_(counts) {
  build();
}

void JknFixture::build() {
  const JknCounts& n = counts_;
  auto at = [](const char* name, int i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
  };
  // Cut an array of n equal values into lines of per_line.
  auto cut = [this](double v, int count, int per_line, const std::string& field) {
    for (int i = 0; i < count; i += per_line)
      add(csv_n(v, count - i < per_line ? count - i : per_line),
          field + " from " + std::to_string(i));
  };
  auto gai_rows = [&](int c, int rows) {
    for (int r = 0; r < rows; ++r) {
      const std::string row = "GaiDat(" + std::to_string(r) + "," + std::to_string(c) + ")";
      add(kBlankGaiName, row + ".Name");
      add(csv_n(0, 4), row + ".V,H,X,Y");
    }
  };

  add(plat::fmt("%d", qlv::kDatVersion), "data version");
  add("untitled", "JknFileTitle");
  add("0,0,0", "JknDate");
  add("0,0,0", "JknTime");
  add(std::string(64, ' '), "GyomuNm"); // empty job name
  add("1", "Kijun");
  add("1", "JknSeismicOn");
  add(csv_n(0, 8), "JknTideOld");
  add("2", "JknSpare1");
  add("1", "MikakeKhSw");
  add(csv({0.1, 0, 0.1, 0, 0, 0, 0, 0}), "JknKh");
  add("1", "HaimenSw");
  add("0", "constant");
  add("1", "Kl2SurSw");
  add("10.1", "GammaW");
  add("0", "constant");
  add("0", "constant");
  add(plat::fmt("%d", static_cast<int>(n.fai.size())), "JbCnt");
  add("0", "BlkCnt");
  add("0", "KntCnt");
  add(ints(n.gai.data(), 2), "GaiCnt(0..1)");
  add(csv({1.2, 1.0}), "SfSlide");
  add(csv({1.2, 1.1}), "SfTurn");
  add(csv({2.5, 2.5}), "SfSand");
  add(csv({400, 400}), "SfToeQa");
  add(csv({1, 1}), "SfHensin");
  add(csv_n(0, 4), "JskajyuX1, short form");
  add(csv_n(0, 4), "JskajyuX2, short form");
  for (int c = 0; c < 2; ++c)
    add(csv_n(0, 4), at("JskajyuQ of case", c) + ", short form");
  add("0", "HaimenBeta");
  cut(40, 16, 8, "HaimenPhi");
  cut(15, 16, 8, "HaimenDelta normal");
  cut(15, 16, 8, "HaimenDelta seismic");
  cut(18, 16, 8, "HaimenGamma wet");
  cut(10, 16, 8, "HaimenGamma submerged");
  for (int s = 0; s < kSections; ++s) {
    const std::string jb = at("JbDat", s) + ".";
    // A section in use needs a ground type (sandy ground); the others stay unset.
    add(s < static_cast<int>(n.fai.size()) ? "1" : "0", jb + "Type");
    add(csv({18, 10}), jb + "GammaA");
    add(csv({18, 10}), jb + "GammaB");
    add(csv({0, 0}), jb + "Ds");
    add(csv({0, 0}), jb + "Dn");
    add("0.5,0,0,0,0,1", jb + "Beta,Nr,Nq,Phi,NAvg,PhiFormula");
    add(csv({0, 0}), jb + "ClayK,ClayC");
    add(csv({0, 0, 10, 0, 0, 0, 0}), jb + "Scp...");
  }
  for (int c = 0; c < 2; ++c) {
    gai_first_[static_cast<int>(JknGai::Head)][c] = here();
    gai_rows(c, 3);
  }
  add("0", "MoritsuchiCnt");
  cut(0, 16, 8, "MoritsuchiX");
  cut(0, 16, 8, "MoritsuchiY");
  cut(0, 32, 8, "MoritsuchiSpare");
  add("0,0", "SpCnt(0..1)");
  cut(0, 100, 10, "SpX(0)");
  cut(0, 100, 10, "SpX(1)");
  if (here() != 124)
    throw std::logic_error("conditions fixture: head is not 123 lines");

  add("2", "JknHikiOn");
  add("0", "WaveFormula");
  add("1,0,0,0", "HikiOldTideSw");
  add(csv_n(0, 4), "HikiOldTideLv");
  int k = 0;
  for (const char* nm : {"H.W.L", "L.W.L", "", ""})
    add(nm, at("HikiOldTideNm", k++));
  add(csv_n(0, 4), "HikiOldVal");
  add("0.1", "HikiOldCoef");
  add("0", "HikiOldSw");
  k = 0;
  for (const char* nm : {"H.W.L", "L.W.L", "", ""})
    add(nm, at("HikiOldName", k++));
  for (const char* name : {"WaveLenSw", "UpliftOff", "ZansuiOff"})
    add(ints_n(0, 4), name);
  for (const char* name : {"WaveHd", "WaveT", "WaveL", "WaveZa", "WaveZb"})
    add(csv_n(0, 4), name);
  for (int t = 0; t < 15; ++t)
    add(csv_n(9999, 4), at("KntToe", t)); // unset toe points
  for (int s = 0; s < kSections; ++s)
    add(csv({18, 10}), at("JbDat", s) + ".GammaC");

  add("2", "DosuiSw");
  add(csv({1.5, 1.5}), "SfClay");
  add(csv({2.5, 2.5}), "SfScpSand");
  cut(20, 16, 8, "HaimenGamma saturated");
  add(plat::fmt("%d", n.gai[2]), "GaiCnt(2)");
  gai_first_[static_cast<int>(JknGai::Head)][2] = here();
  gai_rows(2, 3);
  add("0,0", "DosuiGroundSw,DosuiGroundLv");
  if (here() != 180)
    throw std::logic_error("conditions fixture: middle does not end at line 179");

  for (int c = 2; c <= 4; ++c)
    add(csv_n(0, 3), at("JskajyuQ of case", c) + ", short form");
  add("2", "JknSpare2");
  add("0", "JknTopLv");
  add(csv_n(0, 5), "JbDat.ClayCLv");
  add(csv_n(0, 5), "JbDat.ScpCLv");
  add("0,0,0", "SpCnt(2..4)");
  cut(0, 150, 10, "SpX(2..4)");
  cut(0, 150, 10, "SpY(2..4)");
  add("0", "MoritsuchiSw");
  add(plat::fmt("%d", n.moritsuchi_lay), "MoritsuchiLayCnt");
  for (int l = 0; l < n.moritsuchi_lay; ++l)
    add(csv_n(0, 3), at("MoritsuchiLay", l));

  marks_[static_cast<int>(JknMark::A)] = here();
  add("1,0,0,2,0", "DoatsuKeiSw,RwlSeisCont,DoatsuNegZero,SurWRule,ZansuiLowSw");
  add("0,1,0,1,0,3,0", "ENegRev,ENegAngleSw,BackAngleSw,Jb2ReactionSw,HikiRwl...,PuRule");
  add("1,1,0,0", "JknPtnOld");
  add("0,0", "JskajyuBearingSw,JskajyuStabSw");
  add("0", "DoatsuInput");
  add("0", "JknTopSw");
  add("0,0.1", "TideTrialSw,TideTrialPitch");
  add("0", "KntNameSw");
  add(ints(n.gai.data(), 5), "GaiCnt(0..4)");
  for (int c = 0; c < 5; ++c) {
    gai_first_[static_cast<int>(JknGai::Fixed)][c] = here();
    gai_rows(c, 10);
  }
  add("0", "MoritsuchiAngleSw");
  for (int s = 0; s < kSections; ++s)
    add(csv_n(0, 5), at("JbDat", s) + ".FpBearingSw,Mound...");
  for (int s = 0; s < kSections; ++s)
    add(csv_n(0, 5), at("JbDat", s) + ".Exc...,NqGammaSw");
  add("1", "MarumeRuleSw");
  add("0", "PsfMethod, first copy");

  const std::vector<double> mu = psf_row({{1, 0.6}});
  const std::vector<double> ph = psf_row({{1, 1.15}, {2, 1.3}, {4, 1.15}});
  const std::vector<double> pv = psf_row({{1, 1.15}, {2, 1.3}});
  const std::vector<double> rwl = psf_row({{2, 1.05}});
  const std::vector<double> gamma[4] = {psf_row({{1, 0.95}, {2, 0.95}, {3, 0.98}}),
                                        psf_row({{3, 1.02}}), psf_row({{2, 0.95}, {3, 1.02}}),
                                        psf_row({})};
  const std::vector<double> strct = psf_row({{6, 1.1}, {9, 1.2}, {10, 1.2}});
  const std::vector<double> one = psf_row({});
  struct Row {
    const std::vector<double>* values;
    const char* name;
  };
  // Short form: elements 0..5 of each.
  for (const Row& row : std::initializer_list<Row>{{&mu, "PsfMu"},
                                                   {&ph, "PsfPh"},
                                                   {&pv, "PsfPv"},
                                                   {&one, "PsfUnity"},
                                                   {&rwl, "PsfRwl(0)"},
                                                   {&rwl, "PsfRwl(1)"},
                                                   {&rwl, "PsfRwl(2)"},
                                                   {&rwl, "PsfRwl(3)"},
                                                   {&gamma[0], "PsfGamma(0)"},
                                                   {&gamma[1], "PsfGamma(1)"},
                                                   {&gamma[2], "PsfGamma(2)"},
                                                   {&strct, "PsfStruct"},
                                                   {&one, "PsfKh"},
                                                   {&one, "PsfKhC"},
                                                   {&one, "PsfKhB"},
                                                   {&one, "PsfHikiWave"},
                                                   {&one, "PsfNegUplift"}})
    add(doubles(*row.values, 0, 6), std::string(row.name) + ", short form");
  add("0,0", "BaseWidthSw,BaseWidth");
  add(ints_n(0, 5), "JbDat.NrNqSw");
  add("1,1,0", "CaseSw of tide row 0");
  add("0,0,0", "CaseSw of tide row 1");
  add("0,0,0", "CaseSw of tide row 2");
  add(csv_n(0, 3), "CaseTide");
  add(csv_n(0, 3), "CaseRwl");
  add("L.W.L.", "CaseTideNm(0)");
  add("H.W.L.", "CaseTideNm(1)");
  add("", "CaseTideNm(2)");
  for (int r = 0; r < 3; ++r)
    add(csv_n(0, 11), at("JskajyuX1,X2,Q of range", r));
  add("0,0", "zeros before PsfSlip, short form");
  const double slip[5][3] = {{1, 1, 1}, {1, 1, 1}, {0.7, 1, 1}, {0.9, 1, 1}, {1, 1, 1.2}};
  k = 0;
  for (const auto& s : slip)
    add(csv({s[0], s[1]}), at("PsfSlip", k++) + ", short form");
  add(plat::fmt("0.6,0.7,%d", n.snaka_lay), "SnakaK,SnakaF,SnakaLayCnt");
  for (int l = 0; l < n.snaka_lay; ++l)
    add(csv_n(0, 4), at("Snaka load row", l));
  marks_[static_cast<int>(JknMark::B)] = here();
  add("0", "SnakaQ");
  add("0", "JskajyuCaseSw");
  k = 0;
  for (int f : n.fai) {
    const std::string jb = at("JbDat", k++) + ".";
    fai_lines_.push_back(here());
    add(plat::fmt("%d", f), jb + "FaiCnt");
    for (int u = 0; u < f; ++u)
      add("0,0,0,10,0,0", jb + at("Fai row", u));
    add("0,10,0,0", jb + "FaiGammaSw,FaiGammaAll,FaiNSum,FaiNAvg");
    add("0,0,0", jb + "FaiPhiSum,FaiPhiAvg,FaiPhiUse");
  }

  marks_[static_cast<int>(JknMark::C)] = here();
  add("0", "PsfMethod, second copy");
  for (const Row& row : std::initializer_list<Row>{{&mu, "PsfMu"},
                                                   {&ph, "PsfPh"},
                                                   {&pv, "PsfPv"},
                                                   {&rwl, "PsfRwl(0)"},
                                                   {&rwl, "PsfRwl(1)"},
                                                   {&rwl, "PsfRwl(2)"},
                                                   {&rwl, "PsfRwl(3)"},
                                                   {&gamma[0], "PsfGamma(0)"},
                                                   {&gamma[1], "PsfGamma(1)"},
                                                   {&gamma[2], "PsfGamma(2)"},
                                                   {&gamma[3], "PsfGamma(3)"},
                                                   {&strct, "PsfStruct"},
                                                   {&one, "PsfKh"},
                                                   {&one, "PsfKhB"},
                                                   {&one, "PsfKhC"},
                                                   {&one, "PsfUnity"},
                                                   {&one, "PsfHikiWave"},
                                                   {&one, "PsfNegUplift"}})
    add(doubles(*row.values, 0, 13), row.name);
  k = 0;
  for (const auto& s : slip)
    add(csv({s[0], s[1], s[2]}), at("PsfSlip", k++));
  add(ints(n.gai.data(), kCases), "GaiCnt(0..8), forces in use");
  for (int c = 0; c < kCases; ++c) {
    gai_first_[static_cast<int>(JknGai::InUse)][c] = here();
    gai_rows(c, n.gai[c]);
  }

  marks_[static_cast<int>(JknMark::D)] = here();
  add("0,0", "HaatsuLowSw,HaatsuLowLv");
  add(csv({2.5, 2.5}), "SfScpClay");
  add(csv({0.4, 0.4, 0.4, 0.66, 0.66, 0.66}), "PsfShallowSand,PsfShallowClay");
  add("0", "SfAlso");
  for (int c = 0; c < kCases; ++c) {
    gai_first_[static_cast<int>(JknGai::Use)][c] = here();
    for (int r = 0; r < n.gai[c]; ++r)
      add(ints_n(0, 15), "GaiDat(" + std::to_string(r) + "," + std::to_string(c) + ").Use");
  }

  marks_[static_cast<int>(JknMark::E)] = here();
  add("0", "SnakaSw");
  add("0", "AnkaOn");
  add("45,0,0,0,0", "AnkaAlpha,AnkaX,AnkaY,AnkaPitch,AnkaSpare");
  add(csv_n(0, 11), "JskajyuX1,X2,Q of range(3)");
  add(csv_n(0, 11), "JskajyuX1,X2,Q of range(4)");
  add("0", "BlkDivDir");
  add(csv({1.6, 0.1, 2.5, 2, 2.5, 0.5, 3}), "AnkaTauA,AnkaTau,AnkaFs,AnkaRound,AnkaLmin");
  add(csv_n(0, 3), "AnkaT");
  add(csv_n(0, 5), "JbDat.D3");
  add("1", "DoatsuRed");
  for (int c = 0; c < kCases; ++c) {
    full_count_[c] = here();
    add(plat::fmt("%d", n.gai[c]), at("GaiCnt", c) + ", full records");
    gai_first_[static_cast<int>(JknGai::Full)][c] = here();
    for (int r = 0; r < n.gai[c]; ++r) {
      const std::string row = "GaiDat(" + std::to_string(r) + "," + std::to_string(c) + ")";
      add(kBlankGaiName, row + ".Name");
      add(csv({0, 0, 0, 0, 1, 1, 1, 1, 1}), row + ".V,H,X,Y,Psf");
      add(ints_n(0, 15), row + ".Use");
    }
  }

  marks_[static_cast<int>(JknMark::F)] = here();
  add(ints_n(0, 15), "KntAnkaSw");
  add(csv({3.8, 2.5, 3.8}), "AnkaTasFs");
  for (int c = 0; c < kCases; ++c) {
    moment_count_[c] = here();
    add(plat::fmt("%d", n.gai[c]), at("GaiCnt", c) + ", moments");
    gai_first_[static_cast<int>(JknGai::Moment)][c] = here();
    for (int r = 0; r < n.gai[c]; ++r)
      add("0,0,0", "GaiDat(" + std::to_string(r) + "," + std::to_string(c) + ").MSw,MV,MH");
  }

  marks_[static_cast<int>(JknMark::H)] = here();
  add("2", "JknKhDigits");
  add("0", "TentoDSw");
  add(csv_n(0, 5), "JbDat.RockQa");
  add("0,20", "DosuiRwlSw,DosuiRwlGamma");
  add(ints_n(0, 16), "HaimenLaySw");
}

int JknFixture::at(JknMark mark, int offset) const {
  return marks_[static_cast<int>(mark)] + offset;
}

int JknFixture::gai_line(JknGai group, int case_no, int row) const {
  int first = gai_first_.at(static_cast<int>(group)).at(case_no);
  switch (group) {
  case JknGai::Head:
  case JknGai::Fixed:
  case JknGai::InUse:
    return first + 2 * row;
  case JknGai::Full:
    return first + 3 * row;
  case JknGai::Use:
  case JknGai::Moment:
    return first + row;
  }
  return first;
}

int JknFixture::gai_count_line(JknGai group, int case_no) const {
  if (group == JknGai::Full)
    return full_count_.at(case_no);
  if (group == JknGai::Moment)
    return moment_count_.at(case_no);
  throw std::invalid_argument("conditions fixture: the group has no count line per case");
}

int JknFixture::fai_line(int section) const {
  return fai_lines_.at(section);
}

const std::string& JknFixture::line(int n) const {
  return lines_.at(n - 1);
}

const std::string& JknFixture::field(int n) const {
  return fields_.at(n - 1);
}

JknFixture& JknFixture::set(int n, std::string_view cp932) {
  lines_.at(n - 1) = std::string(cp932);
  return *this;
}

JknFixture& JknFixture::set_utf8(int n, std::string_view utf8) {
  return set(n, plat::sj(utf8));
}

std::string JknFixture::bytes(int last_line) const {
  int end = last_line > 0 ? last_line : line_count();
  std::string out;
  for (int i = 0; i < end; ++i)
    out += lines_.at(i) + "\r\n";
  return out;
}

void JknFixture::write(const std::filesystem::path& folder, int last_line) const {
  if (!plat::write_file_bytes(folder / "VNQJKN.CAL", bytes(last_line)))
    throw std::runtime_error("conditions fixture: cannot write VNQJKN.CAL");
}

} // namespace qlv_test
