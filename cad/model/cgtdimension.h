#pragma once
// The common body of dimensions: a value text (the string part) with ready-made geometry, a
// dimension line or arc, up to two extension lines and up to two arrowheads. A dimension
// measures nothing; it only decides which parts are shown and how each arrowhead is turned and
// sized. Every kind keeps its fields here and exposes those it has.

#include "cad/model/cgtcircle.h"
#include "cad/model/cgtstring.h"

#include <vector>

class CGtDimension : public CGtString {
 public:
  int GetFlagV() const { return flagV_; }
  void SetFlagV(int flag) { flagV_ = flag; }

  // Always 1: the shown lines, the arc and the text (shown or not); no arrowheads.
  int GetRect(CGtRect& rect) const override;
  void OnDraw(CDC* dc, const CGtLineType* lineType) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;
  // The points of the kind, the arc and the text move; the F points of the extension lines stay.
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void Scale(double sx, double sy) override;

 protected:
  struct Extension {
    int flag = 0;
    CGtPoint f, s, e;
  };
  struct Arrowhead {
    int shape = 1;
    int io = 0;
    CGtPoint point;
    double scale = 1.0;
  };
  // What one kind shows: the arc, the straight parts in drawing order, and each arrowhead with
  // its turn in radians.
  struct Parts {
    const CGtCircle* circle = nullptr;
    std::vector<std::pair<CGtPoint, CGtPoint>> lines;
    std::vector<std::pair<const Arrowhead*, double>> heads;
  };

  CGtDimension() = default;
  CGtDimension(const CGtDimension&) = default;
  CGtDimension& operator=(const CGtDimension&) = default;
  explicit CGtDimension(const CGtElement* from) : CGtString(from) {}

  virtual Parts Shown() const = 0;
  // Every point a transform moves.
  virtual std::vector<CGtPoint*> Moving() = 0;
  // The direction of the dimension line S->E.
  double Direction() const;
  // Adds the shown extension lines to `parts`.
  void AddExtensions(Parts& parts) const;

  CGtPoint GetPointS() const { return s_; }
  void SetPointS(const CGtPoint& p) { s_ = p; }
  CGtPoint GetPointE() const { return e_; }
  void SetPointE(const CGtPoint& p) { e_ = p; }
  int GetFlagH1() const { return extension_[0].flag; }
  void SetFlagH1(int flag) { extension_[0].flag = flag; }
  CGtPoint GetPointH1F() const { return extension_[0].f; }
  void SetPointH1F(const CGtPoint& p) { extension_[0].f = p; }
  CGtPoint GetPointH1S() const { return extension_[0].s; }
  void SetPointH1S(const CGtPoint& p) { extension_[0].s = p; }
  CGtPoint GetPointH1E() const { return extension_[0].e; }
  void SetPointH1E(const CGtPoint& p) { extension_[0].e = p; }
  int GetFlagH2() const { return extension_[1].flag; }
  void SetFlagH2(int flag) { extension_[1].flag = flag; }
  CGtPoint GetPointH2F() const { return extension_[1].f; }
  void SetPointH2F(const CGtPoint& p) { extension_[1].f = p; }
  CGtPoint GetPointH2S() const { return extension_[1].s; }
  void SetPointH2S(const CGtPoint& p) { extension_[1].s = p; }
  CGtPoint GetPointH2E() const { return extension_[1].e; }
  void SetPointH2E(const CGtPoint& p) { extension_[1].e = p; }
  int GetArrow1() const { return head_[0].shape; }
  void SetArrow1(int shape) { head_[0].shape = shape; }
  int GetArrowIO1() const { return head_[0].io; }
  void SetArrowIO1(int io) { head_[0].io = io; }
  CGtPoint GetPointA1() const { return head_[0].point; }
  void SetPointA1(const CGtPoint& p) { head_[0].point = p; }
  double GetScaleA1() const { return head_[0].scale; }
  void SetScaleA1(double scale) { head_[0].scale = scale; }
  int GetArrow2() const { return head_[1].shape; }
  void SetArrow2(int shape) { head_[1].shape = shape; }
  int GetArrowIO2() const { return head_[1].io; }
  void SetArrowIO2(int io) { head_[1].io = io; }
  CGtPoint GetPointA2() const { return head_[1].point; }
  void SetPointA2(const CGtPoint& p) { head_[1].point = p; }
  double GetScaleA2() const { return head_[1].scale; }
  void SetScaleA2(double scale) { head_[1].scale = scale; }

  CGtPoint s_, e_;
  Extension extension_[2];
  Arrowhead head_[2];

 private:
  template <typename Transform>
  void MapPoints(Transform transform);
  // The arc's own transform; nothing for kinds without one.
  virtual CGtCircle* Arc() { return nullptr; }

  int flagV_ = 0;
};
