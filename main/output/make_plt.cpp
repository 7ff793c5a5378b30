#include "main/output/make_plt.h"

#include <algorithm>

#include "main/output/blk_outline_records.h"
#include "main/output/ksn_model.h"
#include "main/project/block_outline.h"
#include "platform/cp932.h"
#include "platform/plt_header.h"
#include "platform/text_file.h"

namespace qlv {
namespace {

constexpr const char* kConverter = "PLTDXF.EXE";
constexpr const char* kDxfSuffix = "-断面図.DXF";

std::filesystem::path WorkPath(const Project& prj, const char* name) {
  return std::filesystem::path(prj.WorkDir) / name;
}

bool WriteBytes(const std::filesystem::path& path, const std::string& bytes, UserMessages& msg) {
  if (plat::write_file_bytes(path, bytes))
    return true;
  msg.Warning("ファイル[" + path.string() + "]に書き込めません。");
  return false;
}

// Lines in CP932 with CR LF.
bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                UserMessages& msg) {
  plat::LineWriter w;
  for (const std::string& line : lines)
    if (!w.utf8_checked(line))
      w.raw("?"); // a name without CP932 form (typed by the user) keeps its line
  if (w.close(path))
    return true;
  msg.Warning("ファイル[" + path.string() + "]に書き込めません。");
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
  const ChildResult r = RunChildProgram({kConverter, {}}, {}, prj.WorkDir, children, window, msg);
  // A start failure and a crash were told by the wait; a converter that ended without its
  // drawing is told here.
  if (r.started && !r.crashed && r.exit_code != 0)
    msg.Warning("断面図DXFを作成できませんでした。[" + prj.PrjPath + kDxfSuffix + "]", "Warning");
  ExportKsnModels(prj, msg);
  msg.Show("DXF-Make END", kAppTitle, MsgIcon::None);
}

} // namespace qlv
