/*
 * Reads a DXF file as pairs of lines, a group code and its value, and sorts the pairs into table
 * entries, block definitions and two entity lists. Open and Parse only differ in where the stream
 * comes from; both hand it to Read, which checks the first bytes, feeds a Collector pair by pair
 * and then calls Finish to index the names. Values stay text and become numbers when a Record is
 * asked for them. Lookups by name depend on Finish having run. A failed read gives null, with the
 * cause in the status and message.
 */
#include "cad/dxfio/dxfdrawing.h"

#include "platform/text/cp932.h"

#include <dxflib/dl_codes.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>

namespace gtdxf {

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// The first group with the code wins when it repeats. The pointer reaches into this record, so it
// ends with any change to the groups.
const std::string* Record::Find(int code) const {
  for (const Group& g : groups) {
    if (g.code == code) return &g.value;
  }
  return nullptr;
}

std::string Record::Text(int code, std::string_view fallback) const {
  const std::string* v = Find(code);
  return v ? *v : std::string(fallback);
}

// The fallback covers both a missing group and a value that does not parse.
double Record::Real(int code, double fallback) const {
  const std::string* v = Find(code);
  return v ? ToReal(*v, fallback) : fallback;
}

int Record::Int(int code, int fallback) const {
  const std::string* v = Find(code);
  return v ? ToInt(*v, fallback) : fallback;
}

// Walks repeated groups: pass the last index plus one to go on. The group count, not a negative
// number, means no more.
size_t Record::Next(size_t from, int code) const {
  for (size_t i = from; i < groups.size(); ++i) {
    if (groups[i].code == code) return i;
  }
  return groups.size();
}

// Numbers are read without the process's locale: a file's decimal point is always a point.
double Record::ToReal(const std::string& text, double fallback) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
  // from_chars takes a minus sign but refuses a plus.
  if (begin < end && *begin == '+') ++begin;
  double value = fallback;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // Trailing characters are ignored, so "2.5x" gives 2.5. A number out of range gives the
  // fallback.
  return ec == std::errc() ? value : fallback;
}

int Record::ToInt(const std::string& text, int fallback) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
  if (begin < end && *begin == '+') ++begin;
  long long value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc()) return fallback;
  // Values beyond int are clamped: "3000000000" gives 2147483647. One too long even for long long
  // has already returned the fallback.
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Reads up to the first character that is not a hex digit: "1F" gives 1 * 16 + 15 = 31, and an
// empty text gives 0.
int32_t HandleValue(std::string_view hex) {
  uint64_t value = 0;
  for (char c : hex) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      break;
    }
    value = value * 16 + static_cast<uint64_t>(digit);
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
    // "80000000" gives 2147483647, as does every larger handle.
    if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(value);
}

// Sorts the groups read into sections, tables, blocks and entity lists.
class Collector {
 public:
  explicit Collector(Drawing& drawing) : d_(drawing) {}

  void Add(int c, const std::string& value) {
    if (done_) return;
    if (c == 999) return;
    if (c == 0) {
      // A code 0 ends the record before it. This must come before section_ is cleared below,
      // because Close files the record by its section; otherwise the last entity before ENDSEC
      // would be lost.
      Close();
      if (value == "SECTION") {
        inSection_ = true;
        section_.clear();
        return;
      }
      if (value == "ENDSEC") {
        inSection_ = false;
        section_.clear();
        return;
      }
      if (value == "EOF") {
        done_ = true;
        return;
      }
      current_.kind = value;
      // Close can leave groups behind when it drops a record of another table kind.
      current_.groups.clear();
      open_ = true;
      return;
    }
    // Between SECTION and its name nothing is collected; the first code 2 names the section.
    if (inSection_ && section_.empty()) {
      if (c == 2) {
        section_ = value;
        d_.sawSection_ = true;
      }
      return;
    }
    if (section_ == "HEADER") {
      // Code 9 names a header variable, and the groups after it hold its value.
      if (c == 9) {
        variable_ = value;
      } else if (variable_ == "$ACADVER" && c == 1) {
        d_.version_ = value;
      }
      return;
    }
    if (open_) current_.groups.push_back(Group{c, value});
  }

  bool Done() const { return done_; }

  void Close() {
    // Makes a repeated call harmless, such as the one Read makes after the loop.
    if (!open_) return;
    open_ = false;
    if (section_ == "TABLES") {
      std::vector<TableEntry>* table = current_.kind == "LTYPE"   ? &d_.lineTypes_
                                       : current_.kind == "LAYER" ? &d_.layers_
                                       : current_.kind == "STYLE" ? &d_.styles_
                                                                  : nullptr;
      if (!table) return;
      TableEntry entry;
      const std::string* handle = current_.Find(5);
      // A file written without handles: entries are told apart by their place in the file.
      entry.handle = handle ? HandleValue(*handle) : 0x40000000 + static_cast<int32_t>(++unnamed_);
      entry.record = std::move(current_);
      table->push_back(std::move(entry));
    } else if (section_ == "BLOCKS") {
      const bool ends = current_.kind == "ENDBLK";
      if (current_.kind == "BLOCK") {
        // The BLOCK record is also stored as the first of the block's entities, and ENDBLK as the
        // last. The name is copied here, before the record is moved away.
        d_.blocks_.push_back(BlockDefinition{current_.Text(2), {}});
        inBlock_ = true;
      }
      if (inBlock_) d_.blocks_.back().entities.push_back(std::move(current_));
      // Records between an ENDBLK and the next BLOCK belong to no block and are dropped.
      if (ends) inBlock_ = false;
    } else if (section_ == "ENTITIES") {
      (current_.Int(67) == 1 ? d_.paperSpace_ : d_.modelSpace_).push_back(std::move(current_));
    }
    current_ = Record();
  }

