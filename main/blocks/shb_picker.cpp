/*
 * Lists the shape files of the catalogue folder, previews the entry clicked and hands back its
 * base name. The folder is kept in the project, so a change made here stays after the dialog
 * closes. Listing reads every CSV file once to sort it into shapes and unreadable shape files, and
 * a click reads the chosen file again for the preview. The result is set only by CloseShbPicker.
 */
#include "main/blocks/shb_picker.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "main/project/shb_catalog.h"
#include "main/project/strtool.h"
#include "platform/text_file.h"

namespace qlv {

namespace {

namespace fs = std::filesystem;

bool IsCsv(const fs::path& p) {
  std::string ext = p.extension().string();
  // The character goes through unsigned char because tolower is undefined for negative values,
  // which bytes of non-ASCII names can be.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return ext == ".csv";
}

// Opening the directory is the test; an empty folder passes.
bool Listable(std::string_view folder) {
  std::error_code ec;
  fs::directory_iterator it(fs::path(std::string(folder)), ec);
  return !ec;
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/')
    folder += '/';
  return folder;
}

} // namespace

std::vector<std::string> ShbListCells(const ShbRec& r) {
  auto text = [](std::string t) {
    std::replace_if(
        t.begin(), t.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return t;
  };
  std::vector<std::string> cells = {text(r.Name), text(r.Text)};
  for (double v : {r.B, r.H, r.L, r.V, r.Gx, r.Gy})
    cells.push_back(FormatFixed(v, 0, 3, 0, 0));
  return cells;
}

std::string ShbUnreadLine(std::string_view file_name, const FileIssue& issue) {
  return std::string(file_name) + " は読めません  " + issue.Text();
}

ShbCatalogList ListShbCatalog(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(fs::path(std::string(folder)), ec)) {
    std::error_code fe;
    if (e.is_regular_file(fe) && IsCsv(e.path()))
      names.push_back(e.path().filename().string());
  }
  // Directory iteration has no fixed order. The sort compares bytes, so upper-case names come
  // before lower-case ones.
  std::sort(names.begin(), names.end());
  ShbCatalogList list;
  ShbRec tmp;
  for (const std::string& n : names) {
    // IsCsv let only names ending in the four characters ".csv" through, in whatever case, so
    // cutting four leaves the base name.
    const std::string base = n.substr(0, n.size() - 4);
    FileIssue issue;
    // A return of 0 means the file did not read as a shape; tmp is used only after a success.
    if (ReadShbCatalog(tmp, folder, base, &issue) != 0) {
      list.shapes.push_back({base, ShbListCells(tmp), {}});
      continue;
    }
    const std::optional<std::string> bytes =
        plat::read_file_bytes(fs::path(std::string(folder)) / n);
    // A file whose bytes cannot be had is reported too, since nothing shows that it belongs to
    // another program.
    if (!bytes || StartsAsShbFile(*bytes))
      list.unread.push_back({base, {}, ShbUnreadLine(n, issue)});
  }
  return list;
}

namespace {

void ListFolder(ShbPickerForm& f, std::string_view folder) {
  ShbCatalogList list = ListShbCatalog(folder);
  f.list = std::move(list.shapes);
  f.unread = std::move(list.unread);
}

} // namespace

void LoadShbPicker(ShbPickerForm& f, Project& prj) {
  f.Label3.clear();
  f.BlkNm.clear();
  f.selected = -1;
  ClearShbRecord(f.shb_view);
  // The fallback is written to the project, because the listing and later clicks read from
  // prj.ShbFolder.
  if (!Listable(prj.ShbFolder))
    prj.ShbFolder = DefaultShbFolder(prj.WorkDir);
  ListFolder(f, prj.ShbFolder);
  if (!f.list.empty())
    ClickShbEntry(f, prj, 0);
}

bool ChangeShbFolder(ShbPickerForm& f, Project& prj, std::string_view folder, UserMessages& msg) {
  if (!Listable(folder)) {
    msg.Warning("デバイスが準備されていません。", "Error");
    return false;
  }
  prj.ShbFolder = WithSlash(std::string(folder));
  ListFolder(f, prj.ShbFolder);
  f.selected = -1;
  if (!f.list.empty())
    ClickShbEntry(f, prj, 0);
  return true;
}

void ClickShbEntry(ShbPickerForm& f, const Project& prj, int j) {
  if (j < 0 || j >= static_cast<int>(f.list.size()))
    return;
  f.selected = j;
  // Read into a local record first, so a failed read leaves the preview and its label as they
  // were.
  ShbRec rec;
  if (ReadShbCatalog(rec, prj.ShbFolder, f.list[j].base) == 0)
    return;
  f.shb_view = rec;
  f.Label3 = f.list[j].base;
}

// Cancelling, or choosing with nothing selected, gives an empty name, which TakeShbChoice takes as
// no change.
void CloseShbPicker(ShbPickerForm& f, bool choose) {
  f.BlkNm = choose && f.selected >= 0 && f.selected < static_cast<int>(f.list.size())
                ? f.list[f.selected].base
                : std::string();
}

void PaintShbPreview(const ShbRec& r, double width, double height, Canvas& c) {
  const double w = r.B + 1, h = r.H + 1;
  if (!(w > 0) || !(h > 0))
    return;
  // For B = 2 and H = 3 in a picture of 300 x 400, the scale is min(300/3, 400/4) = 100. Then x0 =
  // -0.5 and y0 = 3.5, the height at the top edge, and the point (0,0) lands at (50, 350).
  const double s = std::min(width / w, height / h);
  const double x0 = r.B / 2 - width * 0.5 / s;
  const double y0 = r.H / 2 + height * 0.5 / s;
  c.SetPenColor(kPalette[15]);
  const int segs = std::clamp(r.SegCnt, 0, kShbSegMax);
  for (int m = 1; m <= segs; ++m) {
    const int p = r.SegFrom[m], q = r.SegTo[m];
    // Outline points are numbered from 1; a segment naming a point outside 1..kShbOlMax is
    // skipped, and the others are still drawn.
    if (p < 1 || p > kShbOlMax || q < 1 || q > kShbOlMax)
      continue;
    c.SetPenStyle(r.SegLine[m] != 0 ? PenStyle::Dot : PenStyle::Solid);
    c.Line((r.OlX[p] - x0) * s, (y0 - r.OlY[p]) * s, (r.OlX[q] - x0) * s, (y0 - r.OlY[q]) * s);
  }
  // The last segment may have been dotted, so the canvas gets its solid pen back.
  c.SetPenStyle(PenStyle::Solid);
}

} // namespace qlv
