/*
 * Lays a drawing out as one byte string: `build` walks a File from header to layer names and
 * appends each part through the small put helpers. Nothing in the output marks where a section
 * starts, so the order of the appends and the width of every field are the format itself. The
 * counts in block B and the pool limits in block D have to agree with the records that follow,
 * unless a test replaces those blocks to make them disagree.
 */
#pragma once
// Builds the bytes of a JW-CAD drawing file of the MS-DOS edition from records, for the tests and
// the fuzz seeds.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace jwtest {

struct Line {
  float x1, y1, x2, y2;
  unsigned char lineType, colour, layer;
};
// Takes 32 bytes in the file: three reals, the flatness, three angles, three single bytes and
// three of padding. Flatness 10000 is a round circle.
struct Circle {
  float x, y, r;
  unsigned short flatness;
  unsigned start, end, tilt;  // degrees x 65536
  unsigned char lineType, colour, layer;
};
struct Text {
  float x1, y1, x2, y2;
  std::string text;  // Shift-JIS bytes
  unsigned char kind, layer, flags;
};
struct Point {
  float x, y;
  unsigned char layer, colour;
};
struct TablePoint {
  float x, y;
  unsigned char layer;
};

// Describes a whole drawing with defaults that give a valid, empty A3 sheet, so a test sets only
// what it is about.
struct File {
  bool realScales = true;
  int paperCode = 3;
  int paperWidth = 420;  // W, drawing units
  std::vector<Line> lines;
  std::vector<Circle> circles;
  std::vector<Text> texts;
  std::vector<Point> points;
  std::vector<TablePoint> tablePoints;
  short kindColour[11] = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4};
  short kindWidth[11] = {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70};
  short kindHeight[11] = {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70};
  short kindSpacing[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  float groupScales[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // Entries 0 to 15 are the groups, and layer n follows at 16 + n.
  unsigned char stateA[16 + 256], stateB[16 + 256];
  std::string layerNames[256];  // Shift-JIS, at most 8 bytes
  std::string blockB;           // replaces the built block B when set
  std::string blockD;           // replaces the built block D when set
  int poolSlack = 0;            // bytes the pool size claims beyond its texts

  // The state arrays have no initialiser, so they are filled here; 1 leaves every group and layer
  // shown and editable.
  File() {
    std::memset(stateA, 1, sizeof stateA);
    std::memset(stateB, 1, sizeof stateB);
  }
};

inline void put(std::string& out, const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }
// Copies the float as it lies in memory, so the host must be little-endian to match the integers
// below.
inline void putReal(std::string& out, float f) { put(out, &f, 4); }
inline void putU16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
inline void putU32(std::string& out, unsigned v) {
  putU16(out, v & 0xFFFF);
  putU16(out, v >> 16);
}
// Cuts or pads to exactly `size` bytes. A text that fills the field gets no closing NUL.
inline void field(std::string& out, const std::string& text, std::size_t size) {
  std::string f = text.substr(0, size);
  f.resize(size, '\0');
  out += f;
}

inline std::string build(const File& f) {
  std::string out;
  field(out, "DRAWING", 20);
  // This mark tells the reader the width of the group scales, so it must follow the same switch as
  // the loop that writes them.
  field(out, f.realScales ? "JWf" : "JW ", 20);
  field(out, "", 64);
  field(out, "", 96);
  std::string pool;
  std::vector<unsigned> offsets;
  for (const Text& t : f.texts) {
    // Offsets are noted now because the text records, written before the pool, have to point into
    // it.
    offsets.push_back(static_cast<unsigned>(pool.size()));
    pool += t.text;
    pool += '\0';
  }
  std::string b = f.blockB;
  if (b.empty()) {
    std::vector<std::string> v(31, "0");
    v[0] = std::to_string(f.lines.size());
    v[1] = std::to_string(f.circles.size());
    v[2] = std::to_string(f.texts.size());
    v[3] = std::to_string(f.points.size());
    v[4] = std::to_string(f.tablePoints.size());
    v[9] = "1.5";
    v[11] = std::to_string(f.paperCode);
    v[14] = "0.0";
    v[15] = "2.5";
    v[30] = std::to_string(f.paperWidth);
    for (std::size_t i = 0; i < v.size(); ++i) b += (i ? "," : "") + v[i];
  }
  field(out, b, 200);
  field(out, "", 200);
  std::string d = f.blockD;
  if (d.empty()) {
    char end[16];
    // The end is the offset just past the pool in hexadecimal: the texts "AB" and "縦" take 3 + 3
    // bytes with their NULs, giving "1000:0006".
    std::snprintf(end, sizeof end, "1000:%04X", static_cast<unsigned>(pool.size() + f.poolSlack));
    d = std::string("1000:0000,") + end;
  }
  field(out, d, 200);
  float tx[101] = {}, ty[101] = {};
  unsigned char tl[101] = {};
  for (std::size_t i = 0; i < f.tablePoints.size() && i < 100; ++i) {
    // Table points start at entry 1 and entry 0 stays zero; with 101 entries that leaves room for
    // 100, which the loop bound respects.
    tx[i + 1] = f.tablePoints[i].x;
    ty[i + 1] = f.tablePoints[i].y;
    tl[i + 1] = f.tablePoints[i].layer;
  }
  put(out, tx, sizeof tx);
  put(out, ty, sizeof ty);
  put(out, tl, sizeof tl);
  for (const short* table : {f.kindColour, f.kindWidth, f.kindHeight, f.kindSpacing})
    for (int i = 0; i < 11; ++i) putU16(out, static_cast<unsigned short>(table[i]));
  for (float s : f.groupScales) {
    if (f.realScales) {
      putReal(out, s);
    } else {
      putU16(out, static_cast<unsigned>(s));
    }
  }
  put(out, f.stateA, sizeof f.stateA);
  put(out, f.stateB, sizeof f.stateB);
  field(out, "", 16);
  for (const Line& l : f.lines) {
    putReal(out, l.x1), putReal(out, l.y1), putReal(out, l.x2), putReal(out, l.y2);
    out += static_cast<char>(l.lineType), out += static_cast<char>(l.colour), out += static_cast<char>(l.layer);
    field(out, "", 3);
  }
  for (const Circle& c : f.circles) {
    putReal(out, c.x), putReal(out, c.y), putReal(out, c.r);
    putU16(out, c.flatness);
    putU32(out, c.start), putU32(out, c.end), putU32(out, c.tilt);
    out += static_cast<char>(c.lineType), out += static_cast<char>(c.colour), out += static_cast<char>(c.layer);
    field(out, "", 3);
  }
  for (std::size_t i = 0; i < f.texts.size(); ++i) {
    const Text& t = f.texts[i];
    putReal(out, t.x1), putReal(out, t.y1), putReal(out, t.x2), putReal(out, t.y2);
    // Segment 0x1000 goes in the upper half, matching the pool start in block D. The offset has to
    // stay below 0x10000 or it would run into the segment.
    putU32(out, 0x10000000u | offsets[i]);
    out += static_cast<char>(t.kind), out += static_cast<char>(t.layer), out += static_cast<char>(t.flags);
    field(out, "", 1);
  }
  out += pool;
  // The slack is really written, so the points still begin where the claimed pool ends.
  out += std::string(static_cast<std::size_t>(f.poolSlack > 0 ? f.poolSlack : 0), '\0');
  for (const Point& p : f.points) {
    putReal(out, p.x), putReal(out, p.y);
    out += static_cast<char>(p.layer), out += static_cast<char>(p.colour);
    field(out, "", 2);
  }
  for (const std::string& name : f.layerNames) field(out, name, 8);
  for (int i = 0; i < 16; ++i) field(out, "", 16);
  return out;
}

}  // namespace jwtest
