/*
 * Runs the tree control on a QTreeWidget. The CTreeCtrl methods pack their arguments into TVM_
 * messages, and treeProc carries these out on the TreeWidget behind the window. An HTREEITEM is
 * the address of a TreeItem, checked against the tree's `live` set before use. A TreeItem's own
 * fields are the master copy, and refresh() writes them to Qt for display. Qt's selection and
 * expansion signals become WM_NOTIFY messages to the parent, which can undo the change; `quiet`
 * holds them back while code alters the tree.
 */
#include "platform/mfc/ctreectrl.h"

#include "platform/mfc/cdc.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/hostwidget.h"
#include "platform/mfc/inputrouter.h"
#include "platform/mfc/itemtexts.h"
#include "platform/mfc/labeledit.h"
#include "platform/mfc/widgetpeer.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>
#include <unordered_set>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

using pelna::mfc::widgetOf;

class TreeWidget;

// One node of the tree. It enters its owner's `live` set when built and leaves it when destroyed,
// whoever deletes it, so the set always matches the existing items.
class TreeItem : public QTreeWidgetItem {
 public:
  explicit TreeItem(TreeWidget* owner);
  ~TreeItem() override;
  TreeWidget* owner;
  std::string text;
  int image = 0;
  int selectedImage = 0;
  // TVIS_BOLD, TVIS_EXPANDEDONCE; selection, expansion and drop highlight are the view's.
  UINT state = 0;
  LPARAM param = 0;
};

// Casts to TreeItem first because itemOf turns the handle back into a TreeItem pointer, and the
// two must be the same address. Null stays null.
HTREEITEM handleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(static_cast<TreeItem*>(item)); }

QString treeItemText(const std::string& text) { return QString::fromUtf8(text); }

