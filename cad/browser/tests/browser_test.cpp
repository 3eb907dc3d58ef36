// The browser frame over a folder of drawings: the folder tree, the list in details and
// thumbnail mode with the worker and the cache, and copy, move and delete with the cache following.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <fstream>

#include "browserenvironment.h"
#include "cad/browser/extensiondlg.h"
#include "cad/browser/fileoperation.h"
#include "cad/browser/gtcoreframe.h"
#include "cad/browser/gtcoreids.h"
#include "cad/browser/gtimagelist.h"
#include "cad/browser/orvikdoc.h"
#include "cad/browser/orviklistview.h"
#include "cad/browser/orviktreeview.h"
#include "platform/mfc/coledroptarget.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "testreset/filemodes.h"

namespace fs = std::filesystem;
using namespace browsertest;

namespace {

class Browser : public BrowserFrameTest {
 protected:
  void SetUp() override {
    BrowserFrameTest::SetUp();
    write("site/plan.dxf", planDxf());
    write("site/broken.dxf", brokenDxf());
    write("site/notes.txt", "not a drawing");
    write("site/b.qmf", std::string(1025, 'x'));
    write("site/old/keep.dxf", planDxf());
    write("site/new/readme.txt", "x");
  }
  // A modeless browser opened at `folder`, in details (1) or thumbnail (0) mode.
  void open(const fs::path& folder, int view) { openFrame(folder, view); }
  std::vector<std::string> names() const {
    std::vector<std::string> shown;
    for (int row = 0; row < list->GetListCtrl().GetItemCount(); ++row) shown.push_back(list->GetRow(row)->name);
    return shown;
  }
  int row(const std::string& name) const {
    for (int index = 0; index < list->GetListCtrl().GetItemCount(); ++index)
      if (list->GetRow(index)->name == name) return index;
    return -1;
  }
  void select(const std::vector<std::string>& chosen) {
    CListCtrl& control = list->GetListCtrl();
    for (int index = 0; index < control.GetItemCount(); ++index) control.SetItemState(index, 0, LVIS_SELECTED);
    for (const std::string& name : chosen) control.SetItemState(row(name), LVIS_SELECTED, LVIS_SELECTED);
  }
  std::string shownFolder() const { return frame->GetDocument()->GetPathName(); }
};

}  // namespace

TEST_F(Browser, TheTreeOpensTheFolderAndTheDetailsListShowsItsFoldersAndDrawings) {
  open(root / "site", 1);
  EXPECT_EQ(shownFolder(), (root / "site").string());
  CBrowserTreeCtrl& control = tree->GetTreeCtrl();
  EXPECT_EQ(control.GetItemPath(control.GetSelectedItem()), (root / "site").string());
  // Folders first, then the drawings by name; other files are not drawings.
  EXPECT_EQ(names(), (std::vector<std::string>{"new", "old", "b.qmf", "broken.dxf", "plan.dxf"}));
  CListCtrl& rows = list->GetListCtrl();
  EXPECT_EQ(std::string(rows.GetItemText(row("b.qmf"), 1).GetString()), "2 KB");
  EXPECT_EQ(std::string(rows.GetItemText(row("old"), 1).GetString()), "");
  EXPECT_EQ(std::string(rows.GetItemText(row("b.qmf"), 2).GetString()), "qmf ファイル");
  EXPECT_EQ(frame->GetInitView(), 1);

  // A header click on the size sorts by size, a second one the other way round with folders last.
  NMLISTVIEW click{};
  click.hdr.idFrom = COrvikListView::LIST_ID;
  click.hdr.code = LVN_COLUMNCLICK;
  click.iSubItem = 1;
  list->SendMessage(WM_NOTIFY, COrvikListView::LIST_ID, reinterpret_cast<LPARAM>(&click));
  EXPECT_EQ(names().back(), "b.qmf");
  list->SendMessage(WM_NOTIFY, COrvikListView::LIST_ID, reinterpret_cast<LPARAM>(&click));
  EXPECT_EQ(names().front(), "b.qmf");
  EXPECT_TRUE(list->GetRow(3)->folder && list->GetRow(4)->folder);
  EXPECT_EQ(frame->GetInitSort(), 1);
  EXPECT_EQ(frame->GetInitOrder(), 1);

  // The tree below the folder: its sub-folders, one without sub-folders of its own.
  HTREEITEM site = control.GetSelectedItem();
  tree->GetTreeCtrl().Expanding(site);
  std::vector<std::string> children;
  for (HTREEITEM child = control.GetChildItem(site); child; child = control.GetNextSiblingItem(child))
    children.push_back(std::string(control.GetItemText(child).GetString()));
  EXPECT_EQ(children, (std::vector<std::string>{"new", "old"}));

  // Opening a sub-folder moves tree and list there; opening it again does nothing.
  EXPECT_TRUE(frame->GetDocument()->OnOpenDocument((root / "site/old").c_str()));
  EXPECT_FALSE(frame->GetDocument()->OnOpenDocument((root / "site/old").c_str()));
  EXPECT_EQ(control.GetItemPath(control.GetSelectedItem()), (root / "site/old").string());
  EXPECT_EQ(names(), (std::vector<std::string>{"keep.dxf"}));
  grab(frame->GetSafeHwnd(), "browser-details.png");

  // A folder made or removed on disk follows with a refresh.
  fs::create_directories(root / "site/added");
  fs::remove_all(root / "site/new");
  frame->SendMessage(WM_COMMAND, gtcore::ID_REFRESH, 0);
  children.clear();
  for (HTREEITEM child = control.GetChildItem(site); child; child = control.GetNextSiblingItem(child))
    children.push_back(std::string(control.GetItemText(child).GetString()));
  EXPECT_EQ(children, (std::vector<std::string>{"added", "old"}));
}

