#pragma once
// One drawing: the attribute tables, paper and background, the elements in drawing order, the
// block table, the id counters, the current attributes of an editor and the undo log.
//
// Ownership: the workspace owns every entry, element, block and undo record it holds. The table
// Add operations copy the entry given; AddElement and AddBlock take the pointer given.

#include "cad/model/cgtblock.h"
#include "cad/model/cgtboundary.h"
#include "cad/model/cgtcolor.h"
#include "cad/model/cgtentrytable.h"
#include "cad/model/cgtfont.h"
#include "cad/model/cgtinsert.h"
#include "cad/model/cgtlayer.h"
#include "cad/model/cgtlinetype.h"
#include "cad/model/cgtlinewidth.h"
#include "cad/model/cgtpaper.h"
#include "cad/model/cgttransaction.h"
#include "platform/mfc/gdi.h"

#include <functional>
#include <vector>

class CGtBinding;
class CGtHatch;

class CGtWorkspace : public CGtObject {
 public:
  CGtWorkspace();
  // Copies background, paper, tables, elements, blocks and loops with their counters; not the path
  // name, the current ids or the undo log. The copies' inserts, hatches, blocks and loops are bound
  // to this drawing's own blocks, loops and tables.
  CGtWorkspace(const CGtWorkspace& other);
  CGtWorkspace& operator=(const CGtWorkspace& other);
  ~CGtWorkspace() override;
  CGtObject* CreateObject() const override;

  // Fills the predefined tables and sets the id counters to 0.
  void Initialize();

  // The clipping work the drawing's hatch patterns share, counted in loop edges (each pattern
  // element cut and each piece side-tested costs its loop's edges): a file of many hatches over
  // one large loop would otherwise clip for hours, each hatch within its own limit. Twice what
  // one pattern may take; a new drawing starts with all of it, a copy keeps what is left.
  static constexpr long long kClipBudget = 16000000;
  long long GetClipBudget() const { return clipBudget_; }
  // Takes `work` from the budget, down to 0 at most.
  void SpendClipBudget(long long work) const;

  CString GetPathName() const { return pathName_; }
  void SetPathName(const char* path) { pathName_ = path; }
  unsigned long GetBackColor() const;
  void SetBackColor(unsigned long color, int log);
  float GetBackColorR() const;
  float GetBackColorG() const;
  float GetBackColorB() const;
  CGtPaper GetPaper() const { return paper_; }
  void SetPaper(const CGtPaper& paper, int log);

  long GetCurrentLayer() const { return currentLayer_; }
  void SetCurrentLayer(long id) { currentLayer_ = id; }
  long GetCurrentLineType() const { return currentLineType_; }
  void SetCurrentLineType(long id) { currentLineType_ = id; }
  long GetCurrentLineWidth() const { return currentLineWidth_; }
  void SetCurrentLineWidth(long id) { currentLineWidth_ = id; }
  long GetCurrentColor() const { return currentColor_; }
  void SetCurrentColor(long id) { currentColor_ = id; }
  long GetCurrentFont() const { return currentFont_; }
  void SetCurrentFont(long id) { currentFont_ = id; }

  // Lookups by id answer the first match; without one, layers, widths and fonts answer the first
  // entry of their table and line types and colours NULL.
  int GetLayerCount() const { return layers_.Count(); }
  CGtLayer* GetLayer(long id) const;
  long AddLayer(const CGtLayer& entry, int log);
  void SetLayer(const CGtLayer& entry, int log);
  int DeleteLayer(long id, int log);
  long FindLayer(const char* name) const;
  void DeleteAllLayers() { layers_.Clear(); }

  int GetLineTypeCount() const { return lineTypes_.Count(); }
  CGtLineType* GetLineType(long id) const;
  long AddLineType(const CGtLineType& entry, int log);
  void SetLineType(const CGtLineType& entry, int log);
  int DeleteLineType(long id, int log);
  long FindLineType(const char* name) const;
  void DeleteAllLineTypes() { lineTypes_.Clear(); }

  int GetLineWidthCount() const { return lineWidths_.Count(); }
  CGtLineWidth* GetLineWidth(long id) const;
  long AddLineWidth(const CGtLineWidth& entry, int log);
  void SetLineWidth(const CGtLineWidth& entry, int log);
  int DeleteLineWidth(long id, int log);
  long FindLineWidth(double width) const;
  void DeleteAllLineWidths() { lineWidths_.Clear(); }

  int GetColorCount() const { return colors_.Count(); }
  CGtColor* GetColor(long id) const;
  long AddColor(const CGtColor& entry, int log);
  void SetColor(const CGtColor& entry, int log);
  int DeleteColor(long id, int log);
  long FindColor(const char* name) const;
  void DeleteAllColors() { colors_.Clear(); }

  int GetFontCount() const { return fonts_.Count(); }
  CGtFont* GetFont(long id) const;
  long AddFont(const CGtFont& entry, int log);
  void SetFont(const CGtFont& entry, int log);
  int DeleteFont(long id, int log);
  // Font names compare without regard to the case of Latin letters.
  long FindFont(const char* name) const;
  void DeleteAllFonts() { fonts_.Clear(); }

  // Takes `element` and gives it the next id (whatever id it had).
  long AddElement(CGtElement* element, int log);
  int DeleteElement(long id, int log);
  int DeleteElement(CGtElement* element, int log);
  POSITION GetFirstElementPosition() const { return elements_.GetHeadPosition(); }
  CGtElement* GetNextElement(POSITION& position) const { return elements_.GetNext(position); }