class TreeWidget : public QTreeWidget {
 public:
  TreeWidget(HWND window, DWORD style, QWidget* parent) : QTreeWidget(parent), window_(window) {
    setColumnCount(1);
    setHeaderHidden(true);
    // Lets one row's height stand for all, as rowHeight() assumes.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt's own editors stay off; labels are edited through `editor`, which asks the parent first.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRootIsDecorated((style & TVS_LINESATROOT) != 0);
    setItemsExpandable(true);
    setExpandsOnDoubleClick(true);
    header()->setStretchLastSection(true);
    labelEdits = (style & TVS_EDITLABELS) != 0;
    slowClick_.setSingleShot(true);
    // Waits as long as a second click could still make a double click, then starts the label edit.
    slowClick_.setInterval(QApplication::doubleClickInterval());
    QObject::connect(&slowClick_, &QTimer::timeout, [this] {
      // Sent as a message rather than calling beginEdit, so the window's procedure sees it.
      if (QTreeWidgetItem* item = currentItem()) ::SendMessage(window_, TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(handleOf(item)));
    });
    QObject::connect(this, &QTreeWidget::currentItemChanged, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
      selectionChanged(now, before);
    });
    QObject::connect(this, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* item) { expansionChanged(item, true); });
    QObject::connect(this, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem* item) { expansionChanged(item, false); });
  }
  ~TreeWidget() override {
    // clear() changes the current item, and the parent must not hear of that while the control is
    // going away.
    quiet = true;
    editor.abandon();
    // The items must go while `live`, `dropHilite` and `editing` still exist, because ~TreeItem
    // writes to them. Left to the base class destructor, they would be deleted after those
    // members.
    clear();
  }

  // Looks the address up without reading through it, so null, TVI_ROOT and any other value that is
  // not in the set give nullptr.
  TreeItem* itemOf(HTREEITEM handle) const {
    auto* item = reinterpret_cast<TreeItem*>(handle);
    return live.count(item) ? item : nullptr;
  }
  TreeItem* current() const { return static_cast<TreeItem*>(currentItem()); }
  // The model remembers each item's last row, so walking siblings stays linear
  // where QTreeWidgetItem::indexOfChild would search the parent's list each step.
  int rowOf(QTreeWidgetItem* item) const { return indexFromItem(item).row(); }

  // `header` must be the first member of the structure being sent: the parent gets its address and
  // casts it to the full type, such as NMTREEVIEW. Returns the parent's answer.
  LRESULT notify(UINT code, NMHDR& header) {
    header.hwndFrom = window_;
    header.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(window_));
    header.code = code;
    return ::SendMessage(::GetParent(window_), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
  }

  TVITEM describe(TreeItem* item) const {
    TVITEM info{};
    // A selection change may have no old or no new item; that side is then all zeros.
    if (!item) return info;
    // The text is left out; beginEdit adds it where it is needed.
    info.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    info.hItem = handleOf(item);
    info.state = stateOf(item);
    info.stateMask = 0xFFFF;
    info.iImage = item->image;
    info.iSelectedImage = item->selectedImage;
    info.lParam = item->param;
    return info;
  }

  // Joins the bits stored in the item with those that only the view knows, so selection and
  // expansion are never stored twice.
  UINT stateOf(TreeItem* item) const {
    UINT state = item->state;
    if (item == currentItem()) state |= TVIS_SELECTED;
    if (item->isExpanded()) state |= TVIS_EXPANDED;
    if (item == dropHilite) state |= TVIS_DROPHILITED;
    return state;
  }

  QIcon iconOf(int index) const {
    if (!images || index < 0 || index >= static_cast<int>(images->images.size())) return QIcon();
    return QIcon(QPixmap::fromImage(images->images[static_cast<size_t>(index)]));
  }

  // Must follow every change of an item's text, images, bold bit or drop highlight, or the view
  // keeps showing the old values.
  void refresh(TreeItem* item) {
    item->setText(0, treeItemText(item->text));
    QIcon icon = iconOf(item->image);
    QIcon selected = iconOf(item->selectedImage);
    // Qt picks this pixmap by itself while the row is selected.
    if (!selected.isNull()) icon.addPixmap(selected.pixmap(iconSize()), QIcon::Selected);
    item->setIcon(0, icon);
    QFont bold = font();
    bold.setBold((item->state & TVIS_BOLD) != 0);
    item->setFont(0, bold);
    if (item == dropHilite) {
      item->setBackground(0, palette().highlight());
      item->setForeground(0, palette().highlightedText());
    } else {
      // An empty brush gives the row back its normal colours.
      item->setBackground(0, QBrush());
      item->setForeground(0, QBrush());
    }
  }

  void refreshAll() {
    for (TreeItem* item : live) refresh(item);
  }

  void setDropHilite(TreeItem* item) {
    TreeItem* previous = dropHilite;
    // Set before the refreshes, which compare each item with it: the previous item loses its
    // colours only because it no longer matches.
    dropHilite = item;
    if (previous) refresh(previous);
    if (item) refresh(item);
  }

  // The row, icon and label of a shown item in client coordinates; empty when it is not shown.
  QRect rowRect(TreeItem* item) const {
    QRect cell = visualItemRect(item);
    // The cell starts after the indentation, so the row is widened to the full viewport.
    return cell.isEmpty() ? cell : QRect(0, cell.top(), viewport()->width(), cell.height());
  }
  QRect iconRect(TreeItem* item) const {
    QRect cell = visualItemRect(item);
    // Without an icon the width is 0 and the label starts at the cell's edge; otherwise 4 pixels
    // of space follow the icon.
    int width = item->icon(0).isNull() ? 0 : iconSize().width() + 4;
    return QRect(cell.left(), cell.top(), width, cell.height());
  }
  QRect labelRect(TreeItem* item) const {
    QRect icon = iconRect(item);
    int width = fontMetrics().horizontalAdvance(treeItemText(item->text)) + 6;
    // QRect::right() is the last pixel inside, hence the + 1: a cell at 40 with a 16-pixel icon
    // has an icon area of 40 to 59, and the label starts at 60.
    return QRect(icon.right() + 1, icon.top(), width, icon.height());
  }

  // Returns the item in the row at `point` and tells through `flags` which part was hit. Outside
  // the viewport the flags can combine, for example above and to the left, and there is no item.
  TreeItem* hitTest(QPoint point, UINT& flags) const {
    flags = 0;
    QRect area = viewport()->rect();
    if (point.y() < 0) flags |= TVHT_ABOVE;
    if (point.y() >= area.height()) flags |= TVHT_BELOW;
    if (point.x() < 0) flags |= TVHT_TOLEFT;
    if (point.x() >= area.width()) flags |= TVHT_TORIGHT;
    if (flags) return nullptr;
    // Looks near the left edge, so that only the height decides the row; the parts are told apart
    // below.
    auto* item = static_cast<TreeItem*>(itemAt(QPoint(1, point.y())));
    if (!item) {
      flags = TVHT_NOWHERE;
      return nullptr;
    }
    QRect cell = visualItemRect(item);
    bool hasButton = item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
    // A top-level item shows its button only when the root is decorated (TVS_LINESATROOT).
    bool buttonShown = hasButton && (item->parent() || rootIsDecorated());
    if (point.x() < cell.left()) {
      // The button fills the last indentation step before the cell: with the cell at 40 and a step
      // of 20, x from 20 to 39 is the button and anything further left is indent.
      flags = buttonShown && point.x() >= cell.left() - indentation() ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    } else if (iconRect(item).contains(point)) {
      flags = TVHT_ONITEMICON;
    } else if (labelRect(item).contains(point)) {
      flags = TVHT_ONITEMLABEL;
    } else {
      flags = TVHT_ONITEMRIGHT;
    }
    return item;
  }

  int rowHeight() const {
    if (topLevelItemCount()) {
      int h = indexRowSizeHint(indexFromItem(topLevelItem(0)));
      if (h > 0) return h;
    }
    // An empty tree has no row to measure, so the height is estimated from the font.
    return fontMetrics().height() + 4;
  }

  // Paints the tree into `painter` (the default handling of WM_PAINT).
  void paintTree(QPainter* painter) {
    // Qt puts off layout work after changes; drawTree needs it done, or it would paint old rows.
    executeDelayedItemsLayout();
    // The region is set only during a paint event. A WM_PAINT from elsewhere, such as one with its
    // own DC, paints the whole viewport.
    drawTree(painter, paintRegion_.isEmpty() ? QRegion(viewport()->rect()) : paintRegion_);
  }

  // A label edit over the item's label; TVN_ENDLABELEDIT decides whether the text is kept.
  void beginEdit(TreeItem* item);

  // Takes the children out, sorts them and puts them back; a null parent means the top level.
  // Items are moved and never deleted, so handles stay good.
  void sortChildren(QTreeWidgetItem* parent, const std::function<bool(TreeItem*, TreeItem*)>& before) {
    bool wasQuiet = quiet;
    quiet = true;
    // Taking items out can move the current item and loses their expansion, so both are noted
    // first and put back at the end.
    QTreeWidgetItem* caret = currentItem();
    std::vector<std::pair<QTreeWidgetItem*, bool>> expanded;
    QList<QTreeWidgetItem*> children;
    if (parent) {
      children = parent->takeChildren();
    } else {
      while (topLevelItemCount()) children.append(takeTopLevelItem(0));
    }
    for (QTreeWidgetItem* child : children) rememberExpansion(child, expanded);
    // Stable, so children that compare equal keep their order.
    std::stable_sort(children.begin(), children.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
      return before(static_cast<TreeItem*>(a), static_cast<TreeItem*>(b));
    });
    if (parent) {
      parent->addChildren(children);
    } else {
      addTopLevelItems(children);
    }
    for (auto& [item, open] : expanded) item->setExpanded(open);
    setCurrentItem(caret);
    // Restores the earlier value rather than false, since the caller may itself be in a quiet
    // stretch.
    quiet = wasQuiet;
  }

  // Every existing item, in no particular order; its size is also the answer to TVM_GETCOUNT.
  std::unordered_set<TreeItem*> live;
  HIMAGELIST images = nullptr;
  HIMAGELIST stateImages = nullptr;
  TreeItem* dropHilite = nullptr;
  pelna::mfc::LabelEdit editor;
  // The item whose label is being edited, or null; ~TreeItem clears it if that item dies.
  TreeItem* editing = nullptr;
  // While true, selection and expansion changes are not reported to the parent. Code that sets it
  // should put the old value back afterwards.
  bool quiet = false;
  bool labelEdits = false;
  // The cause given with a selection change. It differs from TVC_UNKNOWN only while Qt handles a
  // mouse press or a key.
  UINT action = TVC_UNKNOWN;
  // CLR_NONE means the application's palette colour is in use.
  COLORREF background = CLR_NONE;
  COLORREF textColor = CLR_NONE;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Qt's own painting is replaced by a WM_PAINT to the window, so a window procedure can paint
    // before or after the tree; treeProc's default then calls paintTree.
    QPainter painter(viewport());
    pelna::mfc::PaintScope scope(window_, &painter);
    paintRegion_ = event->region();
    ::SendMessage(window_, WM_PAINT, 0, 0);
    paintRegion_ = QRegion();
  }
  void mousePressEvent(QMouseEvent* event) override {
    // A new press cancels an edit still waiting for its delay.
    slowClick_.stop();
    // A right click leaves the selection alone, as on Windows.
    if (event->button() != Qt::LeftButton) return;
    UINT flags = 0;
    TreeItem* hit = hitTest(event->position().toPoint(), flags);
    // Decided before Qt handles the press, because that makes the clicked item current. Only a
    // click on the label of an item already selected counts towards an edit.
    labelClick_ = labelEdits && hit && hit == currentItem() && (flags & TVHT_ONITEMLABEL);
    action = TVC_BYMOUSE;
    QTreeWidget::mousePressEvent(event);
    action = TVC_UNKNOWN;
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::RightButton) {
      NMHDR header{};
      // A non-zero answer means the parent dealt with the click; otherwise a context menu is
      // requested.
      if (!notify(NM_RCLICK, header)) {
        // WM_CONTEXTMENU carries screen coordinates in two 16-bit halves, so on a monitor to the
        // left an x of -5 travels as 0xFFFB and must be read back as signed.
        QPoint global = event->globalPosition().toPoint();
        ::SendMessage(window_, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window_),
                      MAKELPARAM(static_cast<WORD>(global.x()), static_cast<WORD>(global.y())));
      }
      return;
    }
    QTreeWidget::mouseReleaseEvent(event);
    // Does not edit yet: a double click before the timer runs out stops it.
    if (labelClick_ && event->button() == Qt::LeftButton) slowClick_.start();
    labelClick_ = false;
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    slowClick_.stop();
    labelClick_ = false;
    if (event->button() != Qt::LeftButton) return;
    NMHDR header{};
    // A non-zero answer suppresses Qt's default, which opens or closes the item.
    if (notify(NM_DBLCLK, header)) return;
    QTreeWidget::mouseDoubleClickEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    action = TVC_BYKEYBOARD;
    QTreeWidget::keyPressEvent(event);
    action = TVC_UNKNOWN;
  }

 private:

  // Qt reports the change after making it, so a non-zero answer to TVN_SELCHANGING is honoured by
  // moving back to `before`. That move is quiet, or it would ask the parent again.
  void selectionChanged(QTreeWidgetItem* now, QTreeWidgetItem* before) {
    if (quiet) return;
    NMTREEVIEW change{};
    change.action = action;
    change.itemOld = describe(static_cast<TreeItem*>(before));
    change.itemNew = describe(static_cast<TreeItem*>(now));
    if (notify(TVN_SELCHANGING, change.hdr)) {
      quiet = true;
      setCurrentItem(before);
      quiet = false;
      return;
    }
    notify(TVN_SELCHANGED, change.hdr);
  }

  void expansionChanged(QTreeWidgetItem* changed, bool expanded) {
    auto* item = static_cast<TreeItem*>(changed);
    // Signals about an item no longer in `live` are dropped before anything is read from it.
    if (quiet || !live.count(item)) return;
    NMTREEVIEW change{};
    change.action = expanded ? TVE_EXPAND : TVE_COLLAPSE;
    change.itemNew = describe(item);
    // The item is already open or closed when the parent is asked, so a refusal reverses it
    // quietly and no TVN_ITEMEXPANDED follows.
    if (notify(TVN_ITEMEXPANDING, change.hdr)) {
      quiet = true;
      item->setExpanded(!expanded);
      quiet = false;
      return;
    }
    if (expanded) item->state |= TVIS_EXPANDEDONCE;
    // Described again because the item's state may have changed since, by TVIS_EXPANDEDONCE or by
    // the parent.
    change.itemNew = describe(item);
    notify(TVN_ITEMEXPANDED, change.hdr);
  }

  // Records the whole subtree, since taking an item out of the tree loses the expansion of its
  // descendants too.
  static void rememberExpansion(QTreeWidgetItem* item, std::vector<std::pair<QTreeWidgetItem*, bool>>& list) {
    list.emplace_back(item, item->isExpanded());
    for (int i = 0; i < item->childCount(); ++i) rememberExpansion(item->child(i), list);
  }

  HWND window_;
  // What the current paint event must redraw; empty at other times.
  QRegion paintRegion_;
  QTimer slowClick_;
  // Carries the decision made at the press over to the release, which starts the timer.
  bool labelClick_ = false;
};

