/*
 * Drives CListCtrl from two sides, through its MFC calls and through Qt events or items of the
 * QTreeWidget behind it, and checks that both show the same rows, states and notifications. Most
 * tests build a ListHost, a parent window that owns the list and records what the list notifies;
 * the test acts, then compares the recorded vectors as a whole. Rows and columns go in first and
 * the window is shown and settled before coordinates are asked for, since the clicks rely on a
 * finished layout. The last tests cover column widening and a list reached through a CListView.
 */
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/clistview.h"
#include "platform/mfc/listcolumnwidth.h"
#include "platform/mfc/widgetpeer.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using mfctest::settle;

// The handlers in ListHost are mapped under this id and create() gives the list the same one; if
// the two differed, no notification would be recorded.
constexpr UINT listId = 1036;

// One recorded state change. Both words hold the full item state: the selection and focus bits
// together with the state image that stands for the check box.
struct Change {
  int item;
  UINT oldState;
  UINT newState;
  bool operator==(const Change&) const = default;
};

class ListHost : public CWnd {
 public:
  // Handlers are mapped before create() makes the list, so notifications sent while a test is
  // still filling it are recorded too.
  explicit ListHost(DWORD style = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS) : style_(style) {
    mapControlNotify(listId, LVN_ITEMCHANGED, [this](NMHDR* header, LRESULT*) {
      auto* change = reinterpret_cast<NMLISTVIEW*>(header);
      // LVN_ITEMCHANGED also reports changes of text or image; only those that carry LVIF_STATE
      // are kept.
      if (change->uChanged & LVIF_STATE) changes.push_back({change->iItem, change->uOldState, change->uNewState});
    });
    mapControlNotify(listId, NM_DBLCLK, [this](NMHDR* header, LRESULT*) {
      doubleClicked.push_back(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem);
    });
    // Records the item's data instead of its row, so a test can tell which item went even after a
    // sort has moved the rows.
    mapControlNotify(listId, LVN_DELETEITEM, [this](NMHDR* header, LRESULT*) {
      deleted.push_back(static_cast<int>(reinterpret_cast<NMLISTVIEW*>(header)->lParam));
    });
    // A nonzero result accepts the edited text. A null pszText means the edit was cancelled, and
    // it is tested first because a std::string cannot be built from null.
    mapControlNotify(listId, LVN_ENDLABELEDIT, [](NMHDR* header, LRESULT* result) {
      auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
      *result = info->item.pszText && std::string(info->item.pszText) != "却下";
    });
  }
  bool create() {
    if (!CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 320, 240, nullptr, nullptr)) return false;
    return list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | style_, CRect(0, 0, 300, 220), this, listId) != FALSE;
  }
  QTreeWidget* view() const { return qobject_cast<QTreeWidget*>(pelna::mfc::widgetOf(list.m_hWnd)); }

  CListCtrl list;
  std::vector<Change> changes;
  std::vector<int> doubleClicked;
  std::vector<int> deleted;

 private:
  DWORD style_;
};

// sendEvent delivers at once, so the parent has its notifications when this returns. On a release
// the held set is empty, as Qt reports the buttons that remain down after the event.
void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

