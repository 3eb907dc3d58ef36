/*
 * Reduces a whole drawing to one 64-bit number, so that two drawings can be compared without
 * walking them side by side. The constructor lists the blocks and boundaries first, because links
 * are later turned into places in those lists. Value then walks the elements, the blocks and the
 * boundaries in drawing order; Element picks the fields by kind, and the helpers bring each field
 * down to Mix, the one place that changes hash_. Symbols and hatches with a pattern go through
 * Block back into Element, so nested contents are digested by the same rules. Every value depends
 * on those mixed before it, so the order of calls is part of the result.
 */
#pragma once
// A digest of everything a drawing holds that its readers look at: each element's kind, number,
// attributes and values (patterns and symbol contents included), the blocks and loops, and where
// each insert and hatch points. Links are taken by their place in this drawing's own lists, so a
// copy still bound to the drawing it came from digests otherwise. Caches, the undo log, the clip
// budget and loaded pictures are left out: a copy need not carry them.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "cad/model/cgtballoon.h"
#include "cad/model/cgtbspline.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtdimensionangle.h"
#include "cad/model/cgtdimensiondiameter.h"
#include "cad/model/cgtdimensionline.h"
#include "cad/model/cgtdimensionradius.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgthatchdefine.h"
#include "cad/model/cgthatchfill.h"
#include "cad/model/cgthatchtile.h"
#include "cad/model/cgthatchuser.h"
#include "cad/model/cgtinsert.h"
#include "cad/model/cgtlabel.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtmarker.h"
#include "cad/model/cgtpicture.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtspline.h"
#include "cad/model/cgtstring.h"
#include "cad/model/cgtsymbol.h"
#include "cad/model/cgtworkspace.h"

namespace drawingfuzz {

class DrawingDigest {
 public:
  // The lists are taken once, here. Blocks or boundaries added to or removed from the drawing
  // between this and Value would leave them out of date.
  explicit DrawingDigest(const CGtWorkspace& ws) : ws_(ws) {
    for (POSITION p = ws.GetFirstBlockPosition(); p;) blocks_.push_back(ws.GetNextBlock(p));
    for (POSITION p = ws.GetFirstBoundaryPosition(); p;) loops_.push_back(ws.GetNextBoundary(p));
  }

  // The hash is not reset here: a second call goes on from the first one's result and answers
  // another number. Use a new digest for each comparison.
  uint64_t Value() {
    Mix(ws_.GetBackColor());
    const CGtPaper paper = ws_.GetPaper();
    Mix(paper.GetPaperSize());
    Mix(paper.GetOrient());
    // Of these tables only the sizes enter the digest, not their entries.
    Mix(ws_.GetLayerCount());
    Mix(ws_.GetLineTypeCount());
    Mix(ws_.GetLineWidthCount());
    Mix(ws_.GetColorCount());
    Mix(ws_.GetFontCount());
    for (POSITION p = ws_.GetFirstElementPosition(); p;) Element(*ws_.GetNextElement(p));
    // The elements above are mixed without a count, so this mark shows where they stop and the
    // blocks begin.
    Mix(-1);
    for (const CGtBlock* b : blocks_) {
      Mix(b->GetID());
      Mix(b->GetName());
      Mix(b->GetFlag());
      // Tells a block that points back to this drawing from one that still names another as its
      // owner.
      Owner(b->GetWorkspace());
      Block(*b);
    }
    // A second mark, unlike the first, closes the blocks, which are not counted either.
    Mix(-2);
    for (const CGtBoundary* loop : loops_) {
      Mix(loop->GetID());
      Mix(loop->GetColor());
      Mix(loop->GetLineType());
      Mix(loop->GetLineWidth());
      Mix(loop->GetVisible());
      Owner(loop->GetWorkspace());
      // The count goes ahead of the contents, so an element moved from the end of one boundary to
      // the start of the next changes the digest.
      Mix(loop->GetCount());
      for (POSITION p = loop->GetHeadPosition(); p;) Element(*loop->GetElement(p));
    }
    return hash_;
  }

