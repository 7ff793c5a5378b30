#include "main/project/shb_catalog.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace qlv {
namespace {

// The number at the start of a shape-file field, read the way the catalogue has always been
// read: blanks anywhere are ignored, an optional sign, digits with one decimal point and an
// optional exponent; reading stops at the first character that cannot continue the number and a
// field that does not begin with one reads 0. nullopt for a value beyond the double range and
// for a hexadecimal number.
std::optional<double> ReadVal(std::string_view field) {
  std::string s;
  for (char c : field)
    if (c != ' ' && c != '\t')
      s += c;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    ++i;
  auto digit = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  // only decimal forms: "inf", "nan" and hex are no numbers here
  if (!digit(i) && !(i < s.size() && s[i] == '.' && digit(i + 1)))
    return 0.0;
  double v = 0;
  // after a digit only a refused text fails: a value beyond the range or a hexadecimal one
  if (!plat::scan_double(s, v))
    return std::nullopt;
  return v;
}

// An Integer item: rounded half to even, within the 16-bit range of the files.
std::optional<int> ToInteger(std::optional<double> v) {
  if (!v)
    return std::nullopt;
  double fl = std::floor(*v);
  double diff = *v - fl;
  double r = diff > 0.5 ? fl + 1 : diff < 0.5 ? fl : (std::fmod(fl, 2.0) == 0 ? fl : fl + 1);
  if (r < -32768 || r > 32767)
    return std::nullopt;
  return static_cast<int>(r);
}

// The line split at commas into at most max fields, the last one holding the rest of the line;
// an empty line has no fields.
std::vector<std::string_view> SplitFields(std::string_view line, size_t max) {
  std::vector<std::string_view> out;
  if (line.empty())
    return out;
  while (out.size() + 1 < max) {
    size_t comma = line.find(',');
    if (comma == std::string_view::npos)
      break;
    out.push_back(line.substr(0, comma));
    line.remove_prefix(comma + 1);
  }
  out.push_back(line);
  return out;
}

// The text before the first comma, as UTF-8.
std::optional<std::string> ReadNameLine(std::string_view line) {
  return plat::cp932_to_utf8(line.substr(0, line.find(',')));
}

// The format number: characters 10 to 12 of line 1 (after the nine of the signature).
std::optional<int> ReadFormat(std::string_view rest) {
  size_t end = 0;
  for (int ch = 0; ch < 3 && end < rest.size(); ++ch)
    end += plat::sjis_lead(static_cast<unsigned char>(rest[end])) && end + 1 < rest.size() ? 2 : 1;
  return ToInteger(ReadVal(rest.substr(0, end)));
}

class ShapeFileReader {
public:
  explicit ShapeFileReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  bool NextLine(std::string_view& out) {
    if (pos_ >= lines_.size())
      return false;
    out = lines_[pos_++];
    return true;
  }

  // A line of exactly n comma fields (the last running to the end of the line), read as numbers.
  bool Fields(size_t n, std::vector<std::optional<double>>& out) {
    std::string_view line;
    if (!NextLine(line))
      return false;
    auto fields = SplitFields(line, n);
    if (fields.size() < n)
      return false;
    out.clear();
    for (auto f : fields) {
      out.push_back(ReadVal(f));
      if (!out.back())
        return false;
    }
    return true;
  }

  // A count line: the number at its start; an empty line is an error, blanks alone read 0.
  std::optional<int> Count() {
    std::string_view line;
    if (!NextLine(line) || line.empty())
      return std::nullopt;
    return ToInteger(ReadVal(line));
  }

