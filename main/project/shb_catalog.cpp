#include "main/project/shb_catalog.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "platform/row_padding.h"
#include "platform/text_encoding.h"
#include "platform/text_file.h"
#include "rules/input_codes.h"

namespace qlv {
namespace {

constexpr const char* kEndsEarly = "ファイルが途中で終わっています。";
// A shape file takes its values bare: a spreadsheet that quotes every value is told to save
// without quotes.
constexpr const char* kQuotedValues =
    "値が二重引用符 (\") で囲まれています。形状ファイルは値を引用符で囲まずに保存してください。";

// A number field of the shape file: blanks around it aside, a whole decimal number ("." as the
// decimal point, an optional sign and exponent); nullopt for anything else, an empty field, a
// hexadecimal one, "inf" or "nan" and a value beyond the double range included.
std::optional<double> ReadVal(std::string_view field) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
    field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
    field.remove_suffix(1);
  if (field.empty() || field.find_first_not_of("+-.0123456789eE") != std::string_view::npos)
    return std::nullopt;
  double v = 0;
  size_t used = 0;
  if (!plat::scan_double(field, v, &used) || used != field.size())
    return std::nullopt;
  return v;
}

// An Integer item: rounded half to even, within the 16-bit range of the files.
std::optional<int> ToInteger(double v) {
  double fl = std::floor(v);
  double diff = v - fl;
  double r = diff > 0.5 ? fl + 1 : diff < 0.5 ? fl : (std::fmod(fl, 2.0) == 0 ? fl : fl + 1);
  if (r < -32768 || r > 32767)
    return std::nullopt;
  return static_cast<int>(r);
}

// The text before the first comma, as UTF-8.
std::optional<std::string> ReadNameLine(std::string_view line) {
  return plat::cp932_to_utf8(line.substr(0, line.find(',')));
}

// The format number: characters 10 to 12 of line 1 (after the nine of the signature), the
// number at their start; 0 when none stands there.
std::optional<int> ReadFormat(std::string_view rest) {
  size_t end = 0;
  for (int ch = 0; ch < 3 && end < rest.size(); ++ch)
    end += plat::sjis_lead(static_cast<unsigned char>(rest[end])) && end + 1 < rest.size() ? 2 : 1;
  std::string digits;
  for (char c : rest.substr(0, end))
    if (c != ' ' && c != '\t')
      digits += c;
  double v = 0;
  if (!plat::scan_double(digits, v))
    return 0;
  return ToInteger(v);
}

// Reads the shape file line by line: each line holds exactly the values its place in the file
// gives it (empty fields after the last one aside, as a spreadsheet pads a row), and nothing
// follows the file's last value. The first failure lands in issue.
class ShapeFileReader {
public:
  explicit ShapeFileReader(std::vector<std::string> lines)
      : lines_(std::move(lines)), content_(plat::table_content(lines_)) {
    if (std::optional<plat::ForeignEncoding> e = plat::foreign_encoding(lines_))
      Fail(e->line, std::move(e->text));
  }

  bool ok() const { return issue_.reason.empty(); }
  const FileIssue& issue() const { return issue_; }

  // The next line whole; a failure at the file's end.
  bool NextLine(std::string_view& out) {
    if (!ok())
      return false;
    if (pos_ >= content_.lines)
      return Fail(static_cast<int>(pos_) + 1, kEndsEarly);
    out = plat::content_line(lines_, content_, pos_++);
    last_line_ = static_cast<int>(pos_);
    return true;
  }

  // A line of exactly n numbers.
  bool Fields(size_t n, std::vector<double>& out) {
    std::string_view line;
    if (!NextLine(line))
      return false;
    std::vector<plat::LineField> fields = plat::line_fields(line);
    plat::drop_row_padding(fields, n);
    if (fields.size() != n)
      return FailHere(plat::value_count_text(static_cast<int>(n), static_cast<int>(fields.size())));
    out.clear();
    for (const plat::LineField& f : fields) {
      const std::optional<double> v = f.quoted ? std::nullopt : ReadVal(f.text);
      if (!v)
        return FailHere(NotANumber(f.raw) + (f.quoted ? kQuotedValues : ""));
      out.push_back(*v);
    }
    return true;
  }

