/*
 * Converts fixed byte fields to UTF-8 and then rewrites the codes in them, each step a function
 * from string to string with no shared state, so the caller decides the order. That order matters:
 * no function rescans what it has itself put in, but a function run later does see it, such as a
 * "$" inside an inserted path. Every scanning loop consumes at least one byte per round, which is
 * what makes it end on malformed text.
 */
#include "cad/jwread/gtjwtextcodes.h"

#include "interfaces/GtKernel/tstring.h"
#include "platform/text/cp932.h"

#include <cstdio>
#include <cstring>

namespace gtjw {

namespace {

bool isLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool endsWith(const std::string& text, std::size_t end, const char* tail) {
  const std::size_t n = std::strlen(tail);
  return end >= n && text.compare(end - n, n, tail) == 0;
}

// From 10 up the marker makes no difference; below that it chooses the padding. The value 5 gives
// "5 " for "$", " 5" for "&" and "05" for "%", so the result is two characters wide for any value
// from 0 to 99.
std::string number(int value, char marker) {
  char out[16];
  if (value >= 10) {
    std::snprintf(out, sizeof out, "%2d", value);
  } else if (marker == '$') {
    std::snprintf(out, sizeof out, "%1d ", value);
  } else if (marker == '&') {
    std::snprintf(out, sizeof out, "%2d", value);
  } else {
    std::snprintf(out, sizeof out, "%02d", value);
  }
  return out;
}

// The value of a date letter, or false when the letter is none.
bool dateValue(char letter, char marker, const std::tm& now, std::string& out) {
  const int year = now.tm_year + 1900;
  const bool morning = now.tm_hour < 12;
  switch (letter) {
    // 1989 gives 1, while 1988 still counts from 1925 and gives 63.
    case 'Y': out = number(year > 1988 ? year - 1988 : year - 1925, marker); return true;
    case 'y': out = number(year % 100, marker); return true;
    case 'm': out = number(now.tm_mon + 1, marker); return true;
    case 'd': out = number(now.tm_mday, marker); return true;
    case 'H': out = number(now.tm_hour, marker); return true;
    // Midnight and noon both show as 12, and 13 becomes 1.
    case 'h': out = number(now.tm_hour % 12 == 0 ? 12 : now.tm_hour % 12, marker); return true;
    case 'M': out = number(now.tm_min, marker); return true;
    case 'S': out = number(now.tm_sec, marker); return true;
    case 'N': out = std::string(morning ? "前" : "後"); return true;
    case 'n': out = std::string(morning ? "AM" : "PM"); return true;
    default: return false;
  }
}

}  // namespace

std::string FileText(const char* bytes, std::size_t size) {
  // The bound matters because a field filled to its last byte has no NUL.
  const std::size_t length = strnlen(bytes, size);
  const std::string_view text(bytes, length);
  if (auto whole = cp932::toUtf8(text)) return *whole;
  std::string out;
  for (std::size_t i = 0; i < length;) {
    // A lead byte that is the last one has no partner and is tried alone. A pair that fails to
    // convert gives a single "?" and both of its bytes are used up.
    const std::size_t n = isLead(static_cast<unsigned char>(text[i])) && i + 1 < length ? 2 : 1;
    const auto piece = cp932::toUtf8(text.substr(i, n));
    out += piece ? *piece : "?";
    i += n;
  }
  return out;
}

std::string Trim(const std::string& text) {
  std::size_t end = text.size();
  if (endsWith(text, end, "･")) end -= std::strlen("･");
  const std::size_t dot = std::strlen("・");
  while (end >= dot && endsWith(text, end, "・")) end -= dot;
  // A text made of dots alone comes back whole instead of empty.
  if (end == text.size() || end == 0) return text;
  return text.substr(0, end);
}

std::string CaretCodes(const std::string& text) {
  if (text.find('^') == std::string::npos) return text;
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '^') {
      const std::size_t n = std::max<std::size_t>(1, cp932::characterLength(std::string_view(text).substr(i)));
      out.append(text, i, n);
      i += n;
      continue;
    }
    const char code = i + 1 < text.size() ? text[i + 1] : 0;
    // The test for a zero code is needed because strchr also finds the terminating NUL, which
    // would take a closing "^" for a code.
    if (!code || !std::strchr("BObodu" "c", code)) {
      out += '^';
      ++i;
      continue;
    }
    const char letter = code == 'c' ? 'u' : code;
    const std::size_t at = i + 2;
    // With no character to act on, the caret and letter stay as text, and the space or next caret
    // is handled in the following round.
    if (at >= text.size() || text[at] == ' ' || text[at] == '^') {
      out += '^';
      out += letter;
      i = at;
      continue;
    }
    const std::size_t n = std::max<std::size_t>(1, cp932::characterLength(std::string_view(text).substr(at)));
    CString wide;
    ChangeMultiByte(reinterpret_cast<const unsigned char*>(text.substr(at, n).c_str()), wide);
    if (letter == 'd' || letter == 'u') {
      out += '\\';
      out += letter;
      out += wide.str();
      out += "\\m";
    } else {
      out += "\\b";
      out += wide.str();
    }
    i = at + n;
  }
  return out;
}

std::string DateCodes(const std::string& text, const std::tm& now) {
  if (text.find_first_of("$&%") == std::string::npos) return text;
  std::string rest = text, out;
  for (char marker : {'$', '&', '%'}) {
    for (std::size_t at; (at = rest.find(marker)) != std::string::npos;) {
      out.append(rest, 0, at);
      std::string value;
      if (at + 1 < rest.size() && dateValue(rest[at + 1], marker, now, value)) {
        out += value;
        rest.erase(0, at + 2);
      } else {
        // A marker without a date letter is moved to the output, or find would return it forever.
        out += marker;
        rest.erase(0, at + 1);
      }
    }
  }
  return out + rest;
}

std::string TrailingCaretDigit(const std::string& text) {
  const std::size_t n = text.size();
  if (n >= 2 && text[n - 2] == '^' && text[n - 1] >= '1' && text[n - 1] <= '9') return text.substr(0, n - 2);
  return text;
}

std::string FileNameCodes(const std::string& text, const std::string& path, const std::string& baseName) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only `text` is walked, so a "$F" within the path itself is not expanded again.
    if (text[i] == '$' && i + 1 < text.size() && (text[i + 1] == 'F' || text[i + 1] == 'f')) {
      out += text[i + 1] == 'F' ? path : baseName;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace gtjw
