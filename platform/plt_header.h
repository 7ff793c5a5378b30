// The fixed records of the plot command file that the converter PLTDXF reads: sheet scale,
// extent and size, and the line types, written after the drawing title by every program that
// hands a drawing to the converter.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plat {

inline constexpr std::array<const char*, 7> kPltSheetRecords = {"SC100,0,0",
                                                                "EM0,0,420,297",
                                                                "SZ420,297",
                                                                "LT1,1,1,1,DOT10-10",
                                                                "LT2,2,2,2,HIDDEN20-20",
                                                                "LT10,1,3,3,CENTER100-10",
                                                                "LT10,1,4,4,PHANTOM100-10"};

// The converter's parameter file in the working folder of a conversion.
inline constexpr const char* kDxfConvName = "DXF_CONV.TMP";

// Its bytes: two fixed values, the font of the DXF texts, then the plot command file to read and
// the DXF file to make, both as raw bytes as the file system has them. The engine ends the last
// line without a line end, the main program with one; the converter takes either.
std::string dxf_conv_params(std::string_view plt, std::string_view dxf, bool end_last_line);

} // namespace plat