QPoint centre(const RECT& r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

// The macro shifts the index by 12 bits, so unchecked is 0x1000 and checked is 0x2000; 0 would
// mean no state image.
const UINT unchecked = INDEXTOSTATEIMAGEMASK(1);
const UINT checked = INDEXTOSTATEIMAGEMASK(2);

// With grid lines a selected row still shows its text: the row holds pixels of the highlight
// and pixels of another colour, the text's.
TEST(ListCtrl, ASelectedRowWithGridLinesShowsItsText) {
  ListHost host;
  ASSERT_TRUE(host.create());
  host.list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  host.list.InsertColumn(0, "拡張子", LVCFMT_LEFT, 200);
  host.list.InsertItem(0, "PDF ＷＷＷＷＷ");
  host.list.InsertItem(1, "TIF ＷＷＷＷＷ");
  host.list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  host.ShowWindow(SW_SHOW);
  settle();
  QTreeWidget* view = host.view();
  // The viewport is grabbed, not the whole widget, because visualItemRect gives its rectangle in
  // viewport coordinates.
  const QImage shot = view->viewport()->grab().toImage();
  if (const char* dir = std::getenv("PELNA_SHOT_DIR")) shot.save(QString::fromUtf8(dir) + "/gridlines.png");
  // Two pixels are cut from each side to keep the grid lines out of the count.
  const QRect row = view->visualItemRect(view->topLevelItem(1)).adjusted(2, 2, -2, -2);
  const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
  int highlighted = 0;
  int other = 0;
  for (int y = row.top(); y <= row.bottom(); ++y) {
    for (int x = row.left(); x < std::min(row.right(), 190); ++x) {
      const QColor pixel = shot.pixelColor(x, y);
      // Sums the differences of the three channels. A pixel off by 10, 5 and 5 has distance 20 and
      // still counts as highlight; one at 30 or more counts as other.
      const int distance = std::abs(pixel.red() - highlight.red()) + std::abs(pixel.green() - highlight.green()) +
                           std::abs(pixel.blue() - highlight.blue());
      (distance < 30 ? highlighted : other) += 1;
    }
  }
  // An unselected row would fail the first check, and a highlight painted over the text would fail
  // the second.
  EXPECT_GT(highlighted, row.width() * row.height() / 3);
  EXPECT_GT(other, 20);
}

TEST(ListCtrl, AReportWithCheckBoxesReportsOldAndNewStates) {
  ListHost host;
  ASSERT_TRUE(host.create());
  host.list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  EXPECT_EQ(host.list.InsertColumn(0, "テンプレート名", LVCFMT_LEFT, 160), 0);
  EXPECT_EQ(host.list.InsertColumn(1, "説明", LVCFMT_LEFT, 120), 1);
  EXPECT_EQ(host.list.InsertItem(0, "地質調査"), 0);
  EXPECT_EQ(host.list.InsertItem(1, "測量"), 1);
  host.list.SetItemText(1, 1, "基準点");
  // Filling the list reports no state change, although each row gets its unchecked box.
  EXPECT_TRUE(host.changes.empty());
  host.ShowWindow(SW_SHOW);
  settle();
  EXPECT_FALSE(host.list.GetCheck(0));

  // The program checks a box.
  host.changes.clear();
  host.list.SetCheck(1);
  EXPECT_EQ(host.changes, (std::vector<Change>{{1, unchecked, checked}}));
  EXPECT_TRUE(host.list.GetCheck(1));

  // The user selects a row, then another: the first loses selection and focus, the second gains both.
  const UINT chosen = LVIS_SELECTED | LVIS_FOCUSED;
  // Outlives the loop on purpose: after it, this holds the label of row 1, which the hit test
  // further down uses.
  RECT label;
  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    host.changes.clear();
    // The label part leaves out the check box, so the click selects the row without toggling its
    // box.
    ASSERT_TRUE(host.list.GetItemRect(row, &label, LVIR_LABEL));
    mouse(host.view()->viewport(), QEvent::MouseButtonPress, centre(label));
    mouse(host.view()->viewport(), QEvent::MouseButtonRelease, centre(label));
    ASSERT_FALSE(host.changes.empty());
    // The row that loses the selection is reported first, so the last change is the one that gains
    // it.
    const Change& gained = host.changes.back();
    EXPECT_EQ(gained.item, row);
    EXPECT_EQ(gained.oldState & LVIS_SELECTED, 0u);
    EXPECT_EQ(gained.newState & chosen, chosen);
    // Selecting leaves the boxes alone: row 1 was checked by SetCheck above, row 0 was not.
    EXPECT_EQ(gained.newState & LVIS_STATEIMAGEMASK, row == 0 ? unchecked : checked);
    if (row == 1) {
      ASSERT_EQ(host.changes.size(), 2u);
      // Row 0 drops both bits in a single change, from 0x1003 to 0x1000.
      EXPECT_EQ(host.changes[0], (Change{0, unchecked | chosen, unchecked}));
    }
  }
  EXPECT_EQ(host.list.GetNextItem(-1, LVNI_SELECTED), 1);
  EXPECT_EQ(host.list.GetSelectedCount(), 1u);

  // The user clicks the first row's box.
  host.changes.clear();
  RECT row;
  ASSERT_TRUE(host.list.GetItemRect(0, &row, LVIR_BOUNDS));
  QTreeWidgetItem* first = host.view()->topLevelItem(0);
  // Set on the Qt item and not through SetCheck, so this covers a change that starts in the
  // widget.
  first->setCheckState(0, Qt::Checked);
  EXPECT_EQ(host.changes, (std::vector<Change>{{0, unchecked, checked}}));

  UINT flags = 0;
  EXPECT_EQ(host.list.HitTest(CPoint(label.left + 4, (label.top + label.bottom) / 2), &flags), 1);
  EXPECT_EQ(flags, static_cast<UINT>(LVHT_ONITEMLABEL));
  EXPECT_EQ(host.list.HitTest(CPoint(row.left + 4, row.bottom + 60), &flags), -1);
  EXPECT_TRUE(flags & LVHT_NOWHERE);
  EXPECT_STREQ(host.list.GetItemText(1, 1), "基準点");
  host.DestroyWindow();
  settle();
}

