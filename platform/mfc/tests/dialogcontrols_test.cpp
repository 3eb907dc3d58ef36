// The controls that controlDialogs are made of: combo and list boxes, check lists, spin buttons and the
// animation, and a dialog with all of them grabbed as a picture.

#include "platform/mfc/busyanimation.h"
#include "platform/mfc/canimatectrl.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/cspinbuttonctrl.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/module.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

using mfctest::settle;

// The order of the entries matters: with UDS_AUTOBUDDY the spin takes the control just before it
// as its buddy, so edit 1175 must stay directly ahead of 1176. The spin's x of 216 is the edit's
// 176 plus its width of 40. The combo's height of 100 includes the dropped list, so the closed box
// is much lower.
pelna::DialogResources controlDialogs(
    PELNA_THIS_MODULE(),
    {{160, pelna::DialogTemplate{
               WS_POPUP | WS_CAPTION | DS_SETFONT, 0, 0, 0, 330, 200, "環境設定", "ＭＳ Ｐゴシック", 9,
               {{WC_STATIC, "フォルダ(&F)", -1, WS_VISIBLE, 0, 7, 7, 100, 8},
                {WC_TREEVIEW, "", 1035, WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 0,
                 7, 18, 110, 110},
                {WC_STATIC, "テンプレート(&T)", -1, WS_VISIBLE, 0, 124, 7, 100, 8},
                {WC_LISTVIEW, "", 1036, WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0,
                 124, 18, 199, 70},
                {WC_STATIC, "用紙サイズ", -1, WS_VISIBLE, 0, 124, 96, 50, 8},
                {WC_COMBOBOX, "", 1135, WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 176, 94, 80, 100},
                {WC_STATIC, "桁数", -1, WS_VISIBLE, 0, 124, 114, 50, 8},
                {WC_EDIT, "", 1175, WS_VISIBLE | WS_BORDER | ES_RIGHT, 0, 176, 112, 40, 12},
                {UPDOWN_CLASS, "", 1176, WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, 0, 216, 112, 11,
                 12},
                {WC_STATIC, "チェック項目", -1, WS_VISIBLE, 0, 7, 134, 100, 8},
                {WC_LISTBOX, "", 1013, WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY, 0, 7,
                 145, 150, 48},
                {WC_GRID, "", 1044, WS_VISIBLE | WS_BORDER, 0, 165, 130, 158, 44},
                {WC_BUTTON, "OK", IDOK, WS_VISIBLE | BS_DEFPUSHBUTTON, 0, 216, 179, 50, 14},
                {WC_BUTTON, "キャンセル", IDCANCEL, WS_VISIBLE, 0, 273, 179, 50, 14}}}}});

// Joins the template's controls to members, fills them with a known state and counts the
// notifications that arrive. The tests start from this state, so a change in OnInitDialog()
// changes their expected numbers.
class SettingsDialog : public CDialog {
 public:
  SettingsDialog() : CDialog(160) {
    mapControlNotify(1135, CBN_SELCHANGE, [this] { ++choices; });
    mapControlNotify(1013, CLBN_CHKCHANGE, [this] { ++toggles; });
    // Id 2001 is not in the template; a test creates that list itself and uses this counter to
    // show that no selection change is told.
    mapControlNotify(2001, LBN_SELCHANGE, [this] { ++selections; });
    // A nonzero result refuses the step. From 4 a step of 1 gives 5 and is allowed; from 5 it
    // gives 6 and is refused, although the spin's range runs to 7. Steps downwards pass here and
    // are held only by the range.
    mapControlNotify(1176, UDN_DELTAPOS, [](NMHDR* header, LRESULT* result) {
      auto* change = reinterpret_cast<NMUPDOWN*>(header);
      *result = change->iPos + change->iDelta > 5;
    });
  }
  // Ties the member objects to the template's windows. Until this has run they have no window to
  // work on.
  void DoDataExchange(CDataExchange* exchange) override {
    DDX_Control(exchange, 1035, tree);
    DDX_Control(exchange, 1036, list);
    DDX_Control(exchange, 1135, combo);
    DDX_Control(exchange, 1176, spin);
    DDX_Control(exchange, 1013, checks);
    DDX_Control(exchange, 1044, grid);
  }
  BOOL OnInitDialog() override {
    // The base call comes first because it runs the data exchange that attaches the members used
    // below.
    CDialog::OnInitDialog();
    HTREEITEM root = tree.InsertItem("電子納品");
    HTREEITEM report = tree.InsertItem("REPORT", root);
    tree.InsertItem("報告書ファイル", report);
    tree.InsertItem("DRAWING", root);
    tree.Expand(root, TVE_EXPAND);
    tree.Expand(report, TVE_EXPAND);
    // The check box style is set before SetCheck(), so the rows have a box to tick.
    list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.InsertColumn(0, "名称", LVCFMT_LEFT, 150);
    list.InsertColumn(1, "説明", LVCFMT_LEFT, 150);
    const char* rows[][2] = {{"地質調査", "ボーリング柱状図"}, {"測量", "基準点成果"}, {"設計", "図面一式"}};
    for (int i = 0; i < 3; ++i) {
      // Inserting gives the row its first column; the second column is written separately and
      // needs the row to exist.
      list.InsertItem(i, rows[i][0]);
      list.SetItemText(i, 1, rows[i][1]);
    }
    list.SetCheck(1);
    for (const char* size : {"A4", "A3", "B4"}) combo.AddString(size);
    combo.SetCurSel(1);
    // The range is set before the position, so that 3 is judged against 1 to 7. Setting the
    // position also writes "3" into the buddy edit.
    spin.SetRange(1, 7);
    spin.SetPos(3);
    for (const char* item : {"ファイル名", "フォルダ構成", "管理ファイル"}) checks.AddString(item);
    checks.SetCheck(0, 1);
    // The bar separates the columns and "<" aligns a column to the left. This text fills the
    // heading row 0, so three rows in total leave rows 1 and 2 for data.
    grid.SetFormatString("<項目名|<データ");
    grid.SetRows(3);
    grid.SetColWidth(0, 1100);
    grid.SetColWidth(1, 2200);
    grid.SetTextMatrix(1, 0, "業務名称");
    grid.SetTextMatrix(1, 1, "河川改修調査");
    grid.SetTextMatrix(2, 0, "発注者");
    grid.SetTextMatrix(2, 1, "国土交通省");
    // TRUE leaves it to the dialog to set the first focus.
    return TRUE;
  }
  CTreeCtrl tree;
  CListCtrl list;
  CComboBox combo;
  CSpinButtonCtrl spin;
  CCheckListBox checks;
  CGrid grid;
  int choices = 0;
  int toggles = 0;
  int selections = 0;
};

