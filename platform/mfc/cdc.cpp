/*
 * Draws, measures text and prints on behalf of a Windows device context, with a QPainter doing the
 * work. The selected pen, brush, font, colours, origins and clip are kept as values in the
 * context's state, so they can be set before a painter exists and are pushed into it when one is
 * attached. That painter is either lent by a window or owned here, for a selected bitmap or a PDF
 * file; without one, drawing does nothing, while text can still be measured. Printing runs in the
 * order CreateDC, StartDoc, StartPage, EndPage, EndDoc. The free functions at the end find the
 * context behind a handle and forward to it.
 */
#include "platform/mfc/cdc.h"

#include "platform/mfc/cwnd.h"
#include "platform/mfc/hostwidget.h"
#include "platform/mfc/widgetpeer.h"

#include <QFontMetrics>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cstdio>
#include <vector>

// The handle is a small record pointing back at its context. The context's state owns it, so a
// handle must not be used after the CDC is gone.
struct HDC__ {
  CDC* owner;
};

namespace {

// The largest glyph (pixels) a bitmap's text is rendered through the painter's glyph cache at.
constexpr int kMostCachedGlyph = 64;

// What SaveDC keeps and RestoreDC brings back.
struct Attributes {
  // The handles serve to report the previous or current selection. They stay null until something
  // of that kind is selected, even though the values below already have defaults.
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  HGDIOBJ font = nullptr;
  // Copies of the selected objects, so that a painter made later draws with them.
  QPen penValue = QPen(Qt::black);
  QBrush brushValue = QBrush(Qt::white);
  QFont fontValue;
  // In tenths of a degree, counterclockwise; TextOut applies it.
  int escapement = 0;
  QColor text = Qt::black;
  QColor background = Qt::white;
  int mode = OPAQUE;
  int fillMode = ALTERNATE;
  // A logical point lands on the device at point + viewportOrg - windowOrg. With a viewport origin
  // of 10 and a window origin of 100, logical x 100 is drawn at pixel 10.
  QPoint viewportOrg;
  QPoint windowOrg;
  // Kept apart from the region because an empty clip region admits nothing, while no clip region
  // admits the whole device.
  bool clipped = false;
  QRegion clip;
};

// The PDF writer's resolution, the page size and the reported device capabilities all rest on this
// one value, so a layout computed from GetDeviceCaps fits the page.
constexpr int PRINTER_DPI = 600;

}  // namespace

// The painter pointer is what gets drawn on and may be borrowed; ownPainter is set when this
// context made the painter itself, and the pointer then refers to it. The writer is declared after
// ownPainter and would be destroyed before it, so DeleteDC has to end the painter first, which the
// CDC destructor sees to.
struct CDC::State {
  QPainter* painter = nullptr;
  std::unique_ptr<QPainter> ownPainter;
  HGDIOBJ bitmap = nullptr;
  Attributes a;
  std::vector<Attributes> saved;
  // The current point of MoveTo and LineTo, in logical coordinates.
  QPoint position;
  std::unique_ptr<HDC__> handle;
  // Printing into PDF files.
  std::string output;
  std::string document;
  std::unique_ptr<QPdfWriter> writer;
  // StartPage and EndPage must alternate; this flag is how each refuses a call out of turn.
  bool pageOpen = false;
  // Counts finished pages, so it is still 0 while the first page is open.
  int pages = 0;
  // The device points of the last chain or polygon, kept for the next: patterns draw thousands.
  std::vector<QPoint> points;
  // The returned pointer refers to the shared buffer and holds only until the next call, which
  // refills it.
  const QPoint* Points(const POINT* from, int count) {
    points.clear();
    for (int i = 0; i < count; ++i) points.emplace_back(from[i].x, from[i].y);
    return points.data();
  }
};

namespace {

// Windows rectangles exclude their right and bottom edges, so the differences are the width and
// height: {10, 10, 20, 15} becomes 10 by 5 pixels, and the QRect's own right() is then 19.
QRect toQ(LPCRECT r) { return QRect(r->left, r->top, r->right - r->left, r->bottom - r->top); }

QSize printerPage() { return QPageSize(QPageSize::A4).sizePixels(PRINTER_DPI); }

// Washes the picture out to light grays by squeezing brightness into the upper half: black (0)
// becomes 128 and white (255) becomes 128 + 127 = 255. Alpha is kept, so transparent parts stay
// transparent. The work is done on a converted copy with 32 bits a pixel, which the QRgb cast
// relies on, and the source stays as it was.
QImage disabledImage(const QImage& source) {
  QImage gray = source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < gray.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(gray.scanLine(y));
    for (int x = 0; x < gray.width(); ++x) {
      int v = 128 + qGray(line[x]) / 2;
      line[x] = qRgba(v, v, v, qAlpha(line[x]));
    }
  }
  return gray;
}

