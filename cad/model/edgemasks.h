#pragma once
// The edges of a loop of up to some hundreds of edges as bit sets: by band of y, the edges whose
// extent may meet the band; by band of x, the edges that reach at least as far right as the band.
// A side test's ray runs right from its point within a unit of y, so it tries only the edges of
// the bands its box meets, in their order, by walking the bits of a few words.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

class EdgeMasks {
 public:
  // Loops with more edges are left to the edge bands: their sets would grow with the square.
  static constexpr size_t kMostEdges = 512;

  // From the extent [low[i], high[i]] along y and the right end right[i] along x of each edge i,
  // each widened as far as the tests that use it reach. No sets for more than kMostEdges edges.
  void Build(const std::vector<double>& low, const std::vector<double>& high, const std::vector<double>& right);
  bool Built() const { return built_; }

  // Calls visit(i), in increasing order of i, for every edge whose extent may meet [from, to]
  // along y and whose right end may reach `left`; every edge when the bounds are no numbers or
  // `from` lies past `to`. A visit that answers true ends the walk, and so true is answered.
  template <typename Visit>
  bool ForEach(double from, double to, double left, Visit&& visit) const {
    const size_t words = words_;
    if (!(from <= to) || std::isnan(left)) {
      for (size_t i = 0; i < edges_; ++i) {
        if (visit(i)) return true;
      }
      return false;
    }
    // Past either end only the edges of no number can be near.
    const bool ys = !(to < yLeast_ || from > yMost_), xs = !(left > xMost_);
    const size_t y0 = ys ? yBands_.Of(from) : 0, y1 = ys ? yBands_.Of(to) : 0;
    const uint64_t* reach = xSets_.data() + (xs ? xBands_.Of(left) : 0) * words;
    for (size_t w = 0; w < words; ++w) {
      uint64_t near = 0;
      if (ys && xs) {
        for (size_t k = y0; k <= y1; ++k) near |= ySets_[k * words + w];
        near &= reach[w];
      }
      near |= always_[w];
      while (near) {
        if (visit(w * 64 + static_cast<size_t>(std::countr_zero(near)))) return true;
        near &= near - 1;
      }
    }
    return false;
  }

 private:
  // Bands of equal width from the least value; a value's band only grows with the value.
  struct Bands {
    double origin = 0, width = 1;
    size_t count = 1;
    size_t Of(double at) const {
      const double k = std::floor((at - origin) / width);
      return k > 0 ? (k < static_cast<double>(count) ? static_cast<size_t>(k) : count - 1) : 0;
    }
  };

  bool built_ = false;
  size_t edges_ = 0;
  size_t words_ = 0;
  double yLeast_ = 0, yMost_ = 0, xMost_ = 0;
  Bands yBands_, xBands_;
  std::vector<uint64_t> ySets_;   // band k's edges are the bits of words [k * words_, (k + 1) * words_)
  std::vector<uint64_t> xSets_;   // the edges whose right end lies in band k or past it
  std::vector<uint64_t> always_;  // the edges of no number
};
