/*
 * Reads what follows the header, in file order, and turns it into elements of the database. Read
 * sets the coordinate factor first, because every record is scaled by it, then loads the tables of
 * colours, layer states and group scales that conversion looks up. The sections come next, and the
 * names last. The file is read straight through, so the order of calls is the file's layout.
 * Conversion creates layers under number names, which NameLayers replaces at the end.
 */
#include "cad/jwread/cgtjwreadbody.h"

#include "cad/jwread/cgtjwreadheader.h"
#include "cad/jwread/cgtjwreadrecord.h"
#include "cad/jwread/gtjwtextcodes.h"
#include "interfaces/GtKernel/tdbase.h"
#include "platform/mfc/cfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Little-endian and signed: bytes FF FF give -1.
short shortAt(const unsigned char* p) { return static_cast<short>(p[0] | (p[1] << 8)); }

// Reads the records of one section, converting each at once. A file that ends before the count
// does ends the section: nothing more can be read from it.
template <class Record>
void readSection(CFile& file, long long count, CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body) {
  // Holds the record's full size in the file, which is more than its Parse uses (a line takes 19
  // of 22 bytes), so the next read starts on a record.
  unsigned char bytes[Record::Size];
  for (long long i = 0; i < count; ++i) {
    if (!GtJwReadExact(file, bytes, sizeof bytes)) return;
    Record record;
    record.Parse(bytes);
    record.Convert(db, header, body);
  }
}

}  // namespace

// "/a.b/plan.jwc" gives "plan"; "/a.b/plan" gives an empty string, since its last dot belongs to
// the directory.
std::string CGtJwReadBody::BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
  const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(from, dot - from);
}

// Code 3 gives 420 x 297; a code outside 0 to 14 is taken as 0, 1189 x 841.
void CGtJwReadBody::PaperSize(int code, double& width, double& height) {
  static const double sizes[15][2] = {{1189, 841}, {841, 594}, {594, 420},     {420, 297},     {297, 210},
                                      {1189, 841}, {1189, 841}, {1189, 841},   {1682, 1189},   {2378, 1682},
                                      {3364, 2378}, {4756, 3364}, {10000, 7071}, {50000, 35354}, {100000, 70707}};
  const int c = code >= 0 && code <= 14 ? code : 0;
  width = sizes[c][0];
  height = sizes[c][1];
}

void CGtJwReadBody::Read(CFile& file, const char* path, const CGtJwReadHeader& header, CTDBase& db) {
  m_path = path ? path : "";
  m_baseName = BaseName(m_path);
  SetPaper(header, db);
  ReadTables(file, header);
  ReadSections(file, header, db);
  ReadNames(file);
  NameLayers(db);
}

void CGtJwReadBody::SetPaper(const CGtJwReadHeader& header, CTDBase& db) {
  double width, height;
  PaperSize(header.m_blockB.m_paperCode, width, height);
  // A drawing without its width in drawing units keeps its coordinates.
  const short w = header.m_blockB.m_paperWidth;
  // Millimetres per drawing unit: a 420 mm paper that is 840 units wide gives 0.5.
  m_scale.m_factor = w != 0 ? width / w : 1.0;
  // The factor above already uses the table's width (50000 or 100000). Only the paper handed to
  // the project is reduced, so this must stay after it.
  if (header.m_blockB.m_paperCode == 13 || header.m_blockB.m_paperCode == 14) {
    width = 1189;
    height = 841;
  }
  ConPaper paper;
  paper.m_name = "A0";
  paper.m_width = static_cast<int>(width);
  paper.m_height = static_cast<int>(height);
  // A copy, so clearing the switches leaves the configured frame as it is.
  ConFrame frame = GtSystemConfig().SelectedFrame();
  for (unsigned char& sw : frame.m_switches) sw = 0;
  db.Project().SetPaper(paper, frame, 0);
}

// A table that cannot be read in full keeps its previous values, and reading goes on with the next
// one.
void CGtJwReadBody::ReadTables(CFile& file, const CGtJwReadHeader& header) {
  unsigned char reals[2][101 * 4];
  if (GtJwReadExact(file, reals[0], sizeof reals[0]))
    for (int i = 0; i < 101; ++i) m_tableX[i] = GtJwReal(reals[0] + 4 * i);
  if (GtJwReadExact(file, reals[1], sizeof reals[1]))
    for (int i = 0; i < 101; ++i) m_tableY[i] = GtJwReal(reals[1] + 4 * i);
  GtJwReadExact(file, m_tableLayer, sizeof m_tableLayer);
  // Indexed by text kind, 0 to 10; the order of this list is the order of the tables in the file.
  for (short* table : {m_kindColour, m_kindWidth, m_kindHeight, m_kindSpacing}) {
    unsigned char bytes[22];
    if (GtJwReadExact(file, bytes, sizeof bytes))
      for (int i = 0; i < 11; ++i) table[i] = shortAt(bytes + 2 * i);
  }
  // The two forms differ by 32 bytes, so taking the wrong one would shift everything read after
  // it.
  if (header.RealScales()) {
    unsigned char bytes[64];
    if (GtJwReadExact(file, bytes, sizeof bytes))
      for (int i = 0; i < 16; ++i) m_groupScale[i] = GtJwReal(bytes + 4 * i);
  } else {
    unsigned char bytes[32];
    // The cast back to unsigned keeps large scales positive: 40000 comes from shortAt as -25536
    // and is stored as 40000.
    if (GtJwReadExact(file, bytes, sizeof bytes))
      for (int i = 0; i < 16; ++i) m_groupScale[i] = static_cast<unsigned short>(shortAt(bytes + 2 * i));
  }
  // These five tables take the 560 bytes that FitsFile counts for them.
  GtJwReadExact(file, m_stateAGroup, sizeof m_stateAGroup);
  GtJwReadExact(file, m_stateALayer, sizeof m_stateALayer);
  GtJwReadExact(file, m_stateBGroup, sizeof m_stateBGroup);
  GtJwReadExact(file, m_stateBLayer, sizeof m_stateBLayer);
  GtJwReadExact(file, m_groupBytes, sizeof m_groupBytes);
}

