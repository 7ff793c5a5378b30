// The texts of a figure as the viewer draws them, and the rule that keeps them apart: a text
// stays where its writer put it while it covers no text written before it in its figure; one that
// would cover such a text moves clear by the shortest way, and where two texts give one value at
// one place a single text stands. Every figure writer of the system ends its figures through
// settle_figure_texts, so the rule is applied once, after the writer's own placing.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace eng {

struct FigurePoint {
  double x = 0, y = 0;
};

// Where a run of a text puts ink: a rectangle turned with the text, corners in order.
using FigureQuad = std::array<FigurePoint, 4>;

// The viewer's drawing of a text record "K x y width height angle pen": (x, y) is the lower-left
// corner of the text, which reads along the angle (degrees, counter-clockwise; y of the sheet runs
// downward); every character is height high and half of that wide per CP932 byte (the record's
// width is not used); a character after "\U" or "\D" is drawn at 0.6 of the height, raised by
// 0.15 of it or lowered by 0.55. One quad per run of the text, without the blanks that begin or
// end the text, which put no ink. text: CP932 bytes.
std::vector<FigureQuad> figure_text_quads(double x, double y, double height, double angle,
                                          std::string_view text);

// True when the two quads overlap, or come closer than gap; quads that only touch do not overlap.
bool quads_overlap(const FigureQuad& a, const FigureQuad& b, double gap = 0);

// The centre-line symbol: a "C" with an "L" over it, drawn on purpose as one mark.
bool is_centre_line_mark(std::string_view first, std::string_view second);

// A text record line "K x y width height angle pen" as its writer (pzk_text) made it, noted so that
// the settling need not read it back: its numbers, and where x's field and y's field end in the
// line (x's begins after the letter, y's where x's ends). A note is taken only where w's bytes at
// line are still record_line, byte for byte; any other record is read from the bytes. The notes
// of one writer are kept, those of the figure settled last dropped.
void note_text_record(const plat::LineWriter& w, std::size_t line, std::string_view record_line,
                      int x, int y, int height, int angle, std::size_t x_end, std::size_t y_end);

// Settles the texts of the figure that ends at the end of w (its records follow the last "$E"
// line, or begin the file, after the figure's name and size lines). Each text record, in the
// order written, keeps its place when its ink stays clear of the texts before it. At the place,
// size and angle of an earlier text, a text equal to it is left out, and one that gives its value
// under another name ("p\D1'=157.784 kN/m\U2" after "p\D1=157.784 kN/m\U2") takes its place as one
// text naming both ("p\D1=p\D1'=157.784 kN/m\U2"). Any other text that covers an earlier one
// moves by the shortest distance, across or along its own direction, that clears them all by a
// tenth of its height. The records keep their writers' forms; only x, y and the text change.
void settle_figure_texts(plat::LineWriter& w);

} // namespace eng
