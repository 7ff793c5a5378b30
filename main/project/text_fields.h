// Texts entered into the project. They are held as UTF-8 but written to CP932 files whose fields
// are counted in bytes, so a text is checked where it is entered, not cut later.
#pragma once

#include <string>
#include <string_view>

namespace qlv {

// Field widths in CP932 bytes.
inline constexpr int kGyomuNmBytes = 60; // job name
inline constexpr int kTideNmBytes = 15;  // tide-row names (CaseTideNm)
inline constexpr int kGaiNameBytes = 20; // other external forces (GaiRec::Name)
inline constexpr int kBlkNameBytes = 23; // block names (KsnName, NinName, ...)
inline constexpr int kLyrNameBytes = 23; // fill-layer names (KsnLyrName, LbkLyrName)
inline constexpr int kShbNameBytes = 63; // shape name (ShbRec::Name)
inline constexpr int kShbTextBytes = 63; // shape kind text (ShbRec::Text)

// True when the text can be stored in a field of max_bytes CP932 bytes: valid UTF-8, every
// character with a CP932 form, at most max_bytes bytes in CP932, and no line break (the files
// hold each name as one whole line).
bool TextFits(std::string_view utf8, int max_bytes);

// Stores utf8 into field when it fits (TextFits); otherwise leaves field unchanged and returns
// false.
bool SetText(std::string& field, std::string_view utf8, int max_bytes);

} // namespace qlv
