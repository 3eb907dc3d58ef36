/*
 * Keeps icons and bitmaps as ARGB images of one size in a heap-allocated HIMAGELIST__ and draws or
 * extracts them by index. New pictures are appended through add, which scales them; bitmaps first
 * pass through addParts, which cuts a strip into its images. Objects made by FromHandle are
 * remembered in one program-wide map, whose entry DeleteImageList removes together with the
 * handle.
 */
#include "platform/mfc/cimagelist.h"

#include "platform/mfc/cdc.h"

#include <QPainter>

#include <map>
#include <memory>

namespace {

// The map is never destroyed, so a CImageList with static storage can still look itself up here
// when it is destroyed at program exit.
std::map<HIMAGELIST, std::unique_ptr<CImageList>>& wrappers() {
  static auto* map = new std::map<HIMAGELIST, std::unique_ptr<CImageList>>;
  return *map;
}

// A bitmap n images wide is n images side by side, as a toolbar's or a tree's strip is; any
// other bitmap is one image. Answers the first image's index.
template <typename AddOne>
int addParts(const QImage& image, int width, AddOne addOne) {
  // With width 16, an image 48 wide gives parts at x = 0, 16 and 32; one 40 wide is no multiple
  // and one 16 wide is too narrow, so each of those is added whole.
  if (width <= 0 || image.width() < 2 * width || image.width() % width != 0) return addOne(image);
  const int first = addOne(image.copy(0, 0, width, image.height()));
  for (int x = width; x < image.width(); x += width) addOne(image.copy(x, 0, width, image.height()));
  return first;
}

}  // namespace

CImageList::~CImageList() { DeleteImageList(); }

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
  if (m_hImageList || cx <= 0 || cy <= 0) return FALSE;
  m_hImageList = new HIMAGELIST__{cx, cy, {}};
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  if (!m_hImageList) return FALSE;
  HIMAGELIST list = m_hImageList;
  // Cleared first, so a second call, or the destructor after it, finds no list and returns FALSE.
  m_hImageList = nullptr;
  // A wrapper FromHandle made for the list goes with it; it no longer holds the list, so its own
  // destruction deletes nothing. When it is this object, it is destroyed last, on the way out.
  std::unique_ptr<CImageList> wrapper;
  if (auto found = wrappers().find(list); found != wrappers().end()) {
    wrapper = std::move(found->second);
    wrappers().erase(found);
    if (wrapper) wrapper->m_hImageList = nullptr;
  }
  delete list;
  return TRUE;
}

CImageList* CImageList::FromHandle(HIMAGELIST list) {
  if (!list) return nullptr;
  // The same handle gives the same object each time until its list is deleted; the map owns it,
  // not the caller.
  auto& slot = wrappers()[list];
  if (!slot) {
    slot = std::make_unique<CImageList>();
    slot->m_hImageList = list;
  }
  return slot.get();
}

int CImageList::GetImageCount() const {
  return m_hImageList ? static_cast<int>(m_hImageList->images.size()) : 0;
}

int CImageList::add(const QImage& image) {
  if (!m_hImageList || image.isNull()) return -1;
  m_hImageList->images.push_back(
      image.scaled(m_hImageList->cx, m_hImageList->cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_ARGB32));
  return GetImageCount() - 1;
}

int CImageList::Add(HICON icon) { return icon ? add(icon->image) : -1; }

int CImageList::Add(CBitmap* bitmap, CBitmap*) {
  if (!bitmap || !bitmap->m_hObject || !m_hImageList) return -1;
  return addParts(bitmap->m_hObject->image, m_hImageList->cx, [this](const QImage& part) { return add(part); });
}

int CImageList::Add(CBitmap* bitmap, COLORREF maskColor) {
  if (!bitmap || !bitmap->m_hObject) return -1;
  // Colours are matched before the cutting and scaling, because smooth scaling would blend the
  // mask colour into its neighbours and an exact comparison would then miss those pixels. Alpha is
  // left out of the comparison, and a match becomes 0, fully transparent.
  QImage image = bitmap->m_hObject->image.convertToFormat(QImage::Format_ARGB32);
  QRgb key = pelna::mfc::toQColor(maskColor).rgb() & 0x00FFFFFF;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] & 0x00FFFFFF) == key) line[x] = 0;
    }
  }
  if (!m_hImageList) return -1;
  return addParts(image, m_hImageList->cx, [this](const QImage& part) { return add(part); });
}

BOOL CImageList::Replace(int index, HICON icon) {
  if (!m_hImageList || !icon || index < 0 || index >= GetImageCount()) return FALSE;
  m_hImageList->images[static_cast<size_t>(index)] =
      icon->image.scaled(m_hImageList->cx, m_hImageList->cy).convertToFormat(QImage::Format_ARGB32);
  return TRUE;
}

BOOL CImageList::Remove(int index) {
  if (!m_hImageList) return FALSE;
  // -1 empties the list but keeps the handle usable. Any other removal moves later images down:
  // after Remove(1), old image 2 is image 1.
  if (index == -1) {
    m_hImageList->images.clear();
    return TRUE;
  }
  if (index < 0 || index >= GetImageCount()) return FALSE;
  m_hImageList->images.erase(m_hImageList->images.begin() + index);
  return TRUE;
}

HICON CImageList::ExtractIcon(int index) {
  QImage source = image(index);
  if (source.isNull()) return nullptr;
  return pelna::mfc::makeIcon(source);
}

BOOL CImageList::Draw(CDC* dc, int index, POINT position, UINT) {
  QImage source = image(index);
  if (!dc || !dc->painter() || source.isNull()) return FALSE;
  dc->painter()->drawImage(QPoint(position.x, position.y), source);
  return TRUE;
}

// A null QImage stands for a missing list or an index out of range; ExtractIcon and Draw rely on
// that instead of checking the index themselves.
QImage CImageList::image(int index) const {
  if (!m_hImageList || index < 0 || index >= GetImageCount()) return QImage();
  return m_hImageList->images[static_cast<size_t>(index)];
}

HIMAGELIST GetSafeHandle(const CImageList* list) { return list ? list->GetSafeHandle() : nullptr; }