// The length counts UTF-8 bytes; zero or less means up to the terminating null. With prefix set,
// single ampersands are dropped and doubled ones become one: "&Save && Exit" gives "Save & Exit".
QString plainText(const char* text, int length, bool prefix) {
  QString s = QString::fromUtf8(text ? text : "", length > 0 ? length : -1);
  if (prefix) {
    // Doubled ampersands are parked under a control character first; otherwise the removal of
    // single ones would take them too.
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  }
  return s;
}

COLORREF toColorRef(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// Emptiness is tested first, because an empty region has no rectangles and would otherwise count
// as complex.
int regionKind(const QRegion& region) {
  return region.isEmpty() ? NULLREGION : region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

CDC::CDC() : state_(std::make_unique<State>()) {
  state_->handle = std::make_unique<HDC__>(HDC__{this});
  m_hDC = m_hAttribDC = state_->handle.get();
}

// Delegates to the default constructor so that the state exists before the painter is attached. A
// null painter gives a context that can measure text but not draw.
CDC::CDC(QPainter* painter) : CDC() { usePainter(painter); }

// A document still open here is finished, not discarded.
CDC::~CDC() { DeleteDC(); }

CDC* CDC::FromHandle(HDC dc) { return dc ? dc->owner : nullptr; }

QPainter* CDC::painter() const { return state_->painter; }

// Null detaches the painter and leaves the attributes alone, ready for the next one.
void CDC::usePainter(QPainter* painter) {
  state_->painter = painter;
  if (painter) {
    // A painter starts with the context's font; the selected one replaces it.
    if (!state_->a.font) state_->a.fontValue = painter->font();
    apply();
  }
}

// Pushes the whole set of attributes into the painter. It runs whenever a painter is attached, an
// origin or the clip changes, or a saved state returns, so the painter does not drift from the
// stored values.
void CDC::apply() {
  QPainter* p = state_->painter;
  if (!p) return;
  const Attributes& a = state_->a;
  p->setPen(a.penValue);
  p->setBrush(a.brushValue);
  p->setFont(a.fontValue);
  // The clip region is in device pixels: set it before the logical mapping.
  p->setWorldTransform(QTransform());
  if (a.clipped) {
    p->setClipRegion(a.clip);
  } else {
    p->setClipping(false);
  }
  // The mapping is a shift alone, with no scaling; GetClipBox undoes it with the opposite
  // difference.
  QPoint offset = a.viewportOrg - a.windowOrg;
  p->setWorldTransform(QTransform::fromTranslate(offset.x(), offset.y()));
}

// A memory context has nothing to draw on until a bitmap is selected into it, which creates the
// painter.
BOOL CDC::CreateCompatibleDC(CDC*) {
  state_->painter = nullptr;
  return TRUE;
}

// Marks the context as a printer and remembers the output path; no file is opened until StartDoc.
// A context that already has a painter or already prints is refused.
BOOL CDC::CreateDC(LPCSTR, LPCSTR, LPCSTR output, const void*) {
  if (state_->painter || m_bPrinting) return FALSE;
  m_bPrinting = TRUE;
  state_->output = output ? output : "";
  return TRUE;
}

// EndDoc releases the printing painter together with its writer, so an ownPainter still left after
// it belongs to a bitmap. A second call finds nothing to release and does no harm.
BOOL CDC::DeleteDC() {
  if (state_->writer) EndDoc();
  if (state_->ownPainter) state_->ownPainter->end();
  state_->ownPainter.reset();
  state_->painter = nullptr;
  m_bPrinting = FALSE;
  return TRUE;
}

int CDC::StartDoc(LPDOCINFO info) {
  if (!m_bPrinting || state_->writer || !info) return SP_ERROR;
  // A path given with the document wins over the one from CreateDC; with neither, the call fails.
  std::string path = info->lpszOutput && *info->lpszOutput ? info->lpszOutput : state_->output;
  if (path.empty()) return SP_ERROR;
  auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(path));
  writer->setResolution(PRINTER_DPI);
  writer->setPageSize(QPageSize(QPageSize::A4));
  // With no margins, the origin is the corner of the sheet and the drawing area agrees with the
  // full page that GetDeviceCaps and GetClipBox report.
  writer->setPageMargins(QMarginsF(0, 0, 0, 0));
  writer->setTitle(QString::fromUtf8(info->lpszDocName ? info->lpszDocName : ""));
  writer->setCreator(QStringLiteral("Pelna"));
  auto painter = std::make_unique<QPainter>();
  // Writer and painter stay local until this succeeds, so a failure leaves the context unchanged.
  // On that early return the painter, declared later, is destroyed before the writer it refers to.
  if (!painter->begin(writer.get())) return SP_ERROR;
  state_->document = path;
  state_->writer = std::move(writer);
  state_->ownPainter = std::move(painter);
  state_->pages = 0;
  state_->pageOpen = false;
  usePainter(state_->ownPainter.get());
  return 1;
}

// Names no output file, so the path given to CreateDC is used.
int CDC::StartDoc(LPCSTR name) {
  DOCINFO info{sizeof(DOCINFO), name, nullptr, nullptr, 0};
  return StartDoc(&info);
}

// The first StartPage sees a count of 0 and uses the page already there; after one EndPage the
// count is 1 and the next call asks the writer for a new page.
int CDC::StartPage() {
  if (!state_->writer || state_->pageOpen) return SP_ERROR;
  // The writer opens with its first page; each later page is a new one.
  if (state_->pages > 0 && !state_->writer->newPage()) return SP_ERROR;
  state_->pageOpen = true;
  apply();
  return 1;
}

// Only records that the page is done. The break itself waits for the next StartPage, so the
// document does not end in an empty page.
int CDC::EndPage() {
  if (!state_->writer || !state_->pageOpen) return SP_ERROR;
  state_->pageOpen = false;
  ++state_->pages;
  return 1;
}

// The painter must end before the writer is destroyed, since it still refers to the writer. The
// context stays a printer afterwards, so another StartDoc may follow.
int CDC::EndDoc() {
  if (!state_->writer) return SP_ERROR;
  state_->ownPainter->end();
  state_->ownPainter.reset();
  state_->painter = nullptr;
  state_->writer.reset();
  state_->pageOpen = false;
  return 1;
}

// The file has to be closed before it is removed; its path is still in the state because EndDoc
// does not clear it.
int CDC::AbortDoc() {
  if (!state_->writer) return SP_ERROR;
  EndDoc();
  std::remove(state_->document.c_str());
  return 1;
}

// Keeps both the handle and a copy of the object's value, and updates the painter if there is one.
// Returns the handle previously selected for that kind, which is null the first time. A region is
// the exception: its result is the region kind as a number cast to a handle, not an object.
HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
  if (!object) return nullptr;
  Attributes& a = state_->a;
  HGDIOBJ previous = nullptr;
  switch (object->kind) {
    case HGDIOBJ__::Pen:
      previous = a.pen;
      a.pen = object;
      a.penValue = object->pen;
      if (state_->painter) state_->painter->setPen(a.penValue);
      break;
    case HGDIOBJ__::Brush:
      previous = a.brush;
      a.brush = object;
      a.brushValue = object->brush;
      if (state_->painter) state_->painter->setBrush(a.brushValue);
      break;
    case HGDIOBJ__::Font:
      previous = a.font;
      a.font = object;
      a.fontValue = object->font;
      a.escapement = object->escapement;
      if (state_->painter) state_->painter->setFont(a.fontValue);
      break;
    case HGDIOBJ__::Bitmap:
      // While printing, the owned painter belongs to the PDF writer and must not be replaced.
      if (m_bPrinting) return nullptr;
      previous = state_->bitmap;
      // The old painter is ended before the new one is built, because an image takes one active
      // painter at a time and the same bitmap may be selected again.
      if (state_->ownPainter) state_->ownPainter->end();
      state_->bitmap = object;
      // The painter draws straight into the object's image, so the bitmap must outlive its
      // selection here.
      state_->ownPainter = std::make_unique<QPainter>(&object->image);
      usePainter(state_->ownPainter.get());
      break;
    case HGDIOBJ__::Region: {
      CRgn region;
      // The wrapper only borrows the handle. Detaching it keeps the temporary's destructor from
      // deleting the caller's region, and the clip keeps its own copy.
      region.Attach(object);
      int kind = SelectClipRgn(&region);
      region.Detach();
      return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(kind));
    }
    case HGDIOBJ__::Icon:
      return nullptr;
  }
  return previous;
}

