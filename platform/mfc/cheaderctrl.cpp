/*
 * Runs a Qt header view behind the window class WC_HEADER and translates between the two.
 * headerProc answers the HDM_ messages from the widget's item list and section sizes, and
 * CHeaderCtrl's methods are thin wrappers that send those messages. In the other direction, Qt's
 * clicks, divider drags and owner-drawn sections become WM_NOTIFY and WM_DRAWITEM messages to the
 * parent window. The item list and the Qt model must stay alike index for index, and the quiet
 * flag keeps changes made by messages from being announced like a user's.
 */
#include "platform/mfc/cheaderctrl.h"

#include "platform/mfc/cdc.h"
#include "platform/mfc/widgetpeer.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace {

// Holds no width, because the Qt section size is the one store for it; HDM_GETITEM reads it from
// there.
struct Item {
  std::string text;
  int fmt = HDF_LEFT | HDF_STRING;
  LPARAM param = 0;
  int image = -1;
};

// The two low bits pick the side: a fmt of 0x4002 masked with 0x0003 leaves 2, so the text is
// centred. The value 3 falls to the left, like HDF_LEFT.
Qt::Alignment alignmentOf(int fmt) {
  switch (fmt & HDF_JUSTIFYMASK) {
    case HDF_RIGHT:
      return Qt::AlignRight | Qt::AlignVCenter;
    case HDF_CENTER:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

class HeaderWidget : public QHeaderView {
 public:
  HeaderWidget(HWND window, DWORD style, QWidget* parent)
      : QHeaderView(Qt::Horizontal, parent), window_(window) {
    setModel(&model_);
    setSectionsClickable((style & HDS_BUTTONS) != 0);
    setHighlightSections(false);
    setStretchLastSection(false);
    setSectionResizeMode(QHeaderView::Interactive);
    // Lets an item shrink to width 0; Qt would otherwise hold sections at a minimum taken from the
    // style.
    setMinimumSectionSize(0);
    // Fires for resizes made by code as well as by the mouse; resized() tells them apart.
    QObject::connect(this, &QHeaderView::sectionResized, [this](int index, int, int) { resized(index); });
    QObject::connect(this, &QHeaderView::sectionClicked, [this](int index) { notify(HDN_ITEMCLICK, index, nullptr); });
  }

  // items[i] describes column i of model_, so whatever adds or removes an entry must do the same
  // to the model.
  std::vector<Item> items;
  HIMAGELIST images = nullptr;
  // True while insert, remove or HDM_SETITEM change the sections; resized() then sends nothing.
  bool quiet = false;

  // SendMessage returns after the parent has handled the notification, so the structures can live
  // on the stack; a handler must not keep pointers to them. item is null for HDN_ITEMCLICK.
  LRESULT notify(UINT code, int index, HDITEM* item) {
    NMHEADER header{{window_, static_cast<UINT_PTR>(::GetDlgCtrlID(window_)), code}, index, 0, item};
    return ::SendMessage(::GetParent(window_), WM_NOTIFY, header.hdr.idFrom, reinterpret_cast<LPARAM>(&header));
  }

  // The index is clamped: with 3 items, -1 inserts at 0 and 99 appends at 3, and the index really
  // used is the answer. Fields whose mask bit is missing keep Item's defaults; a missing width
  // becomes 100 pixels and a negative one 0.
  int insert(int index, const HDITEM& info) {
    index = std::clamp(index, 0, static_cast<int>(items.size()));
    Item item;
    if (info.mask & HDI_TEXT) item.text = info.pszText ? info.pszText : "";
    if (info.mask & HDI_FORMAT) item.fmt = info.fmt;
    if (info.mask & HDI_LPARAM) item.param = info.lParam;
    if (info.mask & HDI_IMAGE) item.image = info.iImage;
    items.insert(items.begin() + index, item);
    quiet = true;
    model_.insertColumn(index);
    // The model needs the new column before its header data and width can be set.
    showItem(index);
    resizeSection(index, (info.mask & HDI_WIDTH) ? std::max(info.cxy, 0) : 100);
    quiet = false;
    return index;
  }

  // Expects a valid index; headerProc checks it before calling.
  void remove(int index) {
    items.erase(items.begin() + index);
    quiet = true;
    model_.removeColumn(index);
    quiet = false;
  }

  // Copies text and alignment into the model, from which Qt paints the items that are not
  // owner-drawn. Needed after a change to an Item's text or fmt, or the old heading stays on
  // screen.
  void showItem(int index) {
    const Item& item = items[static_cast<size_t>(index)];
    model_.setHeaderData(index, Qt::Horizontal, QString::fromUtf8(item.text), Qt::DisplayRole);
    model_.setHeaderData(index, Qt::Horizontal, QVariant::fromValue(alignmentOf(item.fmt)), Qt::TextAlignmentRole);
    viewport()->update();
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int index) const override {
    if (index < 0 || index >= static_cast<int>(items.size()) || !(items[static_cast<size_t>(index)].fmt & HDF_OWNERDRAW)) {
      QHeaderView::paintSection(painter, rect, index);
      return;
    }
    // The control draws the button face; the owner draws the content.
    QStyleOptionHeader face;
    initStyleOption(&face);
    face.rect = rect;
    face.section = index;
    face.state |= index == pressed_ ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_HeaderSection, &face, painter, this);
    // The owner draws through this same painter, so it gets the header's font first.
    painter->setFont(font());
    CDC dc(painter);
    // RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
    // itself. Hence left plus width: a section at 10, 50 wide, gives 10 to 60. itemData carries
    // the item's lParam.
    DRAWITEMSTRUCT draw{ODT_HEADER, static_cast<UINT>(::GetDlgCtrlID(window_)), static_cast<UINT>(index), ODA_DRAWENTIRE,
                        static_cast<UINT>(index == pressed_ ? ODS_SELECTED : 0), window_, dc.m_hDC,
                        RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()},
                        static_cast<ULONG_PTR>(items[static_cast<size_t>(index)].param)};
    ::SendMessage(::GetParent(window_), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
  }

  void mousePressEvent(QMouseEvent* event) override {
    int index = logicalIndexAt(event->position().toPoint());
    buttonDown_ = event->button() == Qt::LeftButton;
    // Qt shows the split cursor over a divider that can be dragged, so such a press starts a
    // resize and must not draw the item as pushed in.
    bool onDivider = cursor().shape() == Qt::SplitHCursor;
    if (sectionsClickable() && event->button() == Qt::LeftButton && !onDivider) {
      pressed_ = index;
      viewport()->update();
    }
    QHeaderView::mousePressEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    // The base class goes first, while buttonDown_ is still set, so that a resize it reports here
    // still counts as part of the drag.
    QHeaderView::mouseReleaseEvent(event);
    buttonDown_ = false;
    if (pressed_ >= 0) {
      pressed_ = -1;
      viewport()->update();
    }
    if (tracking_ >= 0) {
      int index = tracking_;
      // Cleared before the parent is told, so a handler that calls back into the header finds the
      // drag over.
      tracking_ = -1;
      HDITEM item{HDI_WIDTH, sectionSize(index), nullptr, nullptr, 0, 0, 0, 0, 0};
      notify(HDN_ENDTRACK, index, &item);
    }
  }

 private:
  // Dragging item 2 from 100 to 101 and then 102 pixels sends HDN_BEGINTRACK once, then HDN_TRACK,
  // HDN_ITEMCHANGING and HDN_ITEMCHANGED for both steps; the release adds HDN_ENDTRACK with 102. A
  // resize by code outside quiet sends just the changing and changed pair.
  void resized(int index) {
    if (quiet) return;
    HDITEM item{HDI_WIDTH, sectionSize(index), nullptr, nullptr, 0, 0, 0, 0, 0};
    if (buttonDown_) {
      if (tracking_ != index) {
        tracking_ = index;
        notify(HDN_BEGINTRACK, index, &item);
      }
      notify(HDN_TRACK, index, &item);
    }
    notify(HDN_ITEMCHANGING, index, &item);
    notify(HDN_ITEMCHANGED, index, &item);
  }

  HWND window_;
  QStandardItemModel model_{0, 0};
  // The item drawn as pushed in while the left button is down; -1 when none.
  int pressed_ = -1;
  // The item whose divider is being dragged; -1 until a first resize arrives, so a press and
  // release without movement sends no track messages.
  int tracking_ = -1;
  // A resize while the left button is down is the user dragging a divider.
  bool buttonDown_ = false;
};

// Null when the window has no widget or one of another kind; headerProc then leaves the message to
// DefWindowProc.
HeaderWidget* headerOf(HWND window) { return dynamic_cast<HeaderWidget*>(pelna::mfc::widgetOf(window)); }

QWidget* makeHeader(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  return new HeaderWidget(window, static_cast<DWORD>(create.style), parent);
}

LRESULT headerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Font messages are answered before the header is looked up, with the result that fontMessage
  // put into font.
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) return font;
  HeaderWidget* header = headerOf(window);
  if (!header) return ::DefWindowProc(window, message, wParam, lParam);
  int count = static_cast<int>(header->items.size());
  int index = static_cast<int>(wParam);
  // Matters just for the messages whose wParam is an item index; the others do not look at it.
  bool valid = index >= 0 && index < count;
  switch (message) {
    case HDM_GETITEMCOUNT:
      return count;
    case HDM_INSERTITEM:
      return lParam ? header->insert(index, *reinterpret_cast<const HDITEM*>(lParam)) : -1;
    case HDM_DELETEITEM:
      if (!valid) return FALSE;
      header->remove(index);
      return TRUE;
    case HDM_GETITEM: {
      auto* info = reinterpret_cast<HDITEM*>(lParam);
      if (!valid || !info) return FALSE;
      const Item& item = header->items[static_cast<size_t>(index)];
      if (info->mask & HDI_WIDTH) info->cxy = header->sectionSize(index);
      if ((info->mask & HDI_TEXT) && info->pszText && info->cchTextMax > 0) {
        // Leaves room for the closing zero: "Total" into a buffer of cchTextMax 4 copies 3 bytes,
        // "Tot", and puts the zero at index 3.
        size_t n = std::min<size_t>(item.text.size(), static_cast<size_t>(info->cchTextMax - 1));
        std::memcpy(info->pszText, item.text.data(), n);
        info->pszText[n] = '\0';
      }
      if (info->mask & HDI_FORMAT) info->fmt = item.fmt;
      if (info->mask & HDI_LPARAM) info->lParam = item.param;
      if (info->mask & HDI_IMAGE) info->iImage = item.image;
      if (info->mask & HDI_ORDER) info->iOrder = header->visualIndex(index);
      return TRUE;
    }
    case HDM_SETITEM: {
      auto* info = reinterpret_cast<const HDITEM*>(lParam);
      if (!valid || !info) return FALSE;
      Item& item = header->items[static_cast<size_t>(index)];
      if (info->mask & HDI_TEXT) item.text = info->pszText ? info->pszText : "";
      if (info->mask & HDI_FORMAT) item.fmt = info->fmt;
      if (info->mask & HDI_LPARAM) item.param = info->lParam;
      if (info->mask & HDI_IMAGE) item.image = info->iImage;
      // Shows the new text and alignment; the width has its own path below because it lives in the
      // section, not in the Item.
      header->showItem(index);
      if (info->mask & HDI_WIDTH) {
        // Without this the parent would be sent HDN_ITEMCHANGING and HDN_ITEMCHANGED for a width
        // set by message.
        header->quiet = true;
        header->resizeSection(index, std::max(info->cxy, 0));
        header->quiet = false;
      }
      return TRUE;
    }
    case HDM_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (!valid || !rect) return FALSE;
      // The position is relative to the visible area, so it moves with the header's scroll offset.
      int left = header->sectionViewportPosition(index);
      *rect = RECT{left, 0, left + header->sectionSize(index), header->height()};
      return TRUE;
    }
    case HDM_SETIMAGELIST: {
      // The sender gets the earlier handle back, null when none was set.
      HIMAGELIST previous = header->images;
      header->images = reinterpret_cast<HIMAGELIST>(lParam);
      return reinterpret_cast<LRESULT>(previous);
    }
    case HDM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(header->images);
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

