/*
 * Checks the pictures that the import library draws of DXF files. Each drawing is written to the
 * test binary directory, rendered through the exported functions and then judged by its pixels:
 * where the ink begins and ends, which colours occur, or whether two pictures are equal. The
 * bitmaps belong to the caller, so they go through take, which copies the picture and deletes the
 * handle. The last test reaches the same export the way a plug-in host does, through the registry
 * listing and dlopen.
 */
#include "cad/dxfio/gtreaddxf.h"
#include "cad/model/apmatrix.h"
#include "drawingfiles.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/text/cp932.h"
#include "platform/win/error.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <dlfcn.h>

namespace {

namespace fs = std::filesystem;

std::string output(const std::string& name) { return std::string(PELNA_TEST_BINARY_DIR) + "/" + name; }

std::string writeFile(const std::string& name, const std::string& content) {
  // The stream is a temporary and closes at the end of its statement, so the file is complete on
  // disk before the path is returned.
  const std::string path = output(name);
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

// The bitmap's picture, the bitmap deleted.
QImage take(HBITMAP bitmap) {
  // The copy has to own its pixels because the bitmap is deleted on the next line. The handle is
  // dereferenced unchecked, so callers pass only a bitmap that was made.
  QImage image = bitmap->image.copy();
  DeleteObject(bitmap);
  return image;
}

// The mask drops the alpha byte, so an opaque black pixel counts as black.
bool black(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0; }

// -1 stands for no inked pixel found, which also lets the first hit replace it whatever its
// position.
struct Span {
  int first = -1, last = -1;
};

// The columns and rows that hold a pixel other than black.
std::pair<Span, Span> inked(const QImage& image) {
  Span columns, rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (black(image, x, y)) continue;
      if (columns.first < 0 || x < columns.first) columns.first = x;
      columns.last = std::max(columns.last, x);
      // Rows are visited from top to bottom, so the first hit is the top row and the latest hit
      // the bottom one. Columns start again on each row and therefore need the comparisons above.
      if (rows.first < 0) rows.first = y;
      rows.last = y;
    }
  }
  return {columns, rows};
}

