/*
 * Checks the behaviour that elements inherit from their base class, using SpotElement as a minimal
 * element with one position, and the copying done by CGtTransaction. Copies must be separate
 * objects with equal contents, and base operations must leave the element and its outputs as they
 * were.
 */
#include "cad/model/cgtblock.h"
#include "cad/model/cgttransaction.h"
#include "spotelement.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Element, DefaultsAndAssignmentCopyEveryCommonField) {
  SpotElement e;
  EXPECT_EQ(e.GetID(), 0);
  EXPECT_EQ(e.GetLayer(), 1);
  EXPECT_EQ(e.GetColor(), 1);
  EXPECT_EQ(e.GetLineType(), 1);
  EXPECT_EQ(e.GetLineWidth(), 1);
  EXPECT_EQ(e.GetParent(), nullptr);
  SpotElement parent;
  // The fields get different values so that a mix-up between two of them would show.
  SpotElement other(3, 4);
  other.SetID(7);
  other.SetLayer(2);
  other.SetColor(3);
  other.SetLineType(4);
  other.SetLineWidth(5);
  other.SetParent(&parent);
  e = other;
  EXPECT_EQ(e.GetID(), 7);
  EXPECT_EQ(e.GetLayer(), 2);
  EXPECT_EQ(e.GetColor(), 3);
  EXPECT_EQ(e.GetLineType(), 4);
  EXPECT_EQ(e.GetLineWidth(), 5);
  EXPECT_EQ(e.GetParent(), &parent);
}

TEST(Element, BaseOperationsLeaveElementAndOutputsAlone) {
  SpotElement e(1, 2);
  e.Translate(5, 5);
  e.Rotate(1);
  e.Scale(2, 2);
  EXPECT_EQ(e.at.x, 1);
  EXPECT_EQ(e.at.y, 2);
  CGtPointList vertices;
  e.GetVertex(1, vertices);
  EXPECT_EQ(vertices.GetCount(), 0);
  CGtPoint p(8, 9);
  // The base version reports 1 without writing the point, so a result of 1 alone does not mean
  // that the output was filled.
  EXPECT_EQ(e.GetUPoint(0.5, p), 1);
  EXPECT_EQ(e.GetLPoint(0.5, p), 1);
  EXPECT_EQ(p.x, 8);
  EXPECT_EQ(e.GetLength(), 0.0);
  CGtUPointList list;
  SpotElement other;
  EXPECT_EQ(e.Intersection(static_cast<const CGtElement*>(&other), list, 0x30003), 0);
  EXPECT_TRUE(list.IsEmpty());
}

TEST(Element, CreateObjectIsADistinctWholeCopy) {
  SpotElement e(3, 4);
  e.SetColor(6);
  std::unique_ptr<CGtObject> copy(e.CreateObject());
  auto* spot = dynamic_cast<SpotElement*>(copy.get());
  ASSERT_NE(spot, nullptr);
  EXPECT_NE(spot, &e);
  EXPECT_EQ(spot->at.x, 3);
  EXPECT_EQ(spot->GetColor(), 6);
  // A plain CGtObject has no copy to offer and returns null, so callers holding only the base type
  // must allow for that.
  EXPECT_EQ(CGtObject().CreateObject(), nullptr);
}

TEST(Element, BaseCutLeavesTheWholeTargetRenumbered) {
  SpotElement cutter, target(5, 6);
  target.SetID(40);
  CGtBlock out;
  EXPECT_EQ(cutter.Cut(&target, out), 1);
  ASSERT_EQ(out.GetCount(), 1);
  POSITION p = out.GetHeadPosition();
  auto* piece = static_cast<SpotElement*>(out.GetElement(p));
  EXPECT_NE(piece, &target);
  // The target's 40 is not kept: the piece is numbered anew from 1 in the output block.
  EXPECT_EQ(piece->GetID(), 1);
  EXPECT_EQ(piece->at.x, 5);
}

TEST(Element, CutBitmapCopiesARectangleOfBits) {
  unsigned char bits[4] = {0xA5, 0x0F, 0xFF, 0x81};  // 16 x 2 pixels, two bytes a row
  CRect all(0, 0, 16, 2);
  unsigned char out[4] = {1, 2, 3, 4};
  SpotElement e;
  e.CutBitmap(bits, all, out, all);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], bits[i]) << i;
  // The second row is 0xFF 0x81, or 11111111 10000001. Pixels 4 to 11 are 11111000, which is 0xF8,
  // and they are moved to the start of the output. The other bytes must end as 0 although the
  // first copy left data in them.
  CRect part(4, 1, 12, 2);  // the second row, pixels 4 to 11
  e.CutBitmap(bits, all, out, part);
  EXPECT_EQ(out[0], 0xF8);
  EXPECT_EQ(out[1], 0x00);
  EXPECT_EQ(out[2], 0x00);
  EXPECT_EQ(out[3], 0x00);
}

TEST(Transaction, OwnsItsOwnCopyOfTheObject) {
  SpotElement e(1, 1);
  CGtTransaction record(CGtTransaction::Added, &e, 3);
  // Changing the element after recording it must not reach the record, which still holds 1.
  e.at.x = 50;
  ASSERT_NE(record.GetObject(), nullptr);
  EXPECT_NE(record.GetObject(), &e);
  EXPECT_EQ(static_cast<const SpotElement*>(record.GetObject())->at.x, 1);
  CGtTransaction copy(record);
  EXPECT_NE(copy.GetObject(), record.GetObject());
  CGtTransaction separator;
  // Assigning a record without an object must also clear the object the target held before.
  copy = separator;
  EXPECT_EQ(copy.GetObject(), nullptr);
  EXPECT_EQ(copy.GetKind(), CGtTransaction::Separator);
}