// Defined here because it needs the complete TreeWidget.
TreeItem::TreeItem(TreeWidget* tree) : owner(tree) { owner->live.insert(this); }

TreeItem::~TreeItem() {
  // Runs for each descendant too, as Qt deletes an item's children with it. No pointer in the tree
  // is left aimed at a dead item.
  owner->live.erase(this);
  if (owner->dropHilite == this) owner->dropHilite = nullptr;
  if (owner->editing == this) owner->editing = nullptr;
}

TreeWidget* treeOf(HWND window) { return dynamic_cast<TreeWidget*>(widgetOf(window)); }

void TreeWidget::beginEdit(TreeItem* item) {
  // Finishes an edit in progress, keeping its text, before a new one starts.
  editor.end(true);
  // Brings the label into view, since the edit box is placed over labelRect.
  scrollToItem(item);
  NMTVDISPINFO begin{};
  begin.item = describe(item);
  begin.item.mask |= TVIF_TEXT;
  // A copy, because pszText is writable and the parent must not change the item's text through it.
  std::string text = item->text;
  begin.item.pszText = text.data();
  begin.item.cchTextMax = static_cast<int>(text.size()) + 1;
  // The parent may refuse with a non-zero answer, or may delete the item while handling the
  // message, so it is looked up again.
  if (notify(TVN_BEGINLABELEDIT, begin.hdr) || !live.count(item)) return;
  editing = item;
  bool opened = editor.begin(window_, labelRect(item), item->text, [this](bool keep, const std::string& edited) {
    TreeItem* target = editing;
    // Cleared before the parent is notified, so that the tree no longer counts as editing while
    // the parent reacts.
    editing = nullptr;
    if (!target || !live.count(target)) return;
    std::string copy = edited;
    NMTVDISPINFO end{};
    end.item = describe(target);
    end.item.mask |= TVIF_TEXT;
    // A null text tells the parent that the edit was cancelled.
    end.item.pszText = keep ? copy.data() : nullptr;
    end.item.cchTextMax = keep ? static_cast<int>(copy.size()) + 1 : 0;
    // The new text is stored only if the edit was not cancelled, the parent accepts it and the
    // item still exists after the call. What is stored is `edited`; `copy` only serves as the
    // message's buffer.
    if (notify(TVN_ENDLABELEDIT, end.hdr) && keep && live.count(target)) {
      target->text = edited;
      refresh(target);
    }
  });
  if (!opened) editing = nullptr;
}

