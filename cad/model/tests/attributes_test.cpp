/*
 * Checks how drawing attributes turn the values they are built from into what drawing uses:
 * colours, pixel widths, paper rectangles, font metrics and line pitches. Each test builds its own
 * objects and reads them through their getters, so the tests share no state and can run in any
 * order.
 */
#include "cad/model/cgtcolor.h"
#include "cad/model/cgtfont.h"
#include "cad/model/cgtlayer.h"
#include "cad/model/cgtlinetype.h"
#include "cad/model/cgtlinewidth.h"
#include "cad/model/cgtpaper.h"

#include "platform/mfc/cdc.h"

#include <gtest/gtest.h>

#include <memory>

// A colour equal to the background is drawn inverted; others are drawn as they are. Values hold
// red in the lowest byte, so (255, 0, 0) is 0x0000FF, and blue 0xFF0000 inverts to 0x00FFFF.
TEST(Attributes, ColourAgainstTheBackground) {
  const unsigned long black = 0x000000, white = 0xFFFFFF;
  struct Case {
    int r, g, b;
    unsigned long background, drawn;
  } cases[] = {
      {0, 0, 0, black, white},
      {0, 0, 0, white, black},
      {255, 255, 255, white, black},
      {255, 0, 0, black, 0x0000FF},
      {0, 0, 255, 0xFF0000, 0x00FFFF},  // blue on blue: yellow
  };
  for (const auto& c : cases) {
    CGtColor color(1, "c", c.r, c.g, c.b);
    EXPECT_EQ(color.GetColor(c.background), c.drawn) << c.r << "," << c.g << "," << c.b;
  }
}

TEST(Attributes, LineWidthInDevicePixels) {
  CDC screen;  // the layer's screen contexts answer 96 dpi
  // The expected pixels hold at this resolution only. They fit millimetres times 96 / 25.4, cut
  // rather than rounded: 0.25 gives 0.94 and so 0, and 2.0 gives 7.56 and so 7.
  ASSERT_EQ(screen.GetDeviceCaps(LOGPIXELSX), 96);
  struct Case {
    double width;
    int pixels;
  } cases[] = {{0.35, 1}, {0.25, 0}, {1.0, 3}, {2.0, 7}, {0.0, 0}};
  for (const auto& c : cases) EXPECT_EQ(CGtLineWidth(1, c.width).GetLineWidth(&screen), c.pixels) << c.width;
}

// Sizes 0 to 4 ignore the given width and height, and orientation 1 swaps their sides. Sizes 5 and
// -1 take the given measures, and for 5 the orientation changes nothing.
TEST(Attributes, PaperRectangleBySizeAndOrientation) {
  struct Case {
    int size, orient, width, height;
    double right, top;
  } cases[] = {
      {0, 0, 0, 0, 841, 1189}, {1, 1, 0, 0, 841, 594}, {2, 0, 0, 0, 420, 594}, {3, 1, 0, 0, 420, 297},
      {4, 0, 0, 0, 210, 297},  {4, 1, 0, 0, 297, 210}, {5, 0, 100, 50, 100, 50}, {5, 1, 100, 50, 100, 50},
      {-1, 0, 30, 40, 30, 40},
  };
  for (const auto& c : cases) {
    CGtRect r = CGtPaper("p", c.size, c.orient, c.width, c.height).GetRect();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.bottom, 0);
    EXPECT_EQ(r.right, c.right) << c.size << "/" << c.orient;
    EXPECT_EQ(r.top, c.top) << c.size << "/" << c.orient;
  }
}

TEST(Attributes, ConstructorDefaults) {
  CGtLayer layer;
  EXPECT_EQ(layer.GetID(), -1);
  EXPECT_EQ(layer.GetName(), "");
  EXPECT_EQ(layer.GetVisible(), 1);
  EXPECT_EQ(layer.GetType(), 3);
  CGtLineWidth width;
  EXPECT_EQ(width.GetID(), -1);
  EXPECT_EQ(width.GetWidth(), 1.0);
  EXPECT_EQ(width.GetType(), 8);
  CGtFont font;
  EXPECT_EQ(font.GetAscent(), 1.0);
  EXPECT_EQ(font.GetDecent(), 0.0);
  EXPECT_EQ(font.GetType(), 10);
  EXPECT_EQ(CGtColor().GetType(), 6);
  EXPECT_EQ(CGtLineType().GetType(), 4);
  EXPECT_EQ(CGtPaper().GetType(), 2);
  // A null name is accepted and reads back as empty.
  layer.SetName(nullptr);
  EXPECT_EQ(layer.GetName(), "");
}

TEST(Attributes, FontNameCarriesAscentAndDescent) {
  // Each hyphen is read as the number's sign, so both values are negative, and the name keeps its
  // suffix. A name without numbers leaves the defaults.
  CGtFont font(3, "abc-0.8-0.2");
  EXPECT_EQ(font.GetName(), "abc-0.8-0.2");
  EXPECT_DOUBLE_EQ(font.GetAscent(), -0.8);
  EXPECT_DOUBLE_EQ(font.GetDecent(), -0.2);
  CGtFont plain(4, "ＭＳ ゴシック");
  EXPECT_EQ(plain.GetAscent(), 1.0);
  EXPECT_EQ(plain.GetDecent(), 0.0);
}

TEST(Attributes, CopiesKeepEveryPitchWhateverTheSegmentCount) {
  double pitches[16];
  for (int i = 0; i < 16; ++i) pitches[i] = i + 0.5;
  // The segment count is 2, yet all 16 pitches must survive assignment and CreateObject. Each
  // value differs, so a misplaced one shows.
  CGtLineType source(2, "all", 2, pitches);
  CGtLineType target;
  target = source;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(target.GetPitch(i), i + 0.5) << i;
  // The caller owns the object CreateObject returns, hence the unique_ptr.
  std::unique_ptr<CGtObject> copy(source.CreateObject());
  EXPECT_EQ(static_cast<CGtLineType*>(copy.get())->GetPitch(15), 15.5);
  EXPECT_EQ(static_cast<CGtLineType*>(copy.get())->GetName(), "all");
  EXPECT_EQ(CGtLineType(1, "none").GetPitch(7), 0.0);
}
