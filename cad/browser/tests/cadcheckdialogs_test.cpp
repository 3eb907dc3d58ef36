// The dialogs of the CAD standard check, used as a user does: the in-place name list of the
// settings, the result tree read from the editor's result file with its outline, and the
// progress dialog the file list keeps.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "browserenvironment.h"
#include "cad/browser/browserhelp.h"
#include "cad/browser/cadcheckprogressdlg.h"
#include "cad/browser/cadcheckresultdlg.h"
#include "cad/browser/cadchecksettingdlg.h"
#include "cad/browser/gtcoreframe.h"
#include "cad/browser/gtcoreids.h"
#include "cad/browser/orviklistview.h"
#include "platform/mfc/clipboard.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/text/cp932.h"
#include "platform/win/globalmemory.h"

namespace fs = std::filesystem;
using namespace browsertest;

namespace {

// Two templates give every test here two drawing names to choose from, which lets the first test
// tell a choice of the second name from a choice of the first.
class CadCheckDialogs : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    write("templates/道路_D-平面図.qmf", "");
    write("templates/河川_C-縦断図.qmf", "");
    useLayerTemplates("templates");
  }
  // The editor's result file, in the system code page.
  std::string resultFile(const std::string& text) {
    // The literals in this source are UTF-8 while the dialog reads code page 932. A character
    // without a counterpart there yields no value, which fails the expectation and leaves an empty
    // file.
    const std::optional<std::string> bytes = cp932::fromUtf8(text);
    EXPECT_TRUE(bytes.has_value());
    return write("result.txt", bytes.value_or(""));
  }
  // The point is in the list's client coordinates, which is what the mouse events sent to its
  // client widget take.
  static QPoint cellCentre(CListCtrl& list, int row, int column) {
    CRect cell;
    EXPECT_TRUE(list.GetSubItemRect(row, column, LVIR_BOUNDS, cell));
    return QPoint(cell.CenterPoint().x, cell.CenterPoint().y);
  }
  static std::string clipboardText() {
    std::string text;
    if (!::OpenClipboard(nullptr)) return text;
    // The text is copied into the string before the unlock, because the pointer is only good while
    // the block is locked. A clipboard that cannot be opened or holds no text gives an empty
    // string.
    if (HGLOBAL block = ::GetClipboardData(CF_TEXT)) {
      if (const char* bytes = static_cast<const char*>(::GlobalLock(block))) text = bytes;
      ::GlobalUnlock(block);
    }
    ::CloseClipboard();
    return text;
  }
};

}  // namespace

