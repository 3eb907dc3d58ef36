/*
 * Turns a text record into a string element placed along its base line. The characters are looked
 * up in the pool, their codes are replaced, and the size and colour come from the body's tables
 * for the record's kind. fitSpacing then spreads the characters over the base line, and fitSize
 * shrinks or stretches them when spacing alone cannot do it. The body's factor, kind tables and
 * path must be set beforehand.
 */
#include "cad/jwread/cgtjwreadbody.h"
#include "cad/jwread/cgtjwreadheader.h"
#include "cad/jwread/cgtjwreadrecord.h"
#include "cad/jwread/gtjwtextcodes.h"
#include "interfaces/GtKernel/tdbase.h"
#include "interfaces/GtKernel/tstring.h"
#include "platform/text/cp932.h"

#include <cmath>
#include <cstring>
#include <ctime>

namespace {

// Without characters, or with both ends at the same place, there is nothing to fit, and the string
// keeps the size and spacing it has.
bool fits(const CTString& text, const Pxy& s1, const Pxy& s2) {
  return text.GetLineCount() >= 1 && !text.GetLineString(0).IsEmpty() &&
         (std::fabs(s1.x - s2.x) > 1e-7 || std::fabs(s1.y - s2.y) > 1e-7);
}

// Spreads the characters over the base line from s1 to s2 by the spacing between them.
void fitSpacing(CTString& text, const Pxy& s1, const Pxy& s2) {
  if (!fits(text, s1, s2)) return;
  int c[8];
  text.GetCharCount(0, c);
  const int total = c[0] + c[1] + c[2] - c[6];
  // A single character has no gap, and total - 1 would divide by zero.
  if (total <= 1) return;
  const double size = text.IsVertical() ? text.Height() : text.Width();
  const double used = size * (c[0] - c[6]) + size * text.GetSingleByteBoxSizeRatio() * c[2] +
                      size * GtSystemConfig().m_charRatio * c[1];
  // The length left over is shared among the gaps: a base line of 50 with five characters taking
  // 30 gives 20 / 4 = 5. Characters longer than the line give a negative feed, which Convert takes
  // as the sign to call fitSize.
  double feed = (PointDist(s1, s2) - used) / (total - 1);
  if (std::fabs(feed) <= 1e-6) feed = 0;
  text.SetFeed(feed);
}

// Scales the characters (and the spacing) to the base line when they do not fit at all.
void fitSize(CTString& text, const Pxy& s1, const Pxy& s2, double spacing) {
  // Puts back the kind's own spacing in place of the negative feed, since the sizes measured below
  // include the feed.
  text.SetFeed(spacing);
  if (!fits(text, s1, s2)) return;
  int c[8];
  text.GetCharCount(0, c);
  const double m = text.GetMultiByteSizeWithFeed(), b = text.GetSingleByteSizeWithFeed();
  const double used = m * (c[0] - c[6]) + b * c[2] + m * GtSystemConfig().m_charRatio * c[1];
  // Characters of no size cannot be fitted.
  if (!(std::fabs(used) > 1e-12)) return;
  // A base line of 20 for characters taking 40 gives 0.5.
  const double k = PointDist(s1, s2) / used;
  if (std::fabs(std::fabs(k) - 1) < 1e-6) return;
  // Only the size along the running direction changes, so the characters become narrower or wider,
  // not smaller overall.
  if (text.IsVertical()) {
    text.SetHeight(k * text.Height());
  } else {
    text.SetWidth(k * text.Width());
  }
  // The feed is part of `used`, so it must be scaled as well for the text to come out at the
  // length of the base line.
  text.SetFeed(k * text.Feed());
}

}  // namespace

// The offset is stored before the segment, which puts the segment in the high half of the address.
// Byte 23 is not used.
void CGtJwReadText::Parse(const unsigned char* bytes) {
  m_x1 = GtJwReal(bytes);
  m_y1 = GtJwReal(bytes + 4);
  m_x2 = GtJwReal(bytes + 8);
  m_y2 = GtJwReal(bytes + 12);
  m_address = static_cast<unsigned>(bytes[16]) | static_cast<unsigned>(bytes[17]) << 8 |
              static_cast<unsigned>(bytes[18]) << 16 | static_cast<unsigned>(bytes[19]) << 24;
  m_kind = bytes[20];
  m_layer = bytes[21];
  m_flags = bytes[22];
}