// Adds one item and returns it, or null when hParent is neither the root nor a live item; in that
// case nothing has been created.
TreeItem* insertItem(TreeWidget* tree, const TVINSERTSTRUCT& insert) {
  QTreeWidgetItem* parent = nullptr;
  if (insert.hParent && insert.hParent != TVI_ROOT) {
    parent = tree->itemOf(insert.hParent);
    if (!parent) return nullptr;
  }
  int count = parent ? parent->childCount() : tree->topLevelItemCount();
  auto childAt = [&](int i) { return parent ? parent->child(i) : tree->topLevelItem(i); };
  auto* item = new TreeItem(tree);
  const TVITEM& info = insert.item;
  if (info.mask & TVIF_TEXT) item->text = info.pszText ? info.pszText : "";
  if (info.mask & TVIF_IMAGE) item->image = info.iImage;
  if (info.mask & TVIF_SELECTEDIMAGE) item->selectedImage = info.iSelectedImage;
  if (info.mask & TVIF_PARAM) item->param = info.lParam;
  // Only the bold bit is taken over; a request to insert an item expanded or selected has no
  // effect.
  if (info.mask & TVIF_STATE) item->state = info.state & info.stateMask & TVIS_BOLD;
  // Shows the expand button before there are children, so a parent window can add them when the
  // item is opened.
  if ((info.mask & TVIF_CHILDREN) && info.cChildren) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  // The end is also the fallback for a null hInsertAfter and for one that is not a child of the
  // same parent.
  int index = count;
  if (insert.hInsertAfter == TVI_FIRST) {
    index = 0;
  } else if (insert.hInsertAfter == TVI_SORT) {
    QString text = treeItemText(item->text);
    // Steps past every text that is less or equal, so equals go behind: "pear" among "apple",
    // "Pear", "plum" gets index 2. This relies on the children being sorted already.
    index = 0;
    while (index < count && QString::compare(childAt(index)->text(0), text, Qt::CaseInsensitive) <= 0) ++index;
  } else if (insert.hInsertAfter != TVI_LAST && insert.hInsertAfter) {
    if (TreeItem* after = tree->itemOf(insert.hInsertAfter); after && after->QTreeWidgetItem::parent() == parent) {
      index = (parent ? parent->indexOfChild(after) : tree->indexOfTopLevelItem(after)) + 1;
    }
  }
  bool wasQuiet = tree->quiet;
  tree->quiet = true;
  if (parent) {
    parent->insertChild(index, item);
  } else {
    tree->insertTopLevelItem(index, item);
  }
  tree->quiet = wasQuiet;
  // Until now the data is only in the item's fields; this makes it visible to Qt, and to the text
  // comparison of later sorted inserts.
  tree->refresh(item);
  return item;
}

void copyText(const std::string& text, TVITEM& info) {
  // Without a buffer size the caller's text pointer is left alone.
  if (info.cchTextMax > 0) pelna::mfc::copyItemText(text, info.pszText, info.cchTextMax);
}

// Goes from the last top-level item down through last children as long as they are open. This is
// the last row of the expanded tree, even when scrolled out of sight.
HTREEITEM lastVisible(TreeWidget* tree) {
  QTreeWidgetItem* item = tree->topLevelItemCount() ? tree->topLevelItem(tree->topLevelItemCount() - 1) : nullptr;
  while (item && item->isExpanded() && item->childCount()) item = item->child(item->childCount() - 1);
  return handleOf(item);
}

