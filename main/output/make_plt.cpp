#include "main/output/make_plt.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "main/output/blk_outline_records.h"
#include "main/output/ksn_model.h"
#include "main/project/block_outline.h"
#include "platform/cp932.h"
#include "platform/plt_header.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"

namespace qlv {
namespace {

constexpr const char* kConverter = "PLTDXF.EXE";
constexpr const char* kDxfSuffix = "-断面図.DXF";
constexpr const char* kOldDrawing =
    "\r\nこの名前の図面は前に作成したもので、今回の図面ではありません(削除できませんでした)。";

std::filesystem::path WorkPath(const Project& prj, const char* name) {
  return std::filesystem::path(prj.WorkDir) / name;
}

void CannotWrite(const std::filesystem::path& path, int error, UserMessages& msg) {
  msg.Warning(plat::with_write_failure_reason("ファイル[" + path.string() + "]に書き込めません。",
                                              error, path, "\r\n"));
}

bool WriteBytes(const std::filesystem::path& path, const std::string& bytes, UserMessages& msg) {
  if (plat::write_file_bytes(path, bytes))
    return true;
  CannotWrite(path, errno, msg);
  return false;
}

// Lines in CP932 with CR LF.
bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                UserMessages& msg) {
  plat::LineWriter w;
  for (const std::string& line : lines)
    if (!w.utf8_checked(line))
      w.raw("?"); // a name without CP932 form (typed by the user) keeps its line
  errno = 0;
  if (w.close(path))
    return true;
  CannotWrite(path, errno, msg);
  return false;
}

} // namespace

std::vector<std::string> WritePltHeader() {
  std::vector<std::string> h = {"Harvolt断面図"};
  for (const char* r : plat::kPltSheetRecords)
    h.push_back(r);
  // One layer per block letter.
  for (int n = 1; n <= kBlkMax; ++n)
    h.push_back("LY7,0,25," + std::to_string(n) + ",ブロック形状" +
                std::string(1, static_cast<char>('A' + n - 1)));
  return h;
}

BlkExtents GetBlkExtents(const Project& prj) {
  BlkExtents e;
  auto take = [&](double x, double y) {
    if (x < e.xmin)
      e.xmin = x;
    if (x > e.xmax)
      e.xmax = x;
    if (y < e.ymin)
      e.ymin = y;
    if (y > e.ymax)
      e.ymax = y;
  };
  for (const BlkRec& b : prj.BlkDat)
    ForEachOutlineVertex(b, take);
  return e;
}

std::string ConvParamBytes(const Project& prj) {
  return plat::dxf_conv_params(WorkPath(prj, kPltFileName).string(), prj.PrjPath + kDxfSuffix,
                               true);
}

bool ExportKsnModels(const Project& prj, UserMessages& msg) {
  std::vector<std::string> lines, triangles;
  bool any = false;
  for (int i = 0; i < kBlkMax; ++i)
    if (prj.BlkDat[i].Kind == kKindCaisson) {
      WriteKsnModel(prj.BlkDat[i], lines, triangles);
      any = true;
    }
  if (!any)
    return true;
  return WriteLines(WorkPath(prj, kKsnLineFileName), lines, msg) &&
         WriteLines(WorkPath(prj, kKsnPolygonFileName), triangles, msg);
}

void ExportBlkDrawing(const Project& prj, plat::ChildPrograms& children, ChildWaitWindow* window,
                      UserMessages& msg) {
  const BlkExtents e = GetBlkExtents(prj);
  std::vector<std::string> plt = WritePltHeader();
  for (std::string& r : WriteBlkOutlines(prj, e.xmin, e.ymin))
    plt.push_back(std::move(r));
  // Without both files the converter would draw an older drawing: nothing runs.
  if (!WriteLines(WorkPath(prj, kPltFileName), plt, msg) ||
      !WriteBytes(WorkPath(prj, plat::kDxfConvName), ConvParamBytes(prj), msg))
    return;
  // An earlier drawing under the name must not pass for this one: only what the converter writes
  // now stands there afterwards. The converter runs in the program folder.
  const std::filesystem::path dxf = std::filesystem::path(prj.WorkDir) / (prj.PrjPath + kDxfSuffix);
  std::error_code ec;
  std::filesystem::remove(dxf, ec);
  const bool old_stays = std::filesystem::exists(dxf, ec);
  const ChildResult r = RunChildProgram({kConverter, {}}, {}, prj.WorkDir, children, window, msg);
  // A start failure and a crash were told by the wait; a converter that ended without its
  // drawing is told here.
  if (r.started && !r.crashed && r.exit_code != 0)
    msg.Warning("断面図DXFを作成できませんでした。[" + prj.PrjPath + kDxfSuffix + "]" +
                    (old_stays && std::filesystem::exists(dxf, ec) ? kOldDrawing : ""),
                "Warning");
  ExportKsnModels(prj, msg);
  msg.Show("DXF-Make END", kAppTitle, MsgIcon::None);
}

} // namespace qlv
