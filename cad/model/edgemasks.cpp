/*
 * Sorts the edges of a loop into the bit sets that ForEach walks. A first pass finds the range of
 * the usable extents, bands of equal width are laid over it along y and x, and a second pass sets
 * each edge's bit in its bands.
 */
#include "cad/model/edgemasks.h"

#include <algorithm>

namespace {

bool banded(double low, double high) { return std::isfinite(low) && std::isfinite(high) && low <= high; }

}  // namespace

void EdgeMasks::Build(const std::vector<double>& low, const std::vector<double>& high,
                      const std::vector<double>& right) {
  edges_ = low.size();
  built_ = edges_ <= kMostEdges;
  ySets_.clear();
  xSets_.clear();
  always_.clear();
  if (!built_) return;
  words_ = (edges_ + 63) / 64;
  yLeast_ = HUGE_VAL;
  yMost_ = -HUGE_VAL;
  xMost_ = -HUGE_VAL;
  double xLeast = HUGE_VAL;
  size_t count = 0;
  for (size_t i = 0; i < edges_; ++i) {
    if (!banded(low[i], high[i]) || !std::isfinite(right[i])) continue;
    yLeast_ = std::min(yLeast_, low[i]);
    yMost_ = std::max(yMost_, high[i]);
    xLeast = std::min(xLeast, right[i]);
    xMost_ = std::max(xMost_, right[i]);
    ++count;
  }
  // About two edges a band, at most 128 bands a way.
  const size_t bands = std::clamp<size_t>(count / 2, 1, 128);
  // Without a positive finite width the default of one band stays, whose Of answers 0 for every
  // value, so all usable edges share band 0.
  const auto spread = [bands](Bands& b, double least, double most) {
    b = Bands();
    const double width = (most - least) / static_cast<double>(bands);
    if (!(width > 0) || !std::isfinite(width)) return;
    b.origin = least;
    b.width = width;
    b.count = bands;
  };
  spread(yBands_, yLeast_, yMost_);
  spread(xBands_, xLeast, xMost_);
  ySets_.assign(yBands_.count * words_, 0);
  xSets_.assign(xBands_.count * words_, 0);
  always_.assign(words_, 0);
  for (size_t i = 0; i < edges_; ++i) {
    const size_t word = i / 64;
    const uint64_t bit = uint64_t{1} << (i % 64);
    if (!banded(low[i], high[i]) || !std::isfinite(right[i])) {
      always_[word] |= bit;
      continue;
    }
    for (size_t k = yBands_.Of(low[i]), last = yBands_.Of(high[i]); k <= last; ++k) ySets_[k * words_ + word] |= bit;
    // An edge is entered in every band up to that of its right end: one ending in band 3 is found
    // from bands 0 to 3, so ForEach needs just one x set.
    for (size_t k = 0, last = xBands_.Of(right[i]); k <= last; ++k) xSets_[k * words_ + word] |= bit;
  }
}
