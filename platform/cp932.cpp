#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/constant_text.h"

namespace plat {
namespace {

// Opening a descriptor loads the converter's tables, which costs more than converting a line:
// each thread keeps one per direction for its life.
class Descriptors {
public:
  ~Descriptors() {
    for (const Open& o : open_)
      iconv_close(o.cd);
  }
  // The descriptor from -> to in its initial shift state; (iconv_t)-1 when there is none.
  iconv_t get(const char* to, const char* from) {
    for (const Open& o : open_)
      if (std::strcmp(o.to, to) == 0 && std::strcmp(o.from, from) == 0) {
        iconv(o.cd, nullptr, nullptr, nullptr, nullptr);
        return o.cd;
      }
    iconv_t cd = iconv_open(to, from);
    if (cd != reinterpret_cast<iconv_t>(-1))
      open_.push_back({to, from, cd});
    return cd;
  }

private:
  struct Open {
    const char* to;
    const char* from;
    iconv_t cd;
  };
  std::vector<Open> open_;
};

// One conversion; strict: any invalid or unconvertible input fails.
std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
  thread_local Descriptors descriptors;
  iconv_t cd = descriptors.get(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1))
    return std::nullopt;
  std::string out;
  out.resize(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  char* dst = out.data();
  size_t dst_left = out.size();
  bool ok = true;
  while (src_left > 0) {
    size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) {
        size_t used = out.size() - dst_left;
        out.resize(out.size() * 2);
        dst = out.data() + used;
        dst_left = out.size() - used;
        continue;
      }
      ok = false;
      break;
    }
    // glibc counts irreversible conversions in r; CP932 round trips must be exact.
    if (r != 0) {
      ok = false;
      break;
    }
  }
  if (ok && iconv(cd, nullptr, nullptr, &dst, &dst_left) == static_cast<size_t>(-1))
    ok = false;
  if (!ok)
    return std::nullopt;
  out.resize(out.size() - dst_left);
  return out;
}

bool is_ascii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80)
      return false;
  return true;
}

bool is_continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The character of two or three UTF-8 bytes at i of s, with its length; length 0 for anything
// else (ASCII, overlong forms, surrogates, the byte order mark, four bytes, a broken sequence).
[[gnu::always_inline]] inline std::size_t plain_character(std::string_view s, std::size_t i,
                                                          char32_t& cp) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  const std::size_t left = s.size() - i;
  std::size_t len = 0;
  if (c >= 0xC2 && c <= 0xDF && left >= 2 && is_continuation(s[i + 1])) {
    cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
    len = 2;
  } else if ((c & 0xF0) == 0xE0 && left >= 3 && is_continuation(s[i + 1]) &&
             is_continuation(s[i + 2])) {
    cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
    len = 3;
  }
  if (len == 0 || cp < 0x80 || (len == 3 && cp < 0x800) || (cp >= 0xD800 && cp <= 0xDFFF) ||
      cp == 0xFEFF)
    return 0;
  return len;
}