// GetWindowRect() answers in screen coordinates, so the result is turned into the dialog's client
// coordinates to compare controls with each other. The id must exist, as the pointer is used
// unchecked.
RECT rectOf(CWnd& dialog, int id) {
  CRect r;
  dialog.GetDlgItem(id)->GetWindowRect(&r);
  dialog.ScreenToClient(&r);
  return r;
}

TEST(DialogControls, ADialogWithTreeListComboSpinCheckListAndGridLooksAsItsTemplateSays) {
  SettingsDialog dialog;
  // Create() runs OnInitDialog() before it returns, so the controls are already filled here.
  ASSERT_TRUE(dialog.Create(160));
  dialog.ShowWindow(SW_SHOW);
  settle();

  // Where the template puts them: the tree left of the list, the combo below the list, the spin
  // inside its buddy's right edge.
  RECT tree = rectOf(dialog, 1035);
  RECT list = rectOf(dialog, 1036);
  RECT combo = rectOf(dialog, 1135);
  RECT edit = rectOf(dialog, 1175);
  RECT spin = rectOf(dialog, 1176);
  RECT checks = rectOf(dialog, 1013);
  RECT grid = rectOf(dialog, 1044);
  EXPECT_LT(tree.right, list.left);
  EXPECT_GT(combo.top, list.bottom);
  // Shows that the template's height of 100 went to the dropped list and not to the closed box.
  EXPECT_LT(combo.bottom - combo.top, 40);
  // The spin begins exactly where the edit ends, and both share the same top.
  EXPECT_EQ(spin.left, edit.right);
  EXPECT_EQ(spin.top, edit.top);
  EXPECT_GT(checks.top, tree.bottom);
  EXPECT_GT(grid.left, checks.right);
  EXPECT_GT(grid.top, edit.bottom);

  EXPECT_EQ(dialog.spin.GetBuddy()->m_hWnd, dialog.GetDlgItem(1175)->m_hWnd);
  CString shown;
  dialog.GetDlgItem(1175)->GetWindowText(shown);
  EXPECT_STREQ(shown, "3");
  EXPECT_TRUE(dialog.checks.GetCheck(0));
  EXPECT_FALSE(dialog.checks.GetCheck(1));
  std::string path = mfctest::grab(dialog.m_hWnd, "settings_dialog.png");
  // Loading the file back shows that the grab wrote a picture that can be read.
  QImage picture(QString::fromStdString(path));
  EXPECT_FALSE(picture.isNull());
  dialog.DestroyWindow();
  settle();
}

