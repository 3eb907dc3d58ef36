#pragma once
// One closed loop of a hatch: drawing elements that follow each other end to end (each either way
// round) and together enclose a region. It is not an element: the workspace keeps boundaries in a
// list of their own and hatches point at them.
//
// Sides are +1 (inside) and -1 (outside); an operation given a wanted side accepts a point when
// the wanted side times the point's side is 1.

#include "cad/model/cgtblock.h"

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
  CGtElement* GetElement(POSITION& position) const { return list_.GetNext(position); }
  int GetCount() const { return static_cast<int>(list_.GetCount()); }
  void DeleteAllElements();

  // Joins the elements' chains into one closed polygon appended to `out`; the number of points.
  int GetVertex(double resolution, CGtPointList& out) const;
  // The extent of the elements through the current matrix; `rect` untouched when none has one.
  int GetRect(CGtRect& rect) const;
  // The outline; nothing when the boundary is not visible. The line type given is not used.
  void OnDraw(CDC* dc, const CGtLineType* lineType) const;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const;
  // Adds one marker of its own to `hits` (an owning block) when a corner of `rect` lies on `side`.
  void Selection(CDC* dc, int side, CGtRect rect, CGtBlock& hits) const;
  // Keeps the pieces of the block's elements that lie on `side` of the loop.
  void CutPattern(CGtBlock& block, int side) const;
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
  static int SideOf(const std::vector<CGtPoint>& polygon, const CGtPoint& p);
  std::vector<CGtPoint> Polygon() const;

  int counter_ = 0;
  long id_ = 0;
  int color_ = 1;
  int lineType_ = 1;
  int lineWidth_ = 1;
  int visible_ = 1;
  CGtElementList list_;
  const CGtWorkspace* workspace_ = nullptr;
};