// CP932 has no shift state: a text's bytes are its characters' bytes in order. So each character
// goes through iconv once per thread, and a report line costs table look-ups, not a conversion.
class CharCodes {
public:
  enum Result { appended, no_form, unusual };
  // Writes the CP932 bytes of one well-formed UTF-8 character at d, moving d past them. rest is
  // the text from the character on: the characters of it not met before are converted with it.
  Result append(char*& d, char32_t cp, std::string_view utf8, std::string_view rest) {
    const Slot* slot = &find(cp);
    if (slot->cp != cp) {
      fill_from(rest);
      slot = &find(cp);
      if (slot->cp != cp)
        slot = &fill(cp, utf8);
    }
    if (slot->size == 0)
      return no_form;
    if (slot->size > sizeof slot->bytes)
      return unusual;
    d[0] = slot->bytes[0];
    d[1] = slot->bytes[1];
    d += slot->size;
    return appended;
  }

private:
  // Open addressing in a small flat table: a report uses a few hundred characters, and a
  // look-up should cost one cache line, not a walk through nodes.
  struct Slot {
    char32_t cp = 0;        // 0: free (NUL is ASCII and never asked for)
    unsigned char size = 0; // 0: no CP932 form; above 2: not one or two bytes
    char bytes[2] = {};
  };
  Slot& find(char32_t cp) {
    if (slots_.empty())
      slots_.resize(512);
    const size_t mask = slots_.size() - 1;
    size_t i = (static_cast<std::uint32_t>(cp * 2654435761u) >> 12) & mask;
    while (slots_[i].cp != 0 && slots_[i].cp != cp)
      i = (i + 1) & mask;
    return slots_[i];
  }
  const Slot& keep(const Slot& made) {
    Slot* slot = &find(made.cp);
    *slot = made;
    if (++used_ * 2 > slots_.size()) {
      grow();
      slot = &find(made.cp);
    }
    return *slot;
  }
  // One character through iconv alone.
  const Slot& fill(char32_t cp, std::string_view utf8) {
    Slot slot;
    slot.cp = cp;
    auto r = convert("CP932", "UTF-8", utf8);
    if (!r) {
      slot.size = 0;
    } else if (!r->empty() && r->size() <= sizeof slot.bytes) {
      slot.size = static_cast<unsigned char>(r->size());
      std::memcpy(slot.bytes, r->data(), r->size());
    } else {
      slot.size = 0xFF;
    }
    return keep(slot);
  }
  // The characters of text not in the table (a batch of them) through one call of iconv,
  // which costs far more than a character: a report's texts bring a few new ones each. Each
  // CP932 character is one byte or a lead byte and one more, so the output parts by its bytes;
  // where the whole does not convert (a character without a form), each goes alone later.
  void fill_from(std::string_view text) {
    static constexpr std::size_t kBatch = 48;
    // the characters near: a long text's far ones come with a later batch, if any is new
    text = text.substr(0, kBatch * 4);
    char32_t cps[kBatch];
    char utf8[kBatch * 3];
    std::size_t n = 0, bytes = 0;
    for (std::size_t i = 0; i < text.size() && n < kBatch;) {
      char32_t cp = 0;
      const std::size_t len =
          static_cast<unsigned char>(text[i]) < 0x80 ? 0 : plain_character(text, i, cp);
      if (len == 0) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
          break; // what follows is the whole text's to judge
        ++i;
        continue;
      }
      if (find(cp).cp != cp && std::find(cps, cps + n, cp) == cps + n) {
        cps[n++] = cp;
        std::memcpy(utf8 + bytes, text.data() + i, len);
        bytes += len;
      }
      i += len;
    }
    if (n < 2)
      return;
    const auto out = convert("CP932", "UTF-8", std::string_view(utf8, bytes));
    if (!out)
      return;
    unsigned char sizes[kBatch];
    std::size_t at = 0;
    for (std::size_t k = 0; k < n; ++k) {
      if (at >= out->size())
        return;
      sizes[k] = sjis_lead(static_cast<unsigned char>((*out)[at])) ? 2 : 1;
      at += sizes[k];
    }
    if (at != out->size())
      return;
    at = 0;
    for (std::size_t k = 0; k < n; ++k) {
      Slot slot;
      slot.cp = cps[k];
      slot.size = sizes[k];
      std::memcpy(slot.bytes, out->data() + at, sizes[k]);
      at += sizes[k];
      keep(slot);
    }
  }
  void grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& s : old)
      if (s.cp != 0)
        find(s.cp) = s;
  }
  std::vector<Slot> slots_;
  size_t used_ = 0;
};

} // namespace

std::optional<std::string> utf8_to_cp932(std::string_view utf8) {
  // most texts are ASCII throughout: eight bytes at a time
  auto ascii_end = [&utf8](size_t i) {
    for (std::uint64_t w; i + 8 <= utf8.size(); i += 8) {
      std::memcpy(&w, utf8.data() + i, 8);
      if (w & 0x8080808080808080u)
        break;
    }
    while (i < utf8.size() && static_cast<unsigned char>(utf8[i]) < 0x80)
      ++i;
    return i;
  };
  size_t i = ascii_end(0);
  if (i == utf8.size())
    return std::string(utf8);
  thread_local CharCodes codes;
  // A character of two or three UTF-8 bytes has one or two CP932 bytes: the text never grows.
  std::string out(utf8.size(), '\0');
  std::memcpy(out.data(), utf8.data(), i);
  char* d = out.data() + i;
  while (i < utf8.size()) {
    char32_t cp = 0;
    const size_t len = plain_character(utf8, i, cp);
    // overlong forms, surrogates, the byte order mark, four-byte characters and broken
    // sequences: iconv judges the whole text
    if (len == 0)
      return convert("CP932", "UTF-8", utf8);
    const auto r = codes.append(d, cp, utf8.substr(i, len), utf8.substr(i));
    if (r == CharCodes::no_form)
      return std::nullopt;
    if (r == CharCodes::unusual)
      return convert("CP932", "UTF-8", utf8);
    i += len;
    // The ASCII after it, copied as it is found: a Japanese text has runs of none or a few
    // bytes. A word copied lands within out, which is never ahead of the text.
    while (i < utf8.size() && static_cast<unsigned char>(utf8[i]) < 0x80) {
      std::uint64_t w = 0x8080808080808080u;
      if (i + 8 <= utf8.size())
        std::memcpy(&w, utf8.data() + i, 8);
      if ((w & 0x8080808080808080u) != 0) {
        *d++ = utf8[i++];
        continue;
      }
      std::memcpy(d, &w, 8);
      d += 8;
      i += 8;
    }
  }
  out.resize(static_cast<size_t>(d - out.data()));
  return out;
}

