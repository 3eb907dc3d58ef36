#include "platform/mfc/cdc.h"

#include "platform/mfc/cwnd.h"
#include "platform/mfc/hostwidget.h"

#include <QFontMetrics>
#include <QPainter>

#include <vector>

struct HDC__ {
  CDC* owner;
};

struct CDC::State {
  QPainter* painter = nullptr;
  std::unique_ptr<QPainter> ownPainter;
  HGDIOBJ bitmap = nullptr;
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  HGDIOBJ font = nullptr;
  QColor text = Qt::black;
  QColor background = Qt::white;
  int mode = OPAQUE;
  QPoint position;
  std::unique_ptr<HDC__> handle;
  int saved = 0;
};

namespace {

QRect toQ(LPCRECT r) { return QRect(r->left, r->top, r->right - r->left, r->bottom - r->top); }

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

QString plainText(const char* text, int length, bool prefix) {
  QString s = QString::fromUtf8(text ? text : "", length > 0 ? length : -1);
  if (prefix) {
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  }
  return s;
}

}  // namespace

CDC::CDC() : state_(std::make_unique<State>()) {
  state_->handle = std::make_unique<HDC__>(HDC__{this});
  m_hDC = state_->handle.get();
}

CDC::CDC(QPainter* painter) : CDC() { state_->painter = painter; }

CDC::~CDC() { DeleteDC(); }

CDC* CDC::FromHandle(HDC dc) { return dc ? dc->owner : nullptr; }

QPainter* CDC::painter() const { return state_->painter; }

BOOL CDC::CreateCompatibleDC(CDC*) {
  state_->painter = nullptr;
  return TRUE;
}

BOOL CDC::DeleteDC() {
  if (state_->ownPainter) state_->ownPainter->end();
  state_->ownPainter.reset();
  state_->painter = nullptr;
  return TRUE;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
  if (!object) return nullptr;
  HGDIOBJ previous = nullptr;
  switch (object->kind) {
    case HGDIOBJ__::Pen:
      previous = state_->pen;
      state_->pen = object;
      if (state_->painter) state_->painter->setPen(object->pen);
      break;
    case HGDIOBJ__::Brush:
      previous = state_->brush;
      state_->brush = object;
      if (state_->painter) state_->painter->setBrush(object->brush);
      break;
    case HGDIOBJ__::Font:
      previous = state_->font;
      state_->font = object;
      if (state_->painter) state_->painter->setFont(object->font);
      break;
    case HGDIOBJ__::Bitmap:
      previous = state_->bitmap;
      if (state_->ownPainter) state_->ownPainter->end();
      state_->bitmap = object;
      state_->ownPainter = std::make_unique<QPainter>(&object->image);
      state_->painter = state_->ownPainter.get();
      if (state_->pen) state_->painter->setPen(state_->pen->pen);
      if (state_->brush) state_->painter->setBrush(state_->brush->brush);
      if (state_->font) state_->painter->setFont(state_->font->font);
      break;
    case HGDIOBJ__::Icon:
      return nullptr;
  }
  return previous;
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
  if (!object) return nullptr;
  SelectObject(object->m_hObject);
  return nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  HGDIOBJ previous = bitmap ? SelectObject(bitmap->m_hObject) : nullptr;
  return previous ? CBitmap::FromHandle(static_cast<HBITMAP>(previous)) : nullptr;
}

CPen* CDC::SelectObject(CPen* pen) {
  if (pen) SelectObject(pen->m_hObject);
  return nullptr;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  if (brush) SelectObject(brush->m_hObject);
  return nullptr;
}

CFont* CDC::SelectObject(CFont* font) {
  HGDIOBJ previous = font ? SelectObject(font->m_hObject) : nullptr;
  return CFont::FromHandle(previous);
}

CGdiObject* CDC::SelectStockObject(int index) {
  SelectObject(GetStockObject(index));
  return nullptr;
}

CBitmap* CDC::GetCurrentBitmap() const {
  return state_->bitmap ? CBitmap::FromHandle(static_cast<HBITMAP>(state_->bitmap)) : nullptr;
}

CPoint CDC::MoveTo(int x, int y) {
  CPoint previous(state_->position.x(), state_->position.y());
  state_->position = QPoint(x, y);
  return previous;
}

BOOL CDC::LineTo(int x, int y) {
  if (state_->painter) state_->painter->drawLine(state_->position, QPoint(x, y));
  state_->position = QPoint(x, y);
  return state_->painter ? TRUE : FALSE;
}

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
  std::vector<QPoint> q;
  for (int i = 0; i < count; ++i) q.emplace_back(points[i].x, points[i].y);
  state_->painter->drawPolyline(q.data(), count);
  return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
  if (!state_->painter || !points || count < 2) return FALSE;
  std::vector<QPoint> q;
  for (int i = 0; i < count; ++i) q.emplace_back(points[i].x, points[i].y);
  state_->painter->drawPolygon(q.data(), count);
  return TRUE;
}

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
  state_->painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  state_->painter->setPen(QPen(Qt::white, 1, Qt::DotLine));
  state_->painter->drawRect(toQ(rect).adjusted(0, 0, -1, -1));
  state_->painter->restore();
}

BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state) {
  if (!state_->painter || !rect) return FALSE;
  QRect r = toQ(rect);
  state_->painter->save();
  state_->painter->fillRect(r, pelna::mfc::toQColor(GetSysColor(COLOR_BTNFACE)));
  bool pushed = (state & DFCS_PUSHED) != 0;
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
  state_->painter->restore();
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

BOOL CDC::DrawState(CPoint position, CSize size, HBITMAP bitmap, UINT flags, HBRUSH) {
  if (!state_->painter || !bitmap) return FALSE;
  QImage image = (flags & DSS_DISABLED) ? disabledImage(bitmap->image) : bitmap->image;
  QRect target(position.x, position.y, size.cx > 0 ? size.cx : image.width(),
               size.cy > 0 ? size.cy : image.height());
  state_->painter->drawImage(target, image);
  return TRUE;
}

BOOL CDC::DrawState(CPoint position, CSize size, LPCSTR text, UINT flags, BOOL prefixText, int length,
                    HBRUSH) {
  if (!state_->painter) return FALSE;
  QString s = plainText(text, length, prefixText);
  QFontMetrics metrics(state_->painter->font());
  QRect target(position.x, position.y, size.cx > 0 ? size.cx : metrics.horizontalAdvance(s),
               size.cy > 0 ? size.cy : metrics.height());
  state_->painter->save();
  state_->painter->setPen((flags & DSS_DISABLED) ? pelna::mfc::toQColor(GetSysColor(COLOR_GRAYTEXT))
                                                 : state_->text);
  state_->painter->drawText(target, Qt::AlignLeft | Qt::AlignTop, s);
  state_->painter->restore();
  return TRUE;
}

BOOL CDC::TextOut(int x, int y, LPCSTR text, int length) {
  if (!state_->painter) return FALSE;
  QString s = QString::fromUtf8(text ? text : "", length);
  QFontMetrics metrics(state_->painter->font());
  QRect box(x, y, metrics.horizontalAdvance(s), metrics.height());
  state_->painter->save();
  if (state_->mode == OPAQUE) state_->painter->fillRect(box, state_->background);
  state_->painter->setPen(state_->text);
  state_->painter->drawText(box, Qt::AlignLeft | Qt::AlignTop, s);
  state_->painter->restore();
  return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }

int CDC::DrawText(LPCSTR text, int length, LPRECT rect, UINT format) {
  if (!rect) return 0;
  QString s = plainText(text, length, !(format & DT_NOPREFIX));
  QFont font = state_->painter ? state_->painter->font()
                               : (state_->font ? state_->font->font : QFont());
  QFontMetrics metrics(font);
  int align = (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  align |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
  if (format & DT_WORDBREAK) align |= Qt::TextWordWrap;
  QRect r = toQ(rect);
  if (format & DT_END_ELLIPSIS) s = metrics.elidedText(s, Qt::ElideRight, r.width());
  if (format & DT_CALCRECT) {
    QRect bound = metrics.boundingRect(r, align, s);
    rect->right = rect->left + bound.width();
    rect->bottom = rect->top + bound.height();
    return bound.height();
  }
  if (!state_->painter) return 0;
  state_->painter->save();
  state_->painter->setPen(state_->text);
  state_->painter->drawText(r, align, s);
  state_->painter->restore();
  return metrics.height();
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
  return DrawText(text, text.GetLength(), rect, format);
}

CSize CDC::GetTextExtent(LPCSTR text, int length) const {
  QFont font = state_->painter ? state_->painter->font()
                               : (state_->font ? state_->font->font : QFont());
  QFontMetrics metrics(font);
  QString s = QString::fromUtf8(text ? text : "", length);
  return CSize(metrics.horizontalAdvance(s), metrics.height());
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }

COLORREF CDC::SetTextColor(COLORREF color) {
  QColor previous = state_->text;
  state_->text = pelna::mfc::toQColor(color);
  return RGB(previous.red(), previous.green(), previous.blue());
}

COLORREF CDC::SetBkColor(COLORREF color) {
  QColor previous = state_->background;
  state_->background = pelna::mfc::toQColor(color);
  return RGB(previous.red(), previous.green(), previous.blue());
}

int CDC::SetBkMode(int mode) {
  int previous = state_->mode;
  state_->mode = mode;
  return previous;
}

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

int CDC::GetDeviceCaps(int index) const {
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    case HORZRES:
      return state_->painter && state_->painter->device() ? state_->painter->device()->width() : 0;
    case VERTRES:
      return state_->painter && state_->painter->device() ? state_->painter->device()->height() : 0;
    default:
      return 0;
  }
}

int CDC::SaveDC() {
  if (state_->painter) state_->painter->save();
  return ++state_->saved;
}

BOOL CDC::RestoreDC(int) {
  if (state_->saved <= 0) return FALSE;
  --state_->saved;
  if (state_->painter) state_->painter->restore();
  return TRUE;
}

CPaintDC::CPaintDC(CWnd* window) : CDC(pelna::mfc::paintingPainter(window ? window->m_hWnd : nullptr)) {
  if (window) window->GetClientRect(&m_rcPaint);
}

CPaintDC::~CPaintDC() = default;

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  CDC* c = CDC::FromHandle(dc);
  if (!c) return FALSE;
  c->DrawFocusRect(rect);
  return TRUE;
}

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

int GetDeviceCaps(HDC dc, int index) {
  CDC* c = CDC::FromHandle(dc);
  return c ? c->GetDeviceCaps(index) : (index == LOGPIXELSX || index == LOGPIXELSY ? 96 : 0);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  CDC* c = CDC::FromHandle(dc);
  return c ? c->SelectObject(object) : nullptr;
}

HDC GetSafeHdc(const CDC* dc) { return dc ? dc->GetSafeHdc() : nullptr; }
