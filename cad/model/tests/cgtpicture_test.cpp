/*
 * Checks pictures placed by four corners: which paths they accept, where they are hit, and what
 * transforms and copies do to them.
 */
#include "cad/model/cgtblock.h"
#include "cad/model/cgtpicturetiff.h"
#include "geometry.h"

#include <memory>

namespace {

class Picture : public ModelTest {};

// The corners run counterclockwise from the origin around a rectangle of 10 by 5.
CGtPictureTiff placed() {
  CGtPictureTiff p;
  const CGtPoint corners[4] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
  for (int i = 0; i < 4; ++i) p.SetVertex(i, corners[i]);
  return p;
}

}  // namespace

TEST_F(Picture, PathsMustExist) {
  CGtPictureTiff p;
  EXPECT_EQ(p.GetType(), GT_PICTURE);
  EXPECT_EQ(p.SetPathName(PELNA_SOURCE_DIR "/README.md"), 1);
  // The file has to exist, but it need not be an image, as the call above shows. A refused path
  // leaves the former one in place.
  EXPECT_EQ(p.SetPathName(PELNA_SOURCE_DIR "/no such picture.tif"), 0);
  EXPECT_EQ(p.GetPathName(), PELNA_SOURCE_DIR "/README.md");
  EXPECT_EQ(p.GetBitmap(), nullptr);
}

TEST_F(Picture, HitInsideItsCornersWithoutAnExtent) {
  CGtPictureTiff p = placed();
  CGtRect r(1, 1, 2, 2);
  // The corners are set, yet no extent is reported; hits work without one.
  EXPECT_EQ(p.GetRect(r), 0);
  struct Case {
    const char* name;
    CGtRect rect;
    bool hit;
  } cases[] = {
      {"inside", CGtRect(4, 2, 5, 3), true},
      {"overlapping a corner", CGtRect(9, 4, 12, 7), true},
      {"outside", CGtRect(11, 1, 12, 2), false},
      {"around it", CGtRect(-1, -1, 11, 6), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtBorrowedBlock hits;
    // A rectangle that surrounds the whole picture is not a hit, while one that partly overlaps it
    // is.
    p.Selection(nullptr, c.rect, hits);
    EXPECT_EQ(hits.GetCount(), c.hit ? 1 : 0);
  }
  // Inside a placement the corners are tested where they stand.
  apTranslate(100, 0);
  CGtBorrowedBlock hits;
  p.Selection(nullptr, CGtRect(104, 2, 105, 3), hits);
  EXPECT_EQ(hits.GetCount(), 1);
}

TEST_F(Picture, TransformsLeaveTheCornersAndCopiesKeepThem) {
  CGtPictureTiff p = placed();
  p.SetPathName(PELNA_SOURCE_DIR "/README.md");
  p.Translate(5, 5);
  p.Rotate(1);
  p.Scale(2, 2);
  // Translate, Rotate and Scale leave the corners alone, so the third is still at (10, 5).
  expectPoint(p.GetVertex(2), 10, 5);
  std::unique_ptr<CGtObject> copy(p.CreateObject());
  const auto* c = static_cast<const CGtPictureTiff*>(copy.get());
  EXPECT_EQ(c->GetPathName(), p.GetPathName());
  expectPoint(c->GetVertex(1), 10, 0);
  EXPECT_EQ(c->GetBitmap(), nullptr);
}
