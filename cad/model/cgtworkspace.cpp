/*
 * Holds a whole drawing, its entry tables and the elements, blocks and boundaries it owns, and
 * draws, prints, searches and measures it. Changes made with `log` set push a record holding a
 * copy of the object concerned; Undo takes records from the end of the log back to a separator and
 * reverts them with logging off. Inserts and hatches point at blocks and boundaries, so copying a
 * drawing or freeing one of these goes with a CGtBinding pass that redirects or clears the
 * pointers. Drawing, printing and selection share the ap matrix state and walk the elements from
 * the identity in mode 1.
 */
#include "cad/model/cgtworkspace.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtbinding.h"
#include "cad/model/cgthatch.h"
#include "platform/mfc/cdc.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

struct PredefinedColor {
  const char* name;
  int red, green, blue;
};

// A row's place is its id, because Initialize numbers the rows from 0: red is 2 and white is 8. A
// row put in the middle would shift the ids of those after it, and elements refer to colours by
// id.
const PredefinedColor kColors[] = {
    {"none", 0, 0, 0},          {"black", 0, 0, 0},        {"red", 255, 0, 0},
    {"green", 0, 255, 0},       {"blue", 0, 0, 255},       {"yellow", 255, 255, 0},
    {"magenta", 255, 0, 255},   {"cyan", 0, 255, 255},     {"white", 255, 255, 255},
    {"deeppink", 192, 0, 128},  {"brown", 192, 128, 64},   {"orange", 255, 128, 0},
    {"lightgreen", 128, 192, 128}, {"lightblue", 0, 128, 255}, {"lavender", 128, 64, 255},
    {"lightgray", 192, 192, 192}, {"darkgray", 128, 128, 128},
};

struct PredefinedLineType {
  const char* name;
  // How many of the pitches are filled in, as 2 for {6, 1.5}; the rest of the array is zero.
  // penStyle picks the screen pen from this count too.
  int segment;
  double pitches[CGtLineType::kPitches];
};

// Numbered by place like the colours, so continuous is 1 and dotted is 7.
const PredefinedLineType kLineTypes[] = {
    {"未使用", 0, {}},
    {"continuous", 0, {}},
    {"dashed", 2, {6, 1.5}},
    {"dashed spaced", 2, {6, 6}},
    {"long dashed dotted", 4, {12, 1.5, 0.25, 1.5}},
    {"long dashed double-dotted", 6, {12, 1.5, 0.25, 1.5, 0.25, 1.5}},
    {"long dashed triplicate-dotted", 8, {12, 1.5, 0.25, 1.5, 0.25, 1.5, 0.25, 1.5}},
    {"dotted", 2, {0.25, 1.5}},
    {"chain", 4, {12, 1.5, 3.5, 1.5}},
    {"chain double dash", 6, {12, 1.5, 3.5, 1.5, 3.5, 1.5}},
    {"dashed dotted", 4, {6, 1.5, 0.25, 1.5}},
    {"double-dashed dotted", 6, {6, 1.5, 6, 1.5, 0.25, 1.5}},
    {"dashed double-dotted", 6, {6, 1.5, 0.25, 1.5, 0.25, 1.5}},
    {"double-dashed double-dotted", 8, {6, 1.5, 6, 1.5, 0.25, 1.5, 0.25, 1.5}},
    {"dashed triplicate-dotted", 8, {6, 1.5, 0.25, 1.5, 0.25, 1.5, 0.25, 1.5}},
    {"double-dashed triplicate-dotted", 10, {6, 1.5, 6, 1.5, 0.25, 1.5, 0.25, 1.5, 0.25, 1.5}},
    {"未定義", 0, {}},
};

const double kLineWidths[] = {0, 0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0, 2.5};

// UndoRecord uses this range to keep a table entry from reaching the code that casts to
// CGtElement.
bool isTableEntry(long type) { return type >= 1 && type <= 10; }

// Red goes in the low byte, as in a Windows COLORREF: orange (255, 128, 0) gives 255 + 128 * 256 =
// 33023. The masks keep a value outside 0 to 255 from spilling into its neighbour.
unsigned long workspaceRgb(int red, int green, int blue) {
  return (static_cast<unsigned long>(red) & 0xff) | ((static_cast<unsigned long>(green) & 0xff) << 8) |
         ((static_cast<unsigned long>(blue) & 0xff) << 16);
}

// The screen pen style of a line type: half its segment count, at most 3.
int penStyle(const CGtLineType* lineType) {
  // Dashed has 2 segments and gets PS_DASH, chain has 4 and gets PS_DASHDOT; the 10 segments of
  // the longest pattern give 5, which is held to 3 for PS_DASHDOTDOT.
  static const int styles[4] = {PS_SOLID, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT};
  return lineType ? styles[std::clamp(lineType->GetSegment() / 2, 0, 3)] : PS_SOLID;
}

