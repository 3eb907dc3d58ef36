#pragma once
// One closed loop of a hatch: drawing elements that follow each other end to end (each either way
// round) and together enclose a region. It is not an element: the workspace keeps boundaries in a
// list of their own and hatches point at them.
//
// Sides are +1 (inside) and -1 (outside); an operation given a wanted side accepts a point when
// the wanted side times the point's side is 1.

#include "cad/model/cgtblock.h"
#include "cad/model/edgebands.h"
#include "cad/model/edgemasks.h"

#include <deque>
#include <vector>

class CGtLine;

class CGtBoundary : public CGtObject {
 public:
  CGtBoundary();
  // Like assignment; the copy's element counter starts at 0.
  CGtBoundary(const CGtBoundary& other);
  // Copies the attributes, the visible flag and the workspace link, and a whole copy of every
  // element with its id kept; the counter stays this boundary's.
  CGtBoundary& operator=(const CGtBoundary& other);
  ~CGtBoundary() override;
  CGtObject* CreateObject() const override;

  long GetID() const { return id_; }
  void SetID(long id) { id_ = id; }
  int GetColor() const { return color_; }
  void SetColor(int color) { color_ = color; }
  int GetLineType() const { return lineType_; }
  void SetLineType(int lineType) { lineType_ = lineType; }
  int GetLineWidth() const { return lineWidth_; }
  void SetLineWidth(int lineWidth) { lineWidth_ = lineWidth; }
  int GetVisible() const { return visible_; }
  void SetVisible(int visible) { visible_ = visible; }
  void SetWorkspace(const CGtWorkspace* workspace) { workspace_ = workspace; }
  const CGtWorkspace* GetWorkspace() const { return workspace_; }

  // Takes `element` and numbers it 1, 2, 3 in the order added.
  void AddElement(CGtElement* element);
  POSITION GetHeadPosition() const { return list_.GetHeadPosition(); }
  // An element that may be changed: the loop's traced polygons are dropped.
  CGtElement* GetElement(POSITION& position) {
    traced_.clear();
    return list_.GetNext(position);
  }
  const CGtElement* GetElement(POSITION& position) const { return list_.GetNext(position); }
  int GetCount() const { return static_cast<int>(list_.GetCount()); }
  void DeleteAllElements();

  // Joins the elements' chains into one closed polygon appended to `out`; the number of points.
  int GetVertex(double resolution, CGtPointList& out) const;
  // The polygon GetVertex gives an empty list, traced once for each resolution asked for and kept
  // until the loop changes: every hatch over the loop fills, hit-tests and clips with it, each
  // time it is drawn.
  const std::vector<CGtPoint>& GetPolygon(double resolution) const;
  // The extent of the elements through the current matrix; `rect` untouched when none has one.
  int GetRect(CGtRect& rect) const;
  // The outline; nothing when the boundary is not visible. The line type given is not used.
  void OnDraw(CDC* dc, const CGtLineType* lineType) const;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const;
  // Adds one marker of its own to `hits` (an owning block) when a corner of `rect` lies on `side`.
  void Selection(CDC* dc, int side, CGtRect rect, CGtBlock& hits) const;
  // Keeps the pieces of the block's elements that lie on `side` of the loop.
  void CutPattern(CGtBlock& block, int side) const;
  // As above, taking from `budget` the loop's edge count for each element cut and for each piece
  // side-tested, and for an elliptic arc the points that measure each of its crossings; 0 with
  // the block emptied when the budget does not cover the work, 1 otherwise.
  int CutPattern(CGtBlock& block, int side, long long& budget) const;
  // 1 inside (or on an edge the test ray runs along), -1 outside.
  int GetSide(const CGtPoint& p) const;

  // The side of c from the directed line a->b: 1 on the left, -1 on the right; on the line -1
  // behind a, 0 at a, 1 ahead of a.
  static int GetAngleDirect(const CGtPoint& a, const CGtPoint& b, const CGtPoint& c);
  // 1 when the two segments cross or touch.
  static int IsCrossLine(const CGtLine& l1, const CGtLine& l2);

  virtual void Translate(double dx, double dy);
  virtual void Rotate(double angle);
  // Circles become ellipses first.
  virtual void Scale(double sx, double sy);

 private:
  // A traced polygon and, once a side test or cut asks for them, what every side test and cut of
  // it needs (a fill only needs the points): the box of each edge (edge i from point i to i + 1)
  // with a share of its size that widens it past the tests' tolerances, and the least and
  // greatest x; and the edges a side test's ray may meet: of a loop of up to some hundreds of
  // edges by bit sets along y and x, of a larger one by band of y.
  // Plain values for the loops over edges: the model's points and rectangles have their type
  // checked at every use under the sanitizers.
  struct Corner {
    double x, y;
  };
  struct Box {
    double left, bottom, right, top;
  };
  struct Traced {
    double resolution = 0;
    std::vector<CGtPoint> points;
    bool tested = false;          // the members below are made
    std::vector<Corner> corners;  // the points again
    std::vector<Box> boxes;
    std::vector<double> slack;
    double low = 0, high = 0;
    EdgeMasks masks;
    EdgeBands ys;
  };
  Traced& Polygon(double resolution) const;
  // The polygon side tests, hit tests and cuts use, with what they need.
  const Traced& Tested() const;
  void Trace(double resolution, std::deque<CGtPoint>& out) const;
  static int SideOf(const Traced& polygon, const CGtPoint& p);
  // Whether the box `near` (widened by `slack`) and edge i of the polygon lie too far apart for a
  // crossing or an on-edge test between them to find anything.
  static bool Apart(const Box& near, double slack, const Traced& polygon, size_t i);

  // Most recently used last; a view's resolution and the fixed one of hit tests and clipping.
  static constexpr size_t kTracedKept = 2;
  mutable std::vector<Traced> traced_;

  int counter_ = 0;
  long id_ = 0;
  int color_ = 1;
  int lineType_ = 1;
  int lineWidth_ = 1;
  int visible_ = 1;
  CGtElementList list_;
  const CGtWorkspace* workspace_ = nullptr;
};
