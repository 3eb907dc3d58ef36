/*
 * Turns a run of bytes into a drawing: Input hands them out as numbers and choices, and Builder
 * spends them on steps that add, change, undo or delete parts of one borrowed workspace. Hatches
 * and inserts are bound to loops and blocks the workspace already holds before they are handed
 * over. No byte has a fixed place, so the order and number of reads is the format: a read added,
 * dropped or moved gives the later bytes of a stored input another meaning.
 */
#pragma once
// The drawing the drawing fuzz target builds from its bytes, as an importer fills a workspace
// from a file: every element kind with any values, loops and hatches over them, blocks with
// inserts of each other, undo groups, deletions and copies. The model's tests build the seed
// corpus's drawings with it too.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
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
#include "cad/model/cgtpicturetiff.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtspline.h"
#include "cad/model/cgtstring.h"
#include "cad/model/cgtsymbol.h"
#include "cad/model/cgtworkspace.h"

namespace drawingfuzz {

// The fuzzed bytes as choices and values; past the end every read answers 0.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool More() const { return at_ < size_; }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // The remainder of one byte, so n must be at least 1 and choices past 255 are never reached;
  // byte 200 with n = 14 gives 4. At the end of the input a switch takes its case 0.
  int Pick(int n) { return Byte() % n; }
  bool Flag() { return Byte() & 1; }
  // Reads are sequenced one by one: the replay build's compiler must read the same values.
  int Int() {
    const int low = Byte();
    return static_cast<int16_t>(low | (Byte() << 8));
  }
  CGtRect Rect() {
    // C++ leaves open the order in which a call's arguments are evaluated, so this call holds one
    // read and the earlier ones go into named values. A negative width puts the second corner left
    // of the first.
    const CGtPoint a = Point();
    const double width = Value();
    return CGtRect(a.x, a.y, a.x + width, a.y + Value());
  }
  // Mostly drawing-sized numbers, sometimes the far, tiny and non-finite values a file can carry.
  double Value() {
    const uint8_t mode = Byte();
    // Mode bytes 0 to 199 give steps of an eighth from -4096 to 4095.875: bytes 10, 12, 0 make
    // 1.5.
    if (mode < 200) return Int() / 8.0;
    if (mode < 240) return static_cast<int8_t>(Byte());
    if (mode < 250) {
      static const double special[] = {std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::quiet_NaN(),
                                       1e300,
                                       -1e300,
                                       1e17,
                                       -1e17,
                                       1e-6,
                                       4e9,
                                       1e-300};
      return special[mode - 240];
    }
    double raw = 0;
    for (size_t i = 0; i < sizeof raw; ++i) reinterpret_cast<unsigned char*>(&raw)[i] = Byte();
    return raw;
  }
  CGtPoint Point() {
    const double x = Value();
    return CGtPoint(x, Value());
  }
  std::string Text() {
    std::string text;
    // A zero byte becomes 'A'; any other is dropped and the next one taken, which may itself be 0
    // and end the text for a reader of c_str(). Bytes 3, 0, 5, 66, 1, 0 are read as "AB".
    for (int n = Pick(8); n > 0; --n) text += static_cast<char>(Byte() ? Byte() : 'A');
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Fills one workspace step by step. Helpers that make an element leave it to the caller to hand
// on; the Pick helpers return borrowed pointers that a later deletion or undo may end, so none is
// kept between steps.
class Builder {
 public:
  Builder(Input& in, CGtWorkspace& ws) : in_(in), ws_(ws) {}

  void Run() {
    // The limits are looked at between steps only, so a step that runs out of bytes is finished
    // with zeros, and one step may carry the number of elements past 400.
    for (int op = 0; op < 64 && in_.More() && made_ < 400; ++op) Step();
  }

 private:
  void Attributes(CGtElement& e) {
    // A set flag keeps the attributes of the constructor. Otherwise the ids begin at -1, so
    // negative ids and 0 are tried as well.
    if (in_.Flag()) return;
    e.SetLayer(in_.Pick(4) - 1);
    e.SetColor(in_.Pick(20) - 1);
    e.SetLineType(in_.Pick(20) - 1);
    e.SetLineWidth(in_.Pick(14) - 1);
  }

  CGtCircle Circle() {
    CGtCircle c;
    c.SetPoint(in_.Point());
    c.SetRadius(in_.Value());
    if (in_.Flag()) {
      c.SetAngleS(in_.Value());
      c.SetAngleE(in_.Value());
      c.SetDirect(in_.Pick(3));
    }
    c.SetFill(in_.Pick(2));
    return c;
  }

  // The curves a loop is made of.
  CGtElement* Curve() {
    // A curve made through Element is counted there too, so made_ runs ahead of the true number:
    // it is a brake, not an exact count.
    ++made_;
    switch (in_.Pick(6)) {
      case 0:
      {
        const CGtPoint from = in_.Point();
        return new CGtLine(from, in_.Point());
      }
      case 1: {
        auto* p = new CGtPolyLine;
        for (int n = in_.Pick(33); n > 0; --n) p->Add(in_.Point());
        return p;
      }
      case 2:
        return new CGtCircle(Circle());
      case 3: {
        auto* e = new CGtEllipse;
        e->SetPoint(in_.Point());
        e->SetRadiusX(in_.Value());
        e->SetRadiusY(in_.Value());
        e->SetRotate(in_.Value());
        e->SetAngleS(in_.Value());
        e->SetAngleE(in_.Value());
        e->SetDirect(in_.Pick(2));
        return e;
      }
      case 4: {
        auto* s = new CGtSpline;
        // Counts run from -1 to 18. The loop asks the spline for its count, so no point is set
        // beyond what the spline reports, whatever it did with -1.
        s->SetCount(in_.Pick(20) - 1);
        for (int i = 0; i < s->GetCount(); ++i) s->SetPoint(i, in_.Point());
        return s;
      }
      default: {
        auto* b = new CGtBSpline;
        // Degree, knots and points are picked independently, so they need not meet the B-spline
        // rule of knots = points + degree + 1. The degree is 0 to 12 or any signed 16-bit number.
        b->SetDegree(in_.Flag() ? in_.Pick(13) : in_.Int());
        b->SetKnotCount(in_.Pick(41) - 1);
        for (int i = 0; i < b->GetKnotCount(); ++i) b->SetKnot(i, in_.Flag() ? i : in_.Value());
        b->SetPntCount(in_.Pick(25) - 1);
        for (int i = 0; i < b->GetPntCount(); ++i) b->SetPoint(i, in_.Point());
        if (in_.Pick(8) == 0) b->NormalKnot();
        if (in_.Pick(8) == 0) {
          // Two values a point, 0 to 11 points: a pick of 3 reads 6 values and passes 3. With no
          // points q is empty and its data() may be null.
          std::vector<double> q;
          for (int n = 2 * in_.Pick(12); n > 0; --n) q.push_back(in_.Value());
          b->CreateFitSpline(static_cast<int>(q.size() / 2), q.data());
        }
        return b;
      }
    }
  }

  CGtBoundary* PickLoop() {
    std::vector<CGtBoundary*> loops;
    for (POSITION p = ws_.GetFirstBoundaryPosition(); p;) loops.push_back(ws_.GetNextBoundary(p));
    // There is one choice more than there are loops, and it stands for none: with two loops byte 4
    // takes the second and byte 5 gives NULL. With no loops a byte is still read.
    const int i = in_.Pick(static_cast<int>(loops.size()) + 1);
    return i < static_cast<int>(loops.size()) ? loops[static_cast<size_t>(i)] : nullptr;
  }

  CGtBlock* PickBlock() {
    std::vector<CGtBlock*> blocks;
    for (POSITION p = ws_.GetFirstBlockPosition(); p;) blocks.push_back(ws_.GetNextBlock(p));
    const int i = in_.Pick(static_cast<int>(blocks.size()) + 1);
    return i < static_cast<int>(blocks.size()) ? blocks[static_cast<size_t>(i)] : nullptr;
  }

  void Loops(CGtHatch& h) {
    h.SetCount(in_.Pick(5) - 1);
    if (in_.Flag()) {
      h.SetOutSide(in_.Pick(8));
      for (int i = 0; i < h.GetCount(); ++i) h.SetInSide(i, in_.Pick(8));
      // The ids need not name a loop; the answer is not looked at, and a hatch with a missing loop
      // goes into the drawing as well.
      ws_.SetBoundary(&h);
    } else {
      h.SetOutBoundary(PickLoop());
      for (int i = 0; i < h.GetCount(); ++i) h.SetInBoundary(i, PickLoop());
    }
  }

  void Dimension(CGtDimension& d) {
    d.SetString(in_.Text().c_str());
    d.SetHeight(in_.Value());
    d.SetWidth(in_.Value());
    d.SetFlagV(in_.Pick(2));
  }

  template <typename D>
  void Lines(D& d) {
    d.SetFlagH1(in_.Pick(2));
    d.SetPointH1F(in_.Point());
    d.SetPointH1S(in_.Point());
    d.SetPointH1E(in_.Point());
    d.SetFlagH2(in_.Pick(2));
    d.SetPointH2F(in_.Point());
    d.SetPointH2S(in_.Point());
    d.SetPointH2E(in_.Point());
  }

  template <typename D>
  void Arrows(D& d) {
    d.SetArrow1(in_.Pick(14));
    d.SetArrowIO1(in_.Pick(3));
    d.SetPointA1(in_.Point());
    d.SetScaleA1(in_.Value());
    d.SetArrow2(in_.Pick(14));
    d.SetArrowIO2(in_.Pick(3));
    d.SetPointA2(in_.Point());
    d.SetScaleA2(in_.Value());
  }

  CGtElement* Element(int depth) {
    // From depth 3 on kinds 13 to 19 are out, symbols among them, which ends the recursion. A
    // symbol at depth 0 can have 3 children, 9 below these and 27 below those, so at most 39
    // elements nest in it.
    const int kind = in_.Pick(depth < 3 ? 20 : 13);
    ++made_;
    CGtElement* e = nullptr;
    switch (kind) {
      case 0:
      case 1:
        e = Curve();
        break;
      case 2: {
        auto* m = new CGtMarker;
        m->SetPoint(in_.Point());
        m->SetMarker(in_.Pick(9));
        m->SetRotate(in_.Value());
        m->SetScale(in_.Value());
        e = m;
        break;
      }
      case 3: {
        auto* s = new CGtString;
        s->SetString(in_.Text().c_str());
        s->SetPoint(in_.Point());
        s->SetHeight(in_.Value());
        s->SetWidth(in_.Value());
        s->SetSpace(in_.Value());
        s->SetRotate(in_.Value());
        s->SetSlant(in_.Value());
        s->SetPointSw(in_.Pick(12) - 1);
        s->SetDirect(in_.Pick(3));
        if (in_.Flag()) s->SetFaceName("@ＭＳ ゴシック");
        e = s;
        break;
      }
      case 4: {
        auto* d = new CGtDimensionLine;
        Dimension(*d);
        d->SetPointS(in_.Point());
        d->SetPointE(in_.Point());
        Lines(*d);
        Arrows(*d);
        e = d;
        break;
      }
      case 5: {
        auto* d = new CGtDimensionAngle;
        Dimension(*d);
        d->SetCircle(Circle());
        Lines(*d);
        Arrows(*d);
        e = d;
        break;
      }
      case 6: {
        auto* d = new CGtDimensionRadius;
        Dimension(*d);
        d->SetPointS(in_.Point());
        d->SetPointE(in_.Point());
        d->SetArrow(in_.Pick(14));
        d->SetArrowIO(in_.Pick(3));
        d->SetPointA(in_.Point());
        d->SetScaleA(in_.Value());
        e = d;
        break;
      }
      case 7: {
        auto* d = new CGtDimensionDiameter;
        Dimension(*d);
        d->SetPointS(in_.Point());
        d->SetPointE(in_.Point());
        Arrows(*d);
        e = d;
        break;
      }
      case 8:
      case 9: {
        CGtLabel* l = kind == 8 ? new CGtLabel : new CGtBalloon;
        l->SetString(in_.Text().c_str());
        l->SetPoint(in_.Point());
        l->SetHeight(in_.Value());
        l->SetWidth(in_.Value());
        l->SetCount(in_.Pick(8) - 1);
        for (int i = 0; i < l->GetCount(); ++i) l->SetVertex(i, in_.Point());
        l->SetArrow(in_.Pick(14));
        l->SetScaleA(in_.Value());
        if (auto* b = dynamic_cast<CGtBalloon*>(l)) b->SetCircle(Circle());
        e = l;
        break;
      }
      case 10: {
        auto* p = new CGtPictureTiff;
        for (int i = 0; i < 4; ++i) p->SetVertex(i, in_.Point());
        p->SetPathName("/nonexistent/picture.tif");
        e = p;
        break;
      }
      case 11: {
        auto* insert = new CGtInsert;
        // Step names its blocks from the same four names, so a lookup by name can hit, miss or
        // find several blocks and take the first.
        insert->SetName(("B" + std::to_string(in_.Pick(4))).c_str());
        insert->SetPoint(in_.Point());
        insert->SetRotate(in_.Value());
        insert->SetScaleX(in_.Value());
        insert->SetScaleY(in_.Value());
        if (in_.Flag()) {
          ws_.SetBlock(*insert);
        } else {
          insert->SetBlock(PickBlock());
        }
        e = insert;
        break;
      }
      case 12: {
        auto* fill = new CGtHatchFill;
        Loops(*fill);
        e = fill;
        break;
      }
      case 13: {
        auto* user = new CGtHatchUser;
        Loops(*user);
        user->SetHatchCount(in_.Pick(5) - 1);
        for (int i = 0; i < user->GetHatchCount(); ++i) {
          user->SetHatchColor(i, in_.Pick(20));
          user->SetHatchPoint(i, in_.Point());
          user->SetHatchSpace(i, in_.Value());
          user->SetHatchAngle(i, in_.Value());
        }
        user->CreatePattern(ws_);
        e = user;
        break;
      }
      case 14: {
        auto* tile = new CGtHatchTile;
        Loops(*tile);
        tile->SetPoint(in_.Point());
        tile->SetLength1(in_.Value());
        tile->SetAngle1(in_.Value());
        tile->SetLength2(in_.Value());
        tile->SetAngle2(in_.Value());
        tile->SetScaleX(in_.Value());
        tile->SetScaleY(in_.Value());
        tile->SetAngle(in_.Value());
        CGtBlock unit;
        for (int n = in_.Pick(3); n > 0; --n) unit.AddElement(Curve(), 1);
        const CGtBlock* shown = PickBlock();
        tile->CreatePattern(shown && in_.Flag() ? *shown : unit, ws_);
        e = tile;
        break;
      }
      case 15: {
        auto* define = new CGtHatchDefine;
        Loops(*define);
        static const char* const names[] = {"sxf_hatch_style_7_symbol", "SXF_HATCH_STYLE_8_SYMBOL", "other"};
        define->SetName(names[in_.Pick(3)]);
        define->CreatePattern(ws_);
        e = define;
        break;
      }
      default: {
        auto* symbol = new CGtSymbol;
        static const char* const names[] = {"sxf_hatch_style_7_symbol", "sxf_hatch_style_8_symbol", "mark"};
        symbol->SetName(names[in_.Pick(3)]);
        symbol->SetPoint(in_.Point());
        symbol->SetRotate(in_.Value());
        symbol->SetScale(in_.Value());
        if (!symbol->CreateDefineSymbol(ws_)) {
          for (int n = in_.Pick(4); n > 0; --n) symbol->AddElement(Element(depth + 1));
        }
        e = symbol;
        break;
      }
    }
    // Nested elements pass here as well, since Element makes them too; the curves of loops and
    // tile units come straight from Curve and keep their constructor's attributes.
    Attributes(*e);
    return e;
  }

  void Transform(CGtElement& e) {
    switch (in_.Pick(3)) {
      case 0: {
        const double dx = in_.Value();
        e.Translate(dx, in_.Value());
        break;
      }
      case 1:
        e.Rotate(in_.Value());
        break;
      default: {
        const double sx = in_.Value();
        e.Scale(sx, in_.Value());
        break;
      }
    }
  }

  CGtElement* PickElement() {
    std::vector<CGtElement*> elements;
    for (POSITION p = ws_.GetFirstElementPosition(); p;) elements.push_back(ws_.GetNextElement(p));
    if (elements.empty()) return nullptr;
    // The list is not empty here, which keeps Pick from dividing by 0. Unlike the loop and block
    // pickers, this one gives NULL only for an empty drawing.
    return elements[static_cast<size_t>(in_.Pick(static_cast<int>(elements.size())))];
  }

  void Step() {
    switch (in_.Pick(14)) {
      case 0:
      case 1: {
        // The element is finished before the flag is read, which fixes the order of the bytes.
        // Logged and unlogged changes thus mix in one drawing.
        CGtElement* e = Element(0);
        ws_.AddElement(e, in_.Flag());
        break;
      }
      case 2: {
        auto* loop = new CGtBoundary;
        for (int n = 1 + in_.Pick(6); n > 0; --n) loop->AddElement(Curve());
        loop->SetVisible(in_.Pick(2));
        loop->SetColor(in_.Pick(20));
        loop->SetLineType(in_.Pick(20));
        if (in_.Flag()) loop->SetWorkspace(&ws_);
        // Hatches pick their loop ids from the same 0 to 7. An id above the counter is kept and
        // raises it: with the counter at 2, id 5 stays while id 1 becomes 3.
        if (in_.Flag()) loop->SetID(in_.Pick(8));
        ws_.AddBoundary(loop, in_.Flag());
        if (in_.Pick(8) == 0) {
          const double sx = in_.Value();
          loop->Scale(sx, in_.Value());
        }
        break;
      }
      case 3: {
        auto* block = new CGtBlock;
        block->SetName(("B" + std::to_string(in_.Pick(4))).c_str());
        if (in_.Flag()) block->SetWorkspace(&ws_);
        // The block is not yet in the workspace, so an insert made here can only point at earlier
        // blocks.
        for (int n = in_.Pick(5); n > 0; --n) block->AddElement(Element(0), 1);
        ws_.AddBlock(block, in_.Flag());
        break;
      }
      case 4:
        // An insert made here may point at the very block that receives it, or at one that leads
        // back to it, so circles of blocks can come about.
        if (CGtBlock* block = PickBlock()) block->AddElement(Element(0), 1);
        break;
      case 5:
        ws_.PushNullTransaction();
        break;
      case 6:
        ws_.Undo();
        break;
      case 7: {
        const long id = in_.Pick(64);
        ws_.DeleteElement(id, in_.Flag());
        break;
      }
      case 8:
        if (CGtBlock* block = PickBlock()) ws_.DeleteBlock(block, in_.Flag());
        break;
      case 9:
        if (CGtBoundary* loop = PickLoop()) ws_.DeleteBoundary(loop, in_.Flag());
        break;
      case 10:
        if (CGtElement* e = PickElement()) Transform(*e);
        break;
      case 11:
        if (CGtElement* e = PickElement()) {
          // Looks the links up anew: an insert made before its block can get it now. CreatePattern
          // is not called again for the hatch.
          if (auto* insert = dynamic_cast<CGtInsert*>(e)) ws_.SetBlock(*insert);
          if (auto* hatch = dynamic_cast<CGtHatch*>(e)) ws_.SetBoundary(hatch);
        }
        break;
      case 12: {
        CGtLayer layer(-1, "layer", in_.Pick(2));
        ws_.AddLayer(layer, in_.Flag());
        // Elements are not touched when the table is emptied, so later steps can meet layer ids
        // without an entry.
        if (in_.Flag()) ws_.DeleteAllLayers();
        break;
      }
      default: {
        // A copy made, used and dropped, and an assignment over a drawing of its own.
        CGtWorkspace copy(ws_);
        // This drawing gets an element first, so the assignment has old content to replace. The
        // copy is emptied before this one is measured, which puts to the test that the two share
        // nothing.
        CGtWorkspace other;
        other.AddElement(new CGtLine, 1);
        other = copy;
        copy.DeleteAllElements();
        other.GetRect();
        break;
      }
    }
  }

  Input& in_;
  CGtWorkspace& ws_;
  int made_ = 0;
};

}  // namespace drawingfuzz