// Answers TVM_GETNEXTITEM. The first switch handles the codes that work without an item, the
// second those that need one; no match gives null.
HTREEITEM nextItem(TreeWidget* tree, TreeItem* item, UINT code) {
  auto sibling = [tree](TreeItem* of, int step) -> QTreeWidgetItem* {
    QTreeWidgetItem* parent = of->QTreeWidgetItem::parent();
    // The neighbour is found by row, and a step before the first or after the last child gives
    // null.
    int index = tree->rowOf(of) + step;
    int count = parent ? parent->childCount() : tree->topLevelItemCount();
    if (index < 0 || index >= count) return nullptr;
    return parent ? parent->child(index) : tree->topLevelItem(index);
  };
  switch (code) {
    case TVGN_ROOT:
      return handleOf(tree->topLevelItemCount() ? tree->topLevelItem(0) : nullptr);
    case TVGN_CARET:
      return handleOf(tree->currentItem());
    case TVGN_DROPHILITE:
      return handleOf(tree->dropHilite);
    case TVGN_FIRSTVISIBLE:
      return handleOf(tree->itemAt(QPoint(1, 1)));
    case TVGN_LASTVISIBLE:
      return lastVisible(tree);
    case TVGN_CHILD:
      // Without an item, the first child is that of the invisible root.
      if (!item) return handleOf(tree->topLevelItemCount() ? tree->topLevelItem(0) : nullptr);
      return handleOf(item->childCount() ? item->child(0) : nullptr);
    default:
      break;
  }
  if (!item) return nullptr;
  switch (code) {
    case TVGN_NEXT:
      return handleOf(sibling(item, 1));
    case TVGN_PREVIOUS:
      return handleOf(sibling(item, -1));
    case TVGN_PARENT:
      return handleOf(item->QTreeWidgetItem::parent());
    case TVGN_NEXTVISIBLE:
      // The next row below, which may be a child, a sibling or an ancestor's sibling; closed
      // subtrees are skipped.
      return handleOf(tree->itemBelow(item));
    case TVGN_PREVIOUSVISIBLE:
      return handleOf(tree->itemAbove(item));
    default:
      return nullptr;
  }
}

BOOL selectItem(TreeWidget* tree, TreeItem* item, UINT code) {
  switch (code) {
    case TVGN_CARET:
      // Opens each closed ancestor so the item can be seen. Unlike in ensureVisible this is not
      // quiet, so the parent is notified of the expansions and of the new selection.
      for (QTreeWidgetItem* up = item ? item->QTreeWidgetItem::parent() : nullptr; up; up = up->parent()) {
        up->setExpanded(true);
      }
      tree->setCurrentItem(item);
      // Having no current item does not by itself remove the highlight in Qt.
      if (!item) tree->clearSelection();
      if (item) tree->scrollToItem(item);
      return TRUE;
    case TVGN_DROPHILITE:
      tree->setDropHilite(item);
      return TRUE;
    case TVGN_FIRSTVISIBLE:
      if (!item) return FALSE;
      tree->scrollToItem(item, QAbstractItemView::PositionAtTop);
      return TRUE;
    default:
      return FALSE;
  }
}

// Nonzero when the tree scrolled to show the item and had to expand none of its parents.
LRESULT ensureVisible(TreeWidget* tree, TreeItem* item) {
  bool expanded = false;
  bool wasQuiet = tree->quiet;
  tree->quiet = true;
  for (QTreeWidgetItem* up = item->QTreeWidgetItem::parent(); up; up = up->parent()) {
    if (!up->isExpanded()) {
      up->setExpanded(true);
      expanded = true;
    }
  }
  tree->quiet = wasQuiet;
  // Read after the ancestors are opened and just before scrolling, so the comparison below sees
  // only the scroll. With all parents open, an item further down gives TRUE and one already in
  // view gives FALSE.
  int before = tree->verticalScrollBar()->value();
  tree->scrollToItem(item);
  return !expanded && tree->verticalScrollBar()->value() != before ? TRUE : FALSE;
}

// Deletes an item with its subtree, or everything for null or TVI_ROOT. An unknown handle gives
// FALSE. Being quiet, it sends no selection change even if the current item goes.
BOOL deleteItem(TreeWidget* tree, HTREEITEM handle) {
  bool wasQuiet = tree->quiet;
  tree->quiet = true;
  BOOL deleted = FALSE;
  if (!handle || handle == TVI_ROOT) {
    // The edit box has to go before the item it belongs to; its text is dropped.
    tree->editor.abandon();
    tree->editing = nullptr;
    tree->clear();
    deleted = TRUE;
  } else if (TreeItem* item = tree->itemOf(handle)) {
    // Climbs from the edited item to the root: if `item` is on the way, the edit lies inside the
    // subtree being deleted and must stop.
    for (TreeItem* up = tree->editing; up; up = static_cast<TreeItem*>(up->QTreeWidgetItem::parent())) {
      if (up == item) {
        tree->editor.abandon();
        tree->editing = nullptr;
        break;
      }
    }
    // Looked up again after the edit was abandoned, so that an item already gone is not deleted
    // twice.
    if (tree->itemOf(handle)) delete item;
    deleted = TRUE;
  }
  tree->quiet = wasQuiet;
  return deleted;
}

