/*
 * Holds an ordered list of elements that it owns, and draws, measures, selects and transforms them
 * as one object. Destroying or reassigning the block deletes its elements, and copying it clones
 * them. With a workspace set, that workspace decides which elements are visible and supplies the
 * pens; without one, everything counts as visible and is drawn with no line type. List order is
 * drawing order, and Draw keeps it even where it groups lines.
 */
#include "cad/model/cgtblock.h"

#include "cad/model/cgtcircle.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgtinsert.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtworkspace.h"

#include <vector>

CGtBlock::CGtBlock() { SetType(GT_BLOCK); }

CGtBlock::CGtBlock(const CGtBlock& other) : CGtObject(other) { *this = other; }

CGtBlock& CGtBlock::operator=(const CGtBlock& other) {
  // Without this test, assigning a block to itself would delete the elements it is about to clone.
  if (this == &other) return *this;
  CGtObject::operator=(other);
  id_ = other.id_;
  name_ = other.name_;
  flag_ = other.flag_;
  workspace_ = other.workspace_;
  DeleteAllElements();
  for (POSITION p = other.GetHeadPosition(); p;) list_.AddTail(static_cast<CGtElement*>(other.GetElement(p)->CreateObject()));
  return *this;
}

CGtBlock::~CGtBlock() { DeleteAllElements(); }

CGtObject* CGtBlock::CreateObject() const { return new CGtBlock(*this); }

// The block takes ownership. With `renumber` 0 the element is not touched, so its ID stays and
// even null may be added, as CGtArrow::Selection does.
void CGtBlock::AddElement(CGtElement* element, int renumber) {
  if (renumber) element->SetID(++counter_);
  list_.AddTail(element);
}

// Takes the same pointers, not clones, and gives them new IDs. `other` still lists them, so one of
// the two has to let go through RemoveAll before both delete them.
void CGtBlock::AddElement(CGtBlock* other) {
  for (POSITION p = other->GetHeadPosition(); p;) AddElement(other->GetElement(p), 1);
}

void CGtBlock::DeleteAllElements() {
  for (POSITION p = list_.GetHeadPosition(); p;) delete list_.GetNext(p);
  list_.RemoveAll();
}

// Forgets the elements without deleting them; whoever else holds them stays responsible.
void CGtBlock::RemoveAll() { list_.RemoveAll(); }

bool CGtBlock::IsVisible(const CGtElement& element) const {
  return !workspace_ || workspace_->IsVisible(element);
}

// Returns 0 and leaves `rect` unset when no visible element has a box.
int CGtBlock::GetRect(CGtRect& rect) const {
  int found = 0;
  for (POSITION p = GetHeadPosition(); p;) {
    const CGtElement* element = GetElement(p);
    if (!IsVisible(*element)) continue;
    CGtRect box;
    if (!element->GetRect(box)) continue;
    if (found) {
      rect.Widen(box);
    } else {
      rect = box;
      found = 1;
    }
  }
  return found;
}

// Unites the boxes of every place where `target` shows, directly or through inserts, which search
// their own content. An empty box means not found, so boxes without width or height are passed
// over: a level line from (0, 0) to (10, 0) adds nothing.
CGtRect ElementRectIn(const CGtElementList& list, const CGtElement* target) {
  CGtRect found;
  auto take = [&found](const CGtRect& box) {
    if (box.Width() == 0 || box.Height() == 0) return;
    if (found.Width() == 0 && found.Height() == 0) {
      found = box;
    } else {
      found.Widen(box);
    }
  };
  for (POSITION p = list.GetHeadPosition(); p;) {
    const CGtElement* element = list.GetNext(p);
    if (element->GetType() == GT_INSERT) {
      take(static_cast<const CGtInsert*>(element)->GetElementRect(target));
    } else if (element == target) {
      CGtRect box;
      if (element->GetRect(box)) take(box);
    }
  }
  return found;
}

CGtRect CGtBlock::GetElementRect(const CGtElement* target) const { return ElementRectIn(list_, target); }