// Selects by the object's kind but does not report what was selected before; the overloads for a
// particular kind do.
CGdiObject* CDC::SelectObject(CGdiObject* object) {
  if (!object) return nullptr;
  SelectObject(object->m_hObject);
  return nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  HGDIOBJ previous = bitmap ? SelectObject(bitmap->m_hObject) : nullptr;
  return previous ? CBitmap::FromHandle(static_cast<HBITMAP>(previous)) : nullptr;
}

CPen* CDC::SelectObject(CPen* pen) { return CPen::FromHandle(pen ? SelectObject(pen->m_hObject) : nullptr); }

CBrush* CDC::SelectObject(CBrush* brush) {
  return CBrush::FromHandle(brush ? SelectObject(brush->m_hObject) : nullptr);
}

CFont* CDC::SelectObject(CFont* font) {
  HGDIOBJ previous = font ? SelectObject(font->m_hObject) : nullptr;
  return CFont::FromHandle(previous);
}

CGdiObject* CDC::SelectStockObject(int index) {
  SelectObject(GetStockObject(index));
  return nullptr;
}

CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(state_->a.pen); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle(state_->a.brush); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(state_->a.font); }

CBitmap* CDC::GetCurrentBitmap() const {
  return state_->bitmap ? CBitmap::FromHandle(static_cast<HBITMAP>(state_->bitmap)) : nullptr;
}