TEST(ListCtrl, DoubleClickDeleteSortAndFind) {
  ListHost host;
  ASSERT_TRUE(host.create());
  host.list.InsertColumn(0, "名前", LVCFMT_LEFT, 200);
  const char* names[] = {"c", "a", "b"};
  for (int i = 0; i < 3; ++i) {
    host.list.InsertItem(i, names[i]);
    // The data 10, 11 and 12 belong to c, a and b, and identify the items once the rows have
    // moved.
    host.list.SetItemData(i, static_cast<DWORD_PTR>(10 + i));
  }
  host.ShowWindow(SW_SHOW);
  settle();
  RECT label;
  ASSERT_TRUE(host.list.GetItemRect(2, &label, LVIR_LABEL));
  mouse(host.view()->viewport(), QEvent::MouseButtonDblClick, centre(label));
  EXPECT_EQ(host.doubleClicked, std::vector<int>{2});
  // This point lies below the last row; the parent still hears of the double click, with item -1.
  mouse(host.view()->viewport(), QEvent::MouseButtonDblClick, QPoint(label.left, label.bottom + 80));
  EXPECT_EQ(host.doubleClicked, (std::vector<int>{2, -1}));

  // The comparison gets the items' data, not their rows. b - a sorts downwards, giving 12, 11, 10,
  // so the names read b, a, c.
  host.list.SortItems([](LPARAM a, LPARAM b, LPARAM) { return static_cast<int>(b - a); }, 0);
  EXPECT_EQ(host.list.GetItemData(0), 12u);
  LVFINDINFO find{LVFI_PARAM, nullptr, 10, {0, 0}, 0};
  EXPECT_EQ(host.list.FindItem(&find), 2);
  EXPECT_STREQ(host.list.GetItemText(2, 0), "c");

  EXPECT_TRUE(host.list.DeleteItem(1));
  EXPECT_EQ(host.deleted, std::vector<int>{11});
  EXPECT_TRUE(host.list.DeleteAllItems());
  // Row 1 with data 11 went first; deleting the rest then notifies item by item in row order, 12
  // before 10.
  EXPECT_EQ(host.deleted, (std::vector<int>{11, 12, 10}));
  EXPECT_EQ(host.list.GetItemCount(), 0);
  host.DestroyWindow();
  settle();
}

TEST(ListCtrl, LabelEditKeepsTheTextOnlyWhenTheParentTakesIt) {
  for (const char* typed : {"新しい名前", "却下"}) {
    SCOPED_TRACE(typed);
    ListHost host(LVS_REPORT | LVS_EDITLABELS);
    ASSERT_TRUE(host.create());
    host.list.InsertColumn(0, "名前", LVCFMT_LEFT, 200);
    host.list.InsertItem(0, "A4");
    CEdit* edit = host.list.EditLabel(0);
    ASSERT_NE(edit, nullptr);
    auto* line = qobject_cast<QLineEdit*>(pelna::mfc::widgetOf(edit->m_hWnd));
    ASSERT_NE(line, nullptr);
    line->setText(QString::fromUtf8(typed));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &enter);
    EXPECT_EQ(host.list.GetEditControl(), nullptr);
    // ListHost answers 0 for the refused text, so the label from before the edit stays.
    EXPECT_STREQ(host.list.GetItemText(0, 0), std::string(typed) == "却下" ? "A4" : typed);
    host.DestroyWindow();
    settle();
  }
}