  // A line of one integer.
  std::optional<int> Count() {
    std::vector<double> v;
    if (!Fields(1, v))
      return std::nullopt;
    return Integer(v[0]);
  }

  std::optional<int> Integer(double v) {
    const std::optional<int> n = ToInteger(v);
    if (!n)
      FailHere(plat::fmt("整数 %.15g が -32768～32767 の範囲を外れています。", v));
    return n;
  }

  // The free-form items after the segment lines, separated by commas, blanks or line ends.
  std::optional<double> Item() {
    if (!ok())
      return std::nullopt;
    if (!SkipToItem()) {
      Fail(static_cast<int>(content_.lines) + 1, kEndsEarly);
      return std::nullopt;
    }
    std::string_view line = ItemLine(pos_);
    last_line_ = static_cast<int>(pos_) + 1;
    size_t start = col_;
    while (col_ < line.size() && line[col_] != ',' && line[col_] != ' ' && line[col_] != '\t')
      ++col_;
    std::string_view token = line.substr(start, col_ - start);
    while (col_ < line.size() && (line[col_] == ' ' || line[col_] == '\t'))
      ++col_;
    if (col_ < line.size() && line[col_] == ',')
      ++col_;
    const std::optional<double> v = ReadVal(token);
    if (!v)
      FailHere(NotANumber(token));
    return v;
  }

  // Nothing may follow the last item the file's format gives it.
  bool End(int items_expected) {
    if (!ok())
      return false;
    if (SkipToItem())
      return Fail(
          static_cast<int>(pos_) + 1,
          items_expected > 0
              ? plat::fmt("層別重心の値は %d 個のはずが、それより多くあります。", items_expected)
              : plat::lines_after_end_text(static_cast<int>(pos_)));
    return true;
  }

  bool Fail(int line, std::string reason) {
    if (ok())
      issue_ = FileIssue{line, std::move(reason)};
    return false;
  }
  // A failure of the line the value read last came from.
  bool FailHere(std::string reason) { return Fail(last_line_, std::move(reason)); }

private:
  static std::string NotANumber(std::string_view text) {
    const std::string item = plat::sj_to_utf8_lossy(text);
    return "数値として読めない項目「" + item + "」があります。" +
           plat::full_width_number_note(item);
  }