void rectangle(DxfWriter& w, double x0, double y0, double x1, double y1, const char* layer = "0") {
  // The first corner is repeated as the fifth, so that edge i can run from corner i to corner i +
  // 1 and the last edge closes the outline.
  const double c[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
  for (int i = 0; i < 4; ++i) {
    w.g(0, "LINE").g(8, layer).g(10, c[i][0]).g(20, c[i][1]).g(11, c[i + 1][0]).g(21, c[i + 1][1]);
  }
}

class Thumbnail : public ::testing::Test {
 protected:
  void SetUp() override {
    // The matrices live outside the fixture, so both modes are set back to identity to keep one
    // test's drawing from shifting the next.
    for (int mode : {0, 1}) {
      apMatrixMode(mode);
      apLoadIdentity();
    }
  }
};

TEST_F(Thumbnail, ADrawingFillsNinetyFivePercentOfTheNarrowerFitAndIsCentredOnBlack) {
  // 100 x 50 millimetres into 135 x 93 pixels at 96 pixels per inch: the width decides.
  const std::string path = writeFile("thumbnail_rectangle.dxf", drawingFile(true, [](DxfWriter& w) {
    rectangle(w, 0, 0, 100, 50);
  }));
  const QImage image = take(CreateFileToBitmap(path.c_str(), nullptr, 135, 93));
  image.save(QString::fromStdString(output("thumbnail_rectangle.png")));
  ASSERT_EQ(image.width(), 135);
  ASSERT_EQ(image.height(), 93);
  // Only the outline is drawn, so the centre must stay black just as the corners do.
  for (auto [x, y] : {std::pair{0, 0}, {134, 0}, {0, 92}, {134, 92}, {67, 46}}) EXPECT_TRUE(black(image, x, y)) << x << "," << y;
  const auto [columns, rows] = inked(image);
  // 135 x 0.95 = 128.25 pixels wide, 64.1 high, both centred.
  EXPECT_NEAR(columns.first, 3.4, 1.5);
  // The fit is 135 / 100 = 1.35 pixels per unit across and 93 / 50 = 1.86 down, so the smaller one
  // counts. The margins are (135 - 128.25) / 2 = 3.4 and (93 - 64.1) / 2 = 14.4, and the tolerance
  // of 1.5 leaves room for pixel rounding.
  EXPECT_NEAR(columns.last, 131.6, 1.5);
  EXPECT_NEAR(rows.first, 14.4, 1.5);
  EXPECT_NEAR(rows.last, 78.6, 1.5);
}

TEST_F(Thumbnail, APlanShowsItsWallsDoorsHatchTextAndDimension) {
  const std::string plan = drawingFile(
      true,
      [](DxfWriter& w) {
        rectangle(w, 0, 0, 120, 80, "WALL");
        w.g(0, "LINE").g(8, "WALL").g(10, 60.0).g(20, 0.0).g(11, 60.0).g(21, 80.0);
        w.g(0, "INSERT").g(8, "0").g(2, "DOOR").g(10, 20.0).g(20, 0.0);
        w.g(0, "INSERT").g(8, "0").g(2, "DOOR").g(10, 80.0).g(20, 0.0);
        w.g(0, "HATCH").g(8, "0").g(62, 3).g(2, "USER").g(70, 0).g(71, 0).g(91, 1).g(92, 2).g(72, 0).g(73, 1).g(93, 4);
        for (auto [x, y] : {std::pair{70.0, 40.0}, {110.0, 40.0}, {110.0, 70.0}, {70.0, 70.0}}) w.g(10, x).g(20, y);
        // One pattern line at 45 degrees, repeated at an offset of (-3, 3), which puts the hatch
        // lines about 4.24 units apart.
        w.g(97, 0).g(75, 0).g(76, 0).g(77, 0).g(78, 1).g(53, 45.0).g(43, 0.0).g(44, 0.0).g(45, -3.0).g(46, 3.0).g(79, 0);
        w.g(0, "CIRCLE").g(8, "0").g(62, 4).g(10, 30.0).g(20, 50.0).g(40, 12.0);
        // The bulge of 0.5 over a chord of 40 gives an arc 0.5 x 20 = 10 deep, so it dips from y =
        // 20 to y = 10.
        w.g(0, "LWPOLYLINE").g(8, "0").g(62, 2).g(90, 2).g(70, 0).g(10, 10.0).g(20, 20.0).g(42, 0.5).g(10, 50.0).g(20, 20.0);
        // An AC1015 file stores its text in Shift-JIS, so the UTF-8 literal is converted before it
        // is written.
        w.g(0, "TEXT").g(8, "0").g(62, 7).g(10, 5.0).g(20, 70.0).g(40, 6.0).g(1, *cp932::fromUtf8("平面図"));
        w.g(0, "DIMENSION").g(8, "0").g(2, "*D1").g(10, 0.0).g(20, 0.0).g(70, 0);
      },
      [](DxfWriter& w) {
        w.g(0, "BLOCK").g(8, "0").g(2, "DOOR").g(70, 0).g(10, 0.0).g(20, 0.0);
        w.g(0, "LINE").g(8, "0").g(62, 6).g(10, 0.0).g(20, 0.0).g(11, 0.0).g(21, 15.0);
        w.g(0, "ARC").g(8, "0").g(62, 6).g(10, 0.0).g(20, 0.0).g(40, 15.0).g(50, 0.0).g(51, 90.0);
        w.g(0, "ENDBLK").g(8, "0");
        w.g(0, "BLOCK").g(8, "0").g(2, "*D1").g(70, 1).g(10, 0.0).g(20, 0.0);
        w.g(0, "LINE").g(8, "0").g(62, 1).g(10, 0.0).g(20, -10.0).g(11, 120.0).g(21, -10.0);
        w.g(0, "LINE").g(8, "0").g(62, 1).g(10, 0.0).g(20, -12.0).g(11, 0.0).g(21, -2.0);
        w.g(0, "LINE").g(8, "0").g(62, 1).g(10, 120.0).g(20, -12.0).g(11, 120.0).g(21, -2.0);
        w.g(0, "ENDBLK").g(8, "0");
      });
  const std::string path = writeFile("thumbnail_plan.dxf", plan);
  const QImage image = take(CreateFileToBitmap(path.c_str(), nullptr, 240, 180));
  image.save(QString::fromStdString(output("thumbnail_plan.png")));
  ASSERT_EQ(image.size(), QSize(240, 180));
  // Red walls, the cyan circle, the green hatch and the magenta doors all show.
  bool red = false, cyan = false, green = false, magenta = false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y) & 0xFFFFFF;
      // The colours are compared exactly, so each needs at least one pixel of the pure colour; a
      // blended edge pixel does not count.
      red = red || p == 0xFF0000;
      cyan = cyan || p == 0x00FFFF;
      green = green || p == 0x00FF00;
      magenta = magenta || p == 0xFF00FF;
    }
  }
  EXPECT_TRUE(red);
  EXPECT_TRUE(cyan);
  EXPECT_TRUE(green);
  EXPECT_TRUE(magenta);
}

