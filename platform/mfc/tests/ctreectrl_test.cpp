/*
 * Runs a tree control through its MFC calls and through the Qt widget behind it, and checks that
 * both sides agree on labels, selection, hit tests, expansion, navigation, scrolling and painting.
 * A host window answers the tree's notifications from plain fields, so a test sets the answer
 * first, acts second, and then reads what the handlers recorded. User actions are imitated by
 * acting on the Qt widget, program actions by calling the tree, and several tests depend on that
 * difference. The tests destroy their top window and call settle() before their local window
 * objects go out of scope.
 */
#include "platform/mfc/cdc.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/mfc/widgetpeer.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

using mfctest::settle;

constexpr UINT treeId = 1002;

// A window holding a tree; it answers the tree's notifications as a test sets them up.
class TreeHost : public CWnd {
 public:
  // The handlers capture this and are tied to treeId, the same id that create() gives the tree.
  // Each one records first and then answers, so a refused action still leaves its record. The
  // answers are read when the notification arrives, so a test may change a field between two
  // actions.
  TreeHost() {
    mapControlNotify(treeId, TVN_BEGINLABELEDIT, [this](NMHDR* header, LRESULT* result) {
      began.push_back(reinterpret_cast<NMTVDISPINFO*>(header)->item.hItem);
      *result = refuseEdit;
    });
    mapControlNotify(treeId, TVN_ENDLABELEDIT, [this](NMHDR* header, LRESULT* result) {
      auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
      // A cancelled edit arrives with a null text, from which no std::string can be built, so a
      // marker is stored in its place.
      ended.push_back(info->item.pszText ? info->item.pszText : "<cancelled>");
      *result = takeText;
    });
    mapControlNotify(treeId, TVN_SELCHANGING, [this](NMHDR* header, LRESULT* result) {
      auto* change = reinterpret_cast<NMTREEVIEW*>(header);
      changing.push_back({change->itemOld.hItem, change->itemNew.hItem, change->action});
      *result = keepSelection;
    });
    mapControlNotify(treeId, TVN_SELCHANGED, [this](NMHDR* header, LRESULT*) {
      auto* change = reinterpret_cast<NMTREEVIEW*>(header);
      changed.push_back({change->itemOld.hItem, change->itemNew.hItem, change->action});
    });
    mapControlNotify(treeId, TVN_ITEMEXPANDING, [this](NMHDR* header, LRESULT* result) {
      auto* change = reinterpret_cast<NMTREEVIEW*>(header);
      expanding.push_back(change->itemNew.hItem);
      // The check for a child keeps a second expansion from inserting the same row twice. The
      // insertion happens inside the notification, before the handler's answer is given.
      if (fillOnExpand && !tree.GetChildItem(change->itemNew.hItem)) tree.InsertItem("子", change->itemNew.hItem);
      *result = keepCollapsed;
    });
  }

  struct Change {
    HTREEITEM from;
    HTREEITEM to;
    UINT action;
  };

  // The host must exist before the tree, which takes it as parent. A false return means one of the
  // two windows could not be made, and tests stop there with ASSERT_TRUE.
  bool create() {
    if (!CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 320, 240, nullptr, nullptr)) return false;
    return tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_EDITLABELS,
                       CRect(0, 0, 300, 220), this, treeId) != FALSE;
  }

  // Gives null if the tree's widget is no QTreeWidget. Callers use the result at once, so call it
  // only after create() has succeeded.
  QTreeWidget* view() const { return qobject_cast<QTreeWidget*>(pelna::mfc::widgetOf(tree.m_hWnd)); }

  CTreeCtrl tree;
  // Zero in these four fields is the default answer: it lets an edit, a selection or an expansion
  // begin, but it also turns down the text of a finished label edit. A test that wants the new
  // text kept must set takeText to 1.
  LRESULT refuseEdit = 0;
  LRESULT takeText = 0;
  LRESULT keepSelection = 0;
  LRESULT keepCollapsed = 0;
  bool fillOnExpand = false;
  std::vector<HTREEITEM> began;
  std::vector<std::string> ended;
  std::vector<Change> changing;
  std::vector<Change> changed;
  std::vector<HTREEITEM> expanding;
};