  // Line i of the free-form items: the empty fields a spreadsheet pads a row with (commas and
  // blanks after the last value) are no items.
  std::string_view ItemLine(size_t i) const {
    std::string_view line = plat::content_line(lines_, content_, i);
    while (!line.empty() && (line.back() == ',' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    return line;
  }

  // Moves to the start of the next free-form item; false at the end of the content. A comma at
  // a line's end closes its last item; blanks separate items.
  bool SkipToItem() {
    for (; pos_ < content_.lines; ++pos_, col_ = 0) {
      std::string_view line = ItemLine(pos_);
      while (col_ < line.size() && (line[col_] == ' ' || line[col_] == '\t'))
        ++col_;
      if (col_ < line.size())
        return true;
    }
    return false;
  }

  std::vector<std::string> lines_;
  plat::TextContent content_;
  size_t pos_ = 0;
  size_t col_ = 0;    // position inside the current line for Item()
  int last_line_ = 0; // 1-based line of the value read last
  FileIssue issue_;
};

using Values = std::vector<double>;

// A count line, then that many lines of `fields` numbers handed to store(first + i, values).
// The count is kept as read; a count below 1 gives no lines, one beyond max is an error.
template <class Store>
bool ReadTable(ShapeFileReader& in, int& count, int first, int max, size_t fields, const char* what,
               Store store) {
  auto n = in.Count();
  if (!n)
    return false;
  count = *n;
  if (count > max)
    return in.FailHere(plat::fmt("%s %d が上限 %d を超えています。", what, count, max));
  Values v;
  for (int i = 0; i < count; ++i)
    if (!in.Fields(fields, v) || !store(first + i, v))
      return false;
  return true;
}

bool ReadShape(ShbRec& rec, ShapeFileReader& in) {
  std::string_view line;
  if (!in.NextLine(line))
    return false;
  const std::string sig = plat::sj(kShbSignature);
  if (line.starts_with("\"" + sig))
    return in.Fail(1, kQuotedValues);
  if (line.substr(0, sig.size()) != sig)
    return in.Fail(1, std::string("先頭の行が「") + kShbSignature +
                          "」で始まっていません。直立消波ブロックの形状ファイルではありません。");
  auto format = ReadFormat(line.substr(sig.size()));
  if (!format)
    return in.Fail(1, "形状ファイルの形式番号が読めません。");
  const int f = *format;

  for (std::string* text : {&rec.Name, &rec.Text}) {
    if (!in.NextLine(line))
      return false;
    auto utf8 = ReadNameLine(line);
    if (!utf8)
      return in.FailHere(BadNameCodeText());
    *text = std::move(*utf8);
  }

  Values v;
  if (!in.Fields(6, v))
    return false;
  // the file's order is B, H, L, V, Gx, Gy
  rec.B = v[0];
  rec.H = v[1];
  rec.L = v[2];
  rec.V = v[3];
  rec.Gx = v[4];
  rec.Gy = v[5];

  // the three tables: point lines from element 0, outline points and segments from element 1
  auto point_line = [&](int k, const Values& x) {
    rec.PtA[k] = x[0];
    rec.PtB[k] = x[1];
    rec.PtC[k] = x[2];
    return true;
  };
  auto outline_point = [&](int n, const Values& x) {
    rec.OlX[n] = x[0];
    rec.OlY[n] = x[1];
    return true;
  };
  auto segment = [&](int m, const Values& x) {
    auto from = in.Integer(x[0]);
    auto to = from ? in.Integer(x[1]) : std::nullopt;
    auto dash = !to ? std::nullopt : f > 1 ? in.Integer(x[2]) : std::optional<int>(0);
    if (!dash)
      return false;
    // every user of the segments indexes the outline points by these numbers
    for (int point : {*from, *to})
      if (point < 1 || point > rec.OlCnt)
        return in.FailHere(
            plat::fmt("線分の点番号 %d が範囲 1～%d を外れています。", point, rec.OlCnt));
    rec.SegFrom[m] = *from;
    rec.SegTo[m] = *to;
    rec.SegLine[m] = *dash;
    return true;
  };
  if (!ReadTable(in, rec.PtCnt, 0, kShbPtMax, 3, "層別体積の数", point_line) ||
      !ReadTable(in, rec.OlCnt, 1, kShbOlMax, 2, "構成点の数", outline_point) ||
      !ReadTable(in, rec.SegCnt, 1, kShbSegMax, f > 1 ? 3 : 2, "構成線分の数", segment))
    return false;

  if (f <= 0)
    return in.End(0);
  auto appendix = in.Item();
  auto appendix_int = appendix ? in.Integer(*appendix) : std::nullopt;
  if (!appendix_int)
    return false;
  // the weight and the check list take 1 as one centroid per layer and 0 as one for all
  const eng::ItemCode& gx_sw = eng::code::shb_gx_sw;
  if (!gx_sw.holds(*appendix_int))
    return in.FailHere(plat::fmt(
        "重心位置 X Sw %d が 0（各層一定）でも 1（層毎に設定）でもありません。", *appendix_int));
  rec.Appendix = *appendix_int;
  for (int k = 0; k < rec.PtCnt; ++k) {
    auto d = in.Item();
    if (!d)
      return false;
    rec.PtD[k] = *d;
  }
  return in.End(1 + std::max(rec.PtCnt, 0));
}

} // namespace

void ClearShbRecord(ShbRec& rec) {
  rec = ShbRec{};
}

int ReadShbCatalog(ShbRec& rec, std::string_view folder, std::string_view name, FileIssue* issue) {
  ClearShbRecord(rec);
  std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
  auto bytes = plat::read_file_bytes(plat::find_nocase(dir, std::string(name) + ".CSV"));
  if (!bytes) {
    if (issue)
      *issue = FileIssue{0, "ファイルを開けません。"};
    return 0;
  }
  ShapeFileReader in(plat::split_lines(*bytes));
  if (ReadShape(rec, in) && in.ok())
    return -1;
  if (issue)
    *issue = in.issue();
  return 0;
}

bool StartsAsShbFile(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF"))
    bytes.remove_prefix(3);
  // A spreadsheet may have quoted every value, the signature too.
  if (bytes.starts_with("\""))
    bytes.remove_prefix(1);
  return bytes.starts_with(plat::sj(kShbSignature)) || bytes.starts_with(kShbSignature);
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