// Puts back what a pen or brush replaced; a context that had none gets the GDI default, so that
// the context never keeps a deleted object.
void selectBack(CDC* dc, HGDIOBJ previous, int stockDefault) {
  dc->SelectObject(previous ? previous : GetStockObject(stockDefault));
}

// Selects a pen and brush into a device context for one element and puts the previous ones back.
class ElementPen {
 public:
  ElementPen(CDC* dc, int style, int width, unsigned long color)
      : dc_(dc), pen_(style, width, color), brush_(color) {
    previousPen_ = dc_->SelectObject(pen_.m_hObject);
    previousBrush_ = dc_->SelectObject(brush_.m_hObject);
    dc_->SetTextColor(color);
  }
  // The body runs before the members are destroyed, so both handles are out of the context by the
  // time CPen and CBrush delete them.
  ~ElementPen() {
    selectBack(dc_, previousPen_, BLACK_PEN);
    selectBack(dc_, previousBrush_, WHITE_BRUSH);
  }
  // With a copy, two destructors would put the same handles back, the first of them while the
  // other object is still in use.
  ElementPen(const ElementPen&) = delete;
  ElementPen& operator=(const ElementPen&) = delete;

 private:
  CDC* dc_;
  CPen pen_;
  CBrush brush_;
  HGDIOBJ previousPen_ = nullptr;
  HGDIOBJ previousBrush_ = nullptr;
};

}  // namespace

CGtWorkspace::CGtWorkspace() { Initialize(); }

// The undo log is not copied: the new workspace starts with an empty one.
CGtWorkspace::CGtWorkspace(const CGtWorkspace& other) : CGtObject(other) { CopyContents(other); }

CGtWorkspace& CGtWorkspace::operator=(const CGtWorkspace& other) {
  // CopyContents empties this drawing's lists before it reads the other's, so a self-assignment
  // would lose every element.
  if (this != &other) {
    CGtObject::operator=(other);
    CopyContents(other);
  }
  return *this;
}

CGtWorkspace::~CGtWorkspace() {
  // Goes before the log is emptied: it clears the block and boundary pointers in the logged
  // copies, so that none of them is destroyed while pointing at a freed object.
  DeleteAllElements();
  CleanTransaction();
}

CGtObject* CGtWorkspace::CreateObject() const { return new CGtWorkspace(*this); }

// Replaces everything but the undo log, which stays with this workspace. The lists are refilled
// with clones, and a last pass redirects the pointers inside them.
void CGtWorkspace::CopyContents(const CGtWorkspace& other) {
  background_ = other.background_;
  paper_ = other.paper_;
  layers_ = other.layers_;
  colors_ = other.colors_;
  lineTypes_ = other.lineTypes_;
  lineWidths_ = other.lineWidths_;
  fonts_ = other.fonts_;
  elementCounter_ = other.elementCounter_;
  clipBudget_ = other.clipBudget_;
  // Has to run while the old blocks and boundaries are still listed, since their addresses are
  // what the logged copies are matched by.
  ForgetBlocksAndLoops();
  DeleteElements();
  for (POSITION p = other.GetFirstElementPosition(); p;) {
    elements_.AddTail(static_cast<CGtElement*>(other.GetNextElement(p)->CreateObject()));
  }
  blockCounter_ = other.blockCounter_;
  DeleteBlocks();
  for (POSITION p = other.GetFirstBlockPosition(); p;) blocks_.AddTail(new CGtBlock(*other.GetNextBlock(p)));
  boundaryCounter_ = other.boundaryCounter_;
  DeleteBoundaries();
  for (POSITION p = other.GetFirstBoundaryPosition(); p;) {
    boundaries_.AddTail(new CGtBoundary(*other.GetNextBoundary(p)));
  }
  // The copies still point at the other drawing's blocks, loops and workspace, which may go first.
  CGtBinding binding(&other, this);
  // The clones were appended in the other drawing's order, so walking both lists in step pairs
  // each block with its own clone.
  for (POSITION from = other.GetFirstBlockPosition(), to = GetFirstBlockPosition(); from && to;) {
    const CGtBlock* original = other.GetNextBlock(from);
    binding.MapBlock(original, GetNextBlock(to));
  }
  for (POSITION from = other.GetFirstBoundaryPosition(), to = GetFirstBoundaryPosition(); from && to;) {
    const CGtBoundary* original = other.GetNextBoundary(from);
    binding.MapBoundary(original, GetNextBoundary(to));
  }
  // The log is left out: its records come from this drawing, not from the other, and
  // ForgetBlocksAndLoops has already dealt with them.
  Rebind(binding, false);
}

// Applies one set of pointer replacements to all elements, blocks and boundaries and, with `log`,
// to the copies held by the undo records. Separators have no object and are passed over.
void CGtWorkspace::Rebind(const CGtBinding& binding, bool log) {
  for (POSITION p = elements_.GetHeadPosition(); p;) binding.Apply(*elements_.GetNext(p));
  for (POSITION p = blocks_.GetHeadPosition(); p;) binding.Apply(*blocks_.GetNext(p));
  for (POSITION p = boundaries_.GetHeadPosition(); p;) binding.Apply(*boundaries_.GetNext(p));
  if (!log) return;
  for (CGtTransaction& record : log_) {
    if (CGtObject* object = record.GetObject()) binding.Apply(*object);
  }
}

