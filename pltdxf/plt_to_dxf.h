// The converter of plot command files (.PLT) into DXF drawings (ASCII, R12, Shift-JIS code page),
// driven by the parameter file "DXF_CONV.TMP" of its working folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pltdxf {

struct Line {
  int layer;
  double x1, y1, x2, y2;
};
struct Text {
  int layer;
  double x, y, h, w;
  std::string text; // CP932 bytes
};
struct Layer {
  int number, colour;
  std::string name; // CP932 bytes
};

// What a plot command file draws.
struct Drawing {
  double lim_x1 = 0, lim_y1 = 0, lim_x2 = 420, lim_y2 = 297;
  std::vector<std::string> line_types; // names, in file order, each once
  std::vector<Layer> layers;
  std::vector<Line> lines;
  std::vector<Text> texts;
};

// Parses the records of a plot command file (its bytes). False with the reason in err when a
// record the drawing needs holds a malformed number.
bool parse_plt(std::string_view bytes, Drawing& out, std::string& err);

// The DXF text of a drawing into out; font is the file name of the text style (CP932 bytes).
// Names keep only the characters DXF allows in a table name (others become "_"), texts are kept
// on one line (CR and LF become blanks). False with the reason in err, and out untouched, when a
// coordinate, size or factor computed from the drawing is not finite.
bool to_dxf(const Drawing& d, std::string_view font, std::string& out, std::string& err);

// Reads "DXF_CONV.TMP" in dir and converts the plot command file it names into the DXF file it
// names (relative paths from dir), written whole or not at all. False with the reason in err;
// an output that is the input file itself is refused and leaves it as it is.
bool convert_in(const std::filesystem::path& dir, std::string& err);

} // namespace pltdxf
