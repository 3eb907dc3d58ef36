/*
 * Replaces a list widget's item painting with WM_DRAWITEM messages to the list's parent. The
 * delegate wraps Qt's painter in a CDC for one paint and sends its handle in a struct on the
 * stack, so the owner must draw before it returns and keep neither.
 */
#include "platform/mfc/ownerdrawlist.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/mfc/cdc.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/window.h"

namespace pelna::mfc {
namespace {

class OwnerDrawnItems : public QStyledItemDelegate {
 public:
  OwnerDrawnItems(HWND window, QObject* parent) : QStyledItemDelegate(parent), window_(window) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Saved and restored so that painter settings changed for this item do not carry over to the
    // next.
    painter->save();
    painter->setFont(option.font);
    CDC dc(painter);
    UINT state = 0;
    if (option.state & QStyle::State_Selected) state |= ODS_SELECTED;
    if (!(option.state & QStyle::State_Enabled)) state |= ODS_DISABLED;
    const bool focus = (option.state & QStyle::State_HasFocus) != 0;
    if (focus) state |= ODS_FOCUS;
    const UINT id = static_cast<UINT>(::GetDlgCtrlID(window_));
    // QRect's right() and bottom() are the last pixels inside, RECT's the first outside: left 0
    // and width 100 give right() 99, sent as 100.
    const QRect r = option.rect;
    DRAWITEMSTRUCT draw{ODT_LISTBOX,
                        id,
                        static_cast<UINT>(index.row()),
                        ODA_DRAWENTIRE,
                        state,
                        window_,
                        dc.m_hDC,
                        RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                        static_cast<ULONG_PTR>(::SendMessage(window_, LB_GETITEMDATA, static_cast<WPARAM>(index.row()), 0))};
    HWND owner = ::GetParent(window_);
    ::SendMessage(owner, WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&draw));
    if (focus) {
      draw.itemAction = ODA_FOCUS;
      ::SendMessage(owner, WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&draw));
    }
    painter->restore();
  }

 private:
  HWND window_;
};

}  // namespace

void drawListItemsByOwner(HWND list) {
  if (auto* widget = qobject_cast<QListWidget*>(widgetOf(list))) {
    // setItemDelegate() takes no ownership; the widget frees the delegate as its parent.
    widget->setItemDelegate(new OwnerDrawnItems(list, widget));
    widget->viewport()->update();
  }
}

}  // namespace pelna::mfc
