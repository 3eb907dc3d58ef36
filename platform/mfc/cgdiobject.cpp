/*
 * Builds pens, brushes, fonts, bitmaps, icons and regions as heap objects holding Qt values, and
 * hands out their addresses as GDI handles. Handles from make() enter a mutex-guarded live set,
 * and DeleteObject frees only what it can take out of that set, so stock and system colour objects
 * survive it. The C++ classes hold one handle apiece and delete it when destroyed, unless it was
 * detached first. FromHandle instead returns a shared wrapper from a map per kind, which goes away
 * together with its handle.
 */
#include "platform/mfc/cgdiobject.h"

#include "platform/mfc/cdc.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace {

// Not recursive: code that holds it must not call isLive, make, stock or DeleteObject.
std::mutex objectsMutex;
// Allocated once and never freed, so wrappers with static lifetime can still look up their handles
// while the process exits.
std::set<HGDIOBJ>& live() {
  static auto* set = new std::set<HGDIOBJ>;
  return *set;
}

// T must be the struct that DeleteObject later casts to for this `kind`: HBITMAP__ for Bitmap,
// HICON__ for Icon, plain HGDIOBJ__ for the rest. The base has no virtual destructor, so a
// mismatch would delete through the wrong type.
template <typename T>
T* make(HGDIOBJ__::Kind kind) {
  auto* object = new T();
  object->kind = kind;
  std::lock_guard lock(objectsMutex);
  live().insert(object);
  return object;
}

// Compares the address only and never reads through it, so it may be asked about a handle that is
// already freed.
bool isLive(HGDIOBJ object) {
  std::lock_guard lock(objectsMutex);
  return live().count(object) != 0;
}

std::map<HGDIOBJ, std::unique_ptr<CFont>>& fontWrappers() {
  static auto* map = new std::map<HGDIOBJ, std::unique_ptr<CFont>>;
  return *map;
}
std::map<HGDIOBJ, std::unique_ptr<CBitmap>>& bitmapWrappers() {
  static auto* map = new std::map<HGDIOBJ, std::unique_ptr<CBitmap>>;
  return *map;
}
std::map<HGDIOBJ, std::unique_ptr<CPen>>& penWrappers() {
  static auto* map = new std::map<HGDIOBJ, std::unique_ptr<CPen>>;
  return *map;
}
std::map<HGDIOBJ, std::unique_ptr<CBrush>>& brushWrappers() {
  static auto* map = new std::map<HGDIOBJ, std::unique_ptr<CBrush>>;
  return *map;
}

// Repeated calls for one handle give the same wrapper until DeleteObject erases its entry. The
// wrapper is separate from a CFont or CPen that created the handle, and callers must not delete
// it.
template <typename T>
T* wrapperOf(std::map<HGDIOBJ, std::unique_ptr<T>>& wrappers, HGDIOBJ object) {
  auto& slot = wrappers[object];
  if (!slot) {
    slot = std::make_unique<T>();
    slot->m_hObject = object;
  }
  return slot.get();
}

COLORREF colorRefOf(const QColor& colour) { return RGB(colour.red(), colour.green(), colour.blue()); }

// Makes the object on first request and returns the same one afterwards. It bypasses make(), so
// the handle is not in the live set and DeleteObject answers FALSE for it.
HGDIOBJ stock(int index) {
  // Stock objects live as long as the process; the map stays reachable so they are not leaks.
  static auto& objects = *new std::map<int, HGDIOBJ>;
  std::lock_guard lock(objectsMutex);
  // Uses find rather than operator[], so an index the switch does not know leaves no null entry
  // behind.
  auto it = objects.find(index);
  if (it != objects.end()) return it->second;
  auto* object = new HGDIOBJ__();
  object->stock = true;
  switch (index) {
    case WHITE_BRUSH:
      object->kind = HGDIOBJ__::Brush;
      object->brush = QBrush(Qt::white);
      break;
    case BLACK_BRUSH:
      object->kind = HGDIOBJ__::Brush;
      object->brush = QBrush(Qt::black);
      break;
    case NULL_BRUSH:
      object->kind = HGDIOBJ__::Brush;
      object->brush = QBrush(Qt::NoBrush);
      break;
    case BLACK_PEN:
      object->kind = HGDIOBJ__::Pen;
      object->pen = QPen(Qt::black);
      break;
    case DEFAULT_GUI_FONT:
      object->kind = HGDIOBJ__::Font;
      object->font = pelna::mfc::pointFont("MS UI Gothic", 9);
      break;
    default:
      delete object;
      return nullptr;
  }
  objects[index] = object;
  return object;
}

}  // namespace