void CGtBlock::OnDraw(CDC* dc, const CGtLineType*) const { Draw(dc, false); }

void CGtBlock::OnPrint(CDC* dc, const CGtLineType*) const { Draw(dc, true); }

void CGtBlock::Draw(CDC* dc, bool print) const {
  if (!workspace_) {
    for (POSITION p = GetHeadPosition(); p;) {
      const CGtElement* element = GetElement(p);
      if (print) {
        element->OnPrint(dc, nullptr);
      } else {
        element->OnDraw(dc, nullptr);
      }
    }
    return;
  }
  // Each element with the pen of its attributes. A line draws with the pen selected and leaves the
  // context as it found it, so that a run of lines with equal attributes shares one pen: hatch
  // patterns hold lines by the thousand.
  const auto same = [print](const CGtElement& a, const CGtElement& b) {
    // Width counts only in print, as DrawWith is given none.
    return a.GetColor() == b.GetColor() && a.GetLineType() == b.GetLineType() &&
           (!print || a.GetLineWidth() == b.GetLineWidth());
  };
  std::vector<const CGtElement*> run;
  const auto flush = [&] {
    if (run.empty()) return;
    const CGtElement& first = *run.front();
    if (print) {
      workspace_->PrintWith(dc, first.GetColor(), first.GetLineType(), first.GetLineWidth(),
                            [&](const CGtLineType* type) {
                              for (const CGtElement* e : run) e->OnPrint(dc, type);
                            });
    } else {
      workspace_->DrawWith(dc, first.GetColor(), first.GetLineType(), [&] {
        for (const CGtElement* e : run) e->OnDraw(dc, nullptr);
      });
    }
    run.clear();
  };
  for (POSITION p = GetHeadPosition(); p;) {
    const CGtElement* element = GetElement(p);
    if (!IsVisible(*element)) continue;
    // By the type code: only a line has it, and a cast compares class names.
    if (element->GetType() != GT_LINE) {
      // The waiting lines go out first, or this element would end up beneath lines that come after
      // them in the list.
      flush();
      if (print) {
        workspace_->PrintElement(dc, *element);
      } else {
        workspace_->DrawElement(dc, *element);
      }
      continue;
    }
    // Lines coloured 1, 1, 2 make two runs: the third differs from the front of the run, so the
    // first two are drawn before it is added.
    if (!run.empty() && !same(*run.front(), *element)) flush();
    run.push_back(element);
  }
  // Draws the last run, which no later element has pushed out.
  flush();
}

void CGtBlock::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  for (POSITION p = GetHeadPosition(); p;) {
    const CGtElement* element = GetElement(p);
    if (IsVisible(*element)) element->Selection(dc, rect, hits);
  }
}

// Hidden elements move too, here and in Rotate and Scale, so they still fit when shown again.
void CGtBlock::Translate(double dx, double dy) {
  for (POSITION p = GetHeadPosition(); p;) GetElement(p)->Translate(dx, dy);
}

void CGtBlock::Rotate(double angle) {
  for (POSITION p = GetHeadPosition(); p;) GetElement(p)->Rotate(angle);
}

void ConvertCircles(CGtElementList& list) {
  for (POSITION p = list.GetHeadPosition(); p; list.GetNext(p)) {
    CGtElement* element = list.GetAt(p);
    if (element->GetType() != GT_CIRCLE) continue;
    // The list position stays and only its pointer is exchanged, so p remains valid for the step.
    // Pointers to the old circle held elsewhere are dead after the delete.
    list.SetAt(p, new CGtEllipse(static_cast<const CGtCircle*>(element)->ToEllipse()));
    delete element;
  }
}

void CGtBlock::Scale(double sx, double sy) {
  // Comes before the scaling, since unequal factors turn a circle into an ellipse; it is done for
  // equal factors as well.
  ConvertCircles(list_);
  for (POSITION p = GetHeadPosition(); p;) GetElement(p)->Scale(sx, sy);
}