// A list view made as a view: its window is a list view.
class ResultView : public CListView {
 public:
  ResultView() = default;
};

// A column makes room for a row's text, its check box and its indent where the text does not fit,
// and keeps its own width where it does, also after a shorter row.
TEST(ListCtrl, AColumnWidensForARowsTextOnlyWhereTheTextDoesNotFit) {
  struct Case {
    const char* name;
    DWORD extended;
    int indent;
    std::vector<const char*> texts;
  };
  const Case cases[] = {
      {"short texts keep the given widths", 0, 0, {"対象", "×"}},
      {"a long result widens its column", 0, 0, {"", "業務管理ファイルをチェックしています。しばらくお待ちください。"}},
      {"a first column with a check box", LVS_EX_CHECKBOXES, 0, {"DVD-R 4.7GB 片面一層", ""}},
      {"an indented first column", 0, 3, {"報告書オリジナルファイルフォルダ", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListHost host(LVS_REPORT | LVS_SINGLESEL);
    ASSERT_TRUE(host.create());
    host.list.SetExtendedStyle(c.extended | LVS_EX_FULLROWSELECT);
    const int given[] = {80, 100};
    for (int column = 0; column < 2; ++column) host.list.InsertColumn(column, "", LVCFMT_LEFT, given[column]);
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_INDENT;
    // LVITEM has a writable text pointer because the same struct also serves to read text back.
    item.pszText = const_cast<LPSTR>(c.texts[0]);
    item.iIndent = c.indent;
    ASSERT_EQ(host.list.InsertItem(&item), 0);
    host.list.SetItemText(0, 1, c.texts[1]);
    host.list.InsertItem(1, "");
    host.ShowWindow(SW_SHOW);
    settle();
    pelna::mfc::widenColumnsForRow(host.list, 0);
    const std::vector<int> widened = {host.list.GetColumnWidth(0), host.list.GetColumnWidth(1)};
    // A shorter row after it narrows nothing.
    pelna::mfc::widenColumnsForRow(host.list, 1);
    const QTreeWidget* view = host.view();
    ASSERT_NE(view, nullptr);
    for (int column = 0; column < 2; ++column) {
      SCOPED_TRACE(column);
      const QString text = QString::fromUtf8(c.texts[static_cast<std::size_t>(column)]);
      // The need is measured here with the widget's own font, independently of widenColumnsForRow,
      // so the two can be compared.
      int needed = view->fontMetrics().horizontalAdvance(text);
      if (column == 0) {
        // An indent step is 16 pixels wide, so indent 3 adds 48. Indent and check box take room in
        // the first column only.
        needed += c.indent * 16;
        if (c.extended & LVS_EX_CHECKBOXES) needed += view->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view);
      }
      EXPECT_EQ(host.list.GetColumnWidth(column), widened[static_cast<std::size_t>(column)]);
      if (needed > given[column]) {
        EXPECT_GT(widened[static_cast<std::size_t>(column)], needed) << "the text shows whole, with its margins";
      } else {
        EXPECT_EQ(widened[static_cast<std::size_t>(column)], given[column]) << "a text that fits leaves the width";
      }
    }
  }
}

TEST(ListView, IsAListViewWindowReachedThroughGetListCtrl) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
  // Made with new, as an MFC view deletes itself once its window is gone; the test destroys the
  // parent and never deletes the view.
  auto* view = new ResultView;
  ASSERT_TRUE(view->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL,
                           CRect(0, 0, 300, 200), &parent, 1));
  EXPECT_EQ(pelna::windowClassName(view->m_hWnd), WC_LISTVIEW);
  CListCtrl& list = view->GetListCtrl();
  list.InsertColumn(0, "ファイル", LVCFMT_LEFT, 100);
  EXPECT_EQ(list.InsertItem(0, "一"), 0);
  EXPECT_EQ(view->GetListCtrl().GetItemCount(), 1);
  parent.DestroyWindow();
  settle();
}

}  // namespace