// A text whose address lies outside the pool is empty; one without its NUL ends with the pool.
std::string CGtJwReadText::PoolText(const std::vector<char>& pool, long long poolStart) const {
  // Address 0x12340010 is 0x12340 + 0x10 = 0x12350; in a pool starting at 0x12300 the text begins
  // at byte 0x50.
  const long long linear = static_cast<long long>(m_address >> 16) * 16 + (m_address & 0xFFFFu);
  const long long at = linear - poolStart;
  if (at < 0 || at >= static_cast<long long>(pool.size())) return std::string();
  const std::string text = gtjw::FileText(pool.data() + at, pool.size() - static_cast<std::size_t>(at));
  return std::string(cp932::truncate(text, 255));
}

int CGtJwReadText::Convert(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body) {
  return Convert(db, header, body, std::vector<char>(), 0);
}

int CGtJwReadText::Convert(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body,
                           const std::vector<char>& pool, long long poolStart) {
  const Pxy p1{m_x1, m_y1, 0}, p2{m_x2, m_y2, 0};
  const CAngle direction = PointAngle(p1, p2);
  const double factor = body.m_scale.m_factor;
  const Pxy s1{p1.x * factor, p1.y * factor, 0}, s2{p2.x * factor, p2.y * factor, 0};
  // A kind outside the file's eleven has no size and no colour.
  const int k = m_kind <= 10 ? m_kind : -1;
  // The tables hold tenths, so 35 gives 3.5. Unlike the coordinates, these sizes are not
  // multiplied by the drawing's factor.
  const double height = k >= 0 ? body.m_kindHeight[k] * 0.1 : 0;
  const double width = k >= 0 ? body.m_kindWidth[k] * 0.1 : 0;
  const double spacing = k >= 0 ? body.m_kindSpacing[k] * 0.1 : 0;
  const int colour = k >= 0 ? body.m_kindColour[k] : 0;

  // Date codes are filled in with the local time of the conversion, so the same file can give
  // other text on another day.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string text = gtjw::Trim(PoolText(pool, poolStart));
  text = gtjw::CaretCodes(text);
  text = gtjw::DateCodes(text, local);
  if (text.find('^') != std::string::npos) text = gtjw::TrailingCaretDigit(text);
  // Cut again, because replacing codes can make the text longer than what PoolText returned.
  text = std::string(cp932::truncate(text, 255));

  int directSw = 1, positionSw = 1;
  CAngle angle = direction;
  // With bit 0x20 the string's direction is a quarter turn ahead of its base line: a line running
  // at 270 degrees gives 360.
  if (m_flags & 0x20) {
    directSw = 0;
    positionSw = 3;
    angle += CAngle(90, "D");
  }
  CTString string(7);
  SetAttributes(string, db, header, body, m_layer, colour, 1);
  string.SetSingleByteHalfSize(true);
  string.SetDirectSw(directSw);
  string.SetPositionSw(positionSw);
  // Set before the fitting, which counts the characters of the string.
  string.SetString(text.c_str(), true);
  string.SetBasePoint(s1);
  string.SetWidth(width);
  string.SetHeight(height);
  string.SetDirect(angle);
  string.SetFeed(spacing);
  string.SetOffset(Lxy{0, 0});
  string.SetSlant(CAngle(0, "D"));
  string.SetLineWidth(height * 1.1);
  CTTFont font;
  font.Set(CString("ＭＳ ゴシック"));
  string.SetTTFont(font);

  fitSpacing(string, s1, s2);
  if (string.Feed() < 0) fitSize(string, s1, s2, spacing);

  // File name codes are replaced only after the fitting, so size and spacing are those of the text
  // with its codes still in it.
  const std::string named = gtjw::FileNameCodes(string.GetString().str(), body.m_path, body.m_baseName);
  string.SetString(named.c_str(), true);
  db.AddElement(&string, 1, 0);
  return 1;
}
