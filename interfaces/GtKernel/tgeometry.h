#pragma once
// Points and angles of the CAD core.

struct Pxy {
  double x = 0, y = 0, z = 0;
};

// A plane offset.
struct Lxy {
  double x = 0, y = 0;
};

// An angle kept in degrees.
class CAngle {
 public:
  CAngle() = default;
  // unit "D" degrees, "R" radians (anything else is taken as degrees).
  CAngle(double value, const char* unit);
  void SetDeg10(double degrees) { deg_ = degrees; }
  double Deg() const { return deg_; }
  double Rad() const;
  CAngle& operator+=(const CAngle& other) {
    deg_ += other.deg_;
    return *this;
  }
  CAngle operator+(const CAngle& other) const { return CAngle(*this) += other; }

 private:
  double deg_ = 0;
};

// Direction from the first point to the second, in [0, 360).
CAngle PointAngle(const Pxy& from, const Pxy& to);
double PointDist(const Pxy& a, const Pxy& b);