namespace pelna::mfc {

// The full-width name "ＭＳ Ｐゴシック" does not contain "ＭＳ ゴシック", because the Ｐ stands in between, and
// so gets the proportional face. An empty or unknown name gets it too.
QString fontFamily(const std::string& faceName) {
  // Proportional Japanese faces map to the proportional IPA face, fixed ones to the fixed face.
  bool fixed = faceName.find("ＭＳ ゴシック") != std::string::npos ||
               faceName == "MS Gothic" || faceName.find("明朝") != std::string::npos;
  return fixed ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic");
}

bool standsInFor(const std::string& faceName) {
  static const char* const faces[] = {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝", "MS UI Gothic",
                                      "MS Gothic",    "MS PGothic",    "MS Mincho", "MS PMincho"};
  for (const char* face : faces) {
    if (faceName == face) return true;
  }
  return false;
}

// Adding 36, half of 72, rounds to the nearest pixel: 8 points give 804 / 72 = 11, where plain
// division would give 10, and 9 points give 12. The minimum of 1 is there because Qt rejects a
// pixel size of zero or less.
QFont pointFont(const std::string& faceName, int pointSize, bool bold) {
  QFont font(fontFamily(faceName));
  // Windows sizes fonts at 96 pixels per inch.
  font.setPixelSize(std::max(1, (pointSize * 96 + 36) / 72));
  font.setBold(bold);
  return font;
}

// COLORREF keeps red in the lowest byte, then green, then blue: 0x000000FF is pure red.
QColor toQColor(COLORREF color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

ImageResources::ImageResources(HMODULE module, ResourceKind kind,
                               std::vector<std::pair<UINT, QImage>> images)
    : registration_(module, kind, entries(std::move(images))) {}

// Wraps each image in the shared, constant form that LoadBitmap and LoadIcon look up as QImage.
// The vector is taken by value, so its images can be moved out.
std::vector<ResourceRegistration::Entry> ImageResources::entries(
    std::vector<std::pair<UINT, QImage>> images) {
  std::vector<ResourceRegistration::Entry> result;
  for (auto& [id, image] : images) result.emplace_back(id, std::make_shared<const QImage>(std::move(image)));
  return result;
}

// Converting to ARGB32 here gives bitmaps one layout, which is why GetObject can report 32 bits
// per pixel without looking at the image.
HBITMAP makeBitmap(const QImage& image) {
  auto* bitmap = make<HBITMAP__>(HGDIOBJ__::Bitmap);
  bitmap->image = image.convertToFormat(QImage::Format_ARGB32);
  return bitmap;
}

HICON makeIcon(const QImage& image) {
  auto* icon = make<HICON__>(HGDIOBJ__::Icon);
  icon->image = image.convertToFormat(QImage::Format_ARGB32);
  return icon;
}

}  // namespace pelna::mfc

// A null module means the current resource module. Each successful call makes a new handle, which
// the caller has to delete; an id that is not found gives null.
HBITMAP LoadBitmap(HINSTANCE module, UINT id) {
  auto image = pelna::findResourceAs<QImage>(module ? module : pelna::currentResourceModule(), RT_BITMAP, id);
  return image ? pelna::mfc::makeBitmap(*image) : nullptr;
}

HICON LoadIcon(HINSTANCE module, UINT id) {
  auto image = pelna::findResourceAs<QImage>(module ? module : pelna::currentResourceModule(), RT_ICON, id);
  if (!image) return nullptr;
  return pelna::mfc::makeIcon(*image);
}

BOOL DestroyIcon(HICON icon) { return DeleteObject(icon); }

HGDIOBJ GetStockObject(int object) { return stock(object); }

// Detaching hands the font to the caller; otherwise the destructor of `made` would delete it on
// return.
HFONT CreateFontIndirect(const LOGFONT* font) {
  CFont made;
  return made.CreateFontIndirect(font) ? made.Detach() : nullptr;
}

// Calls `procedure` once per matching face and stops when it answers 0. The result is its last
// answer, or 0 when nothing matched.
int EnumFontFamiliesEx(HDC, LOGFONT* font, FONTENUMPROC procedure, LPARAM lParam, DWORD) {
  if (!font || !procedure) return 0;
  // The length is bounded because a name that fills the whole array has no terminator.
  std::string face(font->lfFaceName, strnlen(font->lfFaceName, LF_FACESIZE));
  // A leading '@' asks for the vertical variant. The lookup uses the name without it, but the
  // callback receives the name as requested.
  bool vertical = !face.empty() && face[0] == '@';
  std::string bare = vertical ? face.substr(1) : face;
  QStringList installed = QGuiApplication::instance() ? QFontDatabase::families() : QStringList();
  std::vector<std::string> faces;
  if (bare.empty()) {
    for (const QString& family : installed) faces.push_back(family.toStdString());
  } else if (pelna::mfc::standsInFor(bare) || installed.contains(QString::fromStdString(bare))) {
    faces.push_back(face);
  }
  int answer = 0;
  for (const std::string& name : faces) {
    ENUMLOGFONTEX described{};
    described.elfLogFont = *font;
    std::strncpy(described.elfLogFont.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    std::strncpy(described.elfFullName, name.c_str(), sizeof described.elfFullName - 1);
    NEWTEXTMETRICEX metrics{};
    metrics.ntmTm.tmHeight = std::abs(font->lfHeight);
    metrics.ntmTm.tmWeight = font->lfWeight;
    metrics.ntmTm.tmCharSet = font->lfCharSet;
    answer = procedure(&described.elfLogFont, &metrics.ntmTm, TRUETYPE_FONTTYPE, lParam);
    if (!answer) break;
  }
  return answer;
}

// Answers FALSE for null, stock and already deleted handles, as none of them is in the live set.
BOOL DeleteObject(HGDIOBJ object) {
  {
    std::lock_guard lock(objectsMutex);
    // Erasing comes before the wrappers are dropped: a wrapper's destructor calls
    // CGdiObject::DeleteObject, which then finds the handle no longer live and does not delete it
    // a second time. The lock has to be released by then, because that check takes it again.
    if (!live().erase(object)) return FALSE;
  }
  fontWrappers().erase(object);
  bitmapWrappers().erase(object);
  penWrappers().erase(object);
  brushWrappers().erase(object);
  if (object->kind == HGDIOBJ__::Bitmap) {
    delete static_cast<HBITMAP__*>(object);
  } else if (object->kind == HGDIOBJ__::Icon) {
    delete static_cast<HICON__*>(object);
  } else {
    delete object;
  }
  return TRUE;
}

// Returns the size of the structure written, or 0 when the handle or buffer is null, the buffer is
// too small, or the kind has no description here, such as a region.
int GetObject(HGDIOBJ object, int size, void* buffer) {
  if (!object || !buffer) return 0;
  if ((object->kind == HGDIOBJ__::Bitmap || object->kind == HGDIOBJ__::Icon) &&
      size >= static_cast<int>(sizeof(BITMAP))) {
    auto* info = static_cast<BITMAP*>(buffer);
    *info = BITMAP{0, object->image.width(), object->image.height(),
                   static_cast<LONG>(object->image.bytesPerLine()), 1, 32, nullptr};
    return sizeof(BITMAP);
  }
  if (object->kind == HGDIOBJ__::Pen && size >= static_cast<int>(sizeof(LOGPEN))) {
    Qt::PenStyle style = object->pen.style();
    UINT kind = style == Qt::DashLine         ? PS_DASH
                : style == Qt::DotLine        ? PS_DOT
                : style == Qt::DashDotLine    ? PS_DASHDOT
                : style == Qt::DashDotDotLine ? PS_DASHDOTDOT
                : style == Qt::NoPen          ? PS_NULL
                                              : PS_SOLID;
    *static_cast<LOGPEN*>(buffer) = LOGPEN{kind, POINT{object->pen.width(), 0}, colorRefOf(object->pen.color())};
    return sizeof(LOGPEN);
  }
  if (object->kind == HGDIOBJ__::Brush && size >= static_cast<int>(sizeof(LOGBRUSH))) {
    bool none = object->brush.style() == Qt::NoBrush;
    *static_cast<LOGBRUSH*>(buffer) = LOGBRUSH{static_cast<UINT>(none ? BS_NULL : BS_SOLID),
                                               colorRefOf(object->brush.color()), 0};
    return sizeof(LOGBRUSH);
  }
  if (object->kind == HGDIOBJ__::Font && size >= static_cast<int>(sizeof(LOGFONT))) {
    auto* info = static_cast<LOGFONT*>(buffer);
    std::memset(info, 0, sizeof(LOGFONT));
    // Negative means character height in pixels, so a font created with height 16 holds 14 pixels
    // and is reported as -14. Weight comes back only as bold or normal, and the face name is the
    // Qt family in use, not the name asked for.
    info->lfHeight = -object->font.pixelSize();
    info->lfEscapement = info->lfOrientation = object->escapement;
    info->lfWeight = object->font.bold() ? FW_BOLD : FW_NORMAL;
    info->lfItalic = object->font.italic();
    info->lfUnderline = object->font.underline();
    std::string family = object->font.family().toStdString();
    std::strncpy(info->lfFaceName, family.c_str(), LF_FACESIZE - 1);
    return sizeof(LOGFONT);
  }
  return 0;
}

// The colour is read on the first request for an index and kept from then on. Like stock objects,
// these brushes are outside the live set and cannot be deleted.
HBRUSH GetSysColorBrush(int index) {
  static auto& brushes = *new std::map<int, HGDIOBJ>;
  std::lock_guard lock(objectsMutex);
  auto& slot = brushes[index];
  if (!slot) {
    slot = new HGDIOBJ__();
    slot->kind = HGDIOBJ__::Brush;
    slot->stock = true;
    slot->brush = QBrush(pelna::mfc::toQColor(GetSysColor(index)));
  }
  return slot;
}

CGdiObject::~CGdiObject() { DeleteObject(); }

// Refuses when a handle is already held, which would otherwise be lost without being deleted.
BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (m_hObject || !object) return FALSE;
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ object = m_hObject;
  m_hObject = nullptr;
  return object;
}

// The handle is detached first and members are not touched after the global call. When this object
// is the shared wrapper from FromHandle, that call destroys it. The live check covers a handle
// that was already deleted elsewhere, and makes the call harmless for stock objects.
BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  HGDIOBJ object = Detach();
  return isLive(object) ? ::DeleteObject(object) : FALSE;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  if (m_hObject) return FALSE;
  auto* pen = make<HGDIOBJ__>(HGDIOBJ__::Pen);
  Qt::PenStyle qtStyle = style == PS_DASH ? Qt::DashLine
                         : style == PS_DOT ? Qt::DotLine
                         : style == PS_DASHDOT ? Qt::DashDotLine
                         : style == PS_DASHDOTDOT ? Qt::DashDotDotLine
                         : style == PS_NULL ? Qt::NoPen
                                            : Qt::SolidLine;
  // Width 0 becomes 1, since Qt treats a pen of width 0 as cosmetic and ignores scaling for it.
  // Styles not listed above draw solid.
  pen->pen = QPen(pelna::mfc::toQColor(color), std::max(width, 1), qtStyle);
  m_hObject = pen;
  return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  if (m_hObject) return FALSE;
  auto* brush = make<HGDIOBJ__>(HGDIOBJ__::Brush);
  brush->brush = QBrush(pelna::mfc::toQColor(color));
  m_hObject = brush;
  return TRUE;
}