TEST(DialogControls, ComboBoxChoicesAndTexts) {
  SettingsDialog dialog;
  ASSERT_TRUE(dialog.Create(160));
  CComboBox& combo = dialog.combo;
  EXPECT_EQ(combo.GetCount(), 3);
  EXPECT_EQ(combo.GetCurSel(), 1);
  CString text;
  combo.GetLBText(2, text);
  EXPECT_STREQ(text, "B4");
  // For a drop-down list the window text is the chosen entry, here index 1.
  dialog.GetDlgItem(1135)->GetWindowText(text);
  EXPECT_STREQ(text, "A3");
  struct Case {
    const char* find;
    bool exact;
    int expected;
  };
  // The plain search matches the start of an entry and ignores case, so "a" finds "A4" at 0. The
  // exact search also ignores case but needs the whole text: "b4" finds index 2, while "B" finds
  // nothing. The start value -1 searches from the top.
  for (const Case& c : {Case{"a", false, 0}, Case{"b4", true, 2}, Case{"B", true, -1}, Case{"C", false, -1}}) {
    SCOPED_TRACE(c.find);
    EXPECT_EQ(c.exact ? combo.FindStringExact(-1, c.find) : combo.FindString(-1, c.find), c.expected);
  }
  combo.SetItemData(2, 42);
  EXPECT_EQ(combo.GetItemData(2), 42u);
  // The program's choice tells nothing; the user's does.
  combo.SetCurSel(0);
  EXPECT_EQ(dialog.choices, 0);
  auto* box = qobject_cast<QComboBox*>(pelna::mfc::widgetOf(combo.m_hWnd));
  box->setCurrentIndex(2);
  // Qt sends activated only for a user's choice, not for setCurrentIndex(), so the test emits it
  // by hand to stand for the user.
  emit box->activated(2);
  EXPECT_EQ(dialog.choices, 1);
  EXPECT_EQ(combo.GetCurSel(), 2);
  // The return value is the number of entries left, 3 - 1 = 2, not an index.
  EXPECT_EQ(combo.DeleteString(0), 2);
  combo.ResetContent();
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  dialog.DestroyWindow();
  settle();
}

TEST(DialogControls, CheckListAndListBoxSelections) {
  SettingsDialog dialog;
  ASSERT_TRUE(dialog.Create(160));
  auto* widget = qobject_cast<QListWidget*>(pelna::mfc::widgetOf(dialog.checks.m_hWnd));
  ASSERT_NE(widget, nullptr);
  // Ticking through the Qt item stands for the user and is counted once. The SetCheck() call
  // further down is the program's own change and must leave the count at 1.
  widget->item(2)->setCheckState(Qt::Checked);
  EXPECT_EQ(dialog.toggles, 1);
  EXPECT_TRUE(dialog.checks.GetCheck(2));
  dialog.checks.SetCheck(2, 0);
  EXPECT_EQ(dialog.toggles, 1);
  EXPECT_EQ(dialog.checks.SetCurSel(1), 1);
  EXPECT_EQ(dialog.checks.GetCurSel(), 1);
  CString text;
  dialog.checks.GetText(1, text);
  EXPECT_STREQ(text, "フォルダ構成");

  CListBox multiple;
  // LBS_SORT turns the insertion order c, a, b into a, b, c, so index 0 is "a". LBS_EXTENDEDSEL
  // allows several selected rows.
  ASSERT_TRUE(multiple.Create(WS_CHILD | LBS_EXTENDEDSEL | LBS_SORT, CRect(0, 0, 100, 80), &dialog, 2000));
  for (const char* item : {"c", "a", "b"}) multiple.AddString(item);
  multiple.GetText(0, text);
  EXPECT_STREQ(text, "a");
  multiple.SetSel(0);
  multiple.SetSel(2);
  // Filled with -1, which is no valid index, so an entry that GetSelItems() did not write would
  // show.
  int selected[3] = {-1, -1, -1};
  EXPECT_EQ(multiple.GetSelCount(), 2);
  EXPECT_EQ(multiple.GetSelItems(3, selected), 2);
  EXPECT_EQ(selected[0], 0);
  EXPECT_EQ(selected[1], 2);
  // SetCurSel() belongs to single-selection lists, so a list with multiple selection answers with
  // an error.
  EXPECT_EQ(multiple.SetCurSel(0), LB_ERR);
  dialog.DestroyWindow();
  settle();
}

// A list without selection: keys and clicks move through it and tick its boxes, but nothing is
// selected and no selection change is told.
TEST(DialogControls, AListWithoutSelectionSelectsNothingAndStillTicks) {
  SettingsDialog dialog;
  ASSERT_TRUE(dialog.Create(160));
  CCheckListBox none;
  // LBS_NOTIFY is set and the id has a handler in the dialog, so a count of zero means that no
  // change was told, not that nobody was listening.
  ASSERT_TRUE(none.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_NOSEL, CRect(0, 0, 120, 80), &dialog, 2001));
  for (const char* item : {"INDEX_D.XML", "REPORT.XML", "DRAWING.XML"}) none.AddString(item);
  auto* widget = qobject_cast<QListWidget*>(pelna::mfc::widgetOf(none.m_hWnd));
  ASSERT_NE(widget, nullptr);
  // In an ordinary list widget this would also select the row. Here the current row may move, but
  // the selection has to stay empty.
  widget->setCurrentRow(1);
  widget->item(2)->setCheckState(Qt::Checked);
  EXPECT_TRUE(widget->selectedItems().isEmpty());
  EXPECT_EQ(dialog.selections, 0);
  EXPECT_EQ(none.GetCurSel(), LB_ERR);
  EXPECT_EQ(none.SetCurSel(0), LB_ERR);
  EXPECT_TRUE(none.GetCheck(2));
  dialog.DestroyWindow();
  settle();
}

