#pragma once
// The base of every drawable element: its number, its four attribute ids and its parent, and the
// one interface through which containers draw, hit-test, measure, copy, transform, intersect and
// cut elements. Attribute fields hold ids of the workspace's table entries, not positions.
//
// Intersection results carry the parameter on the receiving element first and on the argument
// second. The flags hold two 16-bit halves, the low one for the receiver and the high one for the
// argument; in each half bit 0 keeps parameters not below the start and bit 1 not beyond the end.

#include "cad/model/cgtobject.h"
#include "cad/model/cgtrect.h"
#include "cad/model/cgtupointlist.h"
#include "platform/mfc/cgeometry.h"
#include "platform/mfc/clist.h"

class CDC;
class CGtBlock;
class CGtBSpline;
class CGtCircle;
class CGtEllipse;
class CGtLine;
class CGtLineType;
class CGtPolyLine;
class CGtSpline;

using CGtPointList = CList<CGtPoint>;

class CGtElement : public CGtObject {
 public:
  CGtElement() = default;
  CGtElement(const CGtElement&) = default;
  CGtElement& operator=(const CGtElement&) = default;

  long GetID() const { return id_; }
  void SetID(long id) { id_ = id; }
  int GetLayer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  int GetColor() const { return color_; }
  void SetColor(int color) { color_ = color; }
  int GetLineType() const { return lineType_; }
  void SetLineType(int lineType) { lineType_ = lineType; }
  int GetLineWidth() const { return lineWidth_; }
  void SetLineWidth(int lineWidth) { lineWidth_ = lineWidth; }
  const CGtElement* GetParent() const { return parent_; }
  void SetParent(const CGtElement* parent) { parent_ = parent; }

  // Every element copies itself whole: Copy(0.0, 1.0) where that keeps every value.
  CGtObject* CreateObject() const override;
  // The bounding box through the current matrix; 0 when the element has no extent.
  virtual int GetRect(CGtRect& rect) const = 0;
  // The piece between the normalised parameters; a new element the caller owns.
  virtual CGtElement* Copy(double from, double to) const = 0;
  // Screen drawing: prints with the same arguments.
  virtual void OnDraw(CDC* dc, const CGtLineType* lineType) const;
  virtual void OnPrint(CDC* dc, const CGtLineType* lineType) const = 0;
  // Appends this element (borrowed, not renumbered) to `hits` when it touches `rect`.
  virtual void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const = 0;
  // Appends the points after the start point up to the end; `factor` sets the density.
  virtual void GetVertex(double factor, CGtPointList& list) const;
  virtual void Translate(double dx, double dy);
  virtual void Rotate(double angle);
  virtual void Scale(double sx, double sy);
  virtual int GetUPoint(double u, CGtPoint& p) const;
  virtual int GetLPoint(double length, CGtPoint& p) const;
  virtual double GetLength() const;
  virtual long Intersection(const CGtBSpline* other, CGtUPointList& list, int flags) const;
  virtual long Intersection(const CGtSpline* other, CGtUPointList& list, int flags) const;
  virtual long Intersection(const CGtPolyLine* other, CGtUPointList& list, int flags) const;
  virtual long Intersection(const CGtEllipse* other, CGtUPointList& list, int flags) const;
  virtual long Intersection(const CGtCircle* other, CGtUPointList& list, int flags) const;
  virtual long Intersection(const CGtLine* other, CGtUPointList& list, int flags) const;
  virtual long Intersection(const CGtElement* other, CGtUPointList& list, int flags) const;
  // Cuts `target` by this element into pieces appended to `out`; without a cut the whole target.
  virtual long Cut(CGtElement* target, CGtBlock& out) const;

  // Copies rectangle `cut` out of a one-bit-per-pixel bitmap into `out` (source stride, rows from
  // the first row of the buffer).
  void CutBitmap(unsigned char* bits, CRect& bitsRect, unsigned char* out, CRect& cut) const;

 protected:
  // The six common fields of `from`; the type code stays the caller's.
  explicit CGtElement(const CGtElement* from);

  // The two flag halves exchanged, for asking the other element.
  static int SwapFlags(int flags);
  // The parameters of every point exchanged back; the number of points in the list.
  static long SwapAnswer(CGtUPointList& list);
  // Asks `other` about `self` with the flag halves exchanged and answers in the order (self, other).
  template <typename Self, typename Other>
  static long AskOther(const Other* other, const Self* self, CGtUPointList& list, int flags) {
    other->Intersection(self, list, SwapFlags(flags));
    return SwapAnswer(list);
  }

 private:
  long id_ = 0;
  int layer_ = 1;
  int color_ = 1;
  int lineType_ = 1;
  int lineWidth_ = 1;
  const CGtElement* parent_ = nullptr;
};