BOOL CBrush::CreateSysColorBrush(int index) { return CreateSolidBrush(GetSysColor(index)); }

int CPen::GetLogPen(LOGPEN* pen) { return ::GetObject(m_hObject, sizeof(LOGPEN), pen); }

CPen* CPen::FromHandle(HPEN pen) {
  if (!pen || pen->kind != HGDIOBJ__::Pen) return nullptr;
  return wrapperOf(penWrappers(), pen);
}

int CBrush::GetLogBrush(LOGBRUSH* brush) { return ::GetObject(m_hObject, sizeof(LOGBRUSH), brush); }

CBrush* CBrush::FromHandle(HBRUSH brush) {
  if (!brush || brush->kind != HGDIOBJ__::Brush) return nullptr;
  return wrapperOf(brushWrappers(), brush);
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  if (m_hObject) return FALSE;
  auto* region = make<HGDIOBJ__>(HGDIOBJ__::Region);
  // Right and bottom are exclusive, while a QRect built from two points includes both, hence the -
  // 1: left 10 and right 20 cover pixels 10 to 19. Swapped edges are put in order, and equal edges
  // give an empty region.
  region->region = QRegion(QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                                 QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1)));
  m_hObject = region;
  return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect) {
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE, BYTE, BYTE, BYTE, BYTE, LPCSTR faceName) {
  if (m_hObject) return FALSE;
  auto* font = make<HGDIOBJ__>(HGDIOBJ__::Font);
  font->font = QFont(pelna::mfc::fontFamily(faceName ? faceName : ""));
  // Sizes as large as a device coordinate must not overflow on the way.
  const long long tall = height;
  // A negative height is used as is (-12 gives 12 pixels), a positive cell height is cut to seven
  // eighths (16 gives 14), and 0 selects 12. Negating the smallest int gives 2147483648, which
  // only fits after the cap.
  const int pixels = static_cast<int>(tall < 0 ? std::min(-tall, 0x7fffffffLL) : tall > 0 ? tall * 7 / 8 : 12);
  font->font.setPixelSize(std::max(pixels, 1));
  // A width asks for the average (half-width) character width: the face is stretched to it.
  if (width > 0) {
    // Takes half the pixel size as the natural width: width 6 at 12 pixels gives 1200 / 12 = 100,
    // Qt's unstretched value, and width 8 gives 133. The clamp keeps to the range setStretch
    // accepts.
    const long long stretch = static_cast<long long>(width) * 200 / std::max(pixels, 1);
    font->font.setStretch(static_cast<int>(std::clamp(stretch, 1LL, 4000LL)));
  }
  // QFont has no rotation, so the angle travels beside it in the handle.
  font->escapement = escapement;
  font->font.setBold(weight >= FW_BOLD);
  font->font.setItalic(italic != 0);
  font->font.setUnderline(underline != 0);
  font->font.setStrikeOut(strikeOut != 0);
  m_hObject = font;
  return TRUE;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font) {
  if (!font) return FALSE;
  return CreateFont(font->lfHeight, font->lfWidth, font->lfEscapement, font->lfOrientation,
                    font->lfWeight, font->lfItalic, font->lfUnderline, font->lfStrikeOut,
                    font->lfCharSet, font->lfOutPrecision, font->lfClipPrecision, font->lfQuality,
                    font->lfPitchAndFamily, font->lfFaceName);
}