// Lines and circles are converted as they are read. Texts are held back, because their characters
// lie in the pool that follows the last text record.
void CGtJwReadBody::ReadSections(CFile& file, const CGtJwReadHeader& header, CTDBase& db) {
  const CGtJwReadBlockB& b = header.m_blockB;
  readSection<CGtJwReadLine>(file, b.m_lineCount, db, header, *this);
  readSection<CGtJwReadCircle>(file, b.m_circleCount, db, header, *this);

  std::vector<CGtJwReadText> texts;
  unsigned char bytes[CGtJwReadText::Size];
  // Turns false at the first short read; the pool, if not yet reached, and the point records are
  // then left out, while the texts already parsed are still converted.
  bool whole = true;
  for (long long i = 0; i < b.m_textCount && whole; ++i) {
    whole = GtJwReadExact(file, bytes, sizeof bytes);
    if (whole) {
      texts.emplace_back();
      texts.back().Parse(bytes);
    }
  }
  // The pool is read in pieces, so that a size the file does not hold costs no memory.
  std::vector<char> pool;
  const long long poolSize = header.m_blockD.m_poolEnd - header.m_blockD.m_poolStart;
  // A pool of 100000 bytes is read as 65536 and then 34464. After a short read the pool is cut to
  // the bytes received, so PoolText can rely on its size.
  for (long long left = whole ? poolSize : 0; left > 0;) {
    const std::size_t piece = static_cast<std::size_t>(std::min<long long>(left, 65536));
    const std::size_t at = pool.size();
    pool.resize(at + piece);
    const UINT got = file.Read(pool.data() + at, static_cast<UINT>(piece));
    pool.resize(at + got);
    if (got < piece) {
      whole = false;
      break;
    }
    left -= static_cast<long long>(piece);
  }
  for (CGtJwReadText& text : texts) text.Convert(db, header, *this, pool, header.m_blockD.m_poolStart);

  if (whole) readSection<CGtJwReadPoint>(file, b.m_pointCount, db, header, *this);
  // Entry 0 of the tables is not used, which leaves 100 usable points, 1 to 100. They come from
  // the tables, so they are added even when a section broke off.
  const int tablePoints = std::clamp(b.m_tablePointCount, 0, 100);
  for (int i = 1; i <= tablePoints; ++i)
    CGtJwReadPoint::AddMark(db, header, *this, m_tableX[i], m_tableY[i], m_tableLayer[i], 2, 0xFF);
}

// Layer names are indexed by layer code, 16 x group + layer, the same code the records carry.
void CGtJwReadBody::ReadNames(CFile& file) {
  unsigned char layers[256 * 8];
  if (GtJwReadExact(file, layers, sizeof layers))
    for (int i = 0; i < 256; ++i) m_layerNames[i] = gtjw::FileText(reinterpret_cast<const char*>(layers + 8 * i), 8);
  unsigned char groups[16 * 16];
  if (GtJwReadExact(file, groups, sizeof groups))
    for (int i = 0; i < 16; ++i) m_groupNames[i] = gtjw::FileText(reinterpret_cast<const char*>(groups + 16 * i), 16);
}

void CGtJwReadBody::NameLayers(CTDBase& db) const {
  ConfigProject& project = db.Project();
  int position = 1;
  while (CLayer* layer = project.GetAllLayer(position)) {
    const std::string name = layer->m_name.str();
    // Undoes the "%02d-%02d" name made by SetAttributes: "03-12" gives 16 x 3 + 12 = 60. Changing
    // that format means changing this too.
    const int index = 16 * std::atoi(name.substr(0, 2).c_str()) +
                      std::atoi(name.substr(name.size() >= 2 ? name.size() - 2 : 0).c_str());
    if (index < 0 || index > 255) continue;
    const std::string& fileName = m_layerNames[index];
    if (fileName.empty()) continue;
    std::string candidate = fileName;
    // When "WALL" is taken, "WALL-1", "WALL-2" and so on are tried; the search ends at "WALL-64".
    for (int n = 1; n <= 64 && project.GetLayer(candidate.c_str()); ++n) candidate = fileName + "-" + std::to_string(n);
    CLayer copy = *layer;
    copy.m_name = candidate;
    // The entry is found by its old name, so `name` is kept apart from the changed copy.
    project.ChangeLayer(name.c_str(), copy);
  }
}
