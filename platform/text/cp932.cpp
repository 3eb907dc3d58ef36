#include "platform/text/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace cp932 {

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the first UTF-8 sequence of `text`; `length` gets its byte count (1 for a stray byte).
char32_t decode(std::string_view text, std::size_t& length) {
  length = text.empty() ? 0 : 1;
  if (text.empty()) return kInvalid;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return lead;
  std::size_t need = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    need = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    need = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    need = 4;
    code = lead & 0x07;
  } else {
    return kInvalid;
  }
  if (text.size() < need) return kInvalid;
  for (std::size_t i = 1; i < need; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return kInvalid;
    code = (code << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[need] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kInvalid;
  length = need;
  return code;
}

std::string encodeUtf8(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

class Converter {
 public:
  Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(descriptor_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> convert(std::string_view input) {
    if (!valid()) return std::nullopt;
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    std::array<char, 1024> buffer{};
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
      char* put = buffer.data();
      std::size_t outLeft = buffer.size();
      const std::size_t result = iconv(descriptor_, &in, &inLeft, &put, &outLeft);
      out.append(buffer.data(), buffer.size() - outLeft);
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) return std::nullopt;
    }
    char* put = buffer.data();
    std::size_t outLeft = buffer.size();
    if (iconv(descriptor_, nullptr, nullptr, &put, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    out.append(buffer.data(), buffer.size() - outLeft);
    return out;
  }

 private:
  iconv_t descriptor_;
};

// The CP932 code of every BMP character (0 when it has none; U+0000 is 0x00 itself), taken from
// iconv once, so that measuring and converting always agree.
class CodeTable {
 public:
  CodeTable() : codes_(new std::uint16_t[0x10000]()) {
    Converter toCp932("CP932", "UTF-8");
    for (char32_t code = 1; code < 0x10000; ++code) {
      if (code >= 0xD800 && code <= 0xDFFF) continue;
      const auto bytes = toCp932.convert(encodeUtf8(code));
      if (!bytes || bytes->empty() || bytes->size() > 2) continue;
      std::uint16_t value = static_cast<unsigned char>((*bytes)[0]);
      if (bytes->size() == 2) value = static_cast<std::uint16_t>((value << 8) | static_cast<unsigned char>((*bytes)[1]));
      codes_[code] = value;
    }
  }

  // 0: not encodable, else the CP932 code.
  std::uint16_t codeOf(char32_t code) const {
    if (code == 0) return 0;
    return code < 0x10000 ? codes_[code] : 0;
  }

  bool encodable(char32_t code) const { return code == 0 || codeOf(code) != 0; }

 private:
  std::unique_ptr<std::uint16_t[]> codes_;
};

const CodeTable& table() {
  static const CodeTable* instance = new CodeTable;
  return *instance;
}

// Two bytes as one number, the index of the pair table (in the machine's byte order).
std::uint16_t pairAt(const unsigned char* at) {
  std::uint16_t pair;
  std::memcpy(&pair, at, sizeof pair);
  return pair;
}

// How many of the eight bytes at `at`, from the first, are ASCII.
std::size_t asciiPrefix(const unsigned char* at) {
  if constexpr (std::endian::native != std::endian::little) {
    std::size_t count = 0;
    while (count < 8 && at[count] < 0x80) ++count;
    return count;
  }
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  const std::uint64_t stops = word & 0x8080808080808080;
  return stops == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(stops)) / 8;
}

// The UTF-8 text of every CP932 character, taken from iconv once, so that decoding gives what
// iconv gives without its cost per character: each byte alone, and for each byte that iconv takes
// as the start of a longer character, each byte after it.
class DecodeTable {
 public:
  DecodeTable() : doubles_(new Entry[0x10000]()), pairs_(new std::uint32_t[0x10000]()) {
    iconv_t descriptor = iconv_open("UTF-8", "CP932");
    if (descriptor == reinterpret_cast<iconv_t>(-1)) return;
    iconv_t codes = iconv_open("UTF-32LE", "CP932");
    const bool byLead = codes != reinterpret_cast<iconv_t>(-1);
    for (unsigned lead = 0; lead < 0x100; ++lead) {
      const char one[] = {static_cast<char>(lead)};
      singles_[lead] = convert(descriptor, one, 1);
      if (singles_[lead].kind != Kind::Incomplete) continue;
      if (byLead && convertLead(codes, lead)) continue;
      for (unsigned trail = 0; trail < 0x100; ++trail) {
        const char two[] = {static_cast<char>(lead), static_cast<char>(trail)};
        doubles_[(lead << 8) | trail] = convert(descriptor, two, 2);
      }
    }
    if (byLead) iconv_close(codes);
    iconv_close(descriptor);
    asciiSelf_ = true;
    for (unsigned byte = 0; byte < 0x80; ++byte) {
      const Entry& single = singles_[byte];
      asciiSelf_ = asciiSelf_ && single.kind == Kind::Text && single.size == 1 &&
                   static_cast<unsigned char>(single.text[0]) == byte;
    }
    for (unsigned first = 0; first < 0x100; ++first) {
      for (unsigned second = 0; second < 0x100; ++second) {
        const unsigned char two[] = {static_cast<unsigned char>(first), static_cast<unsigned char>(second)};
        pairs_[pairAt(two)] = pairValue(first, second);
      }
    }
    usable_ = true;
  }

  // Nothing when the bytes do not convert, as iconv refuses them.
  std::optional<std::string> decode(std::string_view bytes) const {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    if (!walk(bytes, [&out](const Entry& entry) { out.append(entry.text, entry.size); })) return std::nullopt;
    return out;
  }

  bool decodes(std::string_view bytes) const { return walkUnits<false>(bytes, nullptr); }

  std::optional<std::u16string> decode16(std::string_view bytes) const {
    std::u16string out(bytes.size(), u'\0');
    if (!walkUnits<true>(bytes, &out)) return std::nullopt;
    return out;
  }

 private:
  enum class Kind : std::uint8_t { Invalid, Incomplete, Text };
  struct Entry {
    Kind kind = Kind::Invalid;
    std::uint8_t size = 0;
    char text[6] = {};
    // The text as one UTF-16 unit, 0 when it takes more.
    char16_t unit = 0;
  };

  // A pair's value: the unit of the character the pair starts with, and its byte count above it;
  // ASCII that stays itself is marked apart, for the walk to take a run of it at once; kByEntry
  // where the entries decide (no character, or none of one unit).
  static constexpr std::uint32_t kOneByte = 1u << 16;
  static constexpr std::uint32_t kTwoBytes = 2u << 16;
  static constexpr std::uint32_t kAscii = 4u << 16;
  static constexpr std::uint32_t kByEntry = 8u << 16;

  std::uint32_t pairValue(unsigned first, unsigned second) const {
    const Entry& single = singles_[first];
    if (single.kind == Kind::Incomplete) {
      const char16_t unit = doubles_[(first << 8) | second].unit;
      return unit != 0 ? kTwoBytes | unit : kByEntry;
    }
    if (asciiSelf_ && first < 0x80) return kAscii | first;
    if (single.kind != Kind::Text || single.unit == 0) return kByEntry;
    return kOneByte | single.unit;
  }

  // Hands each character's entry on in order; false at the first that does not convert.
  template <class Each>
  bool walk(std::string_view bytes, Each each) const {
    if (!usable_) return false;
    for (std::size_t at = 0; at < bytes.size();) {
      const auto lead = static_cast<unsigned char>(bytes[at]);
      const Entry* entry = &singles_[lead];
      std::size_t length = 1;
      if (entry->kind == Kind::Incomplete) {
        if (at + 1 >= bytes.size()) return false;
        entry = &doubles_[(lead << 8) | static_cast<unsigned char>(bytes[at + 1])];
        length = 2;
      }
      if (entry->kind != Kind::Text) return false;
      each(*entry);
      at += length;
    }
    return true;
  }

  // As walk, looking each character of one UTF-16 unit up by the pair of bytes it starts and taking
  // runs of ASCII up to eight bytes at once; with `out` (as long as the bytes), writes the text
  // into it and cuts it to length. Each character is one UTF-16 unit, never more units than bytes:
  // out keeps at least as much room after what is written as there are bytes left, which an ASCII
  // run widened eight bytes at a time needs.
  template <bool kWrite>
  bool walkUnits(std::string_view bytes, std::u16string* out) const {
    if (!usable_) return false;
    const std::uint32_t* const pairs = pairs_.get();
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = at + bytes.size();
    char16_t* put = nullptr;
    if constexpr (kWrite) put = out->data();
    // Two bytes are looked at while two are left; a last byte alone after.
    const auto* const lastPair = bytes.empty() ? end : end - 1;
    while (at < lastPair) {
      const std::uint32_t pair = pairs[pairAt(at)];
      if (pair < kAscii) {
        if constexpr (kWrite) *put++ = static_cast<char16_t>(pair);
        at += pair >> 16;
      } else if (pair < kByEntry) {
        if (end - at >= 8) {
          const std::size_t count = asciiPrefix(at);
          if constexpr (kWrite) {
            for (std::size_t i = 0; i < 8; ++i) put[i] = at[i];
            put += count;
          }
          at += count;
        } else {
          if constexpr (kWrite) *put++ = static_cast<char16_t>(pair);
          ++at;
        }
      } else {
        const Entry& single = singles_[*at];
        const Entry& entry = single.kind == Kind::Incomplete ? doubles_[pairOrder(at)] : single;
        if (entry.kind != Kind::Text) return false;
        at += &entry == &single ? 1 : 2;
        if constexpr (kWrite) put = appendEntry(*out, put, entry, static_cast<std::size_t>(end - at));
      }
    }
    if (at < end) {
      const Entry& last = singles_[*at];
      if (last.kind != Kind::Text) return false;
      if constexpr (kWrite) put = appendEntry(*out, put, last, 0);
    }
    if constexpr (kWrite) out->resize(static_cast<std::size_t>(put - out->data()));
    return true;
  }

  // Writes the entry's text at put, keeping room for bytesLeft units after it; answers the end.
  static char16_t* appendEntry(std::u16string& out, char16_t* put, const Entry& entry, std::size_t bytesLeft) {
    const std::u16string units = utf16Of(std::string_view(entry.text, entry.size));
    const std::size_t written = static_cast<std::size_t>(put - out.data());
    if (written + units.size() + bytesLeft > out.size()) out.resize(written + units.size() + bytesLeft);
    return std::copy(units.begin(), units.end(), out.data() + written);
  }

  // The index of a lead byte's entries: the lead above the byte after it.
  static unsigned pairOrder(const unsigned char* at) { return (unsigned{at[0]} << 8) | at[1]; }

  // The entries of every pair that starts with the lead byte, from one conversion of all 256 pairs
  // in a row to UTF-32 (one call instead of one for each pair): a pair iconv refuses is stepped
  // over as no character, every other pair must come out as one character of the BMP. Where the
  // row does not come out so, nothing is kept and false asks the caller to convert pair by pair.
  bool convertLead(iconv_t codes, unsigned lead) {
    std::array<char, 0x200> row{};
    for (unsigned trail = 0; trail < 0x100; ++trail) {
      row[2 * trail] = static_cast<char>(lead);
      row[2 * trail + 1] = static_cast<char>(trail);
    }
    std::array<unsigned char, 4 * 0x100> units{};
    std::array<bool, 0x100> refused{};
    iconv(codes, nullptr, nullptr, nullptr, nullptr);
    char* in = row.data();
    std::size_t inLeft = row.size();
    char* put = reinterpret_cast<char*>(units.data());
    std::size_t outLeft = units.size();
    while (inLeft > 0) {
      const std::size_t result = iconv(codes, &in, &inLeft, &put, &outLeft);
      const auto read = static_cast<std::size_t>(in - row.data());
      const auto written = static_cast<std::size_t>(put - reinterpret_cast<char*>(units.data()));
      // Four bytes out for each two in: one character for each pair so far.
      if (read % 2 != 0 || written != 2 * read) return false;
      if (result != static_cast<std::size_t>(-1)) continue;
      if (errno != EILSEQ) return false;
      refused[read / 2] = true;
      in += 2;
      inLeft -= 2;
      put += 4;
      outLeft -= 4;
    }
    std::array<Entry, 0x100> entries{};
    for (unsigned trail = 0; trail < 0x100; ++trail) {
      if (refused[trail]) continue;
      const unsigned char* unit = &units[4 * trail];
      const char32_t code = char32_t{unit[0]} | char32_t{unit[1]} << 8 | char32_t{unit[2]} << 16 | char32_t{unit[3]} << 24;
      if (code == 0 || code >= 0x10000 || (code >= 0xD800 && code <= 0xDFFF)) return false;
      const std::string text = encodeUtf8(code);
      Entry& entry = entries[trail];
      entry.kind = Kind::Text;
      entry.size = static_cast<std::uint8_t>(text.size());
      std::memcpy(entry.text, text.data(), text.size());
      entry.unit = static_cast<char16_t>(code);
    }
    std::copy(entries.begin(), entries.end(), &doubles_[lead << 8]);
    return true;
  }

  // What iconv makes of exactly these bytes as one character.
  static Entry convert(iconv_t descriptor, const char* bytes, std::size_t count) {
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    Entry entry;
    char* in = const_cast<char*>(bytes);
    std::size_t inLeft = count;
    char* put = entry.text;
    std::size_t outLeft = sizeof entry.text;
    if (iconv(descriptor, &in, &inLeft, &put, &outLeft) == static_cast<std::size_t>(-1)) {
      if (errno == EINVAL && count == 1) entry.kind = Kind::Incomplete;
      return entry;
    }
    // A character of more bytes than these, or none, is no entry of this table.
    if (inLeft != 0 || outLeft == sizeof entry.text) return entry;
    entry.kind = Kind::Text;
    entry.size = static_cast<std::uint8_t>(sizeof entry.text - outLeft);
    std::size_t length = 0;
    const char32_t code = cp932::decode(std::string_view(entry.text, entry.size), length);
    if (length == entry.size && code != 0 && code < 0x10000 && (code < 0xD800 || code > 0xDFFF))
      entry.unit = static_cast<char16_t>(code);
    return entry;
  }

  std::array<Entry, 0x100> singles_{};
  std::unique_ptr<Entry[]> doubles_;
  // The value of every pair of bytes, at pairAt of the pair.
  std::unique_ptr<std::uint32_t[]> pairs_;
  // Whether iconv reads every byte below 0x80 as the character of its own value.
  bool asciiSelf_ = false;
  bool usable_ = false;
};

const DecodeTable& decodeTable() {
  static const DecodeTable* instance = new DecodeTable;
  return *instance;
}

// The plain Shift_JIS code of every BMP character (0 for none), from the CP932 codes and iconv's
// strict Shift_JIS table once.
class PlainTable {
 public:
  PlainTable() : codes_(new std::uint16_t[0x10000]()) {
    iconv_t strict = iconv_open("UTF-16LE", "SHIFT_JIS");
    if (strict == reinterpret_cast<iconv_t>(-1)) return;
    // Whether the strict table reads each CP932 code: unknown until first asked.
    enum class Read : std::uint8_t { Unknown, Yes, No };
    std::vector<Read> reads(0x10000, Read::Unknown);
    for (char32_t code = 1; code < 0x10000; ++code) {
      const std::uint16_t cp = table().codeOf(code);
      if (cp == 0) continue;
      if (reads[cp] == Read::Unknown) reads[cp] = readsStrictly(strict, cp) ? Read::Yes : Read::No;
      if (reads[cp] == Read::No) continue;
      if (cp <= 0xFF) {
        const char byte = static_cast<char>(cp);
        if (decodeTable().decode(std::string_view(&byte, 1)) != encodeUtf8(code)) continue;
      }
      codes_[code] = cp;
    }
    iconv_close(strict);
  }

  std::uint16_t codeOf(char32_t code) const { return code < 0x10000 ? codes_[code] : 0; }

 private:
  static bool readsStrictly(iconv_t strict, std::uint16_t cp) {
    char bytes[2] = {static_cast<char>(cp >> 8), static_cast<char>(cp & 0xFF)};
    char* in = cp <= 0xFF ? bytes + 1 : bytes;
    std::size_t inLeft = cp <= 0xFF ? 1 : 2;
    char out[8];
    char* put = out;
    std::size_t outLeft = sizeof out;
    iconv(strict, nullptr, nullptr, nullptr, nullptr);
    return iconv(strict, &in, &inLeft, &put, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0 &&
           outLeft < sizeof out;
  }

  std::unique_ptr<std::uint16_t[]> codes_;
};

const PlainTable& plainTable() {
  static const PlainTable* instance = new PlainTable;
  return *instance;
}

CharKind kindOfCode(char32_t code) {
  if (code == kInvalid || !table().encodable(code)) return CharKind::NotEncodable;
  return table().codeOf(code) > 0xFF ? CharKind::DoubleByte : CharKind::SingleByte;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares character by character in CP932 code order; characters CP932 does not have sort after
// every character it has, by their Unicode value.
int compareCodes(std::string_view a, std::string_view b, bool foldCase) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    // CP932 keeps ASCII as it is, so two ASCII characters compare by their bytes without the code table,
    // whose making converts every character once.
    const auto ba = static_cast<unsigned char>(a[i]);
    const auto bb = static_cast<unsigned char>(b[j]);
    if (ba < 0x80 && bb < 0x80 && ba != 0 && bb != 0) {
      const auto fa = static_cast<unsigned char>(foldCase ? upper(static_cast<char>(ba)) : static_cast<char>(ba));
      const auto fb = static_cast<unsigned char>(foldCase ? upper(static_cast<char>(bb)) : static_cast<char>(bb));
      if (fa != fb) return fa < fb ? -1 : 1;
      ++i;
      ++j;
      continue;
    }
    std::size_t la = 0;
    std::size_t lb = 0;
    char32_t ca = decode(a.substr(i), la);
    char32_t cb = decode(b.substr(j), lb);
    if (foldCase) {
      if (ca < 0x80) ca = static_cast<unsigned char>(upper(static_cast<char>(ca)));
      if (cb < 0x80) cb = static_cast<unsigned char>(upper(static_cast<char>(cb)));
    }
    auto key = [](char32_t code, std::string_view bytes) -> std::uint64_t {
      if (code == kInvalid) return (std::uint64_t{1} << 40) | static_cast<unsigned char>(bytes[0]);
      if (!table().encodable(code)) return (std::uint64_t{1} << 32) | code;
      return table().codeOf(code);
    };
    const std::uint64_t ka = key(ca, a.substr(i));
    const std::uint64_t kb = key(cb, b.substr(j));
    // One-byte codes compare as their byte against the lead byte of two-byte codes.
    auto leadOrder = [](std::uint64_t k) -> std::uint64_t { return k <= 0xFF ? (k << 8) : k; };
    if (leadOrder(ka) != leadOrder(kb)) return leadOrder(ka) < leadOrder(kb) ? -1 : 1;
    i += la;
    j += lb;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace

CharKind kindOf(std::string_view text) {
  std::size_t length = 0;
  return kindOfCode(decode(text, length));
}

bool isSingleByte(std::string_view character) { return kindOf(character) == CharKind::SingleByte; }

std::uint16_t plainShiftJisCode(char32_t code) { return plainTable().codeOf(code); }

bool isControlOutsideText(char32_t code) {
  if (code < 0x20) return code != U'\t' && code != U'\n' && code != U'\r';
  return code >= 0x7F && code <= 0x9F;
}

bool isDoubleByte(std::string_view character) { return kindOf(character) == CharKind::DoubleByte; }

std::size_t firstNotEncodable(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    if (kindOfCode(decode(text.substr(at), length)) == CharKind::NotEncodable) return at;
    at += length;
  }
  return std::string_view::npos;
}

bool isEncodable(std::string_view text) { return firstNotEncodable(text) == std::string_view::npos; }

std::size_t byteLength(std::string_view text) {
  std::size_t bytes = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    bytes += kindOfCode(decode(text.substr(at), length)) == CharKind::SingleByte ? 1 : 2;
    at += length;
  }
  return bytes;
}

std::size_t characterLength(std::string_view text) {
  std::size_t length = 0;
  decode(text, length);
  return length;
}

std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = characterLength(text.substr(at));
    out.push_back(text.substr(at, length));
    at += length;
  }
  return out;
}

