#pragma once
// A DXF drawing as the importer walks it: the line-type, layer and text-style tables, the block
// definitions and the model-space and paper-space entity lists, each record with its group codes
// in file order. dxflib's line reader splits the file into groups; the records keep every group
// so that the converter can ask for whatever field an entity carries, and every count it reads is
// held to the groups that are there. Table entries carry their handle
// (group 5, or one given in file order when the file has none) and entities refer to them by it.
// A DXF file holds no purged entries: every entry is read.

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gtdxf {

struct Group {
  int code;
  std::string value;
};

// One table entry or entity: its kind (the value of its group 0) and its other groups.
class Record {
 public:
  std::string kind;
  std::vector<Group> groups;

  bool Has(int code) const { return Find(code) != nullptr; }
  // The first group of `code`, or null.
  const std::string* Find(int code) const;
  std::string Text(int code, std::string_view fallback = {}) const;
  double Real(int code, double fallback = 0) const;
  int Int(int code, int fallback = 0) const;
  // The groups from `from` on: an entity's repeated fields are read in order.
  size_t Next(size_t from, int code) const;

  static double ToReal(const std::string& text, double fallback);
  static int ToInt(const std::string& text, int fallback);
};

// The handle value of a table entry: its hexadecimal text as a signed 32-bit number, saturated
// at the largest positive value.
int32_t HandleValue(std::string_view hex);

struct TableEntry {
  Record record;
  int32_t handle = 0;
};

struct BlockDefinition {
  std::string name;
  // The BLOCK record, its entities and the ENDBLK record.
  std::vector<Record> entities;
};

class Drawing {
 public:
  enum class Status { read, missing, notDrawing, dwg, binary };

  // Reads `path`; `status` tells why nothing was read, `message` says it in words.
  static std::unique_ptr<Drawing> Open(const std::string& path, Status& status, std::string& message);
  // The same over bytes in memory (the fuzz target).
  static std::unique_ptr<Drawing> Parse(std::string_view bytes, Status& status, std::string& message);

  const std::vector<TableEntry>& LineTypes() const { return lineTypes_; }
  const std::vector<TableEntry>& Layers() const { return layers_; }
  const std::vector<TableEntry>& Styles() const { return styles_; }
  const std::vector<Record>& ModelSpace() const { return modelSpace_; }
  const std::vector<Record>& PaperSpace() const { return paperSpace_; }
  bool HasPaperSpace() const { return !paperSpace_.empty(); }
  // The block named `name` (case-insensitive), or null.
  const BlockDefinition* Block(std::string_view name) const;

  // The handle of the entry named `name` (case-insensitive) of a table, or 0 when none has it.
  int32_t LayerHandle(std::string_view name) const { return HandleOf(layerNames_, name); }
  int32_t LineTypeHandle(std::string_view name) const { return HandleOf(lineTypeNames_, name); }
  int32_t StyleHandle(std::string_view name) const { return HandleOf(styleNames_, name); }

  // Text of the file as UTF-8: Shift-JIS before the Unicode drawings (AC1021), UTF-8 after.
  std::string ToUtf8(const std::string& text) const;
  bool Unicode() const { return unicode_; }

 private:
  friend class Collector;
  static std::unique_ptr<Drawing> Read(FILE* file, Status& status, std::string& message);
  static int32_t HandleOf(const std::map<std::string, int32_t>& names, std::string_view name);
  void Finish();

  std::vector<TableEntry> lineTypes_, layers_, styles_;
  std::map<std::string, int32_t> lineTypeNames_, layerNames_, styleNames_;
  std::vector<BlockDefinition> blocks_;
  std::map<std::string, size_t> blockNames_;
  std::vector<Record> modelSpace_, paperSpace_;
  std::string version_;
  bool unicode_ = false;
  bool sawSection_ = false;
};

std::string UpperAscii(std::string_view text);

}  // namespace gtdxf