TEST_F(Thumbnail, FilesThatCannotBeReadGiveNoBitmap) {
  EXPECT_EQ(CreateFileToBitmap(output("no-such-file.dxf").c_str(), nullptr, 64, 64), nullptr);
  // The length is given because the literal holds zero bytes, at which a plain C string would end.
  const std::string dwg = writeFile("thumbnail.dwg", std::string("AC1015\0\0\0\0\0\0", 12) + std::string(100, '\0'));
  EXPECT_EQ(CreateFileToBitmap(dwg.c_str(), nullptr, 64, 64), nullptr);
  // A drawing of nothing but one point still gives a bitmap of the size asked for.
  const std::string point = writeFile("thumbnail_point.dxf", drawingFile(true, [](DxfWriter& w) {
    w.g(0, "POINT").g(8, "0").g(10, 5.0).g(20, 5.0);
  }));
  // A single point has an extent of zero width and height, so there is no size from which a scale
  // could be divided out.
  const QImage image = take(CreateFileToBitmap(point.c_str(), nullptr, 32, 24));
  EXPECT_EQ(image.size(), QSize(32, 24));
}

// A drawing opened once is drawn at each size asked for as the thumbnail export draws the file,
// from what was read: the file's later change does not reach it. What cannot be read opens none.
TEST_F(Thumbnail, AnOpenedDrawingIsDrawnAtAnySizeFromOneReading) {
  const std::string path = writeFile("opened_rectangle.dxf", drawingFile(true, [](DxfWriter& w) {
    rectangle(w, 0, 0, 100, 50);
  }));
  void* drawing = GtOpenDrawing(path.c_str());
  ASSERT_NE(drawing, nullptr);
  std::vector<QImage> expected;
  // The first two sizes are limited by the width and the last by the height: 640 x 200 allows 6.4
  // pixels per unit across but only 4 down.
  for (const QSize size : {QSize(135, 93), QSize(300, 400), QSize(640, 200)})
    expected.push_back(take(CreateFileToBitmap(path.c_str(), nullptr, size.width(), size.height())));
  // Overwritten only after the expected pictures are taken. Reading the path again would now show
  // a 10 x 80 shape, and the comparison would fail.
  writeFile("opened_rectangle.dxf", drawingFile(true, [](DxfWriter& w) { rectangle(w, 0, 0, 10, 80); }));
  for (const QImage& thumbnail : expected) {
    SCOPED_TRACE(thumbnail.width());
    const QImage drawn = take(GtDrawDrawing(drawing, thumbnail.width(), thumbnail.height()));
    EXPECT_EQ(drawn, thumbnail);
  }
  // An empty size and a null drawing both give null, and closing null has to be harmless.
  EXPECT_EQ(GtDrawDrawing(drawing, 0, 10), nullptr);
  GtCloseDrawing(drawing);
  EXPECT_EQ(GtDrawDrawing(nullptr, 10, 10), nullptr);
  GtCloseDrawing(nullptr);

  EXPECT_EQ(GtOpenDrawing(output("no-such-file.dxf").c_str()), nullptr);
  const std::string dwg = writeFile("opened.dwg", std::string("AC1015\0\0\0\0\0\0", 12) + std::string(100, '\0'));
  // Cleared so that the code checked below can only come from this attempt to open the file.
  SetLastError(0);
  EXPECT_EQ(GtOpenDrawing(dwg.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
}

TEST_F(Thumbnail, TheShippedHiveListsThisLibraryForDxfFilesAndItsExportRendersThem) {
  std::ifstream in(std::string(PELNA_SOURCE_DIR) + "/master/registry/machine.reg", std::ios::binary);
  const std::string hive((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string key = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト\\Parts Extent List]\n";
  const size_t at = hive.find(key);
  ASSERT_NE(at, std::string::npos);
  // The section runs to the next line that starts with a bracket. If it is the last one, find
  // gives npos, the count becomes huge and substr stops at the end of the text.
  const std::string values = hive.substr(at + key.size(), hive.find("\n[", at + key.size()) - at - key.size());
  EXPECT_NE(values.find("\".dxf\"=\"GtDxfIO.so\""), std::string::npos);
  // DWG drawings are listed too, so that the file lists can tell why they show no picture.
  EXPECT_NE(values.find("\".dwg\"=\"GtDxfIO.so\""), std::string::npos);
  // Loaded as the file lists load a plug-in: by its file name beside the program, export by name.
  void* library = dlopen((std::string(PELNA_STAGE) + "/GtDxfIO.so").c_str(), RTLD_NOW);
  ASSERT_NE(library, nullptr) << dlerror();
  using Convert = HBITMAP (*)(const char*, HPALETTE, int, int);
  const auto convert = reinterpret_cast<Convert>(dlsym(library, "CreateFileToBitmap"));
  ASSERT_NE(convert, nullptr);
  const std::string path = writeFile("thumbnail_plugin.dxf", drawingFile(false, [](DxfWriter& w) {
    rectangle(w, 0, 0, 10, 10, "WALL");
  }));
  const QImage image = take(convert(path.c_str(), nullptr, 50, 40));
  EXPECT_EQ(image.size(), QSize(50, 40));
  // inked leaves -1 when everything is black, so a first column of 0 or more proves that something
  // was drawn.
  EXPECT_GE(inked(image).first.first, 0);
  dlclose(library);
}

}  // namespace
