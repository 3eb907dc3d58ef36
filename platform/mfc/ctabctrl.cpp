/*
 * Runs the tab control on a Qt tab strip. The CTabCtrl methods only send TCM_ messages; tabProc
 * finds the TabWidget behind the window and carries them out. Each tab lives twice, as a TabItem
 * and as a tab of the strip, and both lists must keep the same order. A click asks the parent with
 * TCN_SELCHANGING before Qt sees it, and the strip's change signal then sends TCN_SELCHANGE.
 * Changes made by message are kept silent with the strip's `quiet` flag.
 */
#include "platform/mfc/ctabctrl.h"

#include "platform/mfc/hostwidget.h"
#include "platform/mfc/widgetpeer.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QTabBar>

#include <cstring>

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {

// The tab strip asks the parent before it changes the tab the user clicked.
class TabBar : public QTabBar {
 public:
  TabBar(HWND window, QWidget* parent) : QTabBar(parent), window_(window) {}
  // While true, a change of the current tab is not announced. tabProc sets it around its own
  // changes, since Qt also moves the current tab when tabs are inserted or removed.
  bool quiet = false;
  // The size the tab takes when the strip has room for every tab.
  QSize naturalSize(int index) const { return tabSizeHint(index); }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    int target = tabAt(event->position().toPoint());
    // A press beside the tabs or on the current one asks nothing. A non-zero answer drops the
    // press, so Qt never switches.
    if (target >= 0 && target != currentIndex() && notify(TCN_SELCHANGING)) return;
    QTabBar::mousePressEvent(event);
  }

 public:
  // The parent handles the message before this returns, and its answer is the result. The header
  // lives on the stack, so the parent must not keep its address.
  LRESULT notify(UINT code) {
    NMHDR header{window_, static_cast<UINT_PTR>(::GetDlgCtrlID(window_)), code};
    return ::SendMessage(::GetParent(window_), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
  }

 private:
  HWND window_;
};

// What the control stores for a tab; its index in `items` is also the tab's index in the strip. An
// image of -1 means none.
struct TabItem {
  std::string text;
  int image = -1;
  LPARAM param = 0;
};

// The control's widget: the tab strip along the top or bottom, the display area for the pages.
class TabWidget : public pelna::mfc::HostWidget {
 public:
  TabWidget(HWND window, bool bottom, QWidget* parent)
      : HostWidget(window, parent), bar(new TabBar(window, this)), bottom_(bottom) {
    bar->setShape(bottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
    bar->setDrawBase(false);
    QObject::connect(bar, &QTabBar::currentChanged, [this](int) {
      if (!bar->quiet) bar->notify(TCN_SELCHANGE);
    });
  }
  // A child widget of this one, so Qt deletes it along with the control.
  TabBar* bar;
  std::vector<TabItem> items;
  // Only the handle is kept, and nothing here frees the list.
  HIMAGELIST images = nullptr;
  int stripHeight() const { return bar->count() ? bar->sizeHint().height() : QTabBar().sizeHint().height(); }
  bool bottom() const { return bottom_; }
  void place() {
    // TCM_ADJUSTRECT applies the same minimum of 20; the two must agree, or pages would overlap
    // the strip or leave a gap. With a height of 200 and a 24-pixel strip at the bottom, the strip
    // starts at 176.
    int h = std::max(stripHeight(), 20);
    bar->setGeometry(0, bottom_ ? height() - h : 0, width(), h);
    bar->raise();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    HostWidget::resizeEvent(event);
    // The strip is in no Qt layout, so it has to be placed again after each resize.
    place();
  }

 private:
  bool bottom_;
};

TabWidget* tabOf(HWND window) { return dynamic_cast<TabWidget*>(pelna::mfc::widgetOf(window)); }

QWidget* makeTab(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  return new TabWidget(window, (create.style & TCS_BOTTOM) != 0, parent);
}

void setIcon(TabWidget* tab, int index) {
  const TabItem& item = tab->items[static_cast<size_t>(index)];
  // Without a list, or with an index outside it, the tab gets an empty icon, which also removes an
  // earlier one.
  if (tab->images && item.image >= 0 && item.image < static_cast<int>(tab->images->images.size())) {
    tab->bar->setTabIcon(index, QIcon(QPixmap::fromImage(tab->images->images[static_cast<size_t>(item.image)])));
  } else {
    tab->bar->setTabIcon(index, QIcon());
  }
}

LRESULT tabProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) return font;
  TabWidget* tab = tabOf(window);
  if (!tab) return ::DefWindowProc(window, message, wParam, lParam);
  // The number of tabs before the message takes effect; the cases below check their index against
  // it.
  int count = static_cast<int>(tab->items.size());
  switch (message) {
    case TCM_INSERTITEM: {
      auto* info = reinterpret_cast<const TCITEM*>(lParam);
      if (!info) return -1;
      // An index past the end appends, a negative one inserts at the front: with 3 tabs, 99
      // becomes 3.
      int index = std::clamp(static_cast<int>(wParam), 0, count);
      TabItem item;
      if (info->mask & TCIF_TEXT) item.text = info->pszText ? info->pszText : "";
      if (info->mask & TCIF_IMAGE) item.image = info->iImage;
      if (info->mask & TCIF_PARAM) item.param = info->lParam;
      tab->items.insert(tab->items.begin() + index, item);
      // Qt makes the first tab inserted into an empty strip current, which must not reach the
      // parent as a user's change.
      tab->bar->quiet = true;
      tab->bar->insertTab(index, QString::fromUtf8(item.text));
      tab->bar->quiet = false;
      setIcon(tab, index);
      // The strip's height may change with its first tab or a new text.
      tab->place();
      return index;
    }
    case TCM_GETITEM:
    case TCM_SETITEM: {
      auto* info = reinterpret_cast<TCITEM*>(lParam);
      int index = static_cast<int>(wParam);
      if (!info || index < 0 || index >= count) return FALSE;
      TabItem& item = tab->items[static_cast<size_t>(index)];
      if (message == TCM_SETITEM) {
        if (info->mask & TCIF_TEXT) {
          item.text = info->pszText ? info->pszText : "";
          tab->bar->setTabText(index, QString::fromUtf8(item.text));
        }
        if (info->mask & TCIF_IMAGE) item.image = info->iImage;
        if (info->mask & TCIF_PARAM) item.param = info->lParam;
        setIcon(tab, index);
        return TRUE;
      }
      if ((info->mask & TCIF_TEXT) && info->pszText && info->cchTextMax > 0) {
        // Cuts the text to leave room for the terminator: "Settings" with cchTextMax 5 comes back
        // as "Sett".
        size_t n = std::min<size_t>(item.text.size(), static_cast<size_t>(info->cchTextMax - 1));
        std::memcpy(info->pszText, item.text.data(), n);
        info->pszText[n] = '\0';
      }
      if (info->mask & TCIF_IMAGE) info->iImage = item.image;
      if (info->mask & TCIF_PARAM) info->lParam = item.param;
      return TRUE;
    }
    case TCM_DELETEITEM: {
      int index = static_cast<int>(wParam);
      if (index < 0 || index >= count) return FALSE;
      tab->items.erase(tab->items.begin() + index);
      // Removing the current tab makes Qt choose another; the parent is not told.
      tab->bar->quiet = true;
      tab->bar->removeTab(index);
      tab->bar->quiet = false;
      return TRUE;
    }
    case TCM_DELETEALLITEMS:
      tab->items.clear();
      tab->bar->quiet = true;
      while (tab->bar->count()) tab->bar->removeTab(0);
      tab->bar->quiet = false;
      return TRUE;
    case TCM_GETITEMCOUNT:
      return count;
    case TCM_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      int index = static_cast<int>(wParam);
      if (!rect || index < 0 || index >= count) return FALSE;
      // The strip's own layout, the tabs side by side from the first one's place.
      int left = 0;
      // Adds up the widths of the tabs before this one: after tabs of 60 and 80 pixels, tab 2
      // starts 140 pixels into the strip.
      for (int i = 0; i < index; ++i) left += tab->bar->naturalSize(i).width();
      const QRect strip = tab->bar->geometry();
      const QSize size = tab->bar->naturalSize(index);
      *rect = RECT{strip.left() + left, strip.top(), strip.left() + left + size.width(), strip.top() + size.height()};
      return TRUE;
    }
    case TCM_GETCURSEL:
      return count ? tab->bar->currentIndex() : -1;
    case TCM_SETCURSEL: {
      int previous = count ? tab->bar->currentIndex() : -1;
      int index = static_cast<int>(wParam);
      // A bad index leaves the selection alone.
      if (index < 0 || index >= count) return -1;
      tab->bar->quiet = true;
      tab->bar->setCurrentIndex(index);
      tab->bar->quiet = false;
      return previous;
    }
    case TCM_SETIMAGELIST: {
      HIMAGELIST previous = tab->images;
      tab->images = reinterpret_cast<HIMAGELIST>(lParam);
      // The icons are pixmaps made from the old list, so each is built again.
      for (int i = 0; i < count; ++i) setIcon(tab, i);
      return reinterpret_cast<LRESULT>(previous);
    }
    case TCM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(tab->images);
    case TCM_ADJUSTRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (!rect) return 0;
      int strip = std::max(tab->stripHeight(), 20);
      // wParam zero turns the control's rectangle into the page area, non-zero does the reverse.
      // With a 24-pixel strip on top, (0, 0, 200, 100) becomes (2, 26, 198, 98), and back.
      int sign = wParam ? -1 : 1;
      rect->left += sign * 2;
      rect->right -= sign * 2;
      if (tab->bottom()) {
        rect->top += sign * 2;
        rect->bottom -= sign * (strip + 2);
      } else {
        rect->top += sign * (strip + 2);
        rect->bottom -= sign * 2;
      }
      return 0;
    }
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

