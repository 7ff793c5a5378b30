/*
 * Carries values between project fields and file lines in either direction, so one walk over a
 * layout can both write and read it. Put, Cut, StrLine and Text ask reading() which way to go,
 * then use the reader r_ or the writer w_; WriteItem and ReadItem treat a single value by its
 * kind. Failures go to whichever of the two is in use, and ShowReadError turns a recorded issue
 * into the user's message.
 */
#include "main/project/layout_io.h"

#include "platform/numtext.h"

namespace qlv::layout {

// Strips ASCII blanks only: tabs and full-width spaces stay, and a text of blanks alone becomes
// empty.
std::string TrimName(std::string_view s) {
  while (!s.empty() && s.front() == ' ')
    s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ')
    s.remove_suffix(1);
  return std::string(s);
}

void LayoutIo::Fail(std::string reason) {
  if (reading())
    r_->Fail(std::move(reason));
  else
    w_->Fail(std::move(reason));
}

void LayoutIo::FailItem(std::string reason) {
  if (reading())
    r_->FailItem(std::move(reason));
  else
    w_->Fail(std::move(reason));
}

void LayoutIo::FailAt(int line, std::string reason) {
  if (reading())
    r_->FailAt(line, std::move(reason));
  else
    w_->Fail(std::move(reason));
}

bool LayoutIo::FitsCodeAt(int line, int v, const eng::ItemCode& c) {
  if (line == 0 || c.box || c.holds(v))
    return true;
  FailAt(line, RangeText(c, v));
  return false;
}

std::string RangeText(const char* name, int v, int lo, int hi) {
  return plat::fmt("%s の値 %d が範囲 %d～%d を外れています。", name ? name : "件数", v, lo, hi);
}

std::string RangeText(const eng::ItemCode& c, int v, int lo, int hi) {
  return RangeText(eng::code_label(c).c_str(), v, lo, hi);
}

std::string RangeText(const eng::ItemCode& c, int v) {
  return RangeText(c, v, c.lo, c.hi);
}

namespace {

std::string ItemRangeText(const Item& it, int v) {
  return it.code ? RangeText(*it.code, v, it.lo, it.hi) : RangeText(it.name, v, it.lo, it.hi);
}

} // namespace

void LayoutIo::WriteItem(const Item& it) {
  switch (it.kind) {
  case Item::Kind::Int:
    return w_->Int(*it.i);
  case Item::Kind::Range:
    if (*it.i < it.lo || *it.i > it.hi)
      return w_->Fail(ItemRangeText(it, *it.i));
    return w_->Int(*it.i);
  case Item::Kind::Dbl:
    return w_->Dbl(*it.d);
  case Item::Kind::Fix3:
    return w_->Fix3(*it.d);
  case Item::Kind::Zero:
    return w_->Int(0);
  }
}

void LayoutIo::ReadItem(const Item& it) {
  switch (it.kind) {
  case Item::Kind::Int:
    r_->Int(*it.i);
    return;
  case Item::Kind::Range: {
    // Read into a local first, so the field keeps its old value when the number does not convert
    // or lies outside the range.
    int v = 0;
    if (!r_->Int(v))
      return;
    if (v < it.lo || v > it.hi)
      return r_->FailItem(ItemRangeText(it, v));
    *it.i = v;
    return;
  }
  case Item::Kind::Dbl:
  case Item::Kind::Fix3:
    r_->Dbl(*it.d);
    return;
  case Item::Kind::Zero: {
    // The slot has no field behind it: the number must be read to move past it, but its value is
    // neither checked nor kept.
    double scratch = 0;
    r_->Dbl(scratch);
    return;
  }
  }
}

void LayoutIo::Put(std::span<const Item> items) {
  if (reading()) {
    // The reader is told the line's full value count before the first value is read: runs of 3 and
    // 2 ask for 5.
    int values = 0;
    for (const Item& run : items)
      values += run.count;
    if (!r_->ItemLine(values))
      return;
  }
  for (const Item& run : items)
    for (int k = 0; k < run.count; ++k)
      reading() ? ReadItem(run.At(k)) : WriteItem(run.At(k));
  if (!reading())
    w_->EndLine();
}

// Breaks the values into lines of per, which must be above 0. Ten values with per 4 give lines of
// 4, 4 and 2; reading, the last request is min(4, 10 - 8) = 2.
void LayoutIo::Cut(const Items& items, int per) {
  const int values = ValueCount(items);
  int on_line = 0, done = 0;
  for (const Item& run : items)
    for (int k = 0; k < run.count; ++k, ++done) {
      if (reading()) {
        if (on_line == 0 && !r_->ItemLine(std::min(per, values - done)))
          return;
        ReadItem(run.At(k));
        on_line = (on_line + 1) % per;
        continue;
      }
      WriteItem(run.At(k));
      if (++on_line == per) {
        w_->EndLine();
        on_line = 0;
      }
    }
  // Closes a partly filled last line; after 8 values with per 4, on_line is 0 and no empty line
  // follows.
  if (!reading() && on_line > 0)
    w_->EndLine();
}

void LayoutIo::StrLine(std::string& s) {
  if (reading()) {
    if (r_->ItemLine(1))
      r_->Str(s);
    return;
  }
  w_->Str(s);
  w_->EndLine();
}

void LayoutIo::Text(std::string& s, TextForm form) {
  if (reading()) {
    std::string t;
    if (!r_->Text(t))
      return;
    // Trimming also turns the blanks written for an empty Trimmed text back into an empty string.
    s = form.mode == TextForm::AsStored ? std::move(t) : TrimName(t);
    return;
  }
  switch (form.mode) {
  case TextForm::AsStored:
    return w_->Text(s);
  case TextForm::Title:
    return w_->Text(s.empty() ? std::string("untitled") : s);
  case TextForm::Trimmed:
    // Writing changes the caller's string here, whereas Title leaves an empty one empty and puts
    // "untitled" only in the file.
    s = TrimName(s);
    return w_->Text(s.empty() ? std::string(form.blanks, ' ') : s);
  }
}

void ShowReadError(const FileIssue& issue, const std::string& caption, std::string_view file_name,
                   UserMessages& msg) {
  msg.Warning("FILE READ ERROR\r\n[" + std::string(file_name) + "]\r\n" + issue.Text(), caption);
}

} // namespace qlv::layout
