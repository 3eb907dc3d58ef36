#pragma once
// A named list of elements with its own numbering: a block definition of the workspace, a symbol's
// geometry, a hatch pattern, and the result of hit tests and cuts.
//
// Ownership: a block deletes the elements it holds. A hit-test result holds borrowed pointers and
// is emptied with RemoveAll before it goes (CGtBorrowedBlock does that on every path).

#include "cad/model/cgtelement.h"
#include "platform/mfc/cstring.h"

class CGtWorkspace;

using CGtElementList = CTypedPtrList<CPtrList, CGtElement*>;

class CGtBlock : public CGtObject {
 public:
  CGtBlock();
  // An empty block with its own counter at 0, then assignment.
  CGtBlock(const CGtBlock& other);
  // Copies the type code, id, name, flag and workspace link, and a whole copy of every element
  // with its id kept; the counter stays this block's.
  CGtBlock& operator=(const CGtBlock& other);
  ~CGtBlock() override;
  CGtObject* CreateObject() const override;

  long GetID() const { return id_; }
  void SetID(long id) { id_ = id; }
  CString GetName() const { return name_; }
  void SetName(const char* name) { name_ = name; }
  int GetFlag() const { return flag_; }
  void SetFlag(int flag) { flag_ = flag; }
  const CGtWorkspace* GetWorkspace() const { return workspace_; }
  void SetWorkspace(const CGtWorkspace* workspace) { workspace_ = workspace; }

  // Takes `element`; with `renumber` non-zero it gets the next number of the block's counter.
  void AddElement(CGtElement* element, int renumber);
  // Appends every element of `other`, renumbered; `other` must then be emptied with RemoveAll.
  void AddElement(CGtBlock* other);
  void DeleteAllElements();
  void RemoveAll();
  POSITION GetHeadPosition() const { return list_.GetHeadPosition(); }
  CGtElement* GetElement(POSITION& position) const { return list_.GetNext(position); }
  CGtElementList& GetList() { return list_; }
  const CGtElementList& GetList() const { return list_; }
  int GetCount() const { return static_cast<int>(list_.GetCount()); }

  // The box of the visible elements through the current matrix; 0 when none has one.
  int GetRect(CGtRect& rect) const;
  // Where `target` is drawn inside this block, looking through inserts; the zero box when nowhere.
  CGtRect GetElementRect(const CGtElement* target) const;

  virtual void OnDraw(CDC* dc, const CGtLineType* lineType) const;
  virtual void OnPrint(CDC* dc, const CGtLineType* lineType) const;
  virtual void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const;
  virtual void Translate(double dx, double dy);
  virtual void Rotate(double angle);
  // Circles become ellipses first: they cannot stay circles under unequal factors.
  virtual void Scale(double sx, double sy);

 private:
  bool IsVisible(const CGtElement& element) const;
  // The visible elements, each with its pen when the block has a workspace.
  void Draw(CDC* dc, bool print) const;

  int counter_ = 0;
  long id_ = 0;
  CString name_;
  int flag_ = 1;
  CGtElementList list_;
  const CGtWorkspace* workspace_ = nullptr;
};

// Replaces every circle of `list` in its place by the ellipse that stands for it.
void ConvertCircles(CGtElementList& list);

// Where `target` is drawn among `list`, looking through inserts: the box of the contributions
// with an inside; the zero box when there is none.
CGtRect ElementRectIn(const CGtElementList& list, const CGtElement* target);

// A block of borrowed pointers for the length of one hit test or walk: emptied, never deleted.
class CGtBorrowedBlock : public CGtBlock {
 public:
  CGtBorrowedBlock() = default;
  ~CGtBorrowedBlock() override { RemoveAll(); }
  CGtBorrowedBlock(const CGtBorrowedBlock&) = delete;
  CGtBorrowedBlock& operator=(const CGtBorrowedBlock&) = delete;
  bool IsEmpty() const { return GetCount() == 0; }
};