 private:
  // The 64-bit FNV-1a hash: each byte is xored in, then the hash is multiplied. Shifting takes the
  // lowest byte first whatever the machine's byte order, and all eight bytes count, so a zero
  // still changes the hash.
  void Mix(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (v >> (8 * i)) & 0xff;
      hash_ *= 0x100000001b3ULL;
    }
  }
  void Mix(long v) { Mix(static_cast<uint64_t>(v)); }
  // Widening with the sign makes -1 the same eight 0xff bytes whether it comes as int or long.
  // Without this overload an int argument would be ambiguous between the uint64_t, long and double
  // ones.
  void Mix(int v) { Mix(static_cast<uint64_t>(static_cast<int64_t>(v))); }
  // By their bits: a copy holds the same NaNs and signed zeros.
  void Mix(double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Mix(bits);
  }
  void Mix(const CGtPoint& p) {
    Mix(p.x);
    Mix(p.y);
  }
  // The length goes first to keep neighbouring strings apart: "ab" then "c" mixes 2, a, b, 1, c,
  // while "a" then "bc" mixes 1, a, 2, b, c. Going through unsigned char gives bytes above 127 the
  // same value whether plain char is signed or not.
  void Mix(const CString& s) {
    const std::string_view text(s.GetString(), static_cast<size_t>(s.GetLength()));
    Mix(static_cast<uint64_t>(text.size()));
    for (char c : text) Mix(static_cast<int>(static_cast<unsigned char>(c)));
  }
  // Answers 0 for no owner, 1 for this drawing and 2 for another. The address itself is kept out,
  // as it would differ between equal drawings.
  void Owner(const CGtWorkspace* owner) { Mix(owner == nullptr ? 0 : owner == &ws_ ? 1 : 2); }