TEST_F(CadCheckDialogs, ADoubleClickOnANameCellOpensTheNameListAndTheChoiceFillsTheCell) {
  CCadCheckSettingDlg settings(nullptr, install.string());
  // Two drawings make two rows, so a name put into row 1 can be shown to leave row 0 alone.
  settings.m_drawings = {(root / "a.dxf").string(), (root / "b.dxf").string()};
  settings.m_strInfoFile = (root / "info.txt").string();
  std::vector<std::string> offered;
  pelna::mfc::ModalDriverScope driver([&](CDialog&) {
    CComboListCtrl& list = settings.List();
    CComboBox& names = list.DropDown();
    // The names are taken from the drop-down itself, so later checks compare by position:
    // offered[1] is whatever stands second in the list.
    for (int index = 0; index < names.GetCount(); ++index) {
      CString text;
      names.GetLBText(index, text);
      offered.push_back(text.GetString());
    }
    QWidget* rows = pelna::mfc::clientWidgetOf(list.GetSafeHwnd());
    ASSERT_NE(rows, nullptr);
    EXPECT_FALSE(names.IsWindowVisible());

    // The file-name column opens nothing.
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, cellCentre(list, 0, 0));
    settle();
    EXPECT_FALSE(names.IsWindowVisible());

    // The name column of the second row: the list lies over that cell, nothing chosen yet.
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, cellCentre(list, 1, 1));
    settle();
    ASSERT_TRUE(names.IsWindowVisible());
    // The cell is still empty and matches no entry, so the selection is -1 rather than the first
    // name.
    EXPECT_EQ(names.GetCurSel(), -1);
    CRect cell;
    list.GetSubItemRect(1, 1, LVIR_BOUNDS, cell);
    CRect box;
    names.GetWindowRect(&box);
    // GetWindowRect answers in screen coordinates and GetSubItemRect in those of the list, so the
    // box is converted before the two are compared.
    list.ScreenToClient(&box);
    EXPECT_EQ(box.TopLeft(), cell.TopLeft());
    EXPECT_EQ(box.Width(), cell.Width());
    grab(settings.GetSafeHwnd(), "cadcheck-settings-namelist.png");

    // The user goes into the list and picks the second name with the keyboard.
    QWidget* box_ = pelna::mfc::widgetOf(names.GetSafeHwnd());
    names.SetFocus();
    // From no selection the first Down reaches entry 0 and the second entry 1. No Enter follows,
    // so the cell must be filled by the change of selection alone.
    QTest::keyClick(box_, Qt::Key_Down);
    QTest::keyClick(box_, Qt::Key_Down);
    settle();
    EXPECT_EQ(std::string(list.GetItemText(1, 1).GetString()), offered.at(1));
    EXPECT_EQ(std::string(list.GetItemText(0, 1).GetString()), "");

    // Opened again on that cell, the list shows the cell's name.
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, cellCentre(list, 0, 0));
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, cellCentre(list, 1, 1));
    settle();
    // Entry 1 is found again from the text in the cell, after a double click on the file-name
    // column in between.
    EXPECT_EQ(names.GetCurSel(), 1);
    // The list taking the focus back puts the drop-down away.
    names.SetFocus();
    settle();
    ASSERT_TRUE(names.IsWindowVisible());
    list.SetFocus();
    settle();
    EXPECT_FALSE(names.IsWindowVisible());
    // So does a selection that is cleared.
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, cellCentre(list, 1, 1));
    settle();
    ASSERT_TRUE(names.IsWindowVisible());
    // A state of 0 under the LVIS_SELECTED mask clears just the selection bit and leaves the focus
    // bit of each row as it was.
    for (int row = 0; row < list.GetItemCount(); ++row) list.SetItemState(row, 0, LVIS_SELECTED);
    settle();
    EXPECT_FALSE(names.IsWindowVisible());

    // The first row named through the list too, then OK writes the file.
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, cellCentre(list, 0, 1));
    settle();
    // Row 0 has no name yet, so a single Down goes from -1 to entry 0. The rows end up with
    // different names, and the file written by OK shows whether each drawing kept its own.
    QTest::keyClick(box_, Qt::Key_Down);
    settle();
    settings.SendMessage(WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(settings.DoModal(), IDOK);
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_TRUE(messages.empty());
  // Binary mode keeps the bytes as written, so they can be decoded from code page 932 as a whole.
  std::ifstream written(root / "info.txt", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  const std::string text = cp932::toUtf8(bytes).value_or("");
  // Each drawing is written as its full path, a comma with a space, and the chosen name.
  EXPECT_NE(text.find((root / "a.dxf").string() + ", " + offered[0]), std::string::npos) << text;
  EXPECT_NE(text.find((root / "b.dxf").string() + ", " + offered[1]), std::string::npos) << text;
}

TEST_F(CadCheckDialogs, TheResultTreeFollowsTheResultFileAndItsOutlineGoesToTheClipboard) {
  CCadCheckResultDlg result(nullptr);
  // The lines vary what the reader must accept: keywords in either case, leading blanks, and
  // titles with or without quotes. A comma inside quotes stays in the title, so the first item is
  // 線幅違反, 2本 with mark 1. END closes the group, which puts その他 back at the top level, and a line
  // without a keyword is skipped.
  result.m_strResultFile = resultFile(
      "  popup \"道路\", 3\r\n"
      "RESULTITEM \"線幅違反, 2本\", 1\r\n"
      "  ResultItem 文字高さ,2\r\n"
      "END\r\n"
      "これは読まない行\r\n"
      "RESULTITEM \"その他\",5\r\n");
  std::string outline;
  std::vector<std::pair<std::string, int>> items;
  pelna::mfc::ModalDriverScope driver([&](CDialog&) {
    CTreeCtrl& tree = result.Tree();
    // The walk goes along the siblings and recurses into children, with one > per level, so the
    // flat list of pairs also records the nesting. It is a std::function because the lambda has to
    // call itself by name.
    std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
      for (; item; item = tree.GetNextSiblingItem(item)) {
        int image = -1;
        int selected = -1;
        tree.GetItemImage(item, image, selected);
        EXPECT_EQ(image, selected);
        items.emplace_back(std::string(static_cast<std::size_t>(depth), '>') + tree.GetItemText(item).GetString(), image);
        walk(tree.GetChildItem(item), depth + 1);
      }
    };
    walk(tree.GetRootItem(), 0);
    // Eleven marks, one per kind of result.
    ASSERT_NE(tree.GetImageList(TVSIL_NORMAL), nullptr);
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL)->GetImageCount(), 11);
    // Expanding the top level shows the whole tree here, since the items lie at most one level
    // below it.
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) tree.Expand(item, TVE_EXPAND);
    settle();
    grab(result.GetSafeHwnd(), "cadcheck-result.png");

    // Larger: the tree takes the room, the buttons keep to the corner and the lower edge.
    CRect window;
    result.GetWindowRect(&window);
    CRect okBefore;
    CRect listBefore;
    result.GetDlgItem(IDOK)->GetWindowRect(&okBefore);
    result.GetDlgItem(CCadCheckResultDlg::LIST_ID)->GetWindowRect(&listBefore);
    CRect treeBefore;
    tree.GetWindowRect(&treeBefore);
    // The upper left corner stays in place while the window grows by 100 and 60, so differences
    // between screen rectangles are the controls' own movement.
    result.MoveWindow(window.left, window.top, window.Width() + 100, window.Height() + 60);
    settle();
    CRect okAfter;
    CRect listAfter;
    CRect treeAfter;
    result.GetDlgItem(IDOK)->GetWindowRect(&okAfter);
    result.GetDlgItem(CCadCheckResultDlg::LIST_ID)->GetWindowRect(&listAfter);
    tree.GetWindowRect(&treeAfter);
    EXPECT_EQ(okAfter.left - okBefore.left, 100);
    EXPECT_EQ(okAfter.top - okBefore.top, 60);
    EXPECT_EQ(listAfter.left, listBefore.left);
    EXPECT_EQ(listAfter.top - listBefore.top, 60);
    EXPECT_EQ(treeAfter.Width() - treeBefore.Width(), 100);
    CRect client;
    result.GetClientRect(&client);
    CRect treeInClient = treeAfter;
    result.ScreenToClient(&treeInClient);
    // The tree's top offset serves as the margin three times: above the tree, between tree and
    // buttons, and below the buttons. With a client height of 300, a button height of 20 and an
    // offset of 10, the tree is 300 - 20 - 30 = 250 high.
    EXPECT_EQ(treeAfter.Height(), client.Height() - okAfter.Height() - 3 * treeInClient.top);
    // Never smaller than it started.
    MINMAXINFO limits{};
    // The structure starts zeroed, so the limits come from the dialog's handler. They are compared
    // with the size taken before the enlargement, not with the present one.
    result.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, window.Width());
    EXPECT_EQ(limits.ptMinTrackSize.y, window.Height());

    // "結果リスト": the outline on the clipboard; the text editor is not on this machine.
    result.SendMessage(WM_COMMAND, CCadCheckResultDlg::LIST_ID, 0);
    // SendMessage returns after the command has been handled, so the outline can be read at once.
    // It is there even though starting the text editor failed.
    outline = clipboardText();
    // Help has no file to open here and says so.
    result.SendMessage(WM_COMMAND, gtcore::ID_HELP, 0);
    result.SendMessage(WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(result.DoModal(), IDOK);
  EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{
                       {"道路", 3}, {">線幅違反, 2本", 1}, {">文字高さ", 2}, {"その他", 5}}));
  // A group that has a later sibling leads its children's lines with a plus sign, as 道路 does here
  // because その他 follows. Under a group that comes last, blanks stand in that place.
  EXPECT_EQ(outline, "道路\r\n+   +---線幅違反, 2本\r\n+   +---文字高さ\r\nその他\r\n");
  // The whole list is compared, so the order is fixed as well, and closing with OK must add no
  // message.
  EXPECT_EQ(messages, (std::vector<std::string>{"メモ帳が起動できません。",
                                                "ヘルプを表示できません。ヘルプファイルはマスタセットに含まれていません。また、この環境には"
                                                "Windowsヘルプ（.hlp）形式のヘルプを表示するビューアがありません。\n" +
                                                    gtcore::HelpFilePath()}));
}

