#include "cad/model/cgtinsert.h"

#include "cad/model/cgtplacement.h"
#include "cad/model/gtcurve.h"

#include <algorithm>
#include <vector>

namespace {

// Inserts may show blocks that show further blocks. A block that shows itself, directly or through
// others, would be walked without end, and blocks showing a block twice over many levels would
// multiply the walks; so an insert shows its block only while that block is not already being
// shown further out, while the blocks nest at most kNestingLimit deep, and while the walks of one
// outermost insert have visited at most kVisitLimit elements. Otherwise it acts as an insert
// without a block.
constexpr size_t kNestingLimit = 64;
constexpr long long kVisitLimit = 250000;

std::vector<const CGtBlock*>& shown() {
  static std::vector<const CGtBlock*> blocks;
  return blocks;
}

long long& visits() {
  static long long count = 0;
  return count;
}

class ShownBlock {
 public:
  explicit ShownBlock(const CGtBlock* block) {
    auto& open = shown();
    if (!block || open.size() >= kNestingLimit || std::find(open.begin(), open.end(), block) != open.end()) return;
    if (open.empty()) visits() = 0;
    visits() += block->GetCount() + 1;
    if (visits() > kVisitLimit) return;
    open.push_back(block);
    shown_ = true;
  }
  ~ShownBlock() {
    if (shown_) shown().pop_back();
  }
  ShownBlock(const ShownBlock&) = delete;
  ShownBlock& operator=(const ShownBlock&) = delete;
  explicit operator bool() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace

CGtInsert::CGtInsert() { SetType(GT_INSERT); }

CGtInsert::CGtInsert(const CGtElement* from) : CGtElement(from) { SetType(GT_INSERT); }

double CGtInsert::GetRotate() const { return rotate_ * gtcurve::kDegree; }

void CGtInsert::SetRotate(double degrees) { rotate_ = degrees * gtcurve::kRadian; }

CGtRect CGtInsert::GetElementRect(const CGtElement* target) const {
  const ShownBlock shown(block_);
  if (!shown) return CGtRect();
  CGtPlacement placement(point_, rotate_, scaleX_, scaleY_);
  return block_->GetElementRect(target);
}

int CGtInsert::GetRect(CGtRect& rect) const {
  const ShownBlock shown(block_);
  if (!shown) return 0;
  CGtPlacement placement(point_, rotate_, scaleX_, scaleY_);
  return block_->GetRect(rect);
}

CGtElement* CGtInsert::Copy(double, double) const { return new CGtInsert(*this); }

void CGtInsert::OnDraw(CDC* dc, const CGtLineType* lineType) const {
  const ShownBlock shown(block_);
  if (!shown) return;
  CGtPlacement placement(point_, rotate_, scaleX_, scaleY_);
  block_->OnDraw(dc, lineType);
}

void CGtInsert::OnPrint(CDC* dc, const CGtLineType* lineType) const {
  const ShownBlock shown(block_);
  if (!shown) return;
  CGtPlacement placement(point_, rotate_, scaleX_, scaleY_);
  block_->OnPrint(dc, lineType);
}

void CGtInsert::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  const ShownBlock shown(block_);
  if (!shown) return;
  CGtBorrowedBlock found;
  {
    CGtPlacement placement(point_, rotate_, scaleX_, scaleY_);
    block_->Selection(dc, rect, found);
  }
  if (!found.IsEmpty()) hits.AddElement(const_cast<CGtInsert*>(this), 0);
}

void CGtInsert::Translate(double dx, double dy) {
  if (const ShownBlock shown(block_); shown) block_->Translate(dx, dy);
}

void CGtInsert::Rotate(double angle) {
  if (const ShownBlock shown(block_); shown) block_->Rotate(angle);
}

void CGtInsert::Scale(double sx, double sy) {
  if (const ShownBlock shown(block_); shown) block_->Scale(sx, sy);
}