void CGtWorkspace::ForgetBlocksAndLoops() {
  // Only the undo records outlive the elements, blocks and loops that go with these.
  CGtBinding binding(this, this);
  for (POSITION p = blocks_.GetHeadPosition(); p;) binding.MapBlock(blocks_.GetNext(p), nullptr);
  for (POSITION p = boundaries_.GetHeadPosition(); p;) binding.MapBoundary(boundaries_.GetNext(p), nullptr);
  for (CGtTransaction& record : log_) {
    if (CGtObject* object = record.GetObject()) binding.Apply(*object);
  }
}

// DeleteListed calls this when the block has left the list but is not yet freed, so the pass does
// not visit the block itself.
void CGtWorkspace::Forget(const CGtBlock* block) {
  CGtBinding binding(this, this);
  binding.MapBlock(block, nullptr);
  Rebind(binding, true);
}

void CGtWorkspace::Forget(const CGtBoundary* boundary) {
  CGtBinding binding(this, this);
  binding.MapBoundary(boundary, nullptr);
  Rebind(binding, true);
}

// Resets the tables, the counters and the clip budget, but not the lists, the background, the
// paper or the log. The counters restart at 0 whatever the lists hold, so ids stay unique only if
// the lists are empty beforehand.
void CGtWorkspace::Initialize() {
  layers_.Clear();
  colors_.Clear();
  lineTypes_.Clear();
  lineWidths_.Clear();
  fonts_.Clear();
  layers_.Append(CGtLayer(0, "標準レイヤ", 1));
  long id = 0;
  for (const auto& c : kColors) colors_.Append(CGtColor(id++, c.name, c.red, c.green, c.blue));
  id = 0;
  for (const auto& t : kLineTypes) lineTypes_.Append(CGtLineType(id++, t.name, t.segment, t.pitches));
  id = 0;
  for (double width : kLineWidths) lineWidths_.Append(CGtLineWidth(id++, width));
  fonts_.Append(CGtFont(0, "System"));
  fonts_.Append(CGtFont(1, "ＭＳ ゴシック"));
  elementCounter_ = 0;
  blockCounter_ = 0;
  boundaryCounter_ = 0;
  clipBudget_ = kClipBudget;
}

// Lowers the budget without letting it pass below 0: from 100, work of 30 leaves 70, and work of
// 100 or more leaves 0. Negative work counts as none, so it cannot raise the budget.
void CGtWorkspace::SpendClipBudget(long long work) const {
  clipBudget_ = work >= clipBudget_ ? 0 : clipBudget_ - std::max(work, 0LL);
}

unsigned long CGtWorkspace::GetBackColor() const {
  return workspaceRgb(background_.GetRed(), background_.GetGreen(), background_.GetBlue());
}

// Takes the bytes apart in the order workspaceRgb joins them: 33023 gives red 255, green 128 and
// blue 0. The second argument is ignored and nothing is logged.
void CGtWorkspace::SetBackColor(unsigned long color, int) {
  background_.SetRed(static_cast<int>(color & 0xff));
  background_.SetGreen(static_cast<int>((color >> 8) & 0xff));
  background_.SetBlue(static_cast<int>((color >> 16) & 0xff));
}

// The factor brings a channel of 0 to 255 into the range 0 to about 1: 128 gives about 0.502.
float CGtWorkspace::GetBackColorR() const { return static_cast<float>((background_.GetRed() & 0xff) * 0.003921569); }
float CGtWorkspace::GetBackColorG() const { return static_cast<float>((background_.GetGreen() & 0xff) * 0.003921569); }
float CGtWorkspace::GetBackColorB() const { return static_cast<float>((background_.GetBlue() & 0xff) * 0.003921569); }

void CGtWorkspace::SetPaper(const CGtPaper& paper, int log) {
  // The record must copy the old paper, so it is pushed before the assignment. There is only one
  // paper, and Undo does not read its position.
  if (log) PushTransaction(CGtTransaction::Changed, &paper_, 0);
  paper_ = paper;
}

template <typename Entry>
long CGtWorkspace::AddEntry(CGtEntryTable<Entry>& table, const Entry& entry, int log) {
  const int index = table.Append(entry);
  // Logs the entry as the table holds it, not the argument, so that Undo deletes by the stored id.
  if (log) PushTransaction(CGtTransaction::Added, table.At(index), index);
  return table.At(index)->GetID();
}

// Replaces the entry with the same id. If there is none the entry is added and logged as Added, so
// undoing removes it instead of restoring an earlier value.
template <typename Entry>
void CGtWorkspace::SetEntry(CGtEntryTable<Entry>& table, const Entry& entry, int log) {
  const int index = table.IndexOf(entry.GetID());
  if (index < 0) {
    AddEntry(table, entry, log);
    return;
  }
  if (log) PushTransaction(CGtTransaction::Changed, table.At(index), index);
  *table.At(index) = entry;
}