CPoint CDC::SetViewportOrg(int x, int y) {
  QPoint previous = state_->a.viewportOrg;
  state_->a.viewportOrg = QPoint(x, y);
  apply();
  return CPoint(previous.x(), previous.y());
}

CPoint CDC::SetWindowOrg(int x, int y) {
  QPoint previous = state_->a.windowOrg;
  state_->a.windowOrg = QPoint(x, y);
  apply();
  return CPoint(previous.x(), previous.y());
}

// A null region lifts the clipping and reports a simple region. A wrapper without a region handle
// returns 0 and changes nothing. The region is taken in device pixels, so later changes of origin
// do not move it.
int CDC::SelectClipRgn(CRgn* region) {
  Attributes& a = state_->a;
  if (region && (!region->m_hObject || region->m_hObject->kind != HGDIOBJ__::Region)) return 0;
  a.clipped = region != nullptr;
  a.clip = region ? region->m_hObject->region : QRegion();
  apply();
  return region ? regionKind(a.clip) : SIMPLEREGION;
}

// Works in device pixels first: the area that can be painted, cut by the selected clip. It then
// shifts the bounding box into logical coordinates. A context with neither a painter nor a printer
// has an empty area and gives a null region and a zero rectangle.
int CDC::GetClipBox(LPRECT rect) const {
  if (!rect) return 0;
  QRegion area;
  if (QPainter* p = state_->painter; p && p->device()) {
    // While a window paints, what can be drawn is the part being painted.
    // The system clip is in the painted device's pixels; a child widget paints into its top-level
    // window's backing store at an offset, so bring it back to this window's own pixels.
    QRegion system = p->paintEngine() ? p->paintEngine()->systemClip() : QRegion();
    // The device transform includes the world transform, so multiplying by the world's inverse
    // leaves just the step from window pixels to device pixels. For a child placed at (40, 30) in
    // the backing store, the inverse of that step takes a clip corner at (50, 50) back to (10,
    // 20).
    QTransform toDevice = p->worldTransform().inverted() * p->deviceTransform();
    area = system.isEmpty() ? QRegion(0, 0, p->device()->width(), p->device()->height())
                            : toDevice.inverted().map(system);
  } else if (m_bPrinting) {
    area = QRegion(QRect(QPoint(0, 0), printerPage()));
  }
  if (state_->a.clipped) area &= state_->a.clip;
  // The reverse of the shift in apply: with a viewport origin of 10, device x 0 is logical -10.
  // QRect's right and bottom are the last pixels inside, hence the one added to each below.
  QRect box = area.boundingRect().translated(state_->a.windowOrg - state_->a.viewportOrg);
  *rect = area.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
  return regionKind(area);
}

// An unknown mode is refused with 0, which is neither of the valid modes. The painter needs no
// update, as the polygon calls read the mode when they draw.
int CDC::SetPolyFillMode(int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  int previous = state_->a.fillMode;
  state_->a.fillMode = mode;
  return previous;
}

int CDC::GetPolyFillMode() const { return state_->a.fillMode; }

CPoint CDC::MoveTo(int x, int y) {
  CPoint previous(state_->position.x(), state_->position.y());
  state_->position = QPoint(x, y);
  return previous;
}

// The current point moves even without a painter, so a chain of calls keeps its position while
// each returns FALSE.
BOOL CDC::LineTo(int x, int y) {
  if (state_->painter) state_->painter->drawLine(state_->position, QPoint(x, y));
  state_->position = QPoint(x, y);
  return state_->painter ? TRUE : FALSE;
}

// A one-pixel outline covers one pixel more than the QRect's width and height. For (0, 0, 10, 10)
// the size passed is 9 by 9 and the outline touches pixels 0 to 9, keeping the right and bottom
// edges excluded. Ellipse, FrameRect and Draw3dRect shrink by one for the same reason.
BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  if (!state_->painter) return FALSE;
  state_->painter->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  return TRUE;
}