  // Its place in the drawing's list, -1 for none and -2 for one that is not the drawing's.
  template <typename T>
  void Link(const std::vector<const T*>& list, const T* target) {
    // As unsigned 64-bit values -1 and -2 lie far above any index, so neither can be taken for a
    // place in the list.
    if (!target) return Mix(-1);
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] == target) return Mix(static_cast<uint64_t>(i));
    }
    Mix(-2);
  }

  // Mixes the contents only; the name, number, flag and owner of a listed block are mixed by
  // Value. The count in front keeps the end of a nested block apart from what follows it.
  void Block(const CGtBlock& b) {
    Mix(b.GetCount());
    for (POSITION p = b.GetHeadPosition(); p;) Element(*b.GetElement(p));
  }

  // Serves circle elements and also the circles inside angle dimensions and balloons, of which
  // only the geometry is mixed, not the element attributes.
  void Circle(const CGtCircle& c) {
    Mix(c.GetPoint());
    Mix(c.GetRadius());
    Mix(c.GetDirect());
    Mix(c.GetAngleS());
    Mix(c.GetAngleE());
    Mix(c.GetFill());
  }

  void Text(const CGtString& s) {
    Mix(s.GetFaceName());
    Mix(s.GetString());
    Mix(s.GetPoint());
    Mix(s.GetHeight());
    Mix(s.GetWidth());
    Mix(s.GetSpace());
    Mix(s.GetRotate());
    Mix(s.GetSlant());
    Mix(s.GetPointSw());
    Mix(s.GetDirect());
  }

  // Each kind of dimension shows only the parts it has.
  void Dimension(const CGtDimension& d) {
    Text(d);
    Mix(d.GetFlagV());
  }
  // A template, so it takes any kind with these accessors. Line, diameter and radius dimensions
  // come here; the angle dimension mixes its circle instead.
  template <typename D>
  void Ends(const D& d) {
    Mix(d.GetPointS());
    Mix(d.GetPointE());
  }
  template <typename D>
  void Extensions(const D& d) {
    Mix(d.GetFlagH1());
    Mix(d.GetPointH1F());
    Mix(d.GetPointH1S());
    Mix(d.GetPointH1E());
    Mix(d.GetFlagH2());
    Mix(d.GetPointH2F());
    Mix(d.GetPointH2S());
    Mix(d.GetPointH2E());
  }
  // For the kinds with two arrows: line, diameter and angle. The radius dimension has one and
  // mixes it in its own case.
  template <typename D>
  void Arrows(const D& d) {
    Mix(d.GetArrow1());
    Mix(d.GetArrowIO1());
    Mix(d.GetPointA1());
    Mix(d.GetScaleA1());
    Mix(d.GetArrow2());
    Mix(d.GetArrowIO2());
    Mix(d.GetPointA2());
    Mix(d.GetScaleA2());
  }

  // Each side value is mixed together with its link, so a hatch whose values match but whose
  // pointer leads to another drawing's loop still digests differently. An outer loop that is third
  // in the list is mixed as 2.
  void Hatch(const CGtHatch& h) {
    Mix(h.GetCount());
    Mix(h.GetOutSide());
    Link(loops_, static_cast<const CGtBoundary*>(h.GetOutBoundary()));
    for (int i = 0; i < h.GetCount(); ++i) {
      Mix(h.GetInSide(i));
      Link(loops_, static_cast<const CGtBoundary*>(h.GetInBoundary(i)));
    }
  }

  void Element(const CGtElement& e) {
    Mix(e.GetType());
    Mix(e.GetID());
    Mix(e.GetLayer());
    Mix(e.GetColor());
    Mix(e.GetLineType());
    Mix(e.GetLineWidth());
    // Only whether there is a parent, since its address would differ in a copy.
    Mix(e.GetParent() ? 1 : 0);
    // The static casts below are unchecked: they rely on GetType answering the constant of the
    // element's real class. A new kind needs its own case, or only the attributes above are
    // digested.
    switch (e.GetType()) {
      case GT_LINE: {
        const auto& l = static_cast<const CGtLine&>(e);
        Mix(l.GetPoint(0));
        Mix(l.GetPoint(1));
        break;
      }
      case GT_POLYLINE: {
        const auto& l = static_cast<const CGtPolyLine&>(e);
        Mix(l.GetCount());
        for (int i = 0; i < l.GetCount(); ++i) Mix(l.GetPoint(i));
        break;
      }
      case GT_CIRCLE:
        Circle(static_cast<const CGtCircle&>(e));
        break;
      case GT_ELLIPSE: {
        const auto& c = static_cast<const CGtEllipse&>(e);
        Mix(c.GetPoint());
        Mix(c.GetRadiusX());
        Mix(c.GetRadiusY());
        Mix(c.GetDirect());
        Mix(c.GetRotate());
        Mix(c.GetAngleS());
        Mix(c.GetAngleE());
        break;
      }
      case GT_SPLINE: {
        const auto& s = static_cast<const CGtSpline&>(e);
        Mix(s.GetClose());
        Mix(s.GetCount());
        for (int i = 0; i < s.GetCount(); ++i) Mix(s.GetPoint(i));
        break;
      }
      case GT_BSPLINE: {
        const auto& s = static_cast<const CGtBSpline&>(e);
        Mix(s.GetDegree());
        Mix(s.GetClose());
        // Knots and points each follow their own count, so the border between the two runs is part
        // of the digest.
        Mix(s.GetKnotCount());
        for (int i = 0; i < s.GetKnotCount(); ++i) Mix(s.GetKnot(i));
        Mix(s.GetPntCount());
        for (int i = 0; i < s.GetPntCount(); ++i) Mix(s.GetPoint(i));
        break;
      }
      case GT_MARKER: {
        const auto& m = static_cast<const CGtMarker&>(e);
        Mix(m.GetPoint());
        Mix(m.GetMarker());
        Mix(m.GetRotate());
        Mix(m.GetScale());
        break;
      }
      case GT_STRING:
        Text(static_cast<const CGtString&>(e));
        break;
      case GT_DIMENSIONLINE: {
        const auto& d = static_cast<const CGtDimensionLine&>(e);
        Dimension(d);
        Ends(d);
        Extensions(d);
        Arrows(d);
        break;
      }
      case GT_DIMENSIONDIAMETER: {
        const auto& d = static_cast<const CGtDimensionDiameter&>(e);
        Dimension(d);
        Ends(d);
        Arrows(d);
        break;
      }
      case GT_DIMENSIONANGLE: {
        const auto& d = static_cast<const CGtDimensionAngle&>(e);
        Dimension(d);
        Circle(d.GetCircle());
        Extensions(d);
        Arrows(d);
        break;
      }
      case GT_DIMENSIONRADIUS: {
        const auto& d = static_cast<const CGtDimensionRadius&>(e);
        Dimension(d);
        Ends(d);
        Mix(d.GetArrow());
        Mix(d.GetArrowIO());
        Mix(d.GetPointA());
        Mix(d.GetScaleA());
        break;
      }
      case GT_LABEL:
      case GT_BALLOON: {
        const auto& l = static_cast<const CGtLabel&>(e);
        Text(l);
        Mix(l.GetCount());
        for (int i = 0; i < l.GetCount(); ++i) Mix(l.GetVertex(i));
        Mix(l.GetArrow());
        Mix(l.GetScaleA());
        Mix(l.GetFlagV());
        // Balloons share the label's case through the cast to CGtLabel and add their circle last.
        if (e.GetType() == GT_BALLOON) Circle(static_cast<const CGtBalloon&>(e).GetCircle());
        break;
      }
      case GT_PICTURE: {
        const auto& p = static_cast<const CGtPicture&>(e);
        Mix(p.GetPathName());
        // There are always four corners, so no count is needed.
        for (int i = 0; i < 4; ++i) Mix(p.GetVertex(i));
        break;
      }
      case GT_INSERT: {
        const auto& insert = static_cast<const CGtInsert&>(e);
        Mix(insert.GetName());
        Mix(insert.GetPoint());
        Mix(insert.GetRotate());
        Mix(insert.GetScaleX());
        Mix(insert.GetScaleY());
        // The block is not entered here: Value digests its contents once, however many inserts
        // point to it.
        Link(blocks_, insert.GetBlock());
        break;
      }
      case GT_SYMBOL: {
        const auto& s = static_cast<const CGtSymbol&>(e);
        Mix(s.GetFlagC());
        Mix(s.GetName());
        Mix(s.GetPoint());
        Mix(s.GetRotate());
        Mix(s.GetScale());
        // A symbol carries its contents itself, so they are walked in place.
        Block(s.GetBlock());
        break;
      }
      case GT_HATCHFILL:
        Hatch(static_cast<const CGtHatch&>(e));
        break;
      case GT_HATCHUSER: {
        const auto& h = static_cast<const CGtHatchUser&>(e);
        Hatch(h);
        Mix(h.GetHatchCount());
        for (int i = 0; i < h.GetHatchCount(); ++i) {
          Mix(h.GetHatchColor(i));
          Mix(h.GetHatchLineType(i));
          Mix(h.GetHatchLineWidth(i));
          Mix(h.GetHatchPoint(i));
          Mix(h.GetHatchSpace(i));
          Mix(h.GetHatchAngle(i));
        }
        Block(h.GetBlock());
        break;
      }
      case GT_HATCHDEFINE: {
        const auto& h = static_cast<const CGtHatchDefine&>(e);
        Hatch(h);
        Mix(h.GetName());
        Block(h.GetBlock());
        break;
      }
      default:
        // Tiles are recognised by class rather than by type constant. For any other element the
        // cast gives null and nothing more is mixed.
        if (const auto* tile = dynamic_cast<const CGtHatchTile*>(&e)) {
          Hatch(*tile);
          Mix(tile->GetName());
          Mix(tile->GetPoint());
          Mix(tile->GetLength1());
          Mix(tile->GetAngle1());
          Mix(tile->GetLength2());
          Mix(tile->GetAngle2());
          Mix(tile->GetScaleX());
          Mix(tile->GetScaleY());
          Mix(tile->GetAngle());
          Block(tile->GetBlock());
        }
        break;
    }
  }

  // The drawing is borrowed, as are the blocks and loops below, so it must outlive the digest.
  const CGtWorkspace& ws_;
  std::vector<const CGtBlock*> blocks_;
  std::vector<const CGtBoundary*> loops_;
  // The FNV-1a starting value. From zero, leading zero bytes would leave the hash at zero and go
  // unnoticed.
  uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace drawingfuzz