template <typename Entry>
int CGtWorkspace::DeleteEntry(CGtEntryTable<Entry>& table, long id, int log) {
  const int index = table.IndexOf(id);
  if (index < 0) return 0;
  // The record copies the entry, so it has to be made while the entry is still in the table.
  if (log) PushTransaction(CGtTransaction::Deleted, table.At(index), index);
  table.Remove(index);
  return 1;
}

// An id that is not found gets the first layer. Line widths and fonts fall back the same way,
// while colours and line types give back the failed lookup, which DrawWith, PrintWith and penStyle
// test for.
CGtLayer* CGtWorkspace::GetLayer(long id) const {
  CGtLayer* found = layers_.Find(id);
  return found ? found : layers_.First();
}
long CGtWorkspace::AddLayer(const CGtLayer& entry, int log) { return AddEntry(layers_, entry, log); }
void CGtWorkspace::SetLayer(const CGtLayer& entry, int log) { SetEntry(layers_, entry, log); }
int CGtWorkspace::DeleteLayer(long id, int log) { return DeleteEntry(layers_, id, log); }
// A NULL name is searched as an empty one, because strcmp must not be given a null pointer.
long CGtWorkspace::FindLayer(const char* name) const {
  return layers_.FindID([&](const CGtLayer& e) { return std::strcmp(e.GetName(), name ? name : "") == 0; });
}

CGtLineType* CGtWorkspace::GetLineType(long id) const { return lineTypes_.Find(id); }
long CGtWorkspace::AddLineType(const CGtLineType& entry, int log) { return AddEntry(lineTypes_, entry, log); }
void CGtWorkspace::SetLineType(const CGtLineType& entry, int log) { SetEntry(lineTypes_, entry, log); }
int CGtWorkspace::DeleteLineType(long id, int log) { return DeleteEntry(lineTypes_, id, log); }
long CGtWorkspace::FindLineType(const char* name) const {
  return lineTypes_.FindID([&](const CGtLineType& e) { return std::strcmp(e.GetName(), name ? name : "") == 0; });
}

CGtLineWidth* CGtWorkspace::GetLineWidth(long id) const {
  CGtLineWidth* found = lineWidths_.Find(id);
  return found ? found : lineWidths_.First();
}
long CGtWorkspace::AddLineWidth(const CGtLineWidth& entry, int log) { return AddEntry(lineWidths_, entry, log); }
void CGtWorkspace::SetLineWidth(const CGtLineWidth& entry, int log) { SetEntry(lineWidths_, entry, log); }
int CGtWorkspace::DeleteLineWidth(long id, int log) { return DeleteEntry(lineWidths_, id, log); }
// Compares exactly, so 0.13 is found only by the same double; the float 0.13f widened to double
// would not match.
long CGtWorkspace::FindLineWidth(double width) const {
  return lineWidths_.FindID([&](const CGtLineWidth& e) { return e.GetWidth() == width; });
}

CGtColor* CGtWorkspace::GetColor(long id) const { return colors_.Find(id); }
long CGtWorkspace::AddColor(const CGtColor& entry, int log) { return AddEntry(colors_, entry, log); }
void CGtWorkspace::SetColor(const CGtColor& entry, int log) { SetEntry(colors_, entry, log); }
int CGtWorkspace::DeleteColor(long id, int log) { return DeleteEntry(colors_, id, log); }
long CGtWorkspace::FindColor(const char* name) const {
  return colors_.FindID([&](const CGtColor& e) { return std::strcmp(e.GetName(), name ? name : "") == 0; });
}

CGtFont* CGtWorkspace::GetFont(long id) const {
  CGtFont* found = fonts_.Find(id);
  return found ? found : fonts_.First();
}
long CGtWorkspace::AddFont(const CGtFont& entry, int log) { return AddEntry(fonts_, entry, log); }
void CGtWorkspace::SetFont(const CGtFont& entry, int log) { SetEntry(fonts_, entry, log); }
int CGtWorkspace::DeleteFont(long id, int log) { return DeleteEntry(fonts_, id, log); }
// Font names match without regard to case, unlike the names of layers, line types and colours.
long CGtWorkspace::FindFont(const char* name) const {
  return fonts_.FindID([&](const CGtFont& e) { return cp932::equalsNoCase(e.GetName().str(), name ? name : ""); });
}

// The workspace takes ownership. An id set by the caller is overwritten with the next number,
// before logging, so that the logged copy carries the final id.
long CGtWorkspace::AddElement(CGtElement* element, int log) {
  element->SetID(++elementCounter_);
  if (log) PushTransaction(CGtTransaction::Added, element, static_cast<int>(element->GetID()));
  elements_.AddTail(element);
  return element->GetID();
}