 private:
  Drawing& d_;
  Record current_;
  std::string section_, variable_;
  bool inSection_ = false, open_ = false, inBlock_ = false, done_ = false;
  long unnamed_ = 0;
};

namespace {

Drawing::Status sniff(std::string_view head, std::string& message) {
  // A binary DXF opens with a 22-byte sentinel: a 7-letter maker word, then this.
  static constexpr std::string_view binary{" Binary DXF\r\n\x1a\0", 15};
  // The size test comes first because substr throws when its start lies past the end.
  if (head.size() >= 22 && head.substr(7, binary.size()) == binary) {
    message = "binary DXF files cannot be read; save the drawing as an ASCII DXF";
    return Drawing::Status::binary;
  }
  const auto digit = [&](size_t i) { return i < head.size() && head[i] >= '0' && head[i] <= '9'; };
  if (head.substr(0, 2) == "AC" && digit(2) && digit(3) && digit(4) && digit(5)) {
    message = "DWG drawings cannot be read; save the drawing as a DXF file";
    return Drawing::Status::dwg;
  }
  return Drawing::Status::read;
}

}  // namespace

void Drawing::Finish() {
  for (auto [table, names] : {std::pair{&lineTypes_, &lineTypeNames_}, std::pair{&layers_, &layerNames_},
                              std::pair{&styles_, &styleNames_}}) {
    // emplace keeps the first entry when names differ only in ASCII case.
    for (const TableEntry& e : *table) names->emplace(UpperAscii(e.record.Text(2)), e.handle);
  }
  for (size_t i = 0; i < blocks_.size(); ++i) blockNames_.emplace(UpperAscii(blocks_[i].name), i);
  // Plain text order works as the versions share one form: "AC1018" sorts below "AC1021", "AC1032"
  // above. Without a version the text is empty and sorts below too.
  unicode_ = version_ >= "AC1021";
}

// Reads the group pairs of `file` with dxflib's line reader. Its entity decoders are not run:
// they trust the counts a file gives and allocate or index by them.
std::unique_ptr<Drawing> Drawing::Read(FILE* file, Status& status, std::string& message) {
  char head[32] = {};
  const size_t got = std::fread(head, 1, sizeof head, file);
  status = sniff(std::string_view(head, got), message);
  if (status != Status::read) return nullptr;
  // Also clears the end-of-file flag, which a file shorter than the head buffer has already set
  // and which would stop the loop at once.
  std::rewind(file);
  auto drawing = std::unique_ptr<Drawing>(new Drawing);
  Collector collector(*drawing);
  std::string code, value;
  while (!collector.Done() && !std::feof(file)) {
    code.clear();
    value.clear();
    // A code on the last line has no value, so the pair is dropped.
    if (!DL_Dxf::getStrippedLine(code, DL_DXF_MAXLINE, file) || std::feof(file)) break;
    // The value keeps its spaces, as they may belong to a text; the number readers skip leading
    // blanks themselves.
    DL_Dxf::getStrippedLine(value, DL_DXF_MAXLINE, file, false);
    collector.Add(Record::ToInt(code, 0), value);
  }
  // Files the last record when the input stops without an EOF marker.
  collector.Close();
  if (!drawing->sawSection_) {
    status = Status::notDrawing;
    message = "the file holds no DXF section";
    return nullptr;
  }
  drawing->Finish();
  return drawing;
}

std::unique_ptr<Drawing> Drawing::Open(const std::string& path, Status& status, std::string& message) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    status = Status::missing;
    message = std::string("cannot open the file: ") + std::strerror(errno);
    return nullptr;
  }
  auto drawing = Read(file, status, message);
  std::fclose(file);
  return drawing;
}

std::unique_ptr<Drawing> Drawing::Parse(std::string_view bytes, Status& status, std::string& message) {
  // Read through the same file reader: an empty buffer cannot be opened as a stream.
  std::string copy(bytes);
  // The extra byte is read only for empty input, which then ends as notDrawing. The copy must
  // outlive the stream.
  copy.push_back('\0');
  FILE* file = fmemopen(copy.data(), bytes.size() ? bytes.size() : 1, "rb");
  if (!file) {
    status = Status::missing;
    message = "cannot read the bytes";
    return nullptr;
  }
  auto drawing = Read(file, status, message);
  std::fclose(file);
  return drawing;
}

const BlockDefinition* Drawing::Block(std::string_view name) const {
  const auto it = blockNames_.find(UpperAscii(name));
  return it == blockNames_.end() ? nullptr : &blocks_[it->second];
}

// Zero means that the name is not in the table.
int32_t Drawing::HandleOf(const std::map<std::string, int32_t>& names, std::string_view name) {
  const auto it = names.find(UpperAscii(name));
  return it == names.end() ? 0 : it->second;
}

std::string Drawing::ToUtf8(const std::string& text) const {
  if (unicode_) return text;
  bool ascii = true;
  for (unsigned char c : text) ascii = ascii && c < 0x80;
  if (ascii) return text;
  // A file that says Shift-JIS but holds UTF-8 (as some writers do) keeps its text.
  if (auto converted = cp932::toUtf8(text)) return *converted;
  return text;
}

}  // namespace gtdxf