// Its one global object registers the window class during static initialisation, so that
// CTabCtrl::Create can find the class later.
struct TabRegistration {
  TabRegistration() { pelna::mfc::registerWindowClass(WC_TABCONTROL, tabProc, makeTab); }
} tabRegistration;

}  // namespace

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TABCONTROL, "", style, rect, parent, id);
}

// Returns the index the tab really got, or -1 for a null item.
LONG CTabCtrl::InsertItem(int index, const TCITEM* item) {
  return static_cast<LONG>(SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

LONG CTabCtrl::InsertItem(int index, LPCSTR text) {
  // pszText is not const, hence the copy. It may die on return because tabProc stores the text in
  // its own TabItem.
  std::string copy = text ? text : "";
  TCITEM item{TCIF_TEXT, 0, 0, copy.data(), 0, -1, 0};
  return InsertItem(index, &item);
}

// The caller fills in `mask`, and for the text also pszText and cchTextMax.
BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
  return static_cast<BOOL>(SendMessage(TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CTabCtrl::SetItem(int index, const TCITEM* item) {
  return static_cast<BOOL>(SendMessage(TCM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CTabCtrl::DeleteItem(int index) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(index))); }
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
BOOL CTabCtrl::GetItemRect(int index, LPRECT rect) const {
  return static_cast<BOOL>(SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}
int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
// Sends no notification, so the caller must switch the page itself. Returns the tab selected
// before, or -1.
int CTabCtrl::SetCurSel(int index) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index))); }

void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) {
  SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(larger), reinterpret_cast<LPARAM>(rect));
}

// The control goes on reading the list whenever it sets an icon, so the list must outlive that
// use. Returns the previous list.
CImageList* CTabCtrl::SetImageList(CImageList* list) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
      SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr))));
}

CImageList* CTabCtrl::GetImageList() const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST)));
}
