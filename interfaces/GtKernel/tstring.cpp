/*
 * Measures and converts texts that carry inline codes. GetLineString cuts out one line,
 * GetCharCount sorts its characters into classes while skipping the codes, and GetExtent turns
 * those counts into a length along the text's direction. ChangeMultiByte stands apart and widens a
 * single character.
 */
#include "interfaces/GtKernel/tstring.h"

#include "platform/text/cp932.h"

#include <cmath>
#include <cstring>

void CTString::SetString(const char* text, bool /*keepCodes*/) { text_ = text ? text : ""; }

int CTString::GetLineCount() const {
  if (text_.IsEmpty()) return 0;
  // Separators are counted, so a text ending in a line break has an empty last line.
  int lines = 1;
  for (char c : text_.str()) lines += c == '\n';
  return lines;
}

CString CTString::GetLineString(int line) const {
  const std::string& s = text_.str();
  std::size_t start = 0;
  for (int i = 0; i < line; ++i) {
    start = s.find('\n', start);
    // A line number past the end gives an empty string, the same answer as for an empty line.
    if (start == std::string::npos) return CString();
    ++start;
  }
  const std::size_t end = s.find('\n', start);
  return CString(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

void CTString::GetCharCount(int line, int counts[8]) const {
  for (int i = 0; i < 8; ++i) counts[i] = 0;
  const std::string text = GetLineString(line).str();
  // Both states start afresh for each line. Raising lasts until \m, whereas drawing over holds for
  // one character only.
  bool raised = false, over = false;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char code = text[i + 1];
      if (code == 'b') {
        over = true;
        i += 2;
        continue;
      }
      if (code == 'u' || code == 'd') {
        raised = true;
        i += 2;
        continue;
      }
      if (code == 'm') {
        raised = false;
        i += 2;
        continue;
      }
    }
    // At least one byte is taken, so the loop moves on even when the length comes back as 0. A
    // backslash before any other letter also lands here and counts as a character.
    const std::size_t length = std::max<std::size_t>(1, cp932::characterLength(std::string_view(text).substr(i)));
    const std::string_view c(text.data() + i, length);
    if (raised) {
      ++counts[1];
    } else if (cp932::isSingleByte(c)) {
      ++counts[2];
    } else {
      ++counts[0];
      if (over) ++counts[6];
    }
    over = false;
    i += length;
  }
}

double CTString::GetMultiByteSizeWithFeed() const { return (IsVertical() ? height_ : width_) + feed_; }

double CTString::GetSingleByteSizeWithFeed() const {
  // Only the character's size is halved, not the feed: width 4 and feed 1 give 3 with half-size
  // characters, against 5 for a full-width one.
  return (IsVertical() ? height_ : width_) * GetSingleByteBoxSizeRatio() + feed_;
}

bool CTString::GetExtent(Pxy& low, Pxy& high) const {
  // The base line's length from the character counts of the longest line.
  double length = 0;
  for (int line = 0; line < GetLineCount(); ++line) {
    int c[8];
    GetCharCount(line, c);
    const double size = IsVertical() ? height_ : width_;
    // Overdrawn characters take no room and no feed. With size 3 and feed 1, four full-width
    // characters, one of them overdrawn, give 3 * 3 + 1 * 2 = 11.
    length = std::max(length, size * (c[0] - c[6]) + size * GetSingleByteBoxSizeRatio() * c[2] + size * c[1] +
                                  feed_ * std::max(0, c[0] + c[1] + c[2] - c[6] - 1));
  }
  const Pxy& p = Point(0);
  const Pxy q{p.x + length * std::cos(direct_.Rad()), p.y + length * std::sin(direct_.Rad()), 0};
  low = {std::min(p.x, q.x), std::min(p.y, q.y), 0};
  high = {std::max(p.x, q.x), std::max(p.y, q.y), 0};
  return true;
}

void ChangeMultiByte(const unsigned char* character, CString& out) {
  if (!character || !*character) {
    out.Empty();
    return;
  }
  const char* text = reinterpret_cast<const char*>(character);
  const unsigned char c = character[0];
  // The space needs its own case because its wide form lies outside the run used below.
  if (c == ' ') {
    out = "\u3000";
  } else if (c > 0x20 && c < 0x7F) {
    // The full-width forms U+FF01-U+FF5E follow ASCII 0x21-0x7E in order.
    const unsigned code = 0xFF01u + (c - 0x21u);
    // Codes in this range take three UTF-8 bytes: 'A' (0x41) becomes U+FF21, written EF BC A1.
    const char bytes[] = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                          static_cast<char>(0x80 | (code & 0x3F)), 0};
    out = bytes;
  } else {
    out = CString(std::string(text, std::max<std::size_t>(1, cp932::characterLength(text))));
  }
}
