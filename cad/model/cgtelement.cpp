/*
 * Supplies the neutral behaviour that element types inherit until they override it: no movement,
 * no length, no intersections. It also holds the helpers for asking another element about an
 * intersection, where the flag halves are exchanged on the way in and the parameters on the way
 * out.
 */
#include "cad/model/cgtelement.h"

#include "cad/model/cgtblock.h"

#include <cstring>

CGtElement::CGtElement(const CGtElement* from) {
  // Without a source the defaults stay: id 0, and 1 for each attribute.
  if (!from) return;
  id_ = from->id_;
  layer_ = from->layer_;
  color_ = from->color_;
  lineType_ = from->lineType_;
  lineWidth_ = from->lineWidth_;
  parent_ = from->parent_;
}

CGtObject* CGtElement::CreateObject() const { return Copy(0.0, 1.0); }

void CGtElement::OnDraw(CDC* dc, const CGtLineType* lineType) const { OnPrint(dc, lineType); }

void CGtElement::GetVertex(double, CGtPointList&) const {}

void CGtElement::Translate(double, double) {}

void CGtElement::Rotate(double) {}

void CGtElement::Scale(double, double) {}

int CGtElement::GetUPoint(double, CGtPoint&) const { return 1; }

int CGtElement::GetLPoint(double, CGtPoint&) const { return 1; }

double CGtElement::GetLength() const { return 0.0; }

long CGtElement::Intersection(const CGtBSpline*, CGtUPointList&, int) const { return 0; }

long CGtElement::Intersection(const CGtSpline*, CGtUPointList&, int) const { return 0; }

long CGtElement::Intersection(const CGtPolyLine*, CGtUPointList&, int) const { return 0; }

long CGtElement::Intersection(const CGtEllipse*, CGtUPointList&, int) const { return 0; }

long CGtElement::Intersection(const CGtCircle*, CGtUPointList&, int) const { return 0; }

long CGtElement::Intersection(const CGtLine*, CGtUPointList&, int) const { return 0; }

long CGtElement::Intersection(const CGtElement*, CGtUPointList&, int) const { return 0; }

// The piece is a copy, so `target` itself is left unchanged and still belongs to its owner.
long CGtElement::Cut(CGtElement* target, CGtBlock& out) const {
  out.AddElement(target->Copy(0.0, 1.0), 1);
  return 1;
}

int CGtElement::SwapFlags(int flags) {
  // Unsigned shifts keep a set top bit from spreading: 0x00010002 becomes 0x00020001.
  const auto bits = static_cast<unsigned>(flags);
  return static_cast<int>((bits << 16) | (bits >> 16));
}

long CGtElement::SwapAnswer(CGtUPointList& list) {
  // Swaps every point in the list, including any there before the call, so AskOther needs a list
  // that starts empty.
  for (POSITION p = list.GetHeadPosition(); p;) list.GetNext(p).Swap();
  return static_cast<long>(list.GetCount());
}

void CGtElement::CutBitmap(unsigned char* bits, CRect& bitsRect, unsigned char* out, CRect& cut) const {
  // Whole bytes per row, so the bitmap's width must be a multiple of 8.
  const int stride = (bitsRect.right - bitsRect.left) / 8;
  // The loop below only sets bits, so `out` must start at zero; it needs room for the full source
  // size, not just the cut.
  std::memset(out, 0, static_cast<size_t>(stride * (bitsRect.bottom - bitsRect.top)));
  for (int i = cut.bottom - 1; i >= cut.top; --i) {
    for (int j = cut.left; j < cut.right; ++j) {
      // The leftmost pixel is the highest bit: j = 10 reads byte 1, shifted by 5. With cut.left =
      // 8 it lands in column 2, byte 0, again at shift 5.
      const int bit = (bits[stride * i + j / 8] >> (7 - j % 8)) & 1;
      const int column = j - cut.left;
      out[stride * (i - cut.top) + column / 8] |= static_cast<unsigned char>(bit << (7 - column % 8));
    }
  }
}