// The constructor of this static object registers the window class during static initialisation,
// before CHeaderCtrl::Create needs it.
struct HeaderRegistration {
  HeaderRegistration() { pelna::mfc::registerWindowClass(WC_HEADER, headerProc, makeHeader); }
} headerRegistration;

}  // namespace

BOOL CHeaderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_HEADER, "", style, rect, parent, id);
}

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }

int CHeaderCtrl::InsertItem(int index, HDITEM* item) {
  return static_cast<int>(SendMessage(HDM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CHeaderCtrl::DeleteItem(int index) { return static_cast<BOOL>(SendMessage(HDM_DELETEITEM, static_cast<WPARAM>(index))); }

BOOL CHeaderCtrl::GetItem(int index, HDITEM* item) const {
  return static_cast<BOOL>(SendMessage(HDM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CHeaderCtrl::SetItem(int index, HDITEM* item) {
  return static_cast<BOOL>(SendMessage(HDM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CHeaderCtrl::GetItemRect(int index, LPRECT rect) const {
  return static_cast<BOOL>(SendMessage(HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

// A null list detaches the current one. The answer wraps the handle that was set before.
CImageList* CHeaderCtrl::SetImageList(CImageList* list) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
      SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr))));
}

CImageList* CHeaderCtrl::GetImageList() const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(HDM_GETIMAGELIST)));
}

void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// Receives the WM_DRAWITEM that paintSection sent to the parent, once it is handed back to this
// control. TRUE marks it as handled; other messages take the base class's way.
BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_DRAWITEM) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}
