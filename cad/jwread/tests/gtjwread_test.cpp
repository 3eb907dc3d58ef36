// Drawing files built from the record layout, read into a drawing database.
#include "cad/jwread/cgtjwreadbody.h"
#include "cad/jwread/cgtjwreadheader.h"
#include "cad/jwread/cgtjwreadmanager.h"
#include "cad/jwread/cgtjwreadrecord.h"
#include "cad/jwread/cgtjwreadscale.h"
#include "cad/jwread/tests/jwfilewriter.h"
#include "interfaces/GtKernel/tdbase.h"
#include "interfaces/GtKernel/tstring.h"
#include "platform/text/cp932.h"
#include "platform/win/error.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of its own for each instance: the process id separates parallel runs and the counter
// separates instances within one run. The destructor deletes it with its contents, so a path
// returned by write is good only while the object lives.
class TempFolder {
 public:
  TempFolder() {
    path_ = fs::temp_directory_path() / ("jwread-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  std::string write(const std::string& name, const std::string& bytes) const {
    const fs::path file = path_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anyone opens the path.
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }
  std::string path() const { return path_.string(); }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

// Dereferences the result unchecked, so pass only text that has a Shift-JIS form.
std::string sjis(const char* utf8) { return *cp932::fromUtf8(utf8); }

std::string layerOf(const CTDBase& db, const CTElement& e) {
  return db.Project().LayerAt(e.Parts().Layer()).m_name.str();
}

// The fixture: paper A3 (420 mm) over W = 210 drawing units, so every coordinate doubles.
jwtest::File fixture() {
  jwtest::File f;
  f.paperCode = 3;
  f.paperWidth = 210;
  // The last byte is the layer, group in the high half and layer in the low half: 0x12 is layer 2
  // of group 1.
  f.lines = {{0, 0, 10, 5, 9, 7, 0x12}, {1, 1, 2, 2, 2, 3, 0x01}};
  // The four entries cover the four curve types. Flatness 10000 is round and 5000 is half as high
  // as wide; equal start and end angles mean a full turn, and angles are degrees shifted left by
  // 16.
  f.circles = {{5, 5, 3, 10000, 0, 0, 0, 1, 1, 0x02},
               {5, 5, 3, 10000, 0, 90u << 16, 30u << 16, 1, 1, 0x02},
               {5, 5, 3, 5000, 0, 0, 30u << 16, 1, 1, 0x02},
               {5, 5, 3, 5000, 0, 90u << 16, 30u << 16, 1, 1, 0x02}};
  f.texts = {{0, 0, 20, 0, "AB", 0, 0x00, 0}, {0, 0, 10, 0, sjis("縦"), 1, 0x00, 0x20}};
  f.points = {{3, 4, 0x00, 2}};
  f.tablePoints = {{7, 8, 0x12}, {9, 10, 0x00}};
  f.layerNames[0x12] = sjis("壁");
  f.layerNames[0x01] = sjis("柱");
  // The same name as layer 0x01 on purpose, so that the reader has to make it unique as "柱-1".
  f.layerNames[0x02] = sjis("柱");
  return f;
}

// Holds the database and what a test needs to judge the read; `view` stays null when the file is
// read without one, and belongs to `db`, not to the test.
struct Read {
  CTDBase db;
  CTBoard* view = nullptr;
  int opened = 0;
};

// The folder goes away on return, so tests check the database alone. The view has to be added
// before the read, since centring it is part of what is tested.
void read(const std::string& bytes, Read& r, bool withView = true) {
  TempFolder folder;
  const std::string path = folder.write("plan.jwc", bytes);
  if (withView) r.view = r.db.AddView(800, 600);
  r.opened = ReadJwFile(path.c_str(), &r.db, 0);
}

// The expected values after mapping: colours and line types are the database's numbers, and x and
// y are already doubled by the fixture's paper factor.
struct ElementRow {
  const char* what;
  char type;
  const char* layer;
  short colour, lineType;
  unsigned char flag;
  double x, y;
};

TEST(JwRead, FixtureReadsIntoElementsLayersAndPaper) {
  Read r;
  read(jwtest::build(fixture()), r);
  ASSERT_EQ(r.opened, 1);
  // Elements arrive in the order lines, circles, texts, points, table points: 2 + 4 + 2 + 1 + 2 =
  // 11. Line types 9 and 2 both map to 21, and only the flag tells those two lines apart.
  const ElementRow rows[] = {
      {"line colour 7, type 9", 2, "壁", 4, 21, 1, 0, 0},
      {"line colour 3, type 2", 2, "柱", 2, 21, 0, 2, 2},
      {"circle", 3, "柱-1", 3, 0, 0, 10, 10},
      {"arc", 4, "柱-1", 3, 0, 0, 10, 10},
      {"ellipse", 5, "柱-1", 3, 0, 0, 10, 10},
      {"elliptic arc", 6, "柱-1", 3, 0, 0, 10, 10},
      {"text", 7, "00-00", 3, 0, 0, 0, 0},
      {"vertical text", 7, "00-00", 6, 0, 0, 0, 0},
      {"point", 1, "00-00", 6, 0, 0, 6, 8},
      {"table point 1", 1, "壁", 6, 0, 1, 14, 16},
      {"table point 2", 1, "00-00", 6, 0, 1, 18, 20},
  };
  ASSERT_EQ(r.db.GetElementCount(), static_cast<int>(std::size(rows)));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].what);
    const CTElement& e = *r.db.GetElement(static_cast<int>(i));
    EXPECT_EQ(e.Type(), rows[i].type);
    EXPECT_EQ(layerOf(r.db, e), rows[i].layer);
    EXPECT_EQ(e.Parts().Colour(), rows[i].colour);
    EXPECT_EQ(e.Parts().LineType(), rows[i].lineType);
    EXPECT_EQ(e.Parts().Flag(), rows[i].flag);
    EXPECT_EQ(e.Parts().LineWidth(), 0);
    EXPECT_EQ(e.Page(), 1);
    EXPECT_DOUBLE_EQ(e.Point(0).x, rows[i].x);
    EXPECT_DOUBLE_EQ(e.Point(0).y, rows[i].y);
  }
  const auto& line = dynamic_cast<const CTLine&>(*r.db.GetElement(0));
  EXPECT_DOUBLE_EQ(line.Point(1).x, 20);
  EXPECT_DOUBLE_EQ(line.Point(1).y, 10);
  EXPECT_DOUBLE_EQ(dynamic_cast<const CTCircle&>(*r.db.GetElement(2)).m_r, 6);
  const auto& arc = dynamic_cast<const CTArc&>(*r.db.GetElement(3));
  EXPECT_DOUBLE_EQ(arc.R(), 6);
  // A round arc has no tilt of its own, so the 30 degrees are added to both ends: 0 to 90 becomes
  // 30 to 120.
  EXPECT_DOUBLE_EQ(arc.S().Deg(), 30);
  EXPECT_DOUBLE_EQ(arc.E().Deg(), 120);
  const auto& ellipse = dynamic_cast<const CTDaen&>(*r.db.GetElement(4));
  // The flatness arrives as an angle whose cosine is the ratio of the axes: 5000 / 10000 = 0.5
  // gives 60 degrees.
  EXPECT_NEAR(ellipse.m_flat.Deg(), 60, 1e-9);
  EXPECT_DOUBLE_EQ(ellipse.m_tilt.Deg(), 30);
  const auto& earc = dynamic_cast<const CTDaenko&>(*r.db.GetElement(5));
  // Unlike the round arc, an elliptic arc keeps its angles relative to its own axis, with the tilt
  // held separately.
  EXPECT_DOUBLE_EQ(earc.S().Deg(), 0);
  EXPECT_DOUBLE_EQ(earc.E().Deg(), 90);
  EXPECT_DOUBLE_EQ(earc.m_tilt.Deg(), 30);
  EXPECT_NEAR(earc.m_flat.Deg(), 60, 1e-9);

  const auto& text = dynamic_cast<const CTString&>(*r.db.GetElement(6));
  EXPECT_EQ(text.GetString().str(), "AB");
  EXPECT_EQ(text.DirectSw(), 1);
  EXPECT_EQ(text.PositionSw(), 1);
  EXPECT_DOUBLE_EQ(text.Direct().Deg(), 0);
  // Kind 0 takes entry 0 of the writer's tables, where the height 20 is in tenths of a millimetre.
  EXPECT_DOUBLE_EQ(text.Height(), 2.0);
  EXPECT_NEAR(text.LineWidth(), 2.2, 1e-12);
  EXPECT_EQ(text.Font().Face().str(), "ＭＳ ゴシック");
  // Two half-width characters of 1 mm spread over the 40 mm base line.
  EXPECT_NEAR(text.Feed(), 40 - 2 * 1.0, 1e-9);
  const auto& vertical = dynamic_cast<const CTString&>(*r.db.GetElement(7));
  EXPECT_EQ(vertical.GetString().str(), "縦");
  // The base line runs along x, so the 90 degrees come from flag 0x20 alone.
  EXPECT_DOUBLE_EQ(vertical.Direct().Deg(), 90);
  EXPECT_EQ(vertical.DirectSw(), 0);
  EXPECT_EQ(vertical.PositionSw(), 3);
  const auto& mark = dynamic_cast<const CTMark&>(*r.db.GetElement(8));
  EXPECT_EQ(mark.m_type, 21);
  EXPECT_DOUBLE_EQ(mark.m_value, 1.0);

  const ConfigProject& project = r.db.Project();
  EXPECT_EQ(project.Paper().m_name.str(), "A0");
  EXPECT_EQ(project.m_nPaperWidth, 420);
  EXPECT_EQ(project.m_nPaperHeight, 297);
  // Layers are made only for numbers that elements use: "壁", "柱", "柱-1" and "00-00".
  EXPECT_EQ(project.GetLayerCount(), 4);
  EXPECT_EQ(r.db.GetCount(), r.db.GetElementCount());
  Pxy low, high;
  ASSERT_TRUE(r.db.GetExtent(low, high));
  EXPECT_DOUBLE_EQ(r.view->Centre().x, (low.x + high.x) / 2);
  EXPECT_DOUBLE_EQ(r.view->Centre().y, (low.y + high.y) / 2);
}

