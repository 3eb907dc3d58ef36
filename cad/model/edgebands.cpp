#include "cad/model/edgebands.h"

#include <algorithm>
#include <cmath>

void EdgeBands::Build(const std::vector<double>& low, const std::vector<double>& high) {
  count_ = 0;
  edges_ = low.size();
  start_.clear();
  entries_.clear();
  always_.clear();
  if (edges_ < kLeastEdges) return;
  double least = HUGE_VAL, most = -HUGE_VAL;
  for (size_t i = 0; i < edges_; ++i) {
    if (!std::isfinite(low[i]) || !std::isfinite(high[i])) continue;
    least = std::min(least, low[i]);
    most = std::max(most, high[i]);
  }
  const double width = (most - least) / static_cast<double>(edges_);
  if (!(width > 0) || !std::isfinite(width)) return;
  origin_ = least;
  width_ = width;
  count_ = static_cast<uint32_t>(edges_);
  // The bands of each edge, then counted into place.
  std::vector<uint32_t> first(edges_, 0), last(edges_, 0);
  std::vector<char> banded(edges_, 0);
  std::vector<uint32_t> sizes(count_ + 1, 0);
  const auto band = [this](double at) {
    const double k = std::floor((at - origin_) / width_);
    return static_cast<uint32_t>(std::clamp(k, 0.0, static_cast<double>(count_ - 1)));
  };
  for (size_t i = 0; i < edges_; ++i) {
    if (!std::isfinite(low[i]) || !std::isfinite(high[i]) || !(low[i] <= high[i])) {
      always_.push_back(static_cast<uint32_t>(i));
      continue;
    }
    first[i] = band(low[i]);
    last[i] = band(high[i]);
    if (last[i] - first[i] >= kWidestEdge) {
      always_.push_back(static_cast<uint32_t>(i));
      continue;
    }
    banded[i] = 1;
    for (uint32_t k = first[i]; k <= last[i]; ++k) ++sizes[k + 1];
  }
  for (uint32_t k = 0; k < count_; ++k) sizes[k + 1] += sizes[k];
  start_ = sizes;
  entries_.resize(sizes[count_]);
  for (size_t i = 0; i < edges_; ++i) {
    if (!banded[i]) continue;
    for (uint32_t k = first[i]; k <= last[i]; ++k) entries_[sizes[k]++] = static_cast<uint32_t>(i);
  }
}

bool EdgeBands::Near(double from, double to, std::vector<uint32_t>& edges) const {
  if (count_ == 0 || !(from <= to) || !std::isfinite(from) || !std::isfinite(to)) return false;
  const double bandFrom = std::floor((from - origin_) / width_);
  const double bandTo = std::floor((to - origin_) / width_);
  edges = always_;
  // Past either end of the bands only the edges in no band can be near.
  if (bandTo >= 0 && bandFrom < static_cast<double>(count_)) {
    const auto k0 = static_cast<uint32_t>(std::max(bandFrom, 0.0));
    const auto k1 = static_cast<uint32_t>(std::min(bandTo, static_cast<double>(count_ - 1)));
    // A stretch across many bands: trying every edge costs less than gathering them.
    if (start_[k1 + 1] - start_[k0] > edges_ / 2) return false;
    edges.insert(edges.end(), entries_.begin() + start_[k0], entries_.begin() + start_[k1 + 1]);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return true;
}
