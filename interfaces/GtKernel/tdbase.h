#pragma once
// The CAD core's drawing database: its elements, its project configuration and its views.

#include "interfaces/GtKernel/tconfig.h"
#include "interfaces/GtKernel/telement.h"
#include "platform/mfc/clist.h"

#include <memory>
#include <vector>

class CTDBase;

// A view of a database: a zoom factor (screen pixels per millimetre) around a centre.
class CTBoard {
 public:
  CTBoard(CTDBase* db, int pixelWidth, int pixelHeight) : db_(db), cx_(pixelWidth), cy_(pixelHeight) {}
  void SetZoom(double zoom, const Pxy* centre, int redraw);
  // Fits every element into the view, leaving `margin` of the view's size free on each side; a
  // database without elements keeps the zoom.
  void ZoomAllObjects(double margin);
  double Zoom() const { return zoom_; }
  const Pxy& Centre() const { return centre_; }

 private:
  CTDBase* db_;
  int cx_, cy_;
  double zoom_ = 1.0;
  Pxy centre_;
};

class CTDBase {
 public:
  CTDBase() = default;
  CTDBase(const CTDBase&) = delete;
  CTDBase& operator=(const CTDBase&) = delete;

  // Keeps a copy of the element; answers its number.
  int AddElement(const CTElement* element, int undo, int redraw);
  int GetElementCount() const { return static_cast<int>(elements_.size()); }
  const CTElement* GetElement(int i) const { return elements_.at(static_cast<std::size_t>(i)).get(); }
  // Takes the tally of the elements after a batch of additions.
  void SetCount();
  int GetCount() const { return counted_; }
  // The box of every element; false when there is none.
  bool GetExtent(Pxy& low, Pxy& high) const;

  ConfigProject& Project() { return project_; }
  const ConfigProject& Project() const { return project_; }

  CTBoard* AddView(int pixelWidth, int pixelHeight);
  POSITION GetFirstViewPosition() const;
  CTBoard* GetNextView(POSITION& position) const;

 private:
  std::vector<std::unique_ptr<CTElement>> elements_;
  int counted_ = -1;
  ConfigProject project_;
  std::vector<std::unique_ptr<CTBoard>> views_;
};