  // The free-form items after the segment lines: separated by commas, blanks or line ends.
  std::optional<double> Item() {
    for (;;) {
      if (pos_ >= lines_.size())
        return std::nullopt;
      std::string_view line = lines_[pos_];
      while (col_ < line.size() && (line[col_] == ' ' || line[col_] == '\t'))
        ++col_;
      if (col_ < line.size())
        break;
      ++pos_;
      col_ = 0;
    }
    std::string_view line = lines_[pos_];
    size_t start = col_;
    while (col_ < line.size() && line[col_] != ',' && line[col_] != ' ' && line[col_] != '\t')
      ++col_;
    std::string_view token = line.substr(start, col_ - start);
    while (col_ < line.size() && (line[col_] == ' ' || line[col_] == '\t'))
      ++col_;
    if (col_ < line.size() && line[col_] == ',')
      ++col_;
    return ReadVal(token);
  }

private:
  std::vector<std::string> lines_;
  size_t pos_ = 0;
  size_t col_ = 0; // position inside the current line for Item()
};

using Values = std::vector<std::optional<double>>;

// A count line, then that many lines of `fields` numbers handed to store(first + i, values).
// The count is kept as read; a count below 1 gives no lines, one beyond max is an error.
template <class Store>
bool ReadTable(ShapeFileReader& in, int& count, int first, int max, size_t fields, Store store) {
  auto n = in.Count();
  if (!n)
    return false;
  count = *n;
  Values v;
  for (int i = 0; i < count; ++i) {
    if (i >= max || !in.Fields(fields, v) || !store(first + i, v))
      return false;
  }
  return true;
}

bool ReadShape(ShbRec& rec, ShapeFileReader& in) {
  std::string_view line;
  if (!in.NextLine(line))
    return false;
  const std::string sig = plat::sj(kShbSignature);
  if (line.substr(0, sig.size()) != sig)
    return false;
  auto format = ReadFormat(line.substr(sig.size()));
  if (!format)
    return false;
  const int f = *format;

  for (std::string* text : {&rec.Name, &rec.Text}) {
    if (!in.NextLine(line))
      return false;
    auto utf8 = ReadNameLine(line);
    if (!utf8)
      return false;
    *text = std::move(*utf8);
  }

  Values v;
  if (!in.Fields(6, v))
    return false;
  // the file's order is B, H, L, V, Gx, Gy
  rec.B = *v[0];
  rec.H = *v[1];
  rec.L = *v[2];
  rec.V = *v[3];
  rec.Gx = *v[4];
  rec.Gy = *v[5];

  // the three tables: point lines from element 0, outline points and segments from element 1
  auto point_line = [&](int k, const Values& x) {
    rec.PtA[k] = *x[0];
    rec.PtB[k] = *x[1];
    rec.PtC[k] = *x[2];
    return true;
  };
  auto outline_point = [&](int n, const Values& x) {
    rec.OlX[n] = *x[0];
    rec.OlY[n] = *x[1];
    return true;
  };
  auto segment = [&](int m, const Values& x) {
    auto from = ToInteger(x[0]);
    auto to = ToInteger(x[1]);
    auto dash = f > 1 ? ToInteger(x[2]) : std::optional<int>(0);
    if (!from || !to || !dash)
      return false;
    // every user of the segments indexes the outline points by these numbers
    if (*from < 1 || *from > rec.OlCnt || *to < 1 || *to > rec.OlCnt)
      return false;
    rec.SegFrom[m] = *from;
    rec.SegTo[m] = *to;
    rec.SegLine[m] = *dash;
    return true;
  };
  if (!ReadTable(in, rec.PtCnt, 0, kShbPtMax, 3, point_line) ||
      !ReadTable(in, rec.OlCnt, 1, kShbOlMax, 2, outline_point) ||
      !ReadTable(in, rec.SegCnt, 1, kShbSegMax, f > 1 ? 3 : 2, segment))
    return false;

  if (f > 0) {
    auto appendix = ToInteger(in.Item());
    if (!appendix)
      return false;
    rec.Appendix = *appendix;
    for (int k = 0; k < rec.PtCnt; ++k) {
      auto d = in.Item();
      if (!d)
        return false;
      rec.PtD[k] = *d;
    }
  }
  return true;
}

} // namespace

void ClearShbRecord(ShbRec& rec) {
  rec = ShbRec{};
}

int ReadShbCatalog(ShbRec& rec, std::string_view folder, std::string_view name) {
  ClearShbRecord(rec);
  std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
  auto bytes = plat::read_file_bytes(plat::find_nocase(dir, std::string(name) + ".CSV"));
  if (!bytes)
    return 0;
  ShapeFileReader in(plat::split_lines(*bytes));
  return ReadShape(rec, in) ? -1 : 0;
}

std::string DefaultShbFolder(std::string_view work_dir) {
  std::string folder(work_dir);
  const char sep = static_cast<char>(std::filesystem::path::preferred_separator);
  if (folder.empty() || folder.back() != sep)
    folder += sep;
  return folder;
}

void LoadShbFolder(Project& prj) {
  prj.ShbFolder = DefaultShbFolder(prj.WorkDir);
  auto bytes = plat::read_file_bytes(plat::find_nocase(prj.WorkDir, kShbFolderFile));
  if (!bytes || bytes->empty())
    return;
  auto lines = plat::split_lines(*bytes);
  if (lines.empty())
    return;
  auto folder = plat::cp932_to_utf8(lines[0]);
  if (folder)
    prj.ShbFolder = std::move(*folder);
}

bool SaveShbFolder(const Project& prj) {
  plat::LineWriter out;
  if (!out.utf8_checked(prj.ShbFolder))
    return false;
  return out.close_atomic(plat::find_nocase(prj.WorkDir, kShbFolderFile));
}

} // namespace qlv
