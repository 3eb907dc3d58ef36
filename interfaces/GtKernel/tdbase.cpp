/*
 * Keeps a drawing's elements and the views that show them. AddElement stores clones, GetExtent
 * joins their boxes, and ZoomAllObjects turns the joint box into a view's centre and zoom. Each
 * view points back to the database that created and owns it, so it must not be used after that
 * database is gone.
 */
#include "interfaces/GtKernel/tdbase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void CTBoard::SetZoom(double zoom, const Pxy* centre, int /*redraw*/) {
  if (zoom > 0 && std::isfinite(zoom)) zoom_ = zoom;
  if (centre) centre_ = *centre;
}

void CTBoard::ZoomAllObjects(double margin) {
  Pxy low, high;
  if (!db_ || !db_->GetExtent(low, high)) return;
  centre_ = {(low.x + high.x) / 2, (low.y + high.y) / 2, 0};
  // The lower bound keeps the zoom positive when a margin of 0.5 or more would leave no room.
  const double free = std::clamp(1.0 - 2.0 * margin, 0.05, 1.0);
  const double w = high.x - low.x, h = high.y - low.y;
  double zoom = 0;
  if (w > 0) zoom = cx_ * free / w;
  // The tighter direction wins: 800 by 600 pixels, a box of 400 by 200 and margin 0.1 give
  // min(1.6, 2.4) = 1.6. A side of zero length is left out.
  if (h > 0) zoom = zoom > 0 ? std::min(zoom, cy_ * free / h) : cy_ * free / h;
  if (zoom > 0 && std::isfinite(zoom)) zoom_ = zoom;
}

int CTDBase::AddElement(const CTElement* element, int /*undo*/, int /*redraw*/) {
  if (!element) return -1;
  elements_.push_back(element->Clone());
  return static_cast<int>(elements_.size() - 1);
}

// The tally is -1 until the first call and does not follow later additions.
void CTDBase::SetCount() { counted_ = static_cast<int>(elements_.size()); }

bool CTDBase::GetExtent(Pxy& low, Pxy& high) const {
  bool any = false;
  for (const auto& element : elements_) {
    Pxy a, b;
    // One non-finite coordinate would spoil the joint box, so such an element is skipped.
    if (!element->GetExtent(a, b) || !std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) ||
        !std::isfinite(b.y))
      continue;
    if (!any) {
      low = a;
      high = b;
      any = true;
    } else {
      low = {std::min(low.x, a.x), std::min(low.y, a.y), 0};
      high = {std::max(high.x, b.x), std::max(high.y, b.y), 0};
    }
  }
  return any;
}

CTBoard* CTDBase::AddView(int pixelWidth, int pixelHeight) {
  views_.push_back(std::make_unique<CTBoard>(this, pixelWidth, pixelHeight));
  return views_.back().get();
}

// A position is the view's place plus one, so that null ends the walk.
POSITION CTDBase::GetFirstViewPosition() const {
  return views_.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

CTBoard* CTDBase::GetNextView(POSITION& position) const {
  const auto place = reinterpret_cast<std::uintptr_t>(position);
  if (place == 0 || place > views_.size()) {
    position = nullptr;
    return nullptr;
  }
  position = place < views_.size() ? reinterpret_cast<POSITION>(place + 1) : nullptr;
  return views_[place - 1].get();
}
