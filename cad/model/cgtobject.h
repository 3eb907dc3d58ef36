#pragma once
// The root of the drawing model's objects: a type code that tells the concrete class, and a clone.

class CGtObject {
 public:
  CGtObject() = default;
  CGtObject(const CGtObject&) = default;
  CGtObject& operator=(const CGtObject&) = default;
  virtual ~CGtObject() = default;

  long GetType() const { return type_; }
  void SetType(long type) { type_ = type; }
  // A new heap copy that the caller owns; NULL for an object that cannot copy itself.
  virtual CGtObject* CreateObject() const;

 private:
  long type_ = 0;
};

// The type codes of the concrete classes.
enum : long {
  GT_PAPER = 2,
  GT_LAYER = 3,
  GT_LINETYPE = 4,
  GT_COLOR = 6,
  GT_LINEWIDTH = 8,
  GT_FONT = 10,
  GT_MARKER = 11,
  GT_LINE = 12,
  GT_POLYLINE = 13,
  GT_CIRCLE = 15,
  GT_ELLIPSE = 17,
  GT_STRING = 18,
  GT_SPLINE = 19,
  GT_BLOCK = 20,
  GT_INSERT = 21,
  GT_SYMBOL = 24,
  GT_DIMENSIONLINE = 25,
  GT_DIMENSIONANGLE = 26,
  GT_DIMENSIONRADIUS = 27,
  GT_DIMENSIONDIAMETER = 28,
  GT_LABEL = 29,
  GT_BALLOON = 30,
  GT_BOUNDARY = 31,
  GT_HATCHDEFINE = 32,
  GT_HATCHFILL = 33,
  GT_HATCHUSER = 34,
  GT_PICTURE = 36,
  GT_BSPLINE = 37,
};
