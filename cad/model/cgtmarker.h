#pragma once
// A point drawn as one of seven small symbols, rotated and scaled about the point. The symbol keeps
// its size whatever placement shows it: its scale is divided by the scale of the placement.

#include "cad/model/cgtelement.h"

class CGtMarker : public CGtElement {
 public:
  CGtMarker();
  CGtMarker(const CGtMarker&) = default;
  CGtMarker& operator=(const CGtMarker&) = default;
  explicit CGtMarker(const CGtElement* from);

  CGtPoint GetPoint() const { return position_; }
  void SetPoint(const CGtPoint& p) { position_ = p; }
  // 1 star, 2 circle, 3 filled square, 4 plus, 5 square, 6 triangle, 7 diagonal cross.
  int GetMarker() const { return kind_; }
  void SetMarker(int kind) { kind_ = kind; }
  double GetRotate() const;
  void SetRotate(double degrees);
  double GetScale() const { return scale_; }
  void SetScale(double scale) { scale_ = scale; }

  // The extent is the point alone, not the symbol.
  int GetRect(CGtRect& rect) const override;
  CGtElement* Copy(double from, double to) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void Scale(double sx, double sy) override;
  int GetUPoint(double u, CGtPoint& p) const override;
  int GetLPoint(double length, CGtPoint& p) const override;

 private:
  // Pushes the symbol's frame on the current matrix; the caller pops it.
  void PushFrame() const;

  CGtPoint position_;
  int kind_ = 1;
  double rotate_ = 0;
  double scale_ = 1.0;
};