BOOL CDC::Rectangle(LPCRECT rect) {
  return rect ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CDC::Ellipse(LPCRECT rect) {
  if (!state_->painter || !rect) return FALSE;
  state_->painter->drawEllipse(toQ(rect).adjusted(0, 0, -1, -1));
  return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count) {
  if (!state_->painter || !points || count < 2) return FALSE;
  state_->painter->drawPolyline(state_->Points(points, count), count);
  return TRUE;
}

// The fill mode matters where the outline crosses itself: the middle of a five-pointed star is
// filled under WINDING and left open under ALTERNATE.
BOOL CDC::Polygon(const POINT* points, int count) {
  if (!state_->painter || !points || count < 2) return FALSE;
  state_->painter->drawPolygon(state_->Points(points, count), count,
                               state_->a.fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  return TRUE;
}

// Takes the rings from one run of points: counts {4, 3} make a ring of points 0 to 3 and another
// of points 4 to 6. They go into a single path so that the fill rule sees them together and an
// inner ring can become a hole; drawn one by one, it would be painted over.
BOOL CDC::PolyPolygon(const POINT* points, const int* counts, int polygons) {
  if (!state_->painter || !points || !counts || polygons < 1) return FALSE;
  QPainterPath path;
  path.setFillRule(state_->a.fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  const POINT* next = points;
  // One ring of the path's own points, filled straight from the device points: a loop traced for a
  // magnified view holds thousands.
  QPolygonF ring;
  for (int i = 0; i < polygons; ++i) {
    // Nothing has been drawn yet, so one ring that is too short rejects the whole call.
    if (counts[i] < 2) return FALSE;
    ring.clear();
    ring.reserve(counts[i]);
    for (int k = 0; k < counts[i]; ++k) ring.append(QPointF(next[k].x, next[k].y));
    path.addPolygon(ring);
    path.closeSubpath();
    next += counts[i];
  }
  state_->painter->drawPath(path);
  return TRUE;
}

// Uses the brush passed in and leaves the selected one alone; no outline is drawn.
void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  if (state_->painter && rect && brush && brush->m_hObject) {
    state_->painter->fillRect(toQ(rect), brush->m_hObject->brush);
  }
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  if (state_->painter && rect) state_->painter->fillRect(toQ(rect), pelna::mfc::toQColor(color));
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
  if (state_->painter) state_->painter->fillRect(QRect(x, y, width, height), pelna::mfc::toQColor(color));
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
  if (!state_->painter || !rect || !brush || !brush->m_hObject) return;
  // Saving and restoring keeps the painter in step with the stored attributes; otherwise later
  // shapes would use this temporary pen.
  state_->painter->save();
  state_->painter->setPen(QPen(brush->m_hObject->brush.color()));
  state_->painter->setBrush(Qt::NoBrush);
  state_->painter->drawRect(toQ(rect).adjusted(0, 0, -1, -1));
  state_->painter->restore();
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  if (!state_->painter || !rect) return;
  QRect r = toQ(rect).adjusted(0, 0, -1, -1);
  state_->painter->save();
  state_->painter->setPen(pelna::mfc::toQColor(topLeft));
  state_->painter->drawLine(r.topLeft(), r.topRight());
  state_->painter->drawLine(r.topLeft(), r.bottomLeft());
  // The second colour is drawn last, so it takes the bottom-left and top-right corners that both
  // pairs of lines share.
  state_->painter->setPen(pelna::mfc::toQColor(bottomRight));
  state_->painter->drawLine(r.bottomLeft(), r.bottomRight());
  state_->painter->drawLine(r.topRight(), r.bottomRight());
  state_->painter->restore();
}

void CDC::DrawFocusRect(LPCRECT rect) {
  if (!state_->painter || !rect) return;
  state_->painter->save();
  QPen pen(Qt::black, 1, Qt::DotLine);
  state_->painter->setPen(pen);
  state_->painter->setBrush(Qt::NoBrush);
  // Combining white by exclusive-or inverts the pixels beneath, so drawing the same rectangle
  // again brings them back and erases the mark.
  state_->painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  state_->painter->setPen(QPen(Qt::white, 1, Qt::DotLine));
  state_->painter->drawRect(toQ(rect).adjusted(0, 0, -1, -1));
  state_->painter->restore();
}

// Radio buttons get a round mark of their own. Other controls get a filled face with a raised or
// sunken edge, and caption buttons also get a cross.
BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state) {
  if (!state_->painter || !rect) return FALSE;
  QRect r = toQ(rect);
  // The low byte holds the kind of button; the checked, pushed and inactive flags lie above it and
  // are tested apart.
  if (type == DFC_BUTTON && (state & 0xFF) == DFCS_BUTTONRADIO) {
    // A round mark in the rectangle's square, with a dot when checked.
    QPainter* p = state_->painter;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    // One pixel less than the shorter side leaves room for the outline. In a 20 by 13 rectangle
    // the side is 12, and the mark is centred 4 pixels in from the left and half a pixel down.
    const int side = std::min(r.width(), r.height()) - 1;
    const QRectF mark(r.left() + (r.width() - side) / 2.0, r.top() + (r.height() - side) / 2.0, side, side);
    p->setPen(QPen(pelna::mfc::toQColor(GetSysColor(COLOR_3DDKSHADOW)), 1));
    p->setBrush(pelna::mfc::toQColor(GetSysColor((state & DFCS_INACTIVE) ? COLOR_BTNFACE : COLOR_WINDOW)));
    p->drawEllipse(mark);
    if (state & DFCS_CHECKED) {
      p->setPen(Qt::NoPen);
      p->setBrush(pelna::mfc::toQColor(GetSysColor(COLOR_WINDOWTEXT)));
      // Taking 30% off each side leaves a dot 40% as wide as the mark: 4.8 for a side of 12.
      p->drawEllipse(mark.adjusted(side * 0.3, side * 0.3, -side * 0.3, -side * 0.3));
    }
    p->restore();
    return TRUE;
  }
  state_->painter->save();
  state_->painter->fillRect(r, pelna::mfc::toQColor(GetSysColor(COLOR_BTNFACE)));
  bool pushed = (state & DFCS_PUSHED) != 0;
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
  state_->painter->restore();
  // Swapping the light and dark colours is what makes a pushed button look sunken.
  Draw3dRect(rect, pushed ? dark : light, pushed ? light : dark);
  if (type == DFC_CAPTION) {
    state_->painter->save();
    state_->painter->setPen(QPen(Qt::black, 1));
    QRect inner = r.adjusted(3, 3, -4, -4);
    state_->painter->drawLine(inner.topLeft(), inner.bottomRight());
    state_->painter->drawLine(inner.topRight(), inner.bottomLeft());
    state_->painter->restore();
  }
  return TRUE;
}

// A size of zero or less means the image's own, taken separately for width and height; any other
// size scales the picture.
BOOL CDC::DrawState(CPoint position, CSize size, HBITMAP bitmap, UINT flags, HBRUSH) {
  if (!state_->painter || !bitmap) return FALSE;
  QImage image = (flags & DSS_DISABLED) ? disabledImage(bitmap->image) : bitmap->image;
  QRect target(position.x, position.y, size.cx > 0 ? size.cx : image.width(),
               size.cy > 0 ? size.cy : image.height());
  state_->painter->drawImage(target, image);
  return TRUE;
}

// Text goes through plainText, so a length of zero means the whole string. The background is not
// filled, whatever the background mode.
BOOL CDC::DrawState(CPoint position, CSize size, LPCSTR text, UINT flags, BOOL prefixText, int length,
                    HBRUSH) {
  if (!state_->painter) return FALSE;
  QString s = plainText(text, length, prefixText);
  QFontMetrics metrics(state_->painter->font());
  QRect target(position.x, position.y, size.cx > 0 ? size.cx : metrics.horizontalAdvance(s),
               size.cy > 0 ? size.cy : metrics.height());
  state_->painter->save();
  state_->painter->setPen((flags & DSS_DISABLED) ? pelna::mfc::toQColor(GetSysColor(COLOR_GRAYTEXT))
                                                 : state_->a.text);
  state_->painter->drawText(target, Qt::AlignLeft | Qt::AlignTop, s);
  state_->painter->restore();
  return TRUE;
}

// The point is the top left of the text. The length goes to the decoder as it is: negative reads
// up to the terminating null, but zero gives no text, unlike in DrawText.
BOOL CDC::TextOut(int x, int y, LPCSTR text, int length) {
  if (!state_->painter) return FALSE;
  QString s = QString::fromUtf8(text ? text : "", length);
  QFontMetrics metrics(state_->painter->font());
  QRect box(0, 0, metrics.horizontalAdvance(s), metrics.height());
  QPainter* p = state_->painter;
  p->save();
  // Moving the origin to the text's start first makes the rotation turn about that point. The
  // painter turns clockwise for positive angles, hence the minus sign: an escapement of 900
  // becomes -90 degrees and the text runs upwards.
  p->translate(x, y);
  if (state_->a.escapement) p->rotate(-state_->a.escapement / 10.0);
  if (state_->a.mode == OPAQUE) p->fillRect(box, state_->a.background);
  p->setPen(state_->a.text);
  // Large glyphs, of a large face or of a small one stretched wide, would be rendered into a
  // bitmap's glyph cache, one image of up to a gigabyte for each size met; drawn as outlines they
  // take no cache. Other devices (a PDF file) keep their text.
  const QFont& face = p->font();
  // A 40-pixel face at stretch 200 counts as 80 and is drawn as outlines; unstretched it counts as
  // 40 and uses the cache. Stretches below 100 are taken as 100. A face sized in points reports a
  // pixel size of -1 and so goes through drawText.
  const long long stretched = static_cast<long long>(face.pixelSize()) * std::max(face.stretch(), 100) / 100;
  if (p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster && stretched > kMostCachedGlyph) {
    QPainterPath outline;
    // Path text is placed by its baseline and drawText by its box, so the ascent is added to bring
    // both to the same height.
    outline.addText(0, metrics.ascent(), face, s);
    p->fillPath(outline, state_->a.text);
  } else {
    p->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
  }
  p->restore();
  return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }

// Translates the format flags to Qt's alignment, then measures, and finally draws. A line of
// height 16 centred in a rectangle 40 high starts 12 down, so the result is 28 rather than 16.
int CDC::DrawText(LPCSTR text, int length, LPRECT rect, UINT format) {
  if (!rect) return 0;
  QString s = plainText(text, length, !(format & DT_NOPREFIX));
  QFontMetrics metrics(state_->painter ? state_->painter->font() : state_->a.fontValue);
  bool single = (format & DT_SINGLELINE) != 0;
  int align = (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  // Vertical placement applies to a single line only; other text starts at the top.
  align |= !single ? Qt::AlignTop : (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
  if (single) {
    align |= Qt::TextSingleLine;
  } else if (format & DT_WORDBREAK) {
    align |= Qt::TextWordWrap;
  }
  if (format & DT_NOCLIP) align |= Qt::TextDontClip;
  QRect r = toQ(rect);
  // Shortened before measuring, so the bounds and a DT_CALCRECT result describe the text with its
  // ellipsis.
  if (format & DT_END_ELLIPSIS) s = metrics.elidedText(s, Qt::ElideRight, r.width());
  QRect bound = metrics.boundingRect(r, align, s);
  // Measuring returns before the painter is needed, so it works on a context that cannot draw. The
  // top left corner stays put, and the width passed in is the one used for wrapping.
  if (format & DT_CALCRECT) {
    rect->right = rect->left + bound.width();
    rect->bottom = rect->top + bound.height();
    return bound.height();
  }
  if (!state_->painter) return 0;
  QPainter* p = state_->painter;
  p->save();
  // Text that is clipped has its background cut to the rectangle as well, so nothing outside is
  // painted.
  if (state_->a.mode == OPAQUE) p->fillRect((format & DT_NOCLIP) ? bound : bound & r, state_->a.background);
  p->setPen(state_->a.text);
  p->drawText(r, align, s);
  p->restore();
  // The height drawn, counted from the rectangle's top for text placed lower.
  return single && (format & (DT_VCENTER | DT_BOTTOM)) ? bound.bottom() + 1 - r.top() : bound.height();
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
  return DrawText(text, text.GetLength(), rect, format);
}

// The height is the font's line height, whatever the characters. Without a painter, the stored
// font is measured.
CSize CDC::GetTextExtent(LPCSTR text, int length) const {
  QFontMetrics metrics(state_->painter ? state_->painter->font() : state_->a.fontValue);
  QString s = QString::fromUtf8(text ? text : "", length);
  return CSize(metrics.horizontalAdvance(s), metrics.height());
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }

// The painter is not touched: text calls set this colour as a temporary pen, so lines and outlines
// keep the selected pen.
COLORREF CDC::SetTextColor(COLORREF color) {
  QColor previous = state_->a.text;
  state_->a.text = pelna::mfc::toQColor(color);
  return toColorRef(previous);
}

COLORREF CDC::GetTextColor() const { return toColorRef(state_->a.text); }

// Shows behind text alone, and only while the background mode is OPAQUE.
COLORREF CDC::SetBkColor(COLORREF color) {
  QColor previous = state_->a.background;
  state_->a.background = pelna::mfc::toQColor(color);
  return toColorRef(previous);
}

COLORREF CDC::GetBkColor() const { return toColorRef(state_->a.background); }

int CDC::SetBkMode(int mode) {
  int previous = state_->a.mode;
  state_->a.mode = mode;
  return previous;
}

// Reads the image of the bitmap selected into the source, not through its painter, so the source
// coordinates are plain image pixels and the source's origins and clip play no part. The raster
// operation is ignored.
BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD) {
  if (!state_->painter || !source || !source->state_->bitmap) return FALSE;
  state_->painter->drawImage(QPoint(x, y), source->state_->bitmap->image,
                             QRect(sourceX, sourceY, width, height));
  return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, DWORD) {
  if (!state_->painter || !source || !source->state_->bitmap) return FALSE;
  state_->painter->drawImage(QRect(x, y, width, height), source->state_->bitmap->image,
                             QRect(sourceX, sourceY, sourceWidth, sourceHeight));
  return TRUE;
}

// Printer values come from constants, so a layout can be computed before StartDoc. Without
// printing or a painter the extents are 0, and so is any index not listed.
int CDC::GetDeviceCaps(int index) const {
  QPaintDevice* device = state_->painter ? state_->painter->device() : nullptr;
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
      return m_bPrinting ? PRINTER_DPI : 96;
    case HORZRES:
      return m_bPrinting ? printerPage().width() : device ? device->width() : 0;
    case VERTRES:
      return m_bPrinting ? printerPage().height() : device ? device->height() : 0;
    default:
      return 0;
  }
}

// Returns the level to hand to RestoreDC; the first is 1.
int CDC::SaveDC() {
  state_->saved.push_back(state_->a);
  return static_cast<int>(state_->saved.size());
}

BOOL CDC::RestoreDC(int saved) {
  int count = static_cast<int>(state_->saved.size());
  // Negative values count back from the newest: with three states saved, -1 gives 3 + -1 + 1 = 3,
  // the latest, and -3 gives 1. Zero and levels out of range are refused.
  int level = saved < 0 ? count + saved + 1 : saved;
  if (level < 1 || level > count) return FALSE;
  state_->a = state_->saved[static_cast<size_t>(level - 1)];
  // The restored level goes too, along with those saved after it: restoring 1 of 3 leaves none.
  // The copy above must come first, since this destroys its source.
  state_->saved.resize(static_cast<size_t>(level - 1));
  apply();
  return TRUE;
}

// The painter is borrowed and not ended here. The paint rectangle is the whole client area, not
// just the part to be repainted; GetClipBox reports the narrower one.
CPaintDC::CPaintDC(CWnd* window) : CDC(pelna::mfc::paintingPainter(window ? window->m_hWnd : nullptr)) {
  if (window) window->GetClientRect(&m_rcPaint);
}

CPaintDC::~CPaintDC() = default;

// Only the user-interface thread paints; a worker's context (a screen context for its bitmaps)
// measures only.
CClientDC::CClientDC(CWnd* window)
    : CDC(window && pelna::mfc::onGuiThread() ? pelna::mfc::paintingPainter(window->m_hWnd) : nullptr) {}

CClientDC::~CClientDC() = default;

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  CDC* c = CDC::FromHandle(dc);
  if (!c) return FALSE;
  c->DrawFocusRect(rect);
  return TRUE;
}