// Sends one event, not a whole click; a full click takes a press call and a release call. Qt
// expects the buttons still held after the event, so a release reports none while a press reports
// its own button. sendEvent delivers directly, so the handlers have run when this returns.
void click(QWidget* target, QPoint at, QEvent::Type type = QEvent::MouseButtonPress, Qt::MouseButton button = Qt::LeftButton) {
  Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

void key(QWidget* target, int code) {
  QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
}

QPoint itemCentre(const RECT& r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

// Each case uses a new host, so the records of one case cannot reach the next. The answers are set
// before EditLabel(), because the begin notification is sent from inside that call.
TEST(TreeCtrl, LabelEditEndsAsItsHandlersAnswer) {
  struct Case {
    const char* name;
    LRESULT refuseAtBegin;
    LRESULT takeAtEnd;
    int endKey;
    const char* expectedText;
    std::vector<std::string> expectedEnds;
  };
  // Columns are the answer at begin, the answer at end, the closing key, the final label and the
  // end records. In "end refused" the pair 0, 0 lets the edit start, Return reports the new name,
  // and the answer 0 leaves the old label in place. In "begin refused" the end answer of 1 is not
  // reached, so the record stays empty.
  const Case cases[] = {
      {"begin refused", 1, 1, Qt::Key_Return, "調査報告", {}},
      {"escape cancels", 0, 1, Qt::Key_Escape, "調査報告", {"<cancelled>"}},
      {"end refused", 0, 0, Qt::Key_Return, "調査報告", {"新しい名前"}},
      {"end taken", 0, 1, Qt::Key_Return, "新しい名前", {"新しい名前"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TreeHost host;
    ASSERT_TRUE(host.create());
    host.refuseEdit = c.refuseAtBegin;
    host.takeText = c.takeAtEnd;
    HTREEITEM item = host.tree.InsertItem("調査報告");
    CEdit* edit = host.tree.EditLabel(item);
    // Exactly one begin record is expected even when the answer was a refusal.
    ASSERT_EQ(host.began, std::vector<HTREEITEM>{item});
    if (c.refuseAtBegin) {
      EXPECT_EQ(edit, nullptr);
      EXPECT_EQ(host.tree.GetEditControl(), nullptr);
    } else {
      ASSERT_NE(edit, nullptr);
      // Window handles are compared, so the check does not depend on both calls giving the same
      // CEdit object.
      EXPECT_EQ(host.tree.GetEditControl()->m_hWnd, edit->m_hWnd);
      CString shown;
      edit->GetWindowText(shown);
      EXPECT_STREQ(shown, "調査報告");
      auto* line = qobject_cast<QLineEdit*>(pelna::mfc::widgetOf(edit->m_hWnd));
      ASSERT_NE(line, nullptr);
      // The text goes straight into the Qt line edit, as if typed. The tree's own label should
      // change only through the end notification.
      line->setText(QStringLiteral("新しい名前"));
      key(line, c.endKey);
      // No settle() comes before this check: the key has to finish the edit before sendEvent
      // returns.
      EXPECT_EQ(host.tree.GetEditControl(), nullptr);
    }
    EXPECT_EQ(host.ended, c.expectedEnds);
    EXPECT_STREQ(host.tree.GetItemText(item), c.expectedText);
    host.DestroyWindow();
    settle();
  }
}

// Destroying the edit window counts as accepting the text, not as Escape: the end notification
// carries the typed text, and takeText of 1 puts it into the label. The item starts with an empty
// label, so the final text can only come from the edit.
TEST(TreeCtrl, DestroyingTheEditEndsTheEditWithItsText) {
  TreeHost host;
  ASSERT_TRUE(host.create());
  host.takeText = 1;
  HTREEITEM item = host.tree.InsertItem("");
  CEdit* edit = host.tree.EditLabel(item);
  ASSERT_NE(edit, nullptr);
  edit->SetWindowText("フォルダ");
  HWND box = edit->m_hWnd;
  ::DestroyWindow(box);
  EXPECT_EQ(host.ended, std::vector<std::string>{"フォルダ"});
  EXPECT_STREQ(host.tree.GetItemText(item), "フォルダ");
  EXPECT_EQ(host.tree.GetEditControl(), nullptr);
  host.DestroyWindow();
  settle();
}

TEST(TreeCtrl, SelectionChangesAreAskedForAndTold) {
  TreeHost host;
  ASSERT_TRUE(host.create());
  HTREEITEM first = host.tree.InsertItem("一");
  HTREEITEM second = host.tree.InsertItem("二");
  // Both windows are shown and settled before the test asks for a label rectangle and clicks in
  // it.
  host.tree.ShowWindow(SW_SHOW);
  host.ShowWindow(SW_SHOW);
  settle();

  EXPECT_TRUE(host.tree.SelectItem(first));
  ASSERT_EQ(host.changed.size(), 1u);
  // Nothing was selected before, so the old item is null. TVC_UNKNOWN marks a change made by the
  // program.
  EXPECT_EQ(host.changed[0].from, nullptr);
  EXPECT_EQ(host.changed[0].to, first);
  EXPECT_EQ(host.changed[0].action, static_cast<UINT>(TVC_UNKNOWN));

  // A refused change keeps the old item.
  host.keepSelection = 1;
  host.tree.SelectItem(second);
  EXPECT_EQ(host.tree.GetSelectedItem(), first);
  // The count stays at 1: a refusal at TVN_SELCHANGING means that TVN_SELCHANGED does not follow.
  EXPECT_EQ(host.changed.size(), 1u);

  // The user's click is a change by mouse.
  host.keepSelection = 0;
  RECT label;
  // TRUE asks for the label's rectangle alone, so its centre lies on the text and not on the
  // button or the indent. The point is then used in the viewport's coordinates, which is why the
  // viewport receives the events.
  ASSERT_TRUE(host.tree.GetItemRect(second, &label, TRUE));
  click(host.view()->viewport(), itemCentre(label));
  click(host.view()->viewport(), itemCentre(label), QEvent::MouseButtonRelease);
  EXPECT_EQ(host.tree.GetSelectedItem(), second);
  ASSERT_EQ(host.changed.size(), 2u);
  EXPECT_EQ(host.changed[1].from, first);
  EXPECT_EQ(host.changed[1].to, second);
  EXPECT_EQ(host.changed[1].action, static_cast<UINT>(TVC_BYMOUSE));
  // The second argument is a mask, so only the selected bit comes back and the comparison can be
  // exact.
  EXPECT_EQ(host.tree.GetItemState(second, TVIS_SELECTED), static_cast<UINT>(TVIS_SELECTED));
  host.DestroyWindow();
  settle();
}

TEST(TreeCtrl, HitTestsTellWhichPartOfARowIsUnderThePoint) {
  TreeHost host;
  ASSERT_TRUE(host.create());
  CImageList images;
  // The 16 by 16 image puts an icon in front of each label. The icon, indent and button points
  // below are measured from the label with that width in mind.
  images.Create(16, 16, ILC_COLOR32, 1, 1);
  CBitmap bitmap;
  bitmap.CreateBitmap(16, 16, 1, 32, nullptr);
  images.Add(&bitmap, CLR_NONE);
  host.tree.SetImageList(&images, TVSIL_NORMAL);
  HTREEITEM parent = host.tree.InsertItem("親フォルダ", 0, 0);
  HTREEITEM child = host.tree.InsertItem("子", 0, 0, parent);
  // The child must be on show, otherwise it has no row whose rectangle could be measured.
  host.tree.Expand(parent, TVE_EXPAND);
  host.ShowWindow(SW_SHOW);
  settle();

  RECT row;
  RECT label;
  // FALSE gives the whole row and TRUE only the label, so the label must lie strictly inside the
  // row on both sides.
  ASSERT_TRUE(host.tree.GetItemRect(child, &row, FALSE));
  ASSERT_TRUE(host.tree.GetItemRect(child, &label, TRUE));
  EXPECT_GT(label.left, row.left);
  EXPECT_LT(label.right, row.right);
  RECT parentLabel;
  ASSERT_TRUE(host.tree.GetItemRect(parent, &parentLabel, TRUE));
  int indent = static_cast<int>(host.tree.GetIndent());
  int y = (row.top + row.bottom) / 2;
  int parentY = (parentLabel.top + parentLabel.bottom) / 2;

  struct Case {
    const char* name;
    CPoint point;
    HTREEITEM item;
    UINT flags;
  };
  // Points are counted from the label edges, so they do not depend on the font. With an indent of
  // 20 and a child label starting at 60, the icon point is x = 52 and the indent point x = 20,
  // left of the child's icon and of its own button column. For a parent label at 40 the button
  // point is x = 10, in the middle of the column that TVS_LINESATROOT gives top items.
  const Case cases[] = {
      {"label", CPoint(label.left + 2, y), child, TVHT_ONITEMLABEL},
      {"icon", CPoint(label.left - 8, y), child, TVHT_ONITEMICON},
      {"right of the label", CPoint(label.right + 10, y), child, TVHT_ONITEMRIGHT},
      {"indent of the child", CPoint(label.left - 20 - indent, y), child, TVHT_ONITEMINDENT},
      {"button of the parent", CPoint(parentLabel.left - 20 - indent / 2, parentY), parent, TVHT_ONITEMBUTTON},
      {"below the last row", CPoint(label.left, row.bottom + 40), nullptr, TVHT_NOWHERE},
      {"above the client area", CPoint(label.left, -5), nullptr, TVHT_ABOVE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so a flag left from the case before cannot pass for an answer. The
    // whole value is compared, so a second flag beside the expected one fails too.
    UINT flags = 0;
    EXPECT_EQ(host.tree.HitTest(c.point, &flags), c.item);
    EXPECT_EQ(flags, c.flags);
  }
  host.DestroyWindow();
  settle();
}

TEST(TreeCtrl, ExpandingAsksTheParentWhichMayFillTheItemFirst) {
  TreeHost host;
  ASSERT_TRUE(host.create());
  host.fillOnExpand = true;
  // The mask names text and children only. The 1 near the end is cChildren: it declares that the
  // item has children although none is inserted, which is how a tree offers an expand button for
  // content that is loaded later.
  TVINSERTSTRUCT insert{TVI_ROOT, TVI_LAST, TVITEM{TVIF_TEXT | TVIF_CHILDREN, nullptr, 0, 0, const_cast<LPSTR>("ドライブ"), 0, 0, 0, 1, 0}};
  HTREEITEM drive = host.tree.InsertItem(&insert);
  EXPECT_TRUE(host.tree.ItemHasChildren(drive));
  EXPECT_EQ(host.tree.GetChildItem(drive), nullptr);

  // The program's own expanding tells nothing.
  host.tree.Expand(drive, TVE_EXPAND);
  EXPECT_TRUE(host.expanding.empty());
  // Closed again so that the user's expansion below starts from a collapsed item.
  host.tree.Expand(drive, TVE_COLLAPSE);

  // The user's expanding asks first; the handler fills the item.
  host.view()->expandItem(host.view()->topLevelItem(0));
  // One record only: inserting the child from inside the handler must not send a second question.
  EXPECT_EQ(host.expanding, std::vector<HTREEITEM>{drive});
  HTREEITEM child = host.tree.GetChildItem(drive);
  ASSERT_NE(child, nullptr);
  EXPECT_STREQ(host.tree.GetItemText(child), "子");
  // Both bits are expected: the item is open now, and it has been opened at least once.
  EXPECT_EQ(host.tree.GetItemState(drive, TVIS_EXPANDED | TVIS_EXPANDEDONCE),
            static_cast<UINT>(TVIS_EXPANDED | TVIS_EXPANDEDONCE));

  // A refusal keeps the item as it was.
  host.view()->collapseItem(host.view()->topLevelItem(0));
  // fillOnExpand is still set, but the drive already has its child, so the handler inserts nothing
  // and only refuses.
  host.keepCollapsed = 1;
  host.view()->expandItem(host.view()->topLevelItem(0));
  EXPECT_EQ(host.tree.GetItemState(drive, TVIS_EXPANDED), 0u);
  host.DestroyWindow();
  settle();
}

TEST(TreeCtrl, NavigationAndRefusedHandles) {
  TreeHost host;
  ASSERT_TRUE(host.create());
  HTREEITEM a = host.tree.InsertItem("a");
  HTREEITEM c = host.tree.InsertItem("c");
  // The third argument is the item to insert after, so b lands between a and c. With "first" put
  // in front, the top level reads first, a, b, c, which differs from the order of insertion.
  HTREEITEM b = host.tree.InsertItem("b", TVI_ROOT, a);
  HTREEITEM first = host.tree.InsertItem("first", TVI_ROOT, TVI_FIRST);
  HTREEITEM a1 = host.tree.InsertItem("a1", a);
  HTREEITEM a2 = host.tree.InsertItem("a2", a);
  host.tree.SetItemData(a2, 42);
  // The next-visible and previous-visible cases need a to be open, otherwise a1 and a2 are not
  // among the visible rows.
  host.tree.Expand(a, TVE_EXPAND);

  struct Case {
    const char* name;
    HTREEITEM from;
    UINT code;
    HTREEITEM expected;
  };
  // With a open the visible rows are first, a, a1, a2, b, c. Next-visible from a2 therefore climbs
  // out to b, and previous-visible from b goes down into a2, while plain next and previous stay
  // among siblings.
  const Case cases[] = {
      {"root", nullptr, TVGN_ROOT, first},
      {"next", a, TVGN_NEXT, b},
      {"next of the last", c, TVGN_NEXT, nullptr},
      {"previous", b, TVGN_PREVIOUS, a},
      {"child", a, TVGN_CHILD, a1},
      {"parent", a2, TVGN_PARENT, a},
      {"parent of a top item", a, TVGN_PARENT, nullptr},
      {"next visible goes into an expanded item", a, TVGN_NEXTVISIBLE, a1},
      {"next visible leaves it", a2, TVGN_NEXTVISIBLE, b},
      {"previous visible", b, TVGN_PREVIOUSVISIBLE, a2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(host.tree.GetNextItem(test.from, test.code), test.expected);
  }
  EXPECT_EQ(host.tree.GetCount(), 6u);
  EXPECT_EQ(host.tree.GetItemData(a2), 42u);

  // Deleting an item takes its children; their handles are refused from then on.
  EXPECT_TRUE(host.tree.DeleteItem(a));
  // Six items less a, a1 and a2 leaves three.
  EXPECT_EQ(host.tree.GetCount(), 3u);
  // Using a2 after its parent's deletion must fail quietly, with FALSE, an empty text and zero
  // data. A tree that kept the handle would still answer 42 here.
  EXPECT_FALSE(host.tree.DeleteItem(a2));
  EXPECT_STREQ(host.tree.GetItemText(a2), "");
  EXPECT_EQ(host.tree.GetItemData(a2), 0u);
  EXPECT_EQ(host.tree.GetNextItem(first, TVGN_NEXT), b);
  EXPECT_TRUE(host.tree.DeleteAllItems());
  EXPECT_EQ(host.tree.GetRootItem(), nullptr);
  host.DestroyWindow();
  settle();
}

TEST(TreeCtrl, EnsureVisibleAnswersWhetherItOnlyScrolled) {
  TreeHost host;
  ASSERT_TRUE(host.create());
  std::vector<HTREEITEM> items;
  // The string built for c_str() lives until the whole statement ends, so the pointer is valid
  // during InsertItem(). Sixty rows are far more than a tree 220 pixels high can show.
  for (int i = 0; i < 60; ++i) items.push_back(host.tree.InsertItem(("項目" + std::to_string(i)).c_str()));
  HTREEITEM hidden = host.tree.InsertItem("奥", items[59]);
  host.ShowWindow(SW_SHOW);
  settle();
  // TRUE means that scrolling alone was enough. The first item is already on show, so nothing
  // moves; item 50 only needs scrolling; the hidden child needs its parent opened first, so the
  // answer is FALSE again although it ends up visible.
  EXPECT_FALSE(host.tree.EnsureVisible(items[0]));
  EXPECT_TRUE(host.tree.EnsureVisible(items[50]));
  EXPECT_FALSE(host.tree.EnsureVisible(hidden));
  EXPECT_TRUE(host.tree.GetItemState(items[59], TVIS_EXPANDED));
  EXPECT_NE(host.tree.GetFirstVisibleItem(), items[0]);
  // Fifty more top rows follow item 10, enough to fill the view, so it can really reach the top
  // edge.
  EXPECT_TRUE(host.tree.SelectSetFirstVisible(items[10]));
  EXPECT_EQ(host.tree.GetFirstVisibleItem(), items[10]);
  host.DestroyWindow();
  settle();
}

TEST(TreeCtrl, DropHighlightIsAStateOfOneItem) {
  TreeHost host;
  ASSERT_TRUE(host.create());
  HTREEITEM a = host.tree.InsertItem("a");
  HTREEITEM b = host.tree.InsertItem("b");
  host.tree.SelectDropTarget(a);
  EXPECT_EQ(host.tree.GetDropHilightItem(), a);
  host.tree.SelectDropTarget(b);
  // Moving the highlight must clear the old item's bit as well as set the new one. Neither window
  // is shown, so the state cannot depend on a painting.
  EXPECT_EQ(host.tree.GetItemState(a, TVIS_DROPHILITED), 0u);
  EXPECT_EQ(host.tree.GetItemState(b, TVIS_DROPHILITED), static_cast<UINT>(TVIS_DROPHILITED));
  host.tree.SelectDropTarget(nullptr);
  EXPECT_EQ(host.tree.GetDropHilightItem(), nullptr);
  host.DestroyWindow();
  settle();
}

// A shown popup holding `tree` with one row of `text`.
bool showTreeWithRow(CWnd& parent, CTreeCtrl& tree, const char* text) {
  // The caller owns both objects and destroys the parent's window at the end. On false a window
  // may be missing, so the tree must not be used.
  if (!parent.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 200, 120, nullptr, nullptr)) return false;
  if (!tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 120), &parent, treeId)) return false;
  tree.InsertItem(text);
  parent.ShowWindow(SW_SHOW);
  settle();
  return true;
}

// A tree that lets the control paint into its own context, then paints over it.
class OverpaintedTree : public CTreeCtrl {
 protected:
  // The order matters: the control draws its rows into the handed context first, and the red
  // square goes on top. The other way round, the row's background could cover the square. The
  // context has to stay alive through both steps.
  void OnPaint() override {
    CPaintDC dc(this);
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc.m_hDC), 0);
    dc.FillSolidRect(0, 0, 10, 10, RGB(255, 0, 0));
  }
};

TEST(TreeCtrl, TheDefaultPaintingDrawsIntoTheGivenContext) {
  CWnd parent;
  OverpaintedTree tree;
  ASSERT_TRUE(showTreeWithRow(parent, tree, "描画された項目"));
  QImage image = pelna::mfc::widgetOf(tree.m_hWnd)->grab().toImage();
  QWidget* viewport = qobject_cast<QTreeWidget*>(pelna::mfc::widgetOf(tree.m_hWnd))->viewport();
  // The square is painted at the viewport's origin, while the picture is of the whole widget. The
  // point (2, 2) inside the square is mapped across, so a frame around the viewport does not shift
  // the check.
  QPoint corner = viewport->mapTo(pelna::mfc::widgetOf(tree.m_hWnd), QPoint(2, 2));
  EXPECT_EQ(image.pixelColor(corner), QColor(255, 0, 0));
  // The row's text was drawn too: some dark pixels right of the red corner.
  bool text = false;
  // The search begins 20 pixels right of the corner, past the square's 10, and stops at the first
  // dark pixel. Pure red has a lightness of 127, so it would not count as text in any case.
  for (int x = corner.x() + 20; x < image.width() && !text; ++x) {
    for (int y = corner.y(); y < corner.y() + 16 && !text; ++y) text = image.pixelColor(x, y).lightness() < 100;
  }
  EXPECT_TRUE(text);
  parent.DestroyWindow();
  settle();
}

// A tree that counts its paintings, as an owner-drawn tree draws its rows from its own records.
class CountingTree : public CTreeCtrl {
 public:
  int paints = 0;

 protected:
  // The counter rises before the default painting, and the rows are still drawn, so the tree looks
  // like an ordinary one.
  void OnPaint() override {
    CPaintDC dc(this);
    ++paints;
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc.m_hDC), 0);
  }
};

TEST(TreeCtrl, InvalidatingTheControlPaintsItsRowsAgain) {
  CWnd parent;
  CountingTree tree;
  ASSERT_TRUE(showTreeWithRow(parent, tree, "新規場所情報"));
  for (BOOL now : {FALSE, TRUE}) {
    // Showing the tree has already painted it, so the count is reset before each request. The
    // first pass asks through Invalidate() and the second through UpdateWindow() alone.
    tree.paints = 0;
    if (now)
      tree.UpdateWindow();
    else
      tree.Invalidate(FALSE);
    settle();
    // Only more than zero is asked, because Qt may merge repaint requests or paint more than once.
    EXPECT_GT(tree.paints, 0) << (now ? "UpdateWindow" : "Invalidate");
  }
  parent.DestroyWindow();
  settle();
}

}  // namespace
