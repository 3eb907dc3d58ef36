#pragma once
// Elements of the CAD core's drawing database and their attribute part.

#include "interfaces/GtKernel/tgeometry.h"

#include <memory>

class CTDBase;

// Attribute values handed to an element's attribute part.
struct DALayerIndex {
  DALayerIndex(short layer, const CTDBase* db) : layer(layer), db(db) {}
  short layer;
  const CTDBase* db;
};
struct DAColorIndex {
  explicit DAColorIndex(short colour) : colour(colour) {}
  short colour;
};
struct DALineWidthIndex {
  explicit DALineWidthIndex(short width) : width(width) {}
  short width;
};
struct DALineTypeIndex {
  explicit DALineTypeIndex(short type) : type(type) {}
  short type;
};
enum SideType { SideStart = 0, SideEnd = 1 };
struct DAArrow {
  DAArrow(short kind = 0, double size = 1.0, double angle = 0.0, SideType side = SideStart)
      : kind(kind), size(size), angle(angle), side(side) {}
  short kind;
  double size;
  double angle;
  SideType side;
};
struct ScaleIndex {
  explicit ScaleIndex(short scale) : scale(scale) {}
  short scale;
};

class CTParts {
 public:
  void SetLayerIndex(const DALayerIndex& index) { layer_ = index.layer; }
  void SetColorIndex(const DAColorIndex& index) { colour_ = index.colour; }
  void SetLineWidthIndex(const DALineWidthIndex& index) { width_ = index.width; }
  void SetLineTypeIndex(const DALineTypeIndex& index) { lineType_ = index.type; }
  void SetStartArrow(const DAArrow& arrow) { start_ = arrow; }
  void SetEndArrow(const DAArrow& arrow) { end_ = arrow; }
  // The byte after the arrows: the element is drawn as an auxiliary line.
  void SetFlag(unsigned char flag) { flag_ = flag; }
  void SetScaleIndex(const ScaleIndex& index) { scale_ = index.scale; }

  short Layer() const { return layer_; }
  short Colour() const { return colour_; }
  short LineWidth() const { return width_; }
  short LineType() const { return lineType_; }
  const DAArrow& StartArrow() const { return start_; }
  const DAArrow& EndArrow() const { return end_; }
  unsigned char Flag() const { return flag_; }
  short Scale() const { return scale_; }

 private:
  short layer_ = 0, colour_ = 0, width_ = 0, lineType_ = 0;
  DAArrow start_, end_;
  unsigned char flag_ = 0;
  short scale_ = 0;
};

class CTElement {
 public:
  explicit CTElement(char type) : type_(type) {}
  virtual ~CTElement() = default;
  virtual std::unique_ptr<CTElement> Clone() const = 0;
  // The smallest box holding the element; false when it has no extent.
  virtual bool GetExtent(Pxy& low, Pxy& high) const;

  char Type() const { return type_; }
  void SetPage(short page) { page_ = page; }
  short Page() const { return page_; }
  CTParts& Parts() { return parts_; }
  const CTParts& Parts() const { return parts_; }
  Pxy& Point(int i) { return points_[i & 1]; }
  const Pxy& Point(int i) const { return points_[i & 1]; }

 private:
  char type_;
  short page_ = 0;
  CTParts parts_;
  Pxy points_[2];
};

template <class Derived>
class CTElementOf : public CTElement {
 public:
  using CTElement::CTElement;
  std::unique_ptr<CTElement> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

class CTLine : public CTElementOf<CTLine> {
 public:
  explicit CTLine(char type = 2) : CTElementOf(type) {}
  bool GetExtent(Pxy& low, Pxy& high) const override;
};

// Centre in point 0.
class CTCircle : public CTElementOf<CTCircle> {
 public:
  explicit CTCircle(char type = 3) : CTElementOf(type) {}
  bool GetExtent(Pxy& low, Pxy& high) const override;
  double m_r = 0;
};

// Radius and start and end angles of the arcs.
class CTArcSpan {
 public:
  void SetR(double r) { r_ = r; }
  void SetS(const CAngle& start) { s_ = start; }
  void SetE(const CAngle& end) { e_ = end; }
  double R() const { return r_; }
  const CAngle& S() const { return s_; }
  const CAngle& E() const { return e_; }

 private:
  double r_ = 0;
  CAngle s_, e_;
};

class CTArc : public CTElementOf<CTArc>, public CTArcSpan {
 public:
  explicit CTArc(char type = 4) : CTElementOf(type) {}
  bool GetExtent(Pxy& low, Pxy& high) const override;
  void SetP(const Pxy& centre) { Point(0) = centre; }
};

// An ellipse: radius of its long axis, the flatness as the angle whose cosine is the ratio of the
// axes, and the tilt of the long axis.
class CTDaen : public CTElementOf<CTDaen> {
 public:
  explicit CTDaen(char type = 5) : CTElementOf(type) {}
  bool GetExtent(Pxy& low, Pxy& high) const override;
  double m_r = 0;
  CAngle m_flat;
  CAngle m_tilt;
};

class CTDaenko : public CTElementOf<CTDaenko>, public CTArcSpan {
 public:
  explicit CTDaenko(char type = 6) : CTElementOf(type) {}
  bool GetExtent(Pxy& low, Pxy& high) const override;
  CAngle m_flat;
  CAngle m_tilt;
};

// A point mark at point 0.
class CTMark : public CTElementOf<CTMark> {
 public:
  explicit CTMark(char type = 1) : CTElementOf(type) {}
  short m_type = 0;
  double m_value = 0;
};