// Changes only the fields named in `mask`. Of the state bits, only bold, drop highlight and
// expanded can be set here, and each only if stateMask names it.
BOOL setItem(TreeWidget* tree, const TVITEM& info) {
  TreeItem* item = tree->itemOf(info.hItem);
  if (!item) return FALSE;
  if (info.mask & TVIF_TEXT) item->text = info.pszText ? info.pszText : "";
  if (info.mask & TVIF_IMAGE) item->image = info.iImage;
  if (info.mask & TVIF_SELECTEDIMAGE) item->selectedImage = info.iSelectedImage;
  if (info.mask & TVIF_PARAM) item->param = info.lParam;
  if (info.mask & TVIF_CHILDREN) {
    // With cChildren zero, the button still appears once the item has real children.
    item->setChildIndicatorPolicy(info.cChildren ? QTreeWidgetItem::ShowIndicator
                                                 : QTreeWidgetItem::DontShowIndicatorWhenChildless);
  }
  if (info.mask & TVIF_STATE) {
    UINT mask = info.stateMask;
    if (mask & TVIS_BOLD) item->state = (item->state & ~TVIS_BOLD) | (info.state & TVIS_BOLD);
    if (mask & TVIS_DROPHILITED) {
      if (info.state & TVIS_DROPHILITED) {
        tree->setDropHilite(item);
      } else if (tree->dropHilite == item) {
        tree->setDropHilite(nullptr);
      }
    }
    if (mask & TVIS_EXPANDED) {
      // The parent is not asked about an expansion made by code.
      bool wasQuiet = tree->quiet;
      tree->quiet = true;
      item->setExpanded((info.state & TVIS_EXPANDED) != 0);
      tree->quiet = wasQuiet;
    }
  }
  tree->refresh(item);
  return TRUE;
}

BOOL getItem(TreeWidget* tree, TVITEM& info) {
  TreeItem* item = tree->itemOf(info.hItem);
  if (!item) return FALSE;
  if (info.mask & TVIF_TEXT) copyText(item->text, info);
  if (info.mask & TVIF_IMAGE) info.iImage = item->image;
  if (info.mask & TVIF_SELECTEDIMAGE) info.iSelectedImage = item->selectedImage;
  if (info.mask & TVIF_PARAM) info.lParam = item->param;
  // A stateMask of zero counts as a request for all bits.
  if (info.mask & TVIF_STATE) info.state = tree->stateOf(item) & (info.stateMask ? info.stateMask : 0xFFFF);
  if (info.mask & TVIF_CHILDREN) {
    info.cChildren = item->childCount() || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator ? 1 : 0;
  }
  return TRUE;
}

// Stores the colour in `slot`, applies it to the palette and returns the old one. CLR_NONE goes
// back to the application's colour, so passing the returned value back undoes the change.
COLORREF setColour(TreeWidget* tree, COLORREF& slot, COLORREF colour, QPalette::ColorRole role) {
  COLORREF previous = slot;
  slot = colour;
  QPalette palette = tree->palette();
  palette.setColor(role, colour == CLR_NONE ? QApplication::palette().color(role) : pelna::mfc::toQColor(colour));
  tree->setPalette(palette);
  return previous;
}