// Fills directly from the brush handle, so no CBrush wrapper is needed. Returns 0 if the context
// has no painter.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  CDC* c = CDC::FromHandle(dc);
  if (!c || !c->painter() || !rect || !brush) return 0;
  c->painter()->fillRect(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top),
                         brush->brush);
  return 1;
}

BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state) {
  CDC* c = CDC::FromHandle(dc);
  return c ? c->DrawFrameControl(rect, type, state) : FALSE;
}

BOOL DrawState(HDC dc, HBRUSH brush, void*, LPARAM data, WPARAM length, int x, int y, int width,
               int height, UINT flags) {
  CDC* c = CDC::FromHandle(dc);
  if (!c) return FALSE;
  // The low four bits say what the data argument is, and it is cast accordingly, to a bitmap
  // handle or to a text pointer. The length matters for text alone.
  UINT type = flags & 0x000F;
  if (type == DST_BITMAP) {
    return c->DrawState(CPoint(x, y), CSize(width, height), reinterpret_cast<HBITMAP>(data), flags, brush);
  }
  return c->DrawState(CPoint(x, y), CSize(width, height), reinterpret_cast<LPCSTR>(data), flags,
                      type == DST_PREFIXTEXT, static_cast<int>(length), brush);
}

BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, SIZE* size) {
  CDC* c = CDC::FromHandle(dc);
  if (!c || !size) return FALSE;
  *size = c->GetTextExtent(text, length);
  return TRUE;
}

int DrawText(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
  CDC* c = CDC::FromHandle(dc);
  return c ? c->DrawText(text, length, rect, format) : 0;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length) {
  CDC* c = CDC::FromHandle(dc);
  return c ? c->TextOut(x, y, text, length) : FALSE;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  CDC* c = CDC::FromHandle(dc);
  return c ? c->SetTextColor(color) : 0;
}

int SetBkMode(HDC dc, int mode) {
  CDC* c = CDC::FromHandle(dc);
  return c ? c->SetBkMode(mode) : 0;
}

// A null handle still reports 96 dots per inch, as a screen context does, and 0 for everything
// else.
int GetDeviceCaps(HDC dc, int index) {
  CDC* c = CDC::FromHandle(dc);
  return c ? c->GetDeviceCaps(index) : (index == LOGPIXELSX || index == LOGPIXELSY ? 96 : 0);
}

// For a region the result is a number in a handle's clothing and must not be selected back or
// dereferenced.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  CDC* c = CDC::FromHandle(dc);
  return c ? c->SelectObject(object) : nullptr;
}

HDC GetSafeHdc(const CDC* dc) { return dc ? dc->GetSafeHdc() : nullptr; }