TEST_F(Browser, ThumbnailsAreDrawnByThePlugInCachedAndBrokenDrawingsAreNamed) {
  open(root / "site", 0);
  EXPECT_EQ(frame->GetInitView(), 0);
  const std::string plan = (root / "site/plan.dxf").string();
  const std::string broken = (root / "site/broken.dxf").string();
  EXPECT_EQ(cacheStatus(plan), 0) << "a drawn thumbnail is cached";
  EXPECT_EQ(cacheStatus(broken), 4) << "an icon is not";
  // Every listed file ends with a picture; the plan's shows lines on white, the broken one an icon.
  for (int index = 0; index < list->GetListCtrl().GetItemCount(); ++index)
    EXPECT_NE(list->GetMatchItem(index)->GetBitmap().GetSafeHandle(), nullptr) << list->GetRow(index)->name;
  const QImage& drawn = static_cast<HBITMAP>(list->GetMatchItem(row("plan.dxf"))->GetBitmap().GetSafeHandle())->image;
  EXPECT_EQ(drawn.width(), 204);
  EXPECT_EQ(drawn.height(), 143);
  int dark = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) dark += qGray(drawn.pixel(x, y)) < 128;
  EXPECT_GT(dark, 100);
  EXPECT_NE(std::string(frame->m_wndStatusBar.GetPaneText(0).GetString()).find("broken.dxf"), std::string::npos);
  EXPECT_EQ(std::string(frame->m_wndStatusBar.GetPaneText(0).GetString()).find("plan.dxf"), std::string::npos);

  // A click selects, Ctrl toggles; the selection carries over into the details list.
  CRect cell;
  ASSERT_TRUE(list->GetItemRect(row("plan.dxf"), &cell, 0));
  list->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  ASSERT_TRUE(list->GetItemRect(row("b.qmf"), &cell, 0));
  list->SendMessage(WM_LBUTTONDOWN, MK_CONTROL, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  EXPECT_EQ(list->GetSelectedRows(), (std::vector<int>{row("plan.dxf"), row("b.qmf")}));
  list->Invalidate();
  settle();
  grab(frame->GetSafeHwnd(), "browser-thumbnails.png");
  // A selected picture stays visible inside its frame.
  const QImage shown = pelna::mfc::widgetOf(list->GetSafeHwnd())->grab().toImage();
  ASSERT_TRUE(list->GetItemRect(row("plan.dxf"), &cell, 1));
  EXPECT_LT(qGray(shown.pixel(cell.left + 20, cell.top + 20)), 64) << "the drawing's black ground";
  // The selection goes over into the details list; the rows are then refreshed, which clears it.
  frame->SendMessage(WM_COMMAND, gtcore::ID_DETAILS, 0);
  EXPECT_EQ(list->GetSelectedCount(), 2);
  EXPECT_TRUE(list->GetListCtrl().IsWindowVisible());
  settle();
  list->GetListCtrl().SetItemState(row("plan.dxf"), LVIS_SELECTED, LVIS_SELECTED);

  // Back to thumbnails: the cached picture is taken without the plug-in.
  frame->SendMessage(WM_COMMAND, gtcore::ID_THUMBNAILS, 0);
  EXPECT_EQ(list->GetSelectedRows(), (std::vector<int>{row("plan.dxf")}));
  waitForWorker();
  EXPECT_EQ(cacheStatus(plan), 0);

  // F5 refreshes and keeps the cache; the folder's entries are removed as Ctrl+F5 does.
  MSG key{};
  key.hwnd = frame->GetSafeHwnd();
  key.message = WM_KEYDOWN;
  key.wParam = VK_F5;
  EXPECT_TRUE(frame->PreTranslateMessage(&key));
  waitForWorker();
  EXPECT_EQ(cacheStatus(plan), 0) << "F5 alone refreshes and keeps the cache";
  EXPECT_EQ(CGtImageList().RemoveImage((root / "site").c_str()), 1);
  EXPECT_EQ(cacheStatus(plan), 4);
}