int CGtWorkspace::DeleteElement(long id, int log) {
  for (POSITION p = elements_.GetHeadPosition(); p;) {
    CGtElement* element = elements_.GetNext(p);
    if (element->GetID() == id) return DeleteElement(element, log);
  }
  return 0;
}

// The pointer is looked up before it is used, so an element that is not in this drawing gives 0
// and is neither logged nor freed.
int CGtWorkspace::DeleteElement(CGtElement* element, int log) {
  POSITION at = elements_.Find(element);
  if (!at) return 0;
  if (log) PushTransaction(CGtTransaction::Deleted, element, static_cast<int>(element->GetID()));
  elements_.RemoveAt(at);
  delete element;
  return 1;
}

// Keeps the object's own id when it lies above the counter and numbers it otherwise. With the
// counter at 5, an object with id 9 keeps it and moves the counter to 9; one with id 3 coming next
// becomes 10.
template <typename Object>
long CGtWorkspace::AddNumbered(CTypedPtrList<CPtrList, Object*>& list, long& counter, Object* object, int log) {
  if (counter < object->GetID()) {
    counter = object->GetID();
  } else {
    object->SetID(++counter);
  }
  if (log) PushTransaction(CGtTransaction::Added, object, static_cast<int>(object->GetID()));
  list.AddTail(object);
  return object->GetID();
}

template <typename Object>
int CGtWorkspace::DeleteNumbered(CTypedPtrList<CPtrList, Object*>& list, long id, int log) {
  for (POSITION p = list.GetHeadPosition(); p;) {
    Object* object = list.GetNext(p);
    if (object->GetID() == id) return DeleteListed(list, object, log);
  }
  return 0;
}

// The order matters: the record copies the object while it is whole, the list lets go of it, the
// pointers to it are cleared by its address, and only then is it freed.
template <typename Object>
int CGtWorkspace::DeleteListed(CTypedPtrList<CPtrList, Object*>& list, Object* object, int log) {
  POSITION at = list.Find(object);
  if (!at) return 0;
  if (log) PushTransaction(CGtTransaction::Deleted, object, static_cast<int>(object->GetID()));
  list.RemoveAt(at);
  // Inserts and hatches, and those kept for undo, stop pointing at it.
  Forget(object);
  delete object;
  return 1;
}

long CGtWorkspace::AddBlock(CGtBlock* block, int log) { return AddNumbered(blocks_, blockCounter_, block, log); }

int CGtWorkspace::DeleteBlock(long id, int log) { return DeleteNumbered(blocks_, id, log); }

int CGtWorkspace::DeleteBlock(CGtBlock* block, int log) { return DeleteListed(blocks_, block, log); }

long CGtWorkspace::AddBoundary(CGtBoundary* boundary, int log) {
  return AddNumbered(boundaries_, boundaryCounter_, boundary, log);
}

int CGtWorkspace::DeleteBoundary(long id, int log) { return DeleteNumbered(boundaries_, id, log); }

int CGtWorkspace::DeleteBoundary(CGtBoundary* boundary, int log) { return DeleteListed(boundaries_, boundary, log); }

// Links a hatch to its boundaries by id, starting from no links at all. Answers 1 only if the
// outer and every inner boundary was found; on 0, those that were found stay linked. If two
// boundaries share an id, the later one in the list wins.
int CGtWorkspace::SetBoundary(CGtHatch* hatch) const {
  hatch->SetOutBoundary(nullptr);
  for (int i = 0; i < hatch->GetCount(); ++i) hatch->SetInBoundary(i, nullptr);
  for (POSITION p = GetFirstBoundaryPosition(); p;) {
    CGtBoundary* boundary = GetNextBoundary(p);
    if (boundary->GetID() == hatch->GetOutSide()) hatch->SetOutBoundary(boundary);
    for (int i = 0; i < hatch->GetCount(); ++i) {
      if (boundary->GetID() == hatch->GetInSide(i)) hatch->SetInBoundary(i, boundary);
    }
  }
  if (!hatch->GetOutBoundary()) return 0;
  for (int i = 0; i < hatch->GetCount(); ++i) {
    if (!hatch->GetInBoundary(i)) return 0;
  }
  return 1;
}

void CGtWorkspace::DeleteElements() {
  for (POSITION p = elements_.GetHeadPosition(); p;) delete elements_.GetNext(p);
  elements_.RemoveAll();
}

void CGtWorkspace::DeleteBoundaries() {
  for (POSITION p = boundaries_.GetHeadPosition(); p;) delete boundaries_.GetNext(p);
  boundaries_.RemoveAll();
}

void CGtWorkspace::DeleteBlocks() {
  for (POSITION p = blocks_.GetHeadPosition(); p;) delete blocks_.GetNext(p);
  blocks_.RemoveAll();
}