LRESULT treeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Font messages come first because they need no tree. After WM_SETFONT every item is refreshed,
  // since each holds its own copy of the font for the bold bit.
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) {
    if (message == WM_SETFONT) {
      if (TreeWidget* tree = treeOf(window)) tree->refreshAll();
    }
    return font;
  }
  TreeWidget* tree = treeOf(window);
  // With no tree widget behind the window, the default procedure answers.
  if (!tree) return ::DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: {
      CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      // wParam may carry a DC to paint into; otherwise the painter of the paint event in progress
      // is used. With neither, nothing is drawn.
      QPainter* painter = dc ? dc->painter() : pelna::mfc::paintingPainter(window);
      if (painter) tree->paintTree(painter);
      return 0;
    }
    case TVM_INSERTITEM: {
      auto* insert = reinterpret_cast<const TVINSERTSTRUCT*>(lParam);
      return insert ? reinterpret_cast<LRESULT>(handleOf(insertItem(tree, *insert))) : 0;
    }
    case TVM_DELETEITEM:
      return deleteItem(tree, reinterpret_cast<HTREEITEM>(lParam));
    case TVM_EXPAND: {
      TreeItem* item = tree->itemOf(reinterpret_cast<HTREEITEM>(lParam));
      if (!item) return FALSE;
      // TVE_TOGGLE (3) holds the bits of both TVE_COLLAPSE (1) and TVE_EXPAND (2), so it is
      // compared whole and first. Collapse fails that test, lacks the expand bit, and closes the
      // item.
      bool open = (wParam & TVE_TOGGLE) == TVE_TOGGLE ? !item->isExpanded() : (wParam & TVE_EXPAND) != 0;
      bool wasQuiet = tree->quiet;
      tree->quiet = true;
      item->setExpanded(open);
      if (open) item->state |= TVIS_EXPANDEDONCE;
      tree->quiet = wasQuiet;
      // Tells whether the item has children or claims to, not whether its state changed.
      return item->childCount() || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator ? TRUE : FALSE;
    }
    case TVM_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (!rect) return FALSE;
      // The caller puts the item's handle at the start of the rectangle, so it must be read before
      // the result is written there.
      TreeItem* item = tree->itemOf(*reinterpret_cast<HTREEITEM*>(rect));
      if (!item) return FALSE;
      // A RECT's right and bottom lie one past the last pixel, so they are computed below from the
      // width and height and not from QRect::right().
      QRect r = wParam ? tree->labelRect(item) : tree->rowRect(item);
      if (tree->visualItemRect(item).isEmpty()) return FALSE;
      *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
      return TRUE;
    }
    case TVM_GETCOUNT:
      return static_cast<LRESULT>(tree->live.size());
    case TVM_GETINDENT:
      return tree->indentation();
    case TVM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(wParam == TVSIL_STATE ? tree->stateImages : tree->images);
    case TVM_SETIMAGELIST: {
      // A reference, so that the code below replaces whichever of the two lists was chosen.
      HIMAGELIST& slot = wParam == TVSIL_STATE ? tree->stateImages : tree->images;
      HIMAGELIST previous = slot;
      slot = reinterpret_cast<HIMAGELIST>(lParam);
      if (slot) tree->setIconSize(QSize(slot->cx, slot->cy));
      tree->refreshAll();
      return reinterpret_cast<LRESULT>(previous);
    }
    case TVM_GETNEXTITEM:
      return reinterpret_cast<LRESULT>(nextItem(tree, tree->itemOf(reinterpret_cast<HTREEITEM>(lParam)),
                                                static_cast<UINT>(wParam)));
    case TVM_SELECTITEM: {
      auto handle = reinterpret_cast<HTREEITEM>(lParam);
      TreeItem* item = tree->itemOf(handle);
      // Null is a valid request, to clear the selection or the highlight; an unknown handle is
      // refused so that it cannot do the same by mistake.
      if (handle && !item) return FALSE;
      return selectItem(tree, item, static_cast<UINT>(wParam));
    }
    case TVM_GETITEM:
      return lParam ? getItem(tree, *reinterpret_cast<TVITEM*>(lParam)) : FALSE;
    case TVM_SETITEM:
      return lParam ? setItem(tree, *reinterpret_cast<const TVITEM*>(lParam)) : FALSE;
    case TVM_GETITEMSTATE: {
      TreeItem* item = tree->itemOf(reinterpret_cast<HTREEITEM>(wParam));
      return item ? tree->stateOf(item) & static_cast<UINT>(lParam) : 0;
    }
    case TVM_EDITLABEL: {
      TreeItem* item = tree->itemOf(reinterpret_cast<HTREEITEM>(lParam));
      if (!item) return 0;
      tree->beginEdit(item);
      return reinterpret_cast<LRESULT>(tree->editor.box());
    }
    case TVM_GETEDITCONTROL:
      return reinterpret_cast<LRESULT>(tree->editor.box());
    case TVM_ENDEDITLABELNOW:
      if (!tree->editor.active()) return FALSE;
      // A non-zero wParam cancels, while end() takes whether to keep the text, hence the reversal.
      tree->editor.end(wParam == 0);
      return TRUE;
    case TVM_GETVISIBLECOUNT:
      // Counts whole rows only: 200 pixels at 18 per row gives 11. The lower bound of 1 prevents a
      // division by zero.
      return tree->viewport()->height() / std::max(1, tree->rowHeight());
    case TVM_GETITEMHEIGHT:
      return tree->rowHeight();
    case TVM_HITTEST: {
      auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
      if (!info) return 0;
      info->hItem = handleOf(tree->hitTest(QPoint(info->pt.x, info->pt.y), info->flags));
      return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_SORTCHILDREN: {
      auto handle = reinterpret_cast<HTREEITEM>(lParam);
      TreeItem* item = tree->itemOf(handle);
      // Null and TVI_ROOT both sort the top level; any other unknown handle is an error.
      if (handle && handle != TVI_ROOT && !item) return FALSE;
      // A strict "less than", as std::stable_sort requires; equal texts must give false.
      tree->sortChildren(item, [](TreeItem* a, TreeItem* b) {
        return QString::compare(treeItemText(a->text), treeItemText(b->text), Qt::CaseInsensitive) < 0;
      });
      return TRUE;
    }
    case TVM_SORTCHILDRENCB: {
      auto* sort = reinterpret_cast<const TVSORTCB*>(lParam);
      if (!sort || !sort->lpfnCompare) return FALSE;
      TreeItem* item = tree->itemOf(sort->hParent);
      if (sort->hParent && sort->hParent != TVI_ROOT && !item) return FALSE;
      // The callback compares the two items' lParam values, not their handles; a negative result
      // puts `a` first.
      tree->sortChildren(item, [sort](TreeItem* a, TreeItem* b) {
        return sort->lpfnCompare(a->param, b->param, sort->lParam) < 0;
      });
      return TRUE;
    }
    case TVM_ENSUREVISIBLE: {
      TreeItem* item = tree->itemOf(reinterpret_cast<HTREEITEM>(lParam));
      return item ? ensureVisible(tree, item) : FALSE;
    }
    case TVM_SETBKCOLOR:
      return static_cast<LRESULT>(setColour(tree, tree->background, static_cast<COLORREF>(lParam), QPalette::Base));
    case TVM_GETBKCOLOR:
      return static_cast<LRESULT>(tree->background);
    case TVM_SETTEXTCOLOR:
      return static_cast<LRESULT>(setColour(tree, tree->textColor, static_cast<COLORREF>(lParam), QPalette::Text));
    case TVM_GETTEXTCOLOR:
      return static_cast<LRESULT>(tree->textColor);
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

// Style bits are read here once, so later style changes do not reach the tree. The viewport serves
// as the client area, which matches the viewport coordinates used by hitTest and the rectangle
// methods.
QWidget* makeTree(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  auto* tree = new TreeWidget(window, static_cast<DWORD>(create.style), parent);
  pelna::mfc::routeInput(window, tree, pelna::mfc::InputRoute::Control);
  pelna::mfc::useViewportAsClientArea(window, tree);
  return tree;
}

// Registers the class from a global object's constructor, before any tree can be created by
// CTreeCtrl::Create.
struct TreeViewRegistration {
  TreeViewRegistration() { pelna::mfc::registerWindowClass(WC_TREEVIEW, treeProc, makeTree); }
} treeViewRegistration;

}  // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TREEVIEW, "", style, rect, parent, id);
}

// Returns the new item's handle, or null if the structure is null or its parent is unknown.
HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT insert) {
  return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(insert)));
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM lParam, HTREEITEM parent, HTREEITEM after) {
  // The const_cast is sound because insertItem only reads the text and copies it.
  TVINSERTSTRUCT insert{parent, after,
                        TVITEM{mask, nullptr, state, stateMask, const_cast<LPSTR>(text), 0, image, selectedImage, 0, lParam}};
  return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
}

// Relies on deleteItem treating TVI_ROOT as the whole tree.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }

