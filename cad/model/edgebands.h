#pragma once
// The edges of a loop by band along one axis: which edges have an extent (each widened as far as
// the tests that use it reach) that may meet a stretch of the axis. A side test or a cut then
// tries only the edges near it, in their order, instead of every edge of a loop with thousands.

#include <cstddef>
#include <cstdint>
#include <vector>

class EdgeBands {
 public:
  // Edges below this many are all tried: bands would cost more than they save.
  static constexpr size_t kLeastEdges = 32;

  // From the extent [low[i], high[i]] of each edge i along the axis.
  void Build(const std::vector<double>& low, const std::vector<double>& high);
  // Fills `edges` with every edge whose extent may meet [from, to], in increasing order, and
  // answers true; false (`edges` left as it may be) when every edge is to be tried instead.
  bool Near(double from, double to, std::vector<uint32_t>& edges) const;

 private:
  // An edge across more bands than this is tried by every stretch.
  static constexpr uint32_t kWidestEdge = 16;

  double origin_ = 0;
  double width_ = 0;
  uint32_t count_ = 0;  // bands; none when the edges are too few or have no extent to band
  size_t edges_ = 0;
  std::vector<uint32_t> start_;    // the edges of band k are entries_[start_[k] .. start_[k + 1])
  std::vector<uint32_t> entries_;
  std::vector<uint32_t> always_;   // the edges of no number or too long for bands
};