BOOL CFont::CreatePointFont(int pointSize, LPCSTR faceName) {
  if (m_hObject) return FALSE;
  auto* font = make<HGDIOBJ__>(HGDIOBJ__::Font);
  // Whole points only: 90 becomes 9 points and so 12 pixels, and 105 becomes 10 points.
  font->font = pelna::mfc::pointFont(faceName ? faceName : "", pointSize / 10);
  m_hObject = font;
  return TRUE;
}

int CFont::GetLogFont(LOGFONT* font) { return ::GetObject(m_hObject, sizeof(LOGFONT), font); }

CFont* CFont::FromHandle(HFONT font) {
  if (!font || font->kind != HGDIOBJ__::Font) return nullptr;
  return wrapperOf(fontWrappers(), font);
}

BOOL CBitmap::LoadBitmap(UINT id) {
  if (m_hObject) return FALSE;
  m_hObject = ::LoadBitmap(nullptr, id);
  return m_hObject ? TRUE : FALSE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
  return CreateBitmap(width, height, 1, 32, nullptr);
}

// Plane count and depth are ignored. `bits` must supply 4 bytes per pixel in ARGB32 order, so a 10
// by 5 bitmap reads 200 bytes. With null `bits` the image starts opaque black, as a new QImage is
// uninitialised.
BOOL CBitmap::CreateBitmap(int width, int height, UINT, UINT, const void* bits) {
  if (m_hObject || width <= 0 || height <= 0) return FALSE;
  QImage image(width, height, QImage::Format_ARGB32);
  if (bits) {
    std::memcpy(image.bits(), bits, static_cast<size_t>(image.sizeInBytes()));
  } else {
    image.fill(Qt::black);
  }
  m_hObject = pelna::mfc::makeBitmap(image);
  return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) { return ::GetObject(m_hObject, sizeof(BITMAP), info); }

CBitmap* CBitmap::FromHandle(HBITMAP bitmap) {
  if (!bitmap) return nullptr;
  return wrapperOf(bitmapWrappers(), bitmap);
}

HGDIOBJ GetSafeHandle(const CGdiObject* object) { return object ? object->GetSafeHandle() : nullptr; }