TEST_F(Browser, TheExtensionDialogHidesATypeAndFoldersStay) {
  open(root / "site", 1);
  pelna::mfc::ModalDriverScope driver([](CDialog& dialog) {
    auto& list = dynamic_cast<CExtensionDlg&>(dialog).List();
    for (int index = 0; index < list.GetItemCount(); ++index)
      if (std::string(list.GetItemText(index, 0).GetString()) == ".dxf") list.SetCheck(index, FALSE);
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
  });
  frame->SendMessage(WM_COMMAND, gtcore::ID_EXTENSIONS, 0);
  settle();
  EXPECT_EQ(names(), (std::vector<std::string>{"new", "old", "b.qmf"}));
}

TEST_F(Browser, CopyMoveAndDeleteGoThroughTheClipboardAndTheCacheFollows) {
  open(root / "site", 0);
  const std::string plan = (root / "site/plan.dxf").string();
  ASSERT_EQ(cacheStatus(plan), 0);
  frame->SendMessage(WM_COMMAND, gtcore::ID_DETAILS, 0);
  settle();

  // Copy into "old": both copies are there; the source keeps its cache entry.
  select({"plan.dxf"});
  list->OnEditCommand(gtcore::ID_COPY);
  std::vector<std::string> paths;
  bool cut = true;
  ASSERT_TRUE(FilesOnClipboard(paths, cut));
  EXPECT_EQ(paths, (std::vector<std::string>{plan}));
  EXPECT_FALSE(cut);
  ASSERT_TRUE(frame->GetDocument()->OnOpenDocument((root / "site/old").c_str()));
  EXPECT_TRUE(list->CanEdit(gtcore::ID_PASTE));
  list->OnEditCommand(gtcore::ID_PASTE);
  waitForWorker();
  EXPECT_TRUE(fs::exists(root / "site/old/plan.dxf"));
  EXPECT_TRUE(fs::exists(plan));
  EXPECT_EQ(names(), (std::vector<std::string>{"keep.dxf", "plan.dxf"}));
  EXPECT_EQ(cacheStatus(plan), 0);

  // Pasting again asks before it replaces; No keeps the file and says nothing else.
  answer(IDNO);
  messages.clear();
  list->OnEditCommand(gtcore::ID_PASTE);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("置き換えますか"), std::string::npos);

  // Cut in "old", paste into "new" through the tree: moved, the old place's cache entry gone.
  answer(IDYES);
  CGtImageList().SaveImage((root / "site/old/keep.dxf").c_str(), nullptr, nullptr);
  select({"keep.dxf"});
  list->OnEditCommand(gtcore::ID_CUT);
  ASSERT_TRUE(frame->GetDocument()->OnOpenDocument((root / "site/new").c_str()));
  tree->SendMessage(WM_COMMAND, gtcore::ID_PASTE, 0);
  settle();
  EXPECT_TRUE(fs::exists(root / "site/new/keep.dxf"));
  EXPECT_FALSE(fs::exists(root / "site/old/keep.dxf"));
  EXPECT_EQ(cacheStatus((root / "site/old/keep.dxf").string()), 4);
  EXPECT_FALSE(FilesOnClipboard(paths, cut)) << "a move empties the clipboard";

  // Delete asks first: No leaves the file, Yes moves it to the trash and drops its cache entry.
  ASSERT_TRUE(frame->GetDocument()->OnOpenDocument((root / "site").c_str()));
  waitForWorker();
  frame->SendMessage(WM_COMMAND, gtcore::ID_DETAILS, 0);
  settle();
  select({"plan.dxf"});
  answer(IDNO);
  messages.clear();
  list->OnEditCommand(gtcore::ID_CLEAR);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("「plan.dxf」をごみ箱に移動しますか"), std::string::npos);
  EXPECT_TRUE(fs::exists(plan));
  answer(IDYES);
  select({"plan.dxf"});
  list->OnEditCommand(gtcore::ID_CLEAR);
  settle();
  EXPECT_FALSE(fs::exists(plan));
  EXPECT_EQ(cacheStatus(plan), 4);
  EXPECT_EQ(row("plan.dxf"), -1);
  bool trashed = false;
  for (const auto& entry : fs::recursive_directory_iterator(data))
    trashed = trashed || entry.path().filename() == "plan.dxf";
  EXPECT_TRUE(trashed) << "the desktop's trash holds the drawing";

  // The tree deletes its selected folder the same way, and its node goes.
  CBrowserTreeCtrl& control = tree->GetTreeCtrl();
  ASSERT_TRUE(frame->GetDocument()->OnOpenDocument((root / "site/new").c_str()));
  HTREEITEM folder = control.GetSelectedItem();
  ASSERT_EQ(control.GetItemPath(folder), (root / "site/new").string());
  tree->SendMessage(WM_COMMAND, gtcore::ID_CLEAR, 0);
  settle();
  EXPECT_FALSE(fs::exists(root / "site/new"));
  EXPECT_EQ(control.GetItemPath(control.GetSelectedItem()), (root / "site").string());
}

