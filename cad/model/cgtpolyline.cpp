/*
 * Treats a chain of vertices as one curve whose parameter is the fraction of its total length.
 * Point lookup, partial copies and crossings all walk the segments from the start while keeping
 * the length covered so far. Crossings and hit tests are left to temporary lines or to an ellipse
 * helper, and the results are turned back into answers for the whole chain. Cutting builds on the
 * crossings: it sorts them along the target and copies the stretches between them.
 */
#include "cad/model/cgtpolyline.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtblock.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtupointlist.h"
#include "cad/model/ellipsecrossings.h"
#include "cad/model/gtcurve.h"
#include "platform/mfc/cdc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

double distance(const CGtPoint& a, const CGtPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Here s is a distance, not a fraction: from (0, 0) to (10, 0), s = 4 gives (4, 0).
CGtPoint along(const CGtPoint& a, const CGtPoint& b, double s) {
  const double d = distance(a, b);
  return CGtPoint(a.x + (b.x - a.x) * s / d, a.y + (b.y - a.y) * s / d);
}

}  // namespace

CGtPolyLine::CGtPolyLine() { SetType(GT_POLYLINE); }

CGtPolyLine::CGtPolyLine(const CGtElement* from) : CGtElement(from) { SetType(GT_POLYLINE); }

void CGtPolyLine::SetCount(int n) {
  if (n <= 0) {
    vertices_.RemoveAll();
    return;
  }
  vertices_.SetSize(n);
}

int CGtPolyLine::GetRect(CGtRect& rect) const {
  // An empty chain has no element 0 to point at, so NULL goes with the count of 0.
  return gtcurve::MappedBox(GetCount() ? &vertices_.GetAt(0) : nullptr, GetCount(), rect);
}

double CGtPolyLine::GetLength() const {
  double length = 0;
  for (int i = 1; i < GetCount(); ++i) length += distance(vertices_[i - 1], vertices_[i]);
  return length;
}

// Takes each segment's length off s until the rest fits. With segments of 3 and 4, s = 5 leaves 2
// on the second. Past the end the answer is 0 and p is untouched; a negative s extends the first
// segment backwards.
int CGtPolyLine::GetLPoint(double s, CGtPoint& p) const {
  for (int i = 1; i < GetCount(); ++i) {
    const double d = distance(vertices_[i - 1], vertices_[i]);
    if (s <= d) {
      p = along(vertices_[i - 1], vertices_[i], s);
      return 1;
    }
    s -= d;
  }
  return 0;
}

int CGtPolyLine::GetUPoint(double u, CGtPoint& p) const { return GetLPoint(u * GetLength(), p); }

// Vertex 0 is left out, so a caller that needs the start has to add it.
void CGtPolyLine::GetVertex(double, CGtPointList& list) const {
  for (int i = 1; i < GetCount(); ++i) list.AddTail(CGtPoint(vertices_[i]));
}

// The build step runs after the mapper is made and before the first vertex is mapped; the three
// transformations differ only in that step.
template <typename Build>
void CGtPolyLine::MapVertices(Build build) {
  CGtPointMapper mapper;
  build();
  for (int i = 0; i < GetCount(); ++i) mapper.Map(vertices_[i]);
}

void CGtPolyLine::Translate(double dx, double dy) {
  MapVertices([&] { apTranslate(dx, dy); });
}

void CGtPolyLine::Rotate(double angle) {
  MapVertices([&] { apRotate(angle); });
}

void CGtPolyLine::Scale(double sx, double sy) {
  MapVertices([&] { apScale(sx, sy); });
}

CGtObject* CGtPolyLine::CreateObject() const { return new CGtPolyLine(*this); }

// With segments of 3 and 4, Copy(0.5, 1) starts at 3.5, which is 0.5 into the second segment, and
// ends at 7. The caller gets a new chain with this one's element fields.
CGtElement* CGtPolyLine::Copy(double from, double to) const {
  auto* piece = new CGtPolyLine(static_cast<const CGtElement*>(this));
  const double length = GetLength(), start = length * from, end = length * to;
  double acc = 0;
  int i = 1;
  for (; i < GetCount(); ++i) {
    const double d = distance(vertices_[i - 1], vertices_[i]);
    if (start >= acc && acc + d >= start) {
      piece->Add(along(vertices_[i - 1], vertices_[i], start - acc));
      // Neither i nor acc moves on, because the end may lie in this same segment.
      break;
    }
    acc += d;
  }
  // The start was on no segment, so the piece stays without vertices.
  if (i >= GetCount()) return piece;
  for (; i < GetCount(); ++i) {
    const double d = distance(vertices_[i - 1], vertices_[i]);
    if (end >= acc && acc + d >= end) {
      piece->Add(along(vertices_[i - 1], vertices_[i], end - acc));
      return piece;
    }
    acc += d;
    piece->Add(vertices_[i]);
  }
  return piece;
}

void CGtPolyLine::OnDraw(CDC* dc, const CGtLineType*) const {
  if (GetCount() == 0) return;
  std::vector<POINT> points;
  points.reserve(static_cast<size_t>(GetCount()));
  for (int i = 0; i < GetCount(); ++i) points.push_back(gtcurve::DevicePoint(vertices_[i]));
  dc->Polyline(points.data(), GetCount());
}

void CGtPolyLine::OnPrint(CDC* dc, const CGtLineType*) const { OnDraw(dc, nullptr); }

void CGtPolyLine::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  if (GetCount() == 0) return;
  CGtBorrowedBlock segmentHits;
  // One hit is enough, since the whole chain is reported and not the segment.
  for (int i = 1; i < GetCount() && segmentHits.IsEmpty(); ++i) {
    CGtLine(vertices_[i - 1], vertices_[i]).Selection(dc, rect, segmentHits);
  }
  if (!segmentHits.IsEmpty()) hits.AddElement(const_cast<CGtPolyLine*>(this), 0);
  // Leaves the model matrix selected, whatever mode the segment tests ended in.
  apMatrixMode(1);
}