// Empties the tables as well as the lists, so no layer or colour is left until they are filled
// again. The background, the paper and the undo log stay.
void CGtWorkspace::DeleteAllElements() {
  layers_.Clear();
  lineTypes_.Clear();
  lineWidths_.Clear();
  colors_.Clear();
  fonts_.Clear();
  ForgetBlocksAndLoops();
  DeleteElements();
  DeleteBlocks();
  DeleteBoundaries();
  elementCounter_ = 0;
  blockCounter_ = 0;
  boundaryCounter_ = 0;
}

// Layer 0 is visible whatever its entry says. An unknown layer is judged by the first layer,
// through GetLayer, and with no layer to go by the element is hidden.
bool CGtWorkspace::IsVisible(const CGtElement& element) const {
  if (element.GetLayer() == 0) return true;
  const CGtLayer* layer = GetLayer(element.GetLayer());
  return layer && layer->GetVisible();
}

// Without a colour entry the drawing runs with whatever pen and brush the context has, which under
// OnDraw are the white defaults.
void CGtWorkspace::DrawWith(CDC* dc, int color, int lineType, const std::function<void()>& draw) const {
  const CGtColor* entry = GetColor(color);
  if (!entry) {
    draw();
    return;
  }
  ElementPen pen(dc, penStyle(GetLineType(lineType)), 1, entry->GetColor(GetBackColor()));
  draw();
}

// The pen is solid here whatever the line type: the type is handed to the element's OnPrint
// instead, and the pen takes its width from the line width entry for this context.
void CGtWorkspace::PrintWith(CDC* dc, int color, int lineType, int lineWidth,
                             const std::function<void(const CGtLineType*)>& print) const {
  const CGtLineType* type = GetLineType(lineType);
  const CGtColor* entry = GetColor(color);
  if (!entry) {
    print(type);
    return;
  }
  const CGtLineWidth* width = GetLineWidth(lineWidth);
  ElementPen pen(dc, PS_SOLID, width ? width->GetLineWidth(dc) : 0, entry->GetColor(GetBackColor()));
  print(type);
}

void CGtWorkspace::DrawElement(CDC* dc, const CGtElement& element) const {
  DrawWith(dc, element.GetColor(), element.GetLineType(), [&] { element.OnDraw(dc, nullptr); });
}

void CGtWorkspace::PrintElement(CDC* dc, const CGtElement& element) const {
  PrintWith(dc, element.GetColor(), element.GetLineType(), element.GetLineWidth(),
            [&](const CGtLineType* lineType) { element.OnPrint(dc, lineType); });
}

void CGtWorkspace::OnDraw(CDC* dc) const {
  apMatrixMode(1);
  apLoadIdentity();
  // The background is filled over the size of the bitmap selected into the context; without a
  // bitmap nothing is filled.
  if (CBitmap* bitmap = dc->GetCurrentBitmap()) {
    BITMAP info{};
    bitmap->GetBitmap(&info);
    dc->FillSolidRect(0, 0, info.bmWidth, info.bmHeight, GetBackColor());
  }
  const unsigned long white = workspaceRgb(255, 255, 255);
  // Used by elements whose colour has no entry. Both objects are local, so they are taken out of
  // the context below before they are destroyed.
  CPen defaultPen(PS_SOLID, 0, white);
  CBrush defaultBrush(white);
  HGDIOBJ previousPen = dc->SelectObject(defaultPen.m_hObject);
  HGDIOBJ previousBrush = dc->SelectObject(defaultBrush.m_hObject);
  for (POSITION p = GetFirstElementPosition(); p;) {
    const CGtElement* element = GetNextElement(p);
    if (IsVisible(*element)) DrawElement(dc, *element);
  }
  selectBack(dc, previousPen, BLACK_PEN);
  selectBack(dc, previousBrush, WHITE_BRUSH);
}

// Unlike OnDraw, this fills no background and selects no default pen, so an element without a
// colour entry prints with the pen the context came with.
void CGtWorkspace::OnPrint(CDC* dc) const {
  apMatrixMode(1);
  apLoadIdentity();
  for (POSITION p = GetFirstElementPosition(); p;) {
    const CGtElement* element = GetNextElement(p);
    if (IsVisible(*element)) PrintElement(dc, *element);
  }
}

// Turns the pixel rectangle into a drawing rectangle through the reversed matrix of mode 0, then
// searches with that. The reversal happens between push and pop, so the view matrix is back before
// any element is asked.
void CGtWorkspace::Selection(CDC* dc, CRect pixels, CGtBlock& hits) const {
  apMatrixMode(0);
  apPushMatrix();
  apReverse();
  CGtRect rect;
  apCalc3x1(CGtRect(pixels.left, pixels.top, pixels.right, pixels.bottom), rect);
  apPopMatrix();
  apMatrixMode(1);
  Selection(dc, rect, hits);
}

void CGtWorkspace::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  apMatrixMode(1);
  apLoadIdentity();
  for (POSITION p = GetFirstElementPosition(); p;) {
    const CGtElement* element = GetNextElement(p);
    if (IsVisible(*element)) element->Selection(dc, rect, hits);
  }
}