TEST_F(Browser, FileOperationsStayInTheirTargetAndRefuseWhatCannotBeDone) {
  const std::string site = (root / "site").string();
  struct Case {
    const char* what;
    FileOperationKind kind;
    std::vector<std::string> sources;
    std::string target;
    const char* message;
  };
  const Case cases[] = {
      {"a folder into itself", FileOperationKind::Move, {site}, site + "/old", "そのフォルダの中へは移せません"},
      {"a missing file", FileOperationKind::Copy, {site + "/gone.dxf"}, site + "/old", "が見つかりません"},
      {"the parent's name", FileOperationKind::Copy, {site + "/.."}, site + "/old", "が見つかりません"},
      {"into a missing folder", FileOperationKind::Copy, {site + "/plan.dxf"}, site + "/nowhere", "がありません"},
      {"a copy onto itself", FileOperationKind::Copy, {site + "/plan.dxf"}, site, "同じフォルダにはコピーできません"},
  };
  for (const Case& c : cases) {
    messages.clear();

    EXPECT_FALSE(RunFileOperation(nullptr, c.kind, c.sources, c.target)) << c.what;
    ASSERT_EQ(messages.size(), 1u) << c.what;
    EXPECT_NE(messages[0].find(c.message), std::string::npos) << c.what << ": " << messages[0];
  }
  EXPECT_TRUE(fs::exists(site + "/plan.dxf"));
  EXPECT_TRUE(fs::exists(site + "/old/keep.dxf"));
  // A name with separators lands in the target under its last component only.
  EXPECT_TRUE(RunFileOperation(nullptr, FileOperationKind::Copy, {site + "/old/keep.dxf"}, site + "/new/"));
  EXPECT_TRUE(fs::exists(site + "/new/keep.dxf"));
}

TEST_F(Browser, AFolderGoneFromDiskIsToldAndListsNothing) {
  open(root / "site", 1);
  fs::remove_all(root / "site/old");
  messages.clear();
  ASSERT_TRUE(frame->GetDocument()->OnOpenDocument((root / "site/old").c_str()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("フォルダ「" + (root / "site/old").string() + "」を開けません"), std::string::npos);
  EXPECT_TRUE(names().empty());
}

// The super-user too, its file capabilities lowered.
TEST_F(Browser, AnUnreadableFolderIsToldAndListsNothing) {
  fs::create_directories(root / "locked");
  write("locked/x.dxf", planDxf());
  fs::permissions(root / "locked", fs::perms::none);
  pelnatest::FileModesHold modes;
  if (!modes.binds((root / "locked").string()))
    GTEST_SKIP() << "this process reads folders whatever their modes (its capabilities cannot be lowered)";
  open(root / "site", 1);
  messages.clear();
  ASSERT_TRUE(frame->GetDocument()->OnOpenDocument((root / "locked").c_str()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("を開けません"), std::string::npos);
  EXPECT_TRUE(names().empty());
}

namespace {

// A drawing in a form the plug-in cannot read is named in the status bar with what to do.
TEST_F(Browser, ADwgDrawingIsNamedWithTheFormsThatCannotBeReadAndWhatToDo) {
  write("site/saved.dxf", std::string("AC1015") + std::string(64, '\x02'));
  open(root / "site", 0);
  waitForWorker();
  const std::string status = frame->m_wndStatusBar.GetPaneText(0).GetString();
  const std::string told = "DWG形式とバイナリ形式のDXFは読み込めません。ASCII形式のDXFで保存してください: ";
  const size_t at = status.find(told);
  ASSERT_NE(at, std::string::npos) << status;
  const std::string named = status.substr(at + told.size());
  EXPECT_NE(named.find("saved.dxf"), std::string::npos) << status;
  EXPECT_NE(named.find("broken.dxf"), std::string::npos) << "a binary DXF: " << status;
  EXPECT_EQ(status.find("plan.dxf"), std::string::npos) << status;
}

}  // namespace