TEST(DialogControls, TheSpinAsksItsParentAndWritesItsBuddy) {
  SettingsDialog dialog;
  ASSERT_TRUE(dialog.Create(160));
  auto buttons = pelna::mfc::widgetOf(dialog.spin.m_hWnd)->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 2);
  // The arrow direction decides which button is which, so the order in which findChildren()
  // returns them does not matter.
  QToolButton* up = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];
  QToolButton* down = up == buttons[0] ? buttons[1] : buttons[0];
  CString shown;
  // Starting at 3, the clicks give 4 and 5; the third would give 6, which the parent refuses, so
  // the text stays at 5.
  for (int expected : {4, 5, 5}) {
    up->click();
    dialog.GetDlgItem(1175)->GetWindowText(shown);
    EXPECT_EQ(std::string(shown), std::to_string(expected));
  }
  // The user types into the buddy: the position follows it.
  dialog.GetDlgItem(1175)->SetWindowText("2");
  // The low word carries the position and the high word tells whether reading it failed. After a
  // text that is no number, as below, the high word is nonzero.
  EXPECT_EQ(LOWORD(dialog.spin.GetPos()), 2);
  // The first click goes from 2 to 1. The second would give 0, which the parent's handler lets
  // pass, so it is the lower limit of 1 that stops it.
  down->click();
  down->click();
  dialog.GetDlgItem(1175)->GetWindowText(shown);
  EXPECT_STREQ(shown, "1");
  dialog.GetDlgItem(1175)->SetWindowText("九");
  EXPECT_NE(HIWORD(dialog.spin.GetPos()), 0);
  int lower = 0;
  int upper = 0;
  dialog.spin.GetRange(lower, upper);
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 7);
  dialog.DestroyWindow();
  settle();
}

TEST(DialogControls, TheAnimationPlaysByItselfWhenItsClipOpens) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
  CAnimateCtrl still;
  CAnimateCtrl playing;
  ASSERT_TRUE(still.Create(WS_CHILD | WS_VISIBLE | ACS_CENTER, CRect(0, 0, 50, 50), &parent, 1059));
  // Only this control has ACS_AUTOPLAY, so the same clip starts by itself here and waits for
  // Play() in the other.
  ASSERT_TRUE(playing.Create(WS_CHILD | WS_VISIBLE | ACS_CENTER | ACS_TRANSPARENT | ACS_AUTOPLAY, CRect(60, 0, 110, 50),
                             &parent, 1060));
  EXPECT_TRUE(still.Open(171));
  EXPECT_TRUE(playing.Open(171));
  EXPECT_FALSE(still.IsPlaying());
  EXPECT_TRUE(playing.IsPlaying());
  // Plays from frame 0 to the last frame, which 0xFFFF stands for, and -1 repeats it without end,
  // so the clip cannot run out during the checks below.
  EXPECT_TRUE(still.Play(0, 0xFFFF, static_cast<UINT>(-1)));
  EXPECT_TRUE(still.IsPlaying());
  // Its clock makes frame after frame, whatever this thread does meanwhile.
  const unsigned seen = still.framesShown();
  // This thread handles no events while it waits, so a new frame can come only from a clock that
  // does not need the event loop. The count is taken beforehand, so frames already shown do not
  // satisfy the wait.
  EXPECT_TRUE(still.waitForFrames(seen + 1, 10000));
  EXPECT_TRUE(playing.Stop());
  EXPECT_FALSE(playing.IsPlaying());
  // The clock stops with the window, though its widget goes only when the events run.
  const QPointer<pelna::mfc::BusyAnimation> animation =
      dynamic_cast<pelna::mfc::BusyAnimation*>(pelna::mfc::widgetOf(still.GetSafeHwnd()));
  // Checked while the window still exists. QPointer turns null when the widget is deleted, so a
  // null here would mean the wrong widget type, and later it only means that the widget is gone.
  ASSERT_FALSE(animation.isNull());
  parent.DestroyWindow();
  // The widget may or may not have been deleted by now. If it is still there, it must have stopped
  // playing already, before settle() is called.
  if (animation) {
    EXPECT_FALSE(animation->playing());
  }
  settle();
}

}  // namespace