// The paper stands in for the extent when the list is empty, and also when no visible element
// gives a box.
CGtRect CGtWorkspace::GetRect() {
  if (elements_.IsEmpty()) return paper_.GetRect();
  CGtMatrixGuard guard;
  apLoadIdentity();
  CGtRect extent;
  bool found = false;
  for (POSITION p = GetFirstElementPosition(); p;) {
    const CGtElement* element = GetNextElement(p);
    CGtRect box;
    if (!IsVisible(*element) || !element->GetRect(box)) continue;
    // The first box replaces the default rectangle instead of widening it, so that the default
    // does not count as part of the extent.
    if (found) {
      extent.Widen(box);
    } else {
      extent = box;
      found = true;
    }
  }
  return found ? extent : paper_.GetRect();
}

CGtRect CGtWorkspace::GetElementRect(const CGtElement* target) const {
  if (elements_.IsEmpty()) return CGtRect(0, 0, 1, 1);
  CGtMatrixGuard guard;
  apLoadIdentity();
  return ElementRectIn(elements_, target);
}

// Links an insert to the first block of its name, compared by cp932::compare. The old link is
// dropped first, so an unknown name leaves the insert with no block and answers 0.
int CGtWorkspace::SetBlock(CGtInsert& insert) const {
  insert.SetBlock(nullptr);
  const CString name = insert.GetName();
  for (POSITION p = GetFirstBlockPosition(); p;) {
    CGtBlock* block = GetNextBlock(p);
    if (cp932::compare(block->GetName().GetString(), name.GetString()) == 0) {
      insert.SetBlock(block);
      return 1;
    }
  }
  return 0;
}

HPALETTE CGtWorkspace::CreateRGBPalette(CDC*) const {
  // Every device context of this system paints in true colour, so none needs a palette.
  return nullptr;
}

// The record clones the object, so the caller keeps its own and may change or free it afterwards.
void CGtWorkspace::PushTransaction(int kind, CGtObject* object, int position) {
  log_.emplace_back(kind, object, position);
}

// Belongs before the changes of a step, since Undo stops at the separator ahead of them. Two are
// never pushed in a row, as the second would make one Undo do nothing.
void CGtWorkspace::PushNullTransaction() {
  if (log_.empty() || log_.back().GetKind() != CGtTransaction::Separator) log_.emplace_back();
}

void CGtWorkspace::CleanTransaction() { log_.clear(); }

// Finds the first element of an id for the records of one undo without searching the list each
// time. While the ids rise along the list (as AddElement gives them) the newest element is the
// only one of its id, and a record that added an element mostly finds it last; otherwise an index
// of the positions by id is made once, first in the list first (elements are only ever appended,
// so the first of an id is the oldest still there).
class CGtWorkspace::ElementIndex {
 public:
  // Made for a single Undo. It holds list positions, so while it is in use every element taken out
  // must come from TakeFirst and every one added must be reported to Appended.
  explicit ElementIndex(CGtElementList& list) : list_(list) {}

  // Takes the first element with `id` out of the index and answers its position, or NULL.
  POSITION TakeFirst(long id) {
    if (!built_) {
      const POSITION tail = list_.GetTailPosition();
      // With rising ids the tail is the only element of its id, so it is also the first. The cheap
      // comparison comes before Rising, which may walk the whole list.
      if (tail && list_.GetAt(tail)->GetID() == id && Rising()) return tail;
      Build();
    }
    const auto found = positions_.find(id);
    // An id whose elements have all been taken keeps its entry with an empty first position, so
    // both cases mean not found.
    if (found == positions_.end() || !found->second.first) return nullptr;
    Positions& of = found->second;
    const POSITION position = of.first;
    // The next oldest position moves up. `later` is therefore empty whenever `first` is, which Add
    // relies on.
    of.first = of.later.empty() ? nullptr : of.later.front();
    if (!of.later.empty()) of.later.erase(of.later.begin());
    return position;
  }
  void Appended(POSITION position) {
    if (built_) {
      Add(position);
      return;
    }
    // Only the new tail can break the order: after 3 and 8, an appended 5 makes the ids no longer
    // rising. If the order has not been checked yet, Rising will see the new element when it walks
    // the list.
    if (risingKnown_ && rising_) {
      POSITION before = position;
      list_.GetPrev(before);
      rising_ = !before || list_.GetAt(before)->GetID() < list_.GetAt(position)->GetID();
    }
  }

 private:
  // Whether every id is above the one before it; taking elements out keeps that.
  bool Rising() {
    if (!risingKnown_) {
      risingKnown_ = true;
      rising_ = true;
      long previous = 0;
      bool first = true;
      for (POSITION p = list_.GetHeadPosition(); p && rising_;) {
        const long id = list_.GetNext(p)->GetID();
        // Strictly above, so two equal ids count as not rising. The first id is accepted as it is,
        // since `previous` holds nothing real yet.
        rising_ = first || previous < id;
        previous = id;
        first = false;
      }
    }
    return rising_;
  }
  void Build() {
    built_ = true;
    positions_.reserve(static_cast<size_t>(list_.GetCount()));
    // Goes from head to tail so that Add meets the oldest element of an id first; `p` moves on
    // only after Add has used it.
    for (POSITION p = list_.GetHeadPosition(); p; list_.GetNext(p)) Add(p);
  }
  void Add(POSITION position) {
    Positions& of = positions_[list_.GetAt(position)->GetID()];
    if (of.first) {
      of.later.push_back(position);
    } else {
      of.first = position;
    }
  }

