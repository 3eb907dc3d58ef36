/*
 * Reads the first 800 bytes of the file as four pieces of 200: the texts, then blocks B, C and D.
 * B and D are comma-separated text, from which Parse takes the record counts, the paper and the
 * bounds of the text pool. Each also notes whether its text had the expected form. FitsFile joins
 * those notes with the file's length, so it is meaningful only after Read.
 */
#include "cad/jwread/cgtjwreadheader.h"

#include "platform/mfc/cfile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

// Copied rather than cast, since the bytes need not be aligned for a float; the host must be
// little-endian too.
float GtJwReal(const unsigned char* bytes) {
  float f;
  std::memcpy(&f, bytes, 4);
  return f;
}

// The bytes go through a temporary, so a partial read never reaches `buffer`. The file position
// has still moved by what was read.
bool GtJwReadExact(CFile& file, void* buffer, std::size_t size) {
  std::vector<char> bytes(size);
  if (file.Read(bytes.data(), static_cast<UINT>(size)) != size) return false;
  std::memcpy(buffer, bytes.data(), size);
  return true;
}

namespace {

// The comma-separated values of a block, empty fields skipped.
std::vector<std::string> values(const char* text) {
  // "12,,7" gives two values, so a skipped field moves the later ones forward in the numbering
  // that Parse uses.
  std::vector<std::string> out;
  std::string field;
  for (const char* p = text; *p; ++p) {
    if (*p == ',') {
      if (!field.empty()) out.push_back(field);
      field.clear();
    } else {
      field += *p;
    }
  }
  if (!field.empty()) out.push_back(field);
  return out;
}

// A sign, a blank or a point makes the value no count.
bool decimal(const std::string& value) {
  return !value.empty() && value.size() <= 10 &&
         std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The cast matters for bytes above 0x7F, which as negative chars are not valid arguments of
// isxdigit.
bool hexadecimal(const std::string& value) {
  return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Four hexadecimal digits, an optional colon, then one to eight more: "1234:0010" and "12340010"
// pass, "1234:" does not.
bool segmentAddress(const std::string& value) {
  if (value.size() < 5 || !hexadecimal(value.substr(0, 4))) return false;
  const std::size_t from = value[4] == ':' ? 5 : 4;
  return value.size() > from && value.size() - from <= 8 && hexadecimal(value.substr(from));
}

// A block's 200 bytes as a text ending at its first NUL.
void readBlock(CFile& file, char (&text)[201]) {
  char bytes[200] = {};
  // After a short read the text stays as the caller zeroed it; it then yields no values, and
  // FitsFile refuses the header.
  if (GtJwReadExact(file, bytes, sizeof bytes)) std::memcpy(text, bytes, sizeof bytes);
  text[200] = 0;
}

}  // namespace

void CGtJwReadTexts::Read(CFile& file) {
  GtJwReadExact(file, text1_, sizeof text1_);
  GtJwReadExact(file, text2_, sizeof text2_);
  GtJwReadExact(file, text3_, sizeof text3_);
  GtJwReadExact(file, text4_, sizeof text4_);
}

void CGtJwReadBlockB::Read(CFile& file) {
  char text[201] = {};
  readBlock(file, text);
  Parse(text);
}

// A block with fewer values than the reader takes gives 0 for the missing ones.
void CGtJwReadBlockB::Parse(const char* text) {
  const std::vector<std::string> v = values(text);
  // `n` counts from 1, so integer(12) is the twelfth value.
  auto integer = [&](std::size_t n) { return n <= v.size() ? std::atoi(v[n - 1].c_str()) : 0; };
  m_lineCount = integer(1);
  m_circleCount = integer(2);
  m_textCount = integer(3);
  m_pointCount = integer(4);
  m_tablePointCount = integer(5);
  m_paperCode = integer(12);
  m_paperWidth = static_cast<short>(integer(31));
  // The size test must come first, as it makes begin() + 5 valid. Only the counts are checked: a
  // missing paper code or width just reads as 0.
  m_countsWritten = v.size() >= 5 && std::all_of(v.begin(), v.begin() + 5, decimal);
}

// Not interpreted here, but it has to be read to bring the file to block D.
void CGtJwReadBlockC::Read(CFile& file) { GtJwReadExact(file, text_, sizeof text_); }

void CGtJwReadBlockD::Read(CFile& file) {
  char text[201] = {};
  readBlock(file, text);
  Parse(text);
}

void CGtJwReadBlockD::Parse(const char* text) {
  const std::vector<std::string> v = values(text);
  m_poolStart = v.size() > 0 ? LinearAddress(v[0]) : 0;
  m_poolEnd = v.size() > 1 ? LinearAddress(v[1]) : 0;
  m_poolWritten = v.size() >= 2 && segmentAddress(v[0]) && segmentAddress(v[1]) && m_poolEnd >= m_poolStart;
}

// Segment x 16 + offset: "1234:0010" gives 0x12340 + 0x10 = 0x12350. The 64-bit result cannot
// wrap.
std::int64_t CGtJwReadBlockD::LinearAddress(const std::string& value) {
  const bool colon = value.find(':') != std::string::npos;
  const std::string segment = value.substr(0, 4);
  const std::size_t from = colon ? 5 : 4;
  const std::string offset = value.size() > from ? value.substr(from) : std::string();
  return static_cast<std::int64_t>(std::strtoul(segment.c_str(), nullptr, 16) & 0xFFFFu) * 16 +
         static_cast<std::int64_t>(std::strtoul(offset.c_str(), nullptr, 16) & 0xFFFFFFFFu);
}

bool CGtJwReadHeader::FitsFile(unsigned long long fileSize) const {
  if (!m_blockB.m_countsWritten || !m_blockD.m_poolWritten) return false;
  // Header, tables (group scales by their width), state and group tables, names.
  const unsigned long long fixed = 800 + 2 * 404 + 101 + 4 * 22 + (RealScales() ? 64 : 32) + 560 + 256 * 8 + 16 * 16;
  // The factors are the Size constants of the records and must change with them. The sum is
  // 64-bit, so large counts do not wrap.
  const unsigned long long declared = 22ull * static_cast<unsigned>(m_blockB.m_lineCount) +
                                      32ull * static_cast<unsigned>(m_blockB.m_circleCount) +
                                      24ull * static_cast<unsigned>(m_blockB.m_textCount) +
                                      12ull * static_cast<unsigned>(m_blockB.m_pointCount) +
                                      static_cast<unsigned long long>(m_blockD.m_poolEnd - m_blockD.m_poolStart);
  // The first test keeps the unsigned subtraction from wrapping. With 16-bit scales `fixed` is
  // 4693, so ten lines and a pool of 100 bytes need 4693 + 320 = 5013 bytes.
  return fileSize >= fixed && declared <= fileSize - fixed;
}

void CGtJwReadHeader::Read(CFile& file) {
  m_texts.Read(file);
  m_blockB.Read(file);
  m_blockC.Read(file);
  m_blockD.Read(file);
}