std::string_view truncate(std::string_view text, std::size_t maxBytes) {
  std::size_t bytes = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t length = 0;
    const std::size_t width = kindOfCode(decode(text.substr(at), length)) == CharKind::SingleByte ? 1 : 2;
    if (bytes + width > maxBytes) break;
    bytes += width;
    at += length;
  }
  return text.substr(0, at);
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
  // Asked for every value a check or an image writes: opening a converter costs far more than a
  // short conversion, and each conversion starts from the initial state.
  thread_local Converter converter("CP932", "UTF-8");
  return converter.convert(utf8);
}

std::optional<std::string> toUtf8(std::string_view cp932Bytes) { return decodeTable().decode(cp932Bytes); }

bool isDecodable(std::string_view cp932Bytes) { return decodeTable().decodes(cp932Bytes); }

std::u16string utf16Of(std::string_view utf8) {
  std::u16string out;
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t length = 0;
    const char32_t decoded = decode(utf8.substr(at), length);
    const char32_t code = decoded == kInvalid ? 0xFFFD : decoded;
    if (code >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
    at += length;
  }
  return out;
}

std::optional<std::u16string> toUtf16(std::string_view cp932Bytes) { return decodeTable().decode16(cp932Bytes); }

std::string utf8Of(char32_t code) {
  const bool character = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return encodeUtf8(character ? code : 0xFFFD);
}

std::string toUpper(std::string_view text) {
  std::string out(text);
  upperInPlace(out);
  return out;
}

void upperInPlace(std::string& text) {
  // Eight bytes at a time: each byte of a-z loses 0x20, every other byte stays. Each byte is
  // summed apart (its low seven bits and a constant stay below 0x100), so no carry crosses bytes.
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  char* const data = text.data();
  std::size_t at = 0;
  for (; text.size() - at >= 8; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + at, sizeof word);
    const std::uint64_t low = word & (kOnes * 0x7F);
    const std::uint64_t fromA = low + kOnes * (0x80 - 'a');
    const std::uint64_t pastZ = low + kOnes * (0x80 - 'z' - 1);
    const std::uint64_t letters = fromA & ~pastZ & ~word & (kOnes * 0x80);
    word ^= letters >> 2;
    std::memcpy(data + at, &word, sizeof word);
  }
  for (; at < text.size(); ++at) data[at] = upper(data[at]);
}

std::string toLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lower(c);
  return out;
}

int compare(std::string_view a, std::string_view b) { return compareCodes(a, b, false); }

int compareNoCase(std::string_view a, std::string_view b) { return compareCodes(a, b, true); }

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

}  // namespace cp932