bool cp932_converter_ready() {
  // One character each way opens the descriptors that every later conversion of the thread uses.
  const auto there = convert("CP932", "UTF-8", "\xE5\x87\xA6"); // U+51E6
  return there && convert("UTF-8", "CP932", *there).has_value();
}

std::optional<std::string> cp932_to_utf8(std::string_view cp932) {
  if (is_ascii(cp932))
    return std::string(cp932);
  return convert("UTF-8", "CP932", cp932);
}

std::string sj(std::string_view utf8) {
  auto r = utf8_to_cp932(utf8);
  if (!r) {
    std::fprintf(stderr, "internal error: text without CP932 form: %.*s\n",
                 static_cast<int>(utf8.size()), utf8.data());
    std::abort();
  }
  return std::move(*r);
}

const std::string& sj_const(const char* utf8) {
  // keyed by address: the text itself never changes
  thread_local std::unordered_map<const char*, std::string> made;
  auto it = made.find(utf8);
  if (it == made.end())
    it = made.emplace(utf8, sj(utf8)).first;
  return it->second;
}

const std::string& sj_cached(const char* utf8) {
  struct Made {
    bool made = false;
    bool constant = false; // in the program's read-only data: the address alone tells the text
    std::string text, form;
  };
  thread_local std::unordered_map<const char*, Made> made;
  Made& m = made[utf8];
  if (m.made && (m.constant || m.text == utf8))
    return m.form;
  if (!m.made) {
    m.made = true;
    m.constant = in_read_only_image(utf8);
  }
  if (!m.constant)
    m.text = utf8;
  m.form = sj(utf8);
  return m.form;
}

std::string sj_to_utf8_lossy(std::string_view cp932) {
  if (auto r = cp932_to_utf8(cp932))
    return *r;
  std::string out;
  size_t i = 0;
  while (i < cp932.size()) {
    size_t n = (sjis_lead(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size()) ? 2 : 1;
    auto part = cp932_to_utf8(cp932.substr(i, n));
    out += part ? *part : "\xEF\xBF\xBD";
    i += n;
  }
  return out;
}

bool has_cp932_form(std::string_view utf8) {
  return utf8_to_cp932(utf8).has_value();
}

int byte_len_cp932(std::string_view utf8) {
  int n = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    size_t len = c < 0x80           ? 1
                 : (c >> 5) == 0x6  ? 2
                 : (c >> 4) == 0xE  ? 3
                 : (c >> 3) == 0x1E ? 4
                                    : 1;
    if (len > utf8.size() - i)
      len = utf8.size() - i;
    unsigned cp = c;
    if (len == 3) {
      cp = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3F) << 6) |
           (static_cast<unsigned char>(utf8[i + 2]) & 0x3F);
    }
    bool half_kana = len == 3 && cp >= 0xFF61 && cp <= 0xFF9F;
    n += (len == 1 || half_kana) ? 1 : 2;
    i += len;
  }
  return n;
}

int sjis_lead(unsigned char c) {
  return ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 1 : 0;
}

std::size_t sjis_cut_size(std::string_view text, int width) {
  if (width < 0)
    width = 0;
  if (text.size() <= static_cast<std::size_t>(width))
    return text.size();
  int n = 0;
  int j = 0;
  while (j < width) {
    if (sjis_lead(static_cast<unsigned char>(text[static_cast<std::size_t>(j)]))) {
      n += 2;
      if (n > width)
        return static_cast<std::size_t>(j);
      ++j;
    } else {
      n += 1;
    }
    if (n == width)
      return static_cast<std::size_t>(j + 1);
    ++j;
  }
  return static_cast<std::size_t>(width);
}

void sjis_cut(std::string& text, int width) {
  text.resize(sjis_cut_size(text, width));
}

std::string_view without_trailing_blanks(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

std::string quoted_item(std::string_view cp932) {
  constexpr size_t kQuoteMax = 24;
  std::string item(cp932);
  if (item.size() > kQuoteMax) {
    sjis_cut(item, kQuoteMax);
    item += "...";
  }
  return sj_to_utf8_lossy(item);
}

int sjis_cut(char* buf, int size, int width) {
  if (size <= 0)
    return 0;
  buf[size - 1] = '\0';
  std::string s(buf);
  sjis_cut(s, width);
  std::memcpy(buf, s.c_str(), s.size() + 1);
  return 0;
}

} // namespace plat