BOOL CTreeCtrl::GetItem(TVITEM* item) const {
  return static_cast<BOOL>(SendMessage(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::SetItem(TVITEM* item) {
  return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(item)));
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  // Asks with a growing buffer until the text fits.
  for (int size = 256;; size *= 4) {
    std::string buffer(static_cast<size_t>(size), '\0');
    TVITEM info{TVIF_TEXT, item, 0, 0, buffer.data(), size, 0, 0, 0, 0};
    if (!GetItem(&info)) return CString();
    // A text that fills the buffer may have been cut, so only a shorter one is accepted: 255 bytes
    // in 256 leads to another try with 1024. An unknown item gives an empty string.
    size_t length = std::strlen(buffer.c_str());
    if (static_cast<int>(length) < size - 1) return CString(buffer.c_str());
  }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCSTR text) {
  // A null text sets an empty label.
  TVITEM info{TVIF_TEXT, item, 0, 0, const_cast<LPSTR>(text), 0, 0, 0, 0, 0};
  return SetItem(&info);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  TVITEM info{TVIF_PARAM, item, 0, 0, nullptr, 0, 0, 0, 0, 0};
  // An unknown item gives 0, the same as an item whose data is 0.
  return GetItem(&info) ? static_cast<DWORD_PTR>(info.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  TVITEM info{TVIF_PARAM, item, 0, 0, nullptr, 0, 0, 0, 0, static_cast<LPARAM>(data)};
  return SetItem(&info);
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT stateMask) const {
  return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), static_cast<LPARAM>(stateMask)));
}

// stateMask chooses the bits and `state` gives their values: a state of 0 with the mask TVIS_BOLD
// removes bold and leaves the rest.
BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT stateMask) {
  TVITEM info{TVIF_STATE, item, state, stateMask, nullptr, 0, 0, 0, 0, 0};
  return SetItem(&info);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  TVITEM info{TVIF_IMAGE | TVIF_SELECTEDIMAGE, item, 0, 0, nullptr, 0, 0, 0, 0, 0};
  // On failure the two outputs keep their old values.
  if (!GetItem(&info)) return FALSE;
  image = info.iImage;
  selectedImage = info.iSelectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  TVITEM info{TVIF_IMAGE | TVIF_SELECTEDIMAGE, item, 0, 0, nullptr, 0, image, selectedImage, 0, 0};
  return SetItem(&info);
}

// Also true for an item that only shows an expand button and has no children yet.
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  TVITEM info{TVIF_CHILDREN, item, 0, 0, nullptr, 0, 0, 0, 0, 0};
  return GetItem(&info) && info.cChildren ? TRUE : FALSE;
}

UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }
UINT CTreeCtrl::GetVisibleCount() const { return static_cast<UINT>(SendMessage(TVM_GETVISIBLECOUNT)); }

// Shared by the getters below, which differ only in the code they pass. An unknown item is treated
// like null.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
  return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
// With null this returns the first top-level item.
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUSVISIBLE); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
HTREEITEM CTreeCtrl::GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }

BOOL CTreeCtrl::Select(HTREEITEM item, UINT code) {
  return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, code, reinterpret_cast<LPARAM>(item)));
}

// Null clears the selection. The parent is notified as for a user's selection, but with the cause
// TVC_UNKNOWN unless a mouse press or key is being handled.
BOOL CTreeCtrl::SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM item) { return Select(item, TVGN_DROPHILITE); }
BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM item) { return Select(item, TVGN_FIRSTVISIBLE); }

// Sends the parent no expansion notification, so a caller that fills items on demand must add the
// children itself.
BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
  return static_cast<BOOL>(SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
  return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)));
}

// Ends any other label edit first, keeping its text.
CEdit* CTreeCtrl::EditLabel(HTREEITEM item) {
  return FromHandleAs<CEdit>(reinterpret_cast<HWND>(SendMessage(TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(item))));
}

CEdit* CTreeCtrl::GetEditControl() const {
  return FromHandleAs<CEdit>(reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL)));
}

BOOL CTreeCtrl::EndEditLabelNow(BOOL cancel) { return static_cast<BOOL>(SendMessage(TVM_ENDEDITLABELNOW, cancel)); }

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  // Passes the caller's point through a local structure, so `flags` may be null.
  TVHITTESTINFO info{point, 0, nullptr};
  HTREEITEM item = HitTest(&info);
  if (flags) *flags = info.flags;
  return item;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* info) const {
  return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

// Here `rect` carries the item's handle in and the rectangle out, so after a failure its contents
// are not a rectangle. An item that is not shown, for instance under a closed parent, gives FALSE.
BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
  if (!rect) return FALSE;
  *reinterpret_cast<HTREEITEM*>(rect) = item;
  return static_cast<BOOL>(SendMessage(TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(rect)));
}

// The tree keeps the handle and reads the list again at each refresh, so the list must stay alive
// while it is set. Returns the list it replaces, which the tree does not free.
CImageList* CTreeCtrl::SetImageList(CImageList* list, int kind) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
      SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr))));
}

CImageList* CTreeCtrl::GetImageList(UINT kind) const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, kind)));
}

// Sorts one level only, ignoring case; grandchildren keep their order.
BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
  return static_cast<BOOL>(SendMessage(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::SortChildrenCB(LPTVSORTCB sort) {
  return static_cast<BOOL>(SendMessage(TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(sort)));
}

// Returns the previous colour, CLR_NONE if none was set.
COLORREF CTreeCtrl::SetBkColor(COLORREF color) { return static_cast<COLORREF>(SendMessage(TVM_SETBKCOLOR, 0, color)); }
COLORREF CTreeCtrl::SetTextColor(COLORREF color) { return static_cast<COLORREF>(SendMessage(TVM_SETTEXTCOLOR, 0, color)); }
UINT CTreeCtrl::GetIndent() const { return static_cast<UINT>(SendMessage(TVM_GETINDENT)); }
short CTreeCtrl::GetItemHeight() const { return static_cast<short>(SendMessage(TVM_GETITEMHEIGHT)); }