  CGtElementList& list_;
  bool risingKnown_ = false;
  bool rising_ = false;
  bool built_ = false;
  // Ids are almost always unique: the first position of each, and any later ones.
  struct Positions {
    POSITION first = nullptr;
    std::vector<POSITION> later;
  };
  std::unordered_map<long, Positions> positions_;
};

// Reverts one step, newest record first, and also removes the separator that ends it. In a log of
// separator, Added 7, Changed 7, the old state of 7 is restored, then 7 is deleted, then the
// separator is dropped. If there is no separator, it runs until the log is empty.
void CGtWorkspace::Undo() {
  ElementIndex index(elements_);
  while (!log_.empty()) {
    // Moved out and popped before reverting, so the record no longer belongs to the log when
    // deleting a block runs Rebind over it.
    const CGtTransaction record = std::move(log_.back());
    log_.pop_back();
    if (record.GetKind() == CGtTransaction::Separator) return;
    if (record.GetObject()) UndoRecord(record, index);
  }
}

// Applies the opposite of the record by the entry's id, not by the logged index. Logging is off,
// as the reverting would otherwise add new records to the log being emptied.
template <typename Entry>
void CGtWorkspace::UndoEntry(CGtEntryTable<Entry>& table, long kind, const Entry& entry) {
  if (kind == CGtTransaction::Added) DeleteEntry(table, entry.GetID(), 0);
  if (kind == CGtTransaction::Deleted) AddEntry(table, entry, 0);
  if (kind == CGtTransaction::Changed) SetEntry(table, entry, 0);
}

void CGtWorkspace::UndoRecord(const CGtTransaction& record, ElementIndex& index) {
  const CGtObject* object = record.GetObject();
  const long type = object->GetType();
  const long kind = record.GetKind();
  switch (type) {
    case GT_PAPER:
      if (kind == CGtTransaction::Changed) SetPaper(*static_cast<const CGtPaper*>(object), 0);
      return;
    case GT_LAYER:
      return UndoEntry(layers_, kind, *static_cast<const CGtLayer*>(object));
    // Two type codes share one table here, as they do for colours and line widths.
    case GT_LINETYPE:
    case GT_LINETYPE + 1:
      return UndoEntry(lineTypes_, kind, *static_cast<const CGtLineType*>(object));
    case GT_COLOR:
    case GT_COLOR + 1:
      return UndoEntry(colors_, kind, *static_cast<const CGtColor*>(object));
    case GT_LINEWIDTH:
    case GT_LINEWIDTH + 1:
      return UndoEntry(lineWidths_, kind, *static_cast<const CGtLineWidth*>(object));
    case GT_FONT:
      return UndoEntry(fonts_, kind, *static_cast<const CGtFont*>(object));
    case GT_BLOCK:
      // Blocks are logged like elements; they are reverted the same way.
      if (kind == CGtTransaction::Added) DeleteBlock(record.GetPosition(), 0);
      // A new copy goes in the list, because the one in the record is freed with it. It is
      // appended directly and keeps its old id, where AddBlock could give it a new one.
      if (kind == CGtTransaction::Deleted) blocks_.AddTail(new CGtBlock(*static_cast<const CGtBlock*>(object)));
      return;
    case GT_BOUNDARY:
      if (kind == CGtTransaction::Added) DeleteBoundary(record.GetPosition(), 0);
      if (kind == CGtTransaction::Deleted) {
        boundaries_.AddTail(new CGtBoundary(*static_cast<const CGtBoundary*>(object)));
      }
      return;
    default:
      break;
  }
  if (isTableEntry(type)) return;
  auto removeFirst = [&] {
    // For elements the logged position is their id. If no element has it, nothing is removed.
    if (const POSITION at = index.TakeFirst(record.GetPosition())) {
      CGtElement* element = elements_.GetAt(at);
      elements_.RemoveAt(at);
      delete element;
    }
  };
  // The clone keeps the id it was logged with, as AddElement is not used, and the index is told of
  // it because later records of the same step may look for that id.
  auto appendCopy = [&] { index.Appended(elements_.AddTail(static_cast<CGtElement*>(object->CreateObject()))); };
  if (kind == CGtTransaction::Added) removeFirst();
  if (kind == CGtTransaction::Deleted) appendCopy();
  // The present element goes before the logged copy comes in, since both have the same id and
  // TakeFirst could not tell them apart. The restored element ends up last in the list.
  if (kind == CGtTransaction::Changed) {
    removeFirst();
    appendCopy();
  }
}
