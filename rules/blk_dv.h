// Division of a polygon block's outline into rectangles and triangles (with vertical or
// horizontal cut lines), so that the self-weight stage can sum simple pieces.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

namespace eng {

inline constexpr int kBlkDvMaxVertices = 200; // outline vertices
inline constexpr int kBlkDvMaxPieces = 100;   // rectangles and triangles
inline constexpr int kBlkDvMaxLines = 300;    // division lines

inline constexpr int kBlkDvTriangle = 3;  // piece kind: area w * h / 2
inline constexpr int kBlkDvRectangle = 4; // piece kind: area w * h

// Messages of the division's stops (UTF-8).
inline constexpr const char* kBlkDvFailText = " ERROR:ブロック分割 "; // caption "error"
inline constexpr const char* kBlkDvCaption = "error blk_dv";
inline constexpr const char* kBlkDvPiecesOverText = "分割数オーバー";
inline constexpr const char* kBlkDvLinesOverText = "分割線数オーバー";
inline constexpr const char* kBlkDvVerticesOverText = "分割頂点数オーバー";
inline constexpr const char* kBlkDvStuckText = "ブロック分割ができません。";

// The block being divided, named after kBlkDvFailText when the division stops on it (UTF-8),
// for as long as the object lives; a division outside one names nothing.
class BlkDvSubject {
public:
  explicit BlkDvSubject(std::string name);
  ~BlkDvSubject();
  BlkDvSubject(const BlkDvSubject&) = delete;
  BlkDvSubject& operator=(const BlkDvSubject&) = delete;

private:
  std::string previous_;
};

// Why a division cannot be made: the message and the caption the run stops with.
struct BlkDvStop {
  std::string text; // UTF-8
  std::string caption;
  bool capacity = false; // more vertices, pieces or lines than the division holds
};

template <typename T, int N> using BlkDvArray = std::span<T, static_cast<size_t>(N)>;

// Divides the outline x[0..n-1], y[0..n-1] (metres, y upward, clockwise: walking along it the
// block lies on the right) with vertical cut lines (direction 0) or horizontal ones (direction
// 1; any other value counts as 0). Piece i has centre (cx, cy) (a triangle's centroid), width w,
// height h and kind 3 or 4; division line j runs from (lx1, ly1) to (lx2, ly2). Pieces come
// strip by strip, left to right (direction 0) or top to bottom (direction 1).
//
// Returns the stop the caller ends the run with when no strip can be cut off (" ERROR:
// ブロック分割 ", caption "error"; every counter-clockwise outline ends here), when it gives
// more than kBlkDvMaxPieces pieces or kBlkDvMaxLines lines, when n exceeds kBlkDvMaxVertices or
// the arrays, or when it is too narrow to divide (caption "error blk_dv"); the results are then
// no division. The input arrays are left unchanged.
[[nodiscard]] std::optional<BlkDvStop>
blk_dv(std::span<const double> x, std::span<const double> y, int n,
       BlkDvArray<double, kBlkDvMaxPieces> cx, BlkDvArray<double, kBlkDvMaxPieces> cy,
       BlkDvArray<double, kBlkDvMaxPieces> w, BlkDvArray<double, kBlkDvMaxPieces> h,
       BlkDvArray<double, kBlkDvMaxLines> lx1, BlkDvArray<double, kBlkDvMaxLines> ly1,
       BlkDvArray<double, kBlkDvMaxLines> lx2, BlkDvArray<double, kBlkDvMaxLines> ly2,
       BlkDvArray<int, kBlkDvMaxPieces> kind, int& piece_count, int& line_count, int direction);

// The same results gathered in one record. Entries from piece_count (line_count) on are no part
// of the result and are left unset: a division runs for every part of every block on every
// pass, and clearing 13 kB each time cost more than the division.
struct BlkDvResult {
  std::array<double, kBlkDvMaxPieces> cx, cy, w, h;
  std::array<int, kBlkDvMaxPieces> kind;
  std::array<double, kBlkDvMaxLines> lx1, ly1, lx2, ly2;
  int piece_count = 0;
  int line_count = 0;
};
[[nodiscard]] std::optional<BlkDvStop> blk_dv(std::span<const double> x, std::span<const double> y,
                                              int n, BlkDvResult& out, int direction);

// The counts of a division, for the check before a run: the same division as blk_dv, counted
// beyond the capacities. nullopt where the division cannot be made (a crossing or
// counter-clockwise outline, one too narrow, more than kBlkDvMaxVertices vertices), which the
// run's division stops on.
struct BlkDvCount {
  int pieces = 0;
  int lines = 0;
  bool fits() const { return pieces <= kBlkDvMaxPieces && lines <= kBlkDvMaxLines; }
};
std::optional<BlkDvCount> blk_dv_count(std::span<const double> x, std::span<const double> y, int n,
                                       int direction);

// Overflow stops (naming the block of a BlkDvSubject): count is the number of pieces (lines)
// including the one about to be stored; beyond the capacity the stop the run ends with,
// "分割数オーバー" ("分割線数オーバー").
[[nodiscard]] std::optional<BlkDvStop> check_dv_pieces(int count);
[[nodiscard]] std::optional<BlkDvStop> check_dv_lines(int count);

} // namespace eng
