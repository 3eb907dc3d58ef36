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
  std::vector<double> extents;
  extents.reserve(edges_);
  for (size_t i = 0; i < edges_; ++i) {
    if (!std::isfinite(low[i]) || !std::isfinite(high[i]) || !(low[i] <= high[i])) continue;
    least = std::min(least, low[i]);
    most = std::max(most, high[i]);
    extents.push_back(high[i] - low[i]);
  }
  if (extents.empty()) return;
  // Bands about as wide as an edge is long, so that most edges lie in one or two.
  std::nth_element(extents.begin(), extents.begin() + extents.size() / 2, extents.end());
  const double width = std::max((most - least) / static_cast<double>(edges_), extents[extents.size() / 2]);
  if (!(width > 0) || !std::isfinite(width)) return;
  origin_ = least;
  width_ = width;
  count_ = static_cast<uint32_t>(std::clamp(std::ceil((most - least) / width), 1.0, static_cast<double>(edges_)));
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
  if (always_.size() > edges_ / 2) return false;
  edges = always_;
  // Past either end of the bands only the edges in no band can be near.
  if (bandTo >= 0 && bandFrom < static_cast<double>(count_)) {
    const auto k0 = static_cast<uint32_t>(std::max(bandFrom, 0.0));
    const auto k1 = static_cast<uint32_t>(std::min(bandTo, static_cast<double>(count_ - 1)));
    // A stretch across many bands: trying every edge costs less than gathering them.
    if (start_[k1 + 1] - start_[k0] + always_.size() > edges_ / 2) return false;
    edges.insert(edges.end(), entries_.begin() + start_[k0], entries_.begin() + start_[k1 + 1]);
  }
  // One band's edges are in order already, and so are those in none.
  if (!always_.empty() || (bandTo > bandFrom && bandTo >= 0 && bandFrom < static_cast<double>(count_))) {
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  }
  return true;
}