TEST_F(CadCheckDialogs, AMissingOrUnfinishedResultFileStillShowsWhatItHas) {
  struct Case {
    const char* name;
    const char* file;  // null: no result file
    std::vector<std::string> outline;
  };
  // A missing file and an empty one differ: the first shows the single line 結果なし, the second
  // nothing at all. Groups left open at the end of the file keep their nesting, so 項目 sits two
  // levels down. An END with no open group ends the reading, and 二 never appears.
  const std::vector<Case> cases = {
      {"none", nullptr, {"結果なし"}},
      {"empty", "", {}},
      {"group without END", "POPUP 外, 0\r\nPOPUP 内, 1\r\nRESULTITEM 項目, 2\r\n", {"外", "    +---内", "        +---項目"}},
      {"END at the top", "RESULTITEM 一, 4\r\nEND\r\nRESULTITEM 二, 4\r\n", {"一"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new dialog, so no items carry over from the one before.
    CCadCheckResultDlg result(nullptr);
    result.m_strResultFile = c.file ? resultFile(c.file) : (root / "missing.txt").string();
    std::string outline;
    pelna::mfc::ModalDriverScope driver([&](CDialog&) {
      // The outline is built directly from the root, which leaves out the clipboard and the editor
      // message that the list command brings with it.
      result.BuildResultText(TVI_ROOT, outline);
      result.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(result.DoModal(), IDCANCEL);
    std::string expected;
    // Every line ends with CR LF, the last one included, so an empty tree gives an empty string.
    for (const std::string& line : c.outline) expected += line + "\r\n";
    EXPECT_EQ(outline, expected);
  }
}

TEST_F(CadCheckDialogs, TheFileListKeepsAHiddenProgressDialogForTheCheck) {
  write("site/a.dxf", planDxf());
  CGtCoreFrame frame;
  ASSERT_TRUE(frame.Create(nullptr, "G-Bits", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 500)));
  frame.SetInitDir((root / "site").c_str());
  frame.InitialUpdateFrame();
  settle();
  COrvikListView* list = frame.GetListView();
  CCadCheckProgressDlg& progress = list->GetCheckStatusDlg();
  // The window already exists while hidden, which is why its caption can be read before it is ever
  // shown.
  ASSERT_NE(progress.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(progress.IsWindowVisible());
  CString caption;
  progress.GetWindowText(caption);
  EXPECT_EQ(std::string(caption.GetString()), "CAD製図基準検査状況");
  // What a check of three drawings shows at its second one.
  progress.SetRange(0, 2);
  // Position 2 is the upper end of the range just set, and it must read back unchanged.
  progress.SetPos(2);
  progress.SetText((root / "site" / "a.dxf").string());
  progress.ShowWindow(SW_SHOW);
  settle();
  grab(progress.GetSafeHwnd(), "cadcheck-progress.png");
  EXPECT_EQ(progress.Progress().GetPos(), 2);
  CString shown;
  progress.GetDlgItemText(CCadCheckProgressDlg::TEXT_ID, shown);
  EXPECT_EQ(std::string(shown.GetString()), (root / "site" / "a.dxf").string());
  // The list's worker has to be finished before the frame, and the list with it, is destroyed.
  ASSERT_TRUE(settleUntil([list] { return !list->IsWorkerRunning(); }));
  frame.DestroyWindow();
  settle();
}