  // Takes `block`; a block id above the counter is kept and raises it, else the block gets the next.
  // Deleting a block or a loop clears the links of the inserts and hatches to it, undo records
  // included (an insert then has no block, a hatch no loop).
  long AddBlock(CGtBlock* block, int log);
  int DeleteBlock(long id, int log);
  int DeleteBlock(CGtBlock* block, int log);
  POSITION GetFirstBlockPosition() const { return blocks_.GetHeadPosition(); }
  CGtBlock* GetNextBlock(POSITION& position) const { return blocks_.GetNext(position); }
  // Takes `boundary`; numbered like blocks.
  long AddBoundary(CGtBoundary* boundary, int log);
  int DeleteBoundary(long id, int log);
  int DeleteBoundary(CGtBoundary* boundary, int log);
  POSITION GetFirstBoundaryPosition() const { return boundaries_.GetHeadPosition(); }
  CGtBoundary* GetNextBoundary(POSITION& position) const { return boundaries_.GetNext(position); }
  // Points the hatch at the boundaries of its ids; 0 when the outer one or an inner one is missing.
  int SetBoundary(CGtHatch* hatch) const;

  // Points `insert` at the first block of its block name; 0 (and no block) when there is none.
  int SetBlock(CGtInsert& insert) const;

  // Empties the tables and deletes every element, block and loop; counters back to 0.
  void DeleteAllElements();

  // Draws on screen through the view matrix the caller set (mode 0); leaves mode 1 selected.
  void OnDraw(CDC* dc) const;
  void OnPrint(CDC* dc) const;
  // Appends the visible elements that touch the rectangle to `hits` (borrowed pointers).
  void Selection(CDC* dc, CRect pixels, CGtBlock& hits) const;
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const;
  // The extent of the visible elements; the paper where there is none.
  CGtRect GetRect();
  // Where `target` is drawn, looking through inserts; (0, 0, 1, 1) for an empty drawing and the
  // zero box when it is drawn nowhere.
  CGtRect GetElementRect(const CGtElement* target) const;
  // The logical palette a palette device needs (the caller deletes it); NULL for true-colour devices.
  HPALETTE CreateRGBPalette(CDC* dc) const;

  // An element is used when it has no layer (0) or its layer is visible.
  bool IsVisible(const CGtElement& element) const;
  // One element with the pen and brush of its attributes: on screen (pen style from the line type,
  // no line type passed) and in print (pen width from the line width, line type passed).
  void DrawElement(CDC* dc, const CGtElement& element) const;
  void PrintElement(CDC* dc, const CGtElement& element) const;
  // Runs `draw` with the screen pen and brush of the colour and line type ids; with the current
  // ones when the colour has no entry.
  void DrawWith(CDC* dc, int color, int lineType, const std::function<void()>& draw) const;
  // Runs `print` with the printer pen and brush of the ids, handing it the line type entry.
  void PrintWith(CDC* dc, int color, int lineType, int lineWidth,
                 const std::function<void(const CGtLineType*)>& print) const;

  // Appends a record holding a copy of `object`.
  void PushTransaction(int kind, CGtObject* object, int position);
  // Appends a separator unless the newest record is one.
  void PushNullTransaction();
  // Reverts the records back to and including the newest separator.
  void Undo();
  void CleanTransaction();
  int GetTransactionCount() const { return static_cast<int>(log_.size()); }

 private:
  template <typename Entry>
  long AddEntry(CGtEntryTable<Entry>& table, const Entry& entry, int log);
  template <typename Entry>
  void SetEntry(CGtEntryTable<Entry>& table, const Entry& entry, int log);
  template <typename Entry>
  int DeleteEntry(CGtEntryTable<Entry>& table, long id, int log);
  template <typename Entry>
  void UndoEntry(CGtEntryTable<Entry>& table, long kind, const Entry& entry);
  void DeleteElements();
  template <typename Object>
  long AddNumbered(CTypedPtrList<CPtrList, Object*>& list, long& counter, Object* object, int log);
  template <typename Object>
  int DeleteNumbered(CTypedPtrList<CPtrList, Object*>& list, long id, int log);
  template <typename Object>
  int DeleteListed(CTypedPtrList<CPtrList, Object*>& list, Object* object, int log);
  void DeleteBlocks();
  void DeleteBoundaries();
  void CopyContents(const CGtWorkspace& other);
  // Applies `binding` to the elements, blocks and loops, and with `log` to the undo records too.
  void Rebind(const CGtBinding& binding, bool log);
  // Clears every link to a block or loop that is being deleted.
  void Forget(const CGtBlock* block);
  void Forget(const CGtBoundary* boundary);
  // Clears the undo records' links to every block and loop, before they are all deleted.
  void ForgetBlocksAndLoops();
  class ElementIndex;
  void UndoRecord(const CGtTransaction& record, ElementIndex& index);

  CString pathName_;
  CGtColor background_;
  CGtPaper paper_;
  CGtEntryTable<CGtLayer> layers_;
  CGtEntryTable<CGtLineType> lineTypes_;
  CGtEntryTable<CGtLineWidth> lineWidths_;
  CGtEntryTable<CGtColor> colors_;
  CGtEntryTable<CGtFont> fonts_;
  long currentLayer_ = 0;
  long currentLineType_ = 0;
  long currentLineWidth_ = 0;
  long currentColor_ = 0;
  long currentFont_ = 0;
  long elementCounter_ = 0;
  CGtElementList elements_;
  long blockCounter_ = 0;
  CTypedPtrList<CPtrList, CGtBlock*> blocks_;
  long boundaryCounter_ = 0;
  CTypedPtrList<CPtrList, CGtBoundary*> boundaries_;
  std::vector<CGtTransaction> log_;
  // Spent by the patterns made for the drawing, which is given to them read only.
  mutable long long clipBudget_ = kClipBudget;
};
