// Notes written for a fixed line break: the text pads each line to the label's width with
// blanks, which read as gaps in mid-sentence in any other font. Such a run of blanks is where
// the line breaks.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// The note with every run of two or more blanks (ASCII or ideographic, mixed) inside it
// replaced by a line break. A single blank stays a blank, leading blanks stay as the first
// line's indent, trailing blanks are dropped.
std::string break_at_blank_runs(std::string_view note);

} // namespace plat