// Four lines on four layers, each in a group of its own, so one read covers every case. The state
// tables hold 16 groups and then 256 layers, which is why layer 0x11 sits at 16 + 0x11. Hiding a
// layer or its group also makes it uneditable, while a group that is only locked stays visible.
TEST(JwRead, LayerStatesComeFromBothStateTables) {
  jwtest::File f;
  f.lines = {{0, 0, 1, 1, 1, 1, 0x00}, {0, 0, 1, 1, 1, 1, 0x11}, {0, 0, 1, 1, 1, 1, 0x22}, {0, 0, 1, 1, 1, 1, 0x33}};
  f.stateB[16 + 0x11] = 0;  // layer hidden
  f.stateA[2] = 0;          // group 2 not editable
  f.stateB[3] = 0;          // group 3 hidden
  Read r;
  read(jwtest::build(f), r);
  const struct {
    const char* layer;
    unsigned char shown, editable;
  } rows[] = {{"00-00", 1, 1}, {"01-01", 0, 0}, {"02-02", 1, 0}, {"03-03", 0, 0}};
  ASSERT_EQ(r.db.Project().GetLayerCount(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(rows[i].layer);
    const CLayer& layer = r.db.Project().LayerAt(i);
    EXPECT_EQ(layer.m_name.str(), rows[i].layer);
    EXPECT_EQ(layer.m_state1, rows[i].shown);
    EXPECT_EQ(layer.m_state2, rows[i].editable);
  }
}

// Runs one step past each end of the maps, because the numbers come straight from file bytes: a
// value outside the map must give 0 and not index beyond it.
TEST(JwRead, ColourAndLineTypeMaps) {
  const short colours[] = {0, 3, 6, 2, 1, 5, 4, 4, 0, 0};
  for (int c = 0; c <= 9; ++c) EXPECT_EQ(CGtJwReadRecord::MapColour(c), colours[c]) << c;
  EXPECT_EQ(CGtJwReadRecord::MapColour(-1), 0);
  const short types[] = {0, 0, 21, 11, 1, 13, 3, 14, 4, 21, 0};
  for (int t = 0; t <= 10; ++t) EXPECT_EQ(CGtJwReadRecord::MapLineType(static_cast<unsigned char>(t)), types[t]) << t;
  EXPECT_EQ(CGtJwReadRecord::MapLineType(0xFF), 0);
}

// For codes up to 11 the factor is the paper width over W, so code 2 with W = 297 gives 594 / 297
// = 2. Codes 12 to 14 use 10, even where W is 5000 or 10000. Codes without a size of their own,
// such as -1, 5 and 15, fall back to 1189 x 841.
TEST(JwRead, PaperAndCoordinateFactor) {
  const struct {
    int code, w;
    int paperWidth, paperHeight;
    double factor;
  } rows[] = {
      {0, 1189, 1189, 841, 1},   {1, 841, 841, 594, 1},       {2, 297, 594, 420, 2},   {3, 420, 420, 297, 1},
      {4, 297, 297, 210, 1},     {5, 1189, 1189, 841, 1},     {7, 1189, 1189, 841, 1}, {8, 1682, 1682, 1189, 1},
      {9, 2378, 2378, 1682, 1},  {10, 3364, 3364, 2378, 1},   {11, 4756, 4756, 3364, 1}, {12, 1000, 10000, 7071, 10},
      {13, 5000, 1189, 841, 10}, {14, 10000, 1189, 841, 10}, {-1, 1189, 1189, 841, 1}, {15, 1189, 1189, 841, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    jwtest::File f;
    f.paperCode = row.code;
    f.paperWidth = row.w;
    f.lines = {{1, 2, 3, 4, 1, 1, 0}};
    Read r;
    read(jwtest::build(f), r);
    EXPECT_EQ(r.db.Project().m_nPaperWidth, row.paperWidth);
    EXPECT_EQ(r.db.Project().m_nPaperHeight, row.paperHeight);
    ASSERT_EQ(r.db.GetElementCount(), 1);
    // The far end has y = 4 in the file, so a factor of 2 must give 8 and a factor of 10 must give
    // 40.
    EXPECT_NEAR(r.db.GetElement(0)->Point(1).y, 4 * row.factor, 1e-9);
  }
}

// The frame is handed over through the system configuration, not through the file. All three
// switches start at 1 so that the zeros afterwards show they were cleared, while the name and
// values are kept. The test does not take the frame out again.
TEST(JwRead, PaperFrameIsTheSelectedOneWithoutSwitches) {
  ConFrame frame;
  frame.m_name = "図枠";
  frame.m_values[3] = 42;
  frame.m_switches[0] = frame.m_switches[1] = frame.m_switches[2] = 1;
  GtSystemConfig().AddFrame(frame, true);
  Read r;
  read(jwtest::build(jwtest::File{}), r);
  const ConFrame& set = r.db.Project().Frame();
  EXPECT_EQ(set.m_name.str(), "図枠");
  EXPECT_EQ(set.m_values[3], 42);
  for (unsigned char sw : set.m_switches) EXPECT_EQ(sw, 0);
}

// Values below 1 turn into enlargements, 0.25 giving 4:1. Larger ones are rounded to a whole
// denominator, except that 2.3 gives 2.5, between 2.1 which gives 2 and 2.8 which gives 3. Zero
// must give 1:1, since its inverse has no value.
TEST(JwRead, GroupScaleRatios) {
  const struct {
    double value, numerator, denominator;
  } rows[] = {{100, 1, 100}, {0.5, 2, 1}, {2.3f, 1, 2.5}, {7.6f, 1, 8}, {7.4f, 1, 7}, {0, 1, 1},
              {2.8f, 1, 3},  {2.1f, 1, 2}, {0.25, 4, 1},  {1, 1, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    double n, d;
    CGtJwReadScale::Ratio(row.value, n, d);
    EXPECT_DOUBLE_EQ(n, row.numerator);
    EXPECT_DOUBLE_EQ(d, row.denominator);
  }
}

// The second call for group 3 passes 50 and still gets the number made for 100, so the first value
// seen for a group decides.
TEST(JwRead, ScaleNumbersAreComputedOncePerGroup) {
  CGtJwReadScale scale;
  const short first = scale.ScaleNumber(3, 100);
  EXPECT_EQ(scale.ScaleNumber(3, 50), first);
  double n, d;
  GtSystemConfig().GetScale(first, n, d);
  EXPECT_DOUBLE_EQ(d / n, 100);
  EXPECT_NE(scale.ScaleNumber(4, 50), first);
}

// Integer scales take 32 bytes instead of 64: every later field moves, the records still read.
TEST(JwRead, IntegerGroupScalesShiftTheRest) {
  for (bool real : {true, false}) {
    SCOPED_TRACE(real);
    jwtest::File f = fixture();
    f.realScales = real;
    // Group 1 is the group of the first line's layer, 0x12, so that line must carry the scale
    // 1:200.
    f.groupScales[1] = 200;
    Read r;
    read(jwtest::build(f), r);
    ASSERT_EQ(r.db.GetElementCount(), 11);
    EXPECT_EQ(layerOf(r.db, *r.db.GetElement(0)), "壁");
    double n, d;
    GtSystemConfig().GetScale(r.db.GetElement(0)->Parts().Scale(), n, d);
    EXPECT_DOUBLE_EQ(d / n, 200);
    EXPECT_DOUBLE_EQ(r.db.GetElement(1)->Point(1).x, 4);
  }
}

// A taken name counts up until one is free. "A-1" exists beforehand, so the three layers called
// "A" become "A", "A-2" and "A-3". The unnamed layer 0xFF is named from its group and layer in
// decimal, "15-15".
TEST(JwRead, LayerNamesWithoutANameOrTakenGetSuffixes) {
  jwtest::File f;
  f.lines = {{0, 0, 1, 1, 1, 1, 0x00}, {0, 0, 1, 1, 1, 1, 0x01}, {0, 0, 1, 1, 1, 1, 0x02}, {0, 0, 1, 1, 1, 1, 0xFF}};
  f.layerNames[0x00] = "A";
  f.layerNames[0x01] = "A";
  f.layerNames[0x02] = "A";
  Read r;
  r.db.Project().AddLayer(CLayer("A-1", 1, 1));  // already there: the second "A" goes on to "A-2"
  read(jwtest::build(f), r);
  const char* names[] = {"A-1", "A", "A-2", "A-3", "15-15"};
  ASSERT_EQ(r.db.Project().GetLayerCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(r.db.Project().LayerAt(i).m_name.str(), names[i]) << i;
}

// An empty drawing still counts as opened and sets the paper. With no extent to centre on, the
// view goes to the middle of the sheet: 420 / 2 = 210 and 297 / 2 = 148.5.
TEST(JwRead, AllCountsZero) {
  Read r;
  r.db.Project().AddLayer(CLayer("03-04", 1, 1));
  jwtest::File f;
  f.layerNames[3 * 16 + 4] = "";
  read(jwtest::build(f), r);
  EXPECT_EQ(r.opened, 1);
  EXPECT_EQ(r.db.GetElementCount(), 0);
  EXPECT_EQ(r.db.Project().LayerAt(0).m_name.str(), "03-04");
  EXPECT_EQ(r.db.Project().m_nPaperWidth, 420);
  EXPECT_EQ(r.db.GetCount(), 0);
  EXPECT_DOUBLE_EQ(r.view->Centre().x, 210);
  EXPECT_DOUBLE_EQ(r.view->Centre().y, 148.5);
}

// Reading appends: the one old line and the fixture's 11 elements make 12, and the null view must
// not matter.
TEST(JwRead, WithoutAViewAndIntoADatabaseThatHoldsElements) {
  Read r;
  CTLine old;
  r.db.AddElement(&old, 1, 0);
  read(jwtest::build(fixture()), r, false);
  EXPECT_EQ(r.db.GetElementCount(), 12);
  EXPECT_EQ(r.db.GetCount(), 12);
}

// A count of -1 marks a database that no read has touched, in contrast to the 0 after reading an
// empty drawing. Mode 1 is refused even for a good file, and ordinal_1 must read just as
// ReadJwFile does.
TEST(JwRead, OpenFailuresAndOtherModesReadNothing) {
  TempFolder folder;
  const std::string good = folder.write("plan.jwc", jwtest::build(fixture()));
  const struct {
    const char* what;
    std::string path;
    short mode;
  } rows[] = {{"missing file", folder.path() + "/none.jwc", 0}, {"folder", folder.path(), 0}, {"mode 1", good, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    CTDBase db;
    EXPECT_EQ(ReadJwFile(row.path.c_str(), &db, row.mode), 0);
    EXPECT_EQ(db.GetElementCount(), 0);
    EXPECT_EQ(db.GetCount(), -1);
  }
  CGtJwReadManager manager;
  CFileException error;
  EXPECT_EQ(manager.Open((folder.path() + "/none.jwc").c_str(), CFile::modeRead | CFile::typeBinary, &error), 0);
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  CTDBase db;
  EXPECT_EQ(ordinal_1(good.c_str(), &db, 0), 1);
  EXPECT_EQ(db.GetElementCount(), 11);
}

// Neither passing a path to the constructor nor copying an open manager opens a file; only Open
// does. The copy is made while `first` is open, to show that the open file is not shared with it.
// A successful Read answers with all bits set.
TEST(JwRead, ManagerConstructorsLeaveItUnopenedAndReadAnswersAllBits) {
  TempFolder folder;
  const std::string path = folder.write("plan.jwc", jwtest::build(fixture()));
  CGtJwReadManager first(path.c_str(), CFile::modeRead, nullptr);
  CTDBase db;
  // Unopened: the file layer's error leaves Read, and nothing was added.
  EXPECT_THROW(first.Read(&db), CFileException);
  EXPECT_EQ(db.GetElementCount(), 0);
  ASSERT_EQ(first.Open(path.c_str(), CFile::modeRead | CFile::typeBinary, nullptr), 1);
  CGtJwReadManager copy(first);
  EXPECT_THROW(copy.Read(&db), CFileException);
  EXPECT_EQ(db.GetElementCount(), 0);
  EXPECT_EQ(first.Read(&db), 0xFFFFFFFFu);
  EXPECT_EQ(db.GetElementCount(), 11);
  first.Close();
}

// The name runs from the last slash to the last dot, so "plan.v2.jwc" keeps "plan.v2". Without a
// dot in the last part the result is empty, and a dot in a folder name does not count.
TEST(JwRead, BaseNameOfThePath) {
  const struct {
    const char* path;
    const char* base;
  } rows[] = {{"/work/plans/plan.jwc", "plan"}, {"/work/plans/plan", ""}, {"/work/plans.old/plan", ""},
              {"plan.v2.jwc", "plan.v2"},       {"/work/.jwc", ""},       {"", ""}};
  for (const auto& row : rows) EXPECT_EQ(CGtJwReadBody::BaseName(row.path), row.base) << row.path;
}

// A linear address is the hexadecimal segment times 16 plus the offset: 1000:0100 is 0x10000 +
// 0x100. The colon may be left out when the segment has four digits.
TEST(JwRead, SegmentAddressesAndThePool) {
  const struct {
    const char* value;
    long long linear;
  } rows[] = {{"1000:0000", 0x10000}, {"1000:0100", 0x10100}, {"10000100", 0x10100}, {"ABCD:12", 0xABCD0 + 0x12}, {"", 0}};
  for (const auto& row : rows) EXPECT_EQ(CGtJwReadBlockD::LinearAddress(row.value), row.linear) << row.value;
  CGtJwReadBlockD d;
  d.Parse("1000:0000,,1000:0100");
  EXPECT_EQ(d.m_poolEnd - d.m_poolStart, 256);
  std::vector<char> pool(256, 0);
  std::memcpy(pool.data() + 16, "HELLO", 6);
  CGtJwReadText text;
  // Segment 0x1000 and offset 0x10 give 0x10010, which is 16 bytes past the pool start at 0x10000,
  // where "HELLO" was copied along with its NUL.
  text.m_address = 0x10000010;
  EXPECT_EQ(text.PoolText(pool, d.m_poolStart), "HELLO");
  text.m_address = 0x10000200;  // beyond the pool
  EXPECT_EQ(text.PoolText(pool, d.m_poolStart), "");
  // Segment 0x0FFF is linear 0xFFF0, 16 bytes below the pool, and must give an empty text instead
  // of a negative index.
  text.m_address = 0x0FFF0000;  // before it
  EXPECT_EQ(text.PoolText(pool, d.m_poolStart), "");
}

TEST(JwRead, TextCodesAndFileNamesInTheDrawing) {
  jwtest::File f;
  // The second text uses two rules: "^u2" becomes a raised wide "２" closed by "\m", while the
  // closing "^2" is no such code and is dropped.
  f.texts = {{0, 0, 0, 0, "$F", 0, 0, 0}, {0, 0, 0, 0, "^u2 = x^2", 0, 0, 0}, {0, 0, 0, 0, sjis("タ^1"), 0, 0, 0}};
  TempFolder folder;
  const std::string path = folder.write("plan.jwc", jwtest::build(f));
  CTDBase db;
  ASSERT_EQ(ReadJwFile(path.c_str(), &db, 0), 1);
  ASSERT_EQ(db.GetElementCount(), 3);
  EXPECT_EQ(dynamic_cast<const CTString&>(*db.GetElement(0)).GetString().str(), path);
  EXPECT_EQ(dynamic_cast<const CTString&>(*db.GetElement(1)).GetString().str(), "\\u２\\m = x");
  // The second byte of "タ" in the file is the caret's byte: it stays part of its character.
  EXPECT_EQ(dynamic_cast<const CTString&>(*db.GetElement(2)).GetString().str(), "タ");
}

// Cut short at every length, or full of noise: each file is refused with its message, without
// crash, hang or growth, and the database is left as it was.
TEST(JwRead, TruncatedAndGarbageFilesAreRefusedWithAMessage) {
  const std::string whole = jwtest::build(fixture());
  TempFolder folder;
  // The step of 37 bytes makes the cuts fall in the header, the tables and the records, starting
  // with an empty file.
  for (std::size_t size = 0; size < whole.size(); size += 37) {
    CTDBase db;
    db.AddView(100, 100);
    const std::string path = folder.write("cut.jwc", whole.substr(0, size));
    // Cleared in each round so that an error left by the round before cannot satisfy the check.
    SetLastError(0);
    EXPECT_EQ(ReadJwFile(path.c_str(), &db, 0), 0) << size;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT));
    EXPECT_EQ(db.GetElementCount(), 0);
    EXPECT_EQ(db.GetCount(), -1);
  }
  EXPECT_EQ(pelna::lastErrorDetail(), "JW-CADの図面ファイルではありません。");
  jwtest::File huge = fixture();
  // Counts of two thousand million test that sizes are checked against the file before anything is
  // allocated or looped over.
  huge.blockB = "2000000000,2000000000,2000000000,2000000000,5000,0,0,0,0,0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  huge.blockD = "0000:0000,FFFF:FFFF";
  jwtest::File negative = fixture();
  negative.blockB = "-5,-5,-5,-5,-5";
  // The pool's end lies before its start, so its size comes out negative.
  negative.blockD = "FFFF:0000,0000:0000";
  std::string noise(9000, '\0');
  // Computed from the index, so the noise is the same on every run and a failure can be repeated.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
  // A pool that claims more than the file holds.
  jwtest::File claiming = fixture();
  claiming.blockD = "0000:0000,0000:FFFFFFFF";
  jwtest::File words = fixture();
  words.blockB = "two,one,0,0,0";
  for (const std::string& bytes : {jwtest::build(huge), jwtest::build(negative), jwtest::build(claiming), jwtest::build(words), noise}) {
    // Measures processor time, so a loop that runs up to a claimed count fails here even if it
    // ends in a refusal.
    const std::clock_t start = std::clock();
    CTDBase db;
    const std::string path = folder.write("odd.jwc", bytes);
    EXPECT_EQ(ReadJwFile(path.c_str(), &db, 0), 0);
    EXPECT_EQ(db.GetElementCount(), 0);
    EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 1.0);
  }
  // The whole drawing with bytes after it still reads.
  CTDBase db;
  const std::string path = folder.write("tail.jwc", whole + std::string(100, '\0'));
  EXPECT_EQ(ReadJwFile(path.c_str(), &db, 0), 1);
  EXPECT_EQ(db.GetElementCount(), 11);
}

}  // namespace
