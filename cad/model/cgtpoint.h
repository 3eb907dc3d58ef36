#pragma once
// The drawing model's points: a plain point, a point found on two elements with its parameter on
// each, and a vertex with a third value that the model only carries.

class CGtPoint {
 public:
  CGtPoint(double x = 0, double y = 0) : x(x), y(y) {}
  CGtPoint(const CGtPoint&) = default;
  CGtPoint& operator=(const CGtPoint&) = default;
  virtual ~CGtPoint() = default;

  double x;
  double y;
};

class CGtUPoint : public CGtPoint {
 public:
  CGtUPoint(double x = 0, double y = 0, double u1 = 0, double u2 = 0) : CGtPoint(x, y), u1(u1), u2(u2) {}
  CGtUPoint(const CGtUPoint&) = default;
  CGtUPoint& operator=(const CGtUPoint&) = default;

  // Exchanges the two parameters, so that they answer for the elements in the other order.
  void Swap();

  double u1;  // parameter on the first element (0 at its start, 1 at its end)
  double u2;  // parameter on the second element
};

class CGtVertex {
 public:
  CGtVertex(double x = 0, double y = 0) : x(x), y(y) {}
  explicit CGtVertex(const CGtPoint& p) : x(p.x), y(p.y) {}
  CGtVertex(const CGtVertex&) = default;
  CGtVertex& operator=(const CGtVertex&) = default;
  virtual ~CGtVertex() = default;

  double x;
  double y;
  double z = 0;
};