long CGtPolyLine::Intersection(const CGtElement* other, CGtUPointList& list, int flags) const {
  const int n = GetCount();
  if (n < 2) return 0;
  const double length = GetLength();
  // A segment crosses a bounded line only within both their boxes, widened here well past the
  // tolerance of the ends: a pattern line asks the few segments near it, not the whole loop.
  // By the type codes, which only lines and ellipses have: a cast compares class names.
  const auto* line = other->GetType() == GT_LINE ? static_cast<const CGtLine*>(other) : nullptr;
  // The boxes may rule a segment out only if all four flag bits are set; otherwise a crossing may
  // lie on an extension, outside the boxes.
  const bool boxed = line && (flags & 0x30003) == 0x30003;
  CGtPoint low, high;
  if (boxed) {
    const CGtPoint a = line->GetPoint(0), b = line->GetPoint(1);
    low = CGtPoint(std::min(a.x, b.x), std::min(a.y, b.y));
    high = CGtPoint(std::max(a.x, b.x), std::max(a.y, b.y));
  }
  auto apart = [&](const CGtPoint& a, const CGtPoint& b) {
    // Values that are no numbers compare false and take the full test.
    const double margin = 1e-5 * (1.0 + (high.x - low.x) + (high.y - low.y) + std::fabs(b.x - a.x) + std::fabs(b.y - a.y));
    return std::max(a.x, b.x) < low.x - margin || std::min(a.x, b.x) > high.x + margin ||
           std::max(a.y, b.y) < low.y - margin || std::min(a.y, b.y) > high.y + margin;
  };
  // An ellipse is crossed in its own frame, taken once for every segment, as a segment's own
  // crossing would take it.
  std::optional<EllipseCrossings> arc;
  if (other->GetType() == GT_ELLIPSE) arc.emplace(*static_cast<const CGtEllipse*>(other));
  long count = 0;
  double before = 0;
  for (int i = 1; i < n; ++i) {
    const double d = distance(vertices_[i - 1], vertices_[i]);
    const bool first = i == 1, last = i == n - 1;
    int segmentFlags = flags;
    // Inner joints are bounded, while the two outer ends follow the caller's flags. With four
    // vertices and flags 0 the segments get 2, 3 and 1. A single segment has no inner joint and
    // keeps the flags as given.
    if (n > 2) segmentFlags |= first ? 2 : last ? 1 : 3;
    const bool tested = ((first || last) ? d > 1e-6 : d >= 1e-6) && !(boxed && apart(vertices_[i - 1], vertices_[i]));
    if (tested) {
      CGtUPointList found;
      if (arc) {
        arc->Of(vertices_[i - 1], vertices_[i], found, segmentFlags);
      } else {
        CGtLine(vertices_[i - 1], vertices_[i]).Intersection(other, found, segmentFlags);
      }
      for (POSITION p = found.GetHeadPosition(); p;) {
        CGtUPoint point = found.GetNext(p);
        // From a fraction of the segment to one of the chain: halfway along the second of segments
        // 3 and 4 gives (3 + 0.5 * 4) / 7 = 0.714. The parameter on the other element, u2, needs
        // no change.
        point.u1 = (before + point.u1 * d) / length;
        list.AddTail(point);
        ++count;
      }
    }
    // Skipped segments count too, or every later u1 would come out too small.
    before += d;
  }
  return count;
}

// This chain is the knife: the target's parameters are the u2 of the crossings, and both elements
// are bounded by their ends.
long CGtPolyLine::Cut(CGtElement* target, CGtBlock& out) const {
  CGtUPointList list;
  Intersection(target, list, 0x30003);
  CutAt(target, list, out);
  return 1;
}

// The target itself is not changed; the pieces are copies of it. Crossings that nearly coincide,
// as where the target passes through a joint of two segments, leave a stretch too short to be
// kept.
void CGtPolyLine::CutAt(CGtElement* target, const CGtUPointList& list, CGtBlock& out) {
  std::vector<CGtUPoint> crossings;
  crossings.reserve(static_cast<size_t>(list.GetCount()));
  for (POSITION p = list.GetHeadPosition(); p;) crossings.push_back(list.GetNext(p));
  std::vector<double> cuts;
  CutPositions(crossings, cuts);
  for (size_t k = 1; k < cuts.size(); ++k) {
    if (cuts[k] - cuts[k - 1] > kLeastPiece) out.AddElement(target->Copy(cuts[k - 1], cuts[k]), 1);
  }
}

// Crossings at 0.7 and 0.2 give the cuts 0, 0.2, 0.7 and 1; no crossings give 0 and 1, the whole
// target. The caller's crossings are left sorted, and earlier contents of cuts are lost.
void CGtPolyLine::CutPositions(std::vector<CGtUPoint>& crossings, std::vector<double>& cuts) {
  cuts.clear();
  if (crossings.empty()) {
    cuts.push_back(0.0);
    cuts.push_back(1.0);
    return;
  }
  std::stable_sort(crossings.begin(), crossings.end(),
                   [](const CGtUPoint& a, const CGtUPoint& b) { return CGtUPointList::Before(a, b, 2); });
  // The ends are added only when no crossing lies on or beyond them; the first and last entries
  // can tell because the list is sorted by u2.
  if (crossings.front().u2 > 0) cuts.push_back(0.0);
  for (const CGtUPoint& c : crossings) cuts.push_back(c.u2);
  if (crossings.back().u2 < 1) cuts.push_back(1.0);
}
