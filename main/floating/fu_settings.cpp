/*
 * Maps the dialog's inputs to and from a plain text file with one item a line, and writes the
 * small result file. The box table drives defaults, reading and writing alike, with BoxOfLine
 * stepping round the mat option's line. Reading starts from the defaults and overwrites them line
 * by line, so a shorter file still gives a complete set. The path functions choose between the
 * project's own files and an untitled one.
 */
#include "main/floating/fu_settings.h"

#include "main/project/record_io.h"
#include "platform/cp932.h"
#include "platform/input_numbers.h"
#include "platform/text_file.h"

namespace qlv {

// The row order is the line order of the settings file, so a row inserted in the middle would
// shift the meaning of existing files. Index counts separately for numbers and names.
const std::array<FuBoxField, kFuBoxCnt> kFuBoxes = {{
    {"バラスト材厚さ (m)", false, kFuInBallastT, "0.000"},
    {"バラスト材単重 (kN/m3)", false, kFuInBallastGamma, "22.600"},
    {"バラスト材名称", true, 0, "コンクリート"},
    {"安定材１ 厚さ (m)", false, kFuInStab1T, "0.000"},
    {"安定材１ 単重 (kN/m3)", false, kFuInStab1Gamma, "18.000"},
    {"安定材１ 名称", true, 1, "砂"},
    {"Gｘ，Cx 許容幅 (m)", false, kFuInGxTol, "0.0050"},
    {"計算ピッチ (m)", false, kFuInPitch, "0.010"},
    {"摩擦増大マット厚さ (m)", false, kFuInMatT, "0.000"},
    {"摩擦増大マット単重                           (kN/m3)", false, kFuInMatGamma, "0.000"},
    {"安定材２ 厚さ (m)", false, kFuInStab2T, "0.000"},
    {"安定材２ 単重 (kN/m3)", false, kFuInStab2Gamma, "22.600"},
    {"安定材２ 名称", true, 2, "押さえｺﾝｸﾘｰﾄ"},
    {"乾舷許容値 (m)", false, kFuInFreeboardAllow, "1.000"},
    {"据付余裕高許容値 (m)", false, kFuInMarginAllow, "1.000"},
    {"据付時マウンド水深 (m)", false, kFuInMoundDepth, "0.000"},
    {"任意荷重 名称", true, 3, ""},
    {"任意荷重 重量 (kN)", false, kFuInLoadW, "0.000"},
    {"任意荷重 重心X (m)", false, kFuInLoadX, "0.000"},
    {"任意荷重 重心Y (m)", false, kFuInLoadY, "0.000"},
}};

namespace {

// A set without a side path has no name to put its files under, whatever its title says.
bool SideTitled(const Project& prj) {
  return prj.SideTitle != "無題" && !prj.SidePath.empty();
}

// Line 11 holds the mat option; lines 1..10 are boxes 0..9, lines 12..21 boxes 10..19.
constexpr int kMatLine = 11;
constexpr int kLineCnt = 21;
// Older files end after these lines; each later group is read only when the file holds it.
constexpr std::array<int, 3> kGroupEnds = {15, 17, 21};

int BoxOfLine(int line) {
  return line < kMatLine ? line - 1 : line - 2;
}

void SetBox(FuInputs& in, int box, double v, const std::string& name) {
  const FuBoxField& f = kFuBoxes[box];
  if (f.IsName)
    in.FuInputName[f.Index] = name;
  else
    in.FuInput[f.Index] = v;
}

// One line into its box; false when a number line does not read as a number.
bool ReadLine(FuInputs& in, int line, const std::string& raw) {
  const std::string text = plat::sj_to_utf8_lossy(raw);
  if (line == kMatLine) {
    if (!plat::reads_as_number(text))
      return false;
    // Reduced to 0 or 1 because the report tests for exactly 1.
    in.MatOpt = plat::leading_int16(text) != 0 ? 1 : 0;
    return true;
  }
  const int box = BoxOfLine(line);
  if (kFuBoxes[box].IsName) {
    SetBox(in, box, 0, text);
    return true;
  }
  if (!plat::reads_as_number(text))
    return false;
  SetBox(in, box, plat::leading_number(text), "");
  return true;
}

} // namespace

FuInputs FuDefaultInputs() {
  FuInputs in;
  // Each default is passed both as number and as text; SetBox keeps the one that fits the box.
  for (int b = 0; b < kFuBoxCnt; ++b)
    SetBox(in, b, plat::leading_number(kFuBoxes[b].Default), kFuBoxes[b].Default);
  return in;
}

std::optional<FuInputs> ReadFuSettings(const std::filesystem::path& path) {
  auto lines = plat::read_lines(path);
  if (!lines || static_cast<int>(lines->size()) < kMatLine)
    return std::nullopt;
  FuInputs in = FuDefaultInputs();
  const int have = static_cast<int>(lines->size());
  for (int line = 1; line <= kMatLine; ++line)
    if (!ReadLine(in, line, (*lines)[line - 1]))
      return std::nullopt;
  int first = kMatLine + 1;
  for (int end : kGroupEnds) {
    if (have >= end) {
      for (int line = first; line <= end; ++line)
        if (!ReadLine(in, line, (*lines)[line - 1]))
          return std::nullopt;
    }
    first = end + 1;
  }
  return in;
}

bool WriteFuSettings(const std::filesystem::path& path, const FuInputs& in) {
  plat::LineWriter out;
  for (int line = 1; line <= kLineCnt; ++line) {
    if (line == kMatLine) {
      out.utf8(in.MatOpt != 0 ? "1" : "0");
      continue;
    }
    const FuBoxField& f = kFuBoxes[BoxOfLine(line)];
    // A name the writer refuses ends the save before close receives the path, so no file is
    // written.
    if (!f.IsName)
      out.utf8(NumberText(in.FuInput[f.Index]));
    else if (!out.utf8_checked(in.FuInputName[f.Index]))
      return false;
  }
  return out.close(path);
}

bool WriteFuResultFile(const std::filesystem::path& path, double draft, double matT,
                       double matGamma) {
  plat::LineWriter out;
  out.utf8("1");
  // Formatting and reading back rounds the draft to three decimals: 8.12345 is stored as 8.123.
  out.utf8(NumberText(plat::leading_number(plat::format_number(draft, "0.000"))));
  out.utf8(NumberText(matT));
  out.utf8(NumberText(matGamma));
  return out.close(path);
}

std::filesystem::path FuSideFile(const Project& prj, const char* ext) {
  if (SideTitled(prj))
    return std::filesystem::path(prj.SidePath + ext);
  return std::filesystem::path(prj.WorkDir) / (std::string("UNTITLED") + ext);
}

std::optional<std::filesystem::path> FuSettingsToRead(const Project& prj) {
  // Settings saved under UNTITLED are not read back: without a title and side path the dialog gets
  // no file.
  if (!SideTitled(prj))
    return std::nullopt;
  std::filesystem::path p(prj.SidePath + ".KFD");
  std::error_code ec;
  // The error code overload makes a failed lookup count as no file instead of throwing.
  if (!std::filesystem::is_regular_file(p, ec))
    return std::nullopt;
  return p;
}

} // namespace qlv
