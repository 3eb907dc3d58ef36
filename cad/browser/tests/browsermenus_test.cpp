// The browser's menus and keys, used as a user does: the file list's context menu with its
// send-to entries, a band drawn over the thumbnails, Tab between the panes, the modeless
// frame's menu bar and accelerators, help, and the busy cursor while thumbnails are made.

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <fstream>

#include "browserenvironment.h"
#include "cad/browser/browserhelp.h"
#include "cad/browser/fileoperation.h"
#include "cad/browser/gtcoreframe.h"
#include "cad/browser/gtcoreids.h"
#include "cad/browser/gtfiledialog.h"
#include "cad/browser/gtimagelist.h"
#include "cad/browser/orvikdoc.h"
#include "cad/browser/orviklistview.h"
#include "cad/browser/orviktreeview.h"
#include "cad/browser/sendto.h"
#include "platform/mfc/cmenu.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/accelerator.h"
#include "platform/win/menu.h"
#include "platform/win/message.h"
#include "platform/win/resource.h"
#include "platform/win/shell.h"

namespace fs = std::filesystem;
using namespace browsertest;

namespace {

// One item of a shown menu, its popup's items below it.
struct Shown {
  std::string text;
  UINT id = 0;
  // Either flag, grayed or disabled, counts as grey.
  bool grey = false;
  bool separator = false;
  std::vector<Shown> popup;
};

// Copies the menu with its popups into plain values, so that a test can look at them after the
// menu itself is gone.
std::vector<Shown> shownItems(HMENU menu) {
  std::vector<Shown> items;
  for (const pelna::MenuItemView& view : pelna::menuItems(menu)) {
    Shown item;
    item.text = view.text;
    item.id = view.id;
    item.grey = (view.flags & (MF_GRAYED | MF_DISABLED)) != 0;
    item.separator = (view.flags & MF_SEPARATOR) != 0;
    if (view.popup) item.popup = shownItems(view.popup);
    items.push_back(item);
  }
  return items;
}

// Takes one level only; a popup's texts need a call of their own. Separators come out as "-",
// which makes their place part of the comparison.
std::vector<std::string> texts(const std::vector<Shown>& items) {
  std::vector<std::string> result;
  for (const Shown& item : items) result.push_back(item.separator ? "-" : item.text);
  return result;
}

// The right button pressed and let go, and the context-menu request the desktop makes of it.
void rightButton(QWidget* widget, QPoint at) {
  // QTest sends just the button events. On a desktop the platform adds the context-menu request,
  // so it is sent by hand here, with the point in widget and in screen coordinates.
  QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, at);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QCoreApplication::sendEvent(widget, &request);
  settle();
}

// Saves `menu` as the desktop shows it.
void saveMenu(HMENU menu, const char* name) {
  QMenu shown;
  pelna::mfc::fillQtMenu(&shown, menu);
  // The menu is never opened, so it has to be given its size before it can be grabbed.
  shown.adjustSize();
  shown.grab().save(QString::fromStdString(std::string(PELNA_TEST_BINARY_DIR) + "/" + name));
}

// Six small drawings are enough to fill two rows of three thumbnails, which the band test counts
// on. Menus are not really shown: a chooser function receives the menu, records it and answers the
// command to run.
class BrowserMenus : public BrowserFrameTest {
 protected:
  void SetUp() override {
    BrowserFrameTest::SetUp();
    for (const char* name : {"a.dxf", "b.dxf", "c.dxf", "d.dxf", "e.dxf", "f.dxf"}) write(std::string("site/") + name, planDxf());
  }
  void TearDown() override {
    // Puts the chooser back even when a test ends before rightClick has done so. If rightClick was
    // never used, this is an empty function.
    pelna::setPopupMenuChooser(previousChooser_);
    BrowserFrameTest::TearDown();
  }
  // The program's folder, with its send-to folder, is the test's installation.
  void open(int view) { openFrame(root / "site", view, install.string() + "/"); }
  QWidget* viewWidget() const { return pelna::mfc::clientWidgetOf(list->GetSafeHwnd()); }
  int row(const std::string& name) const {
    for (int index = 0; index < list->GetRowCount(); ++index)
      if (list->GetRow(index)->name == name) return index;
    return -1;
  }
  // The point is in the list's client area and is meant for thumbnail mode; tests on details rows
  // use the list control's own window instead.
  QPoint cellCentre(int index) const {
    RECT cell{};
    EXPECT_TRUE(list->GetItemRect(index, &cell, 0));
    return QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  }
  std::vector<std::string> selectedNames() const {
    std::vector<std::string> names;
    for (int index : list->GetSelectedRows()) names.push_back(list->GetRow(index)->name);
    return names;
  }
  // The right button on the list at `at`: the menu shown, and the command `choose` picks.
  std::vector<Shown> rightClick(QWidget* widget, QPoint at, UINT choose = 0, const char* png = nullptr) {
    std::vector<Shown> shown;
    // The chooser refers to local variables of this function, so it is removed again before the
    // return. Answering 0 closes the menu without a command; another value is the command picked,
    // and the settling in rightButton lets it take effect before the caller goes on.
    previousChooser_ = pelna::setPopupMenuChooser([&](HMENU menu, int, int, HWND owner) -> UINT {
      shown = shownItems(menu);
      EXPECT_EQ(owner, frame->GetSafeHwnd()) << "the frame takes the menu's commands";
      if (png) {
        saveMenu(menu, png);
        // Send-to is the third item. When it has no popup there is no submenu handle, and just the
        // main menu is saved.
        if (HMENU sendTo = ::GetSubMenu(menu, 2)) saveMenu(sendTo, (std::string("sendto-") + png).c_str());
      }
      return choose;
    });
    rightButton(widget, at);
    pelna::setPopupMenuChooser(previousChooser_);
    return shown;
  }
  // A send-to shortcut named `name` to `target`.
  void sendToLink(const std::string& name, const fs::path& target) {
    fs::create_directories(install / "SendTo");
    // Throws if a shortcut of that name exists already, so names must differ within one test.
    fs::create_symlink(target, install / "SendTo" / name);
  }

 private:
  pelna::PopupMenuChooser previousChooser_;
};

}  // namespace

TEST_F(BrowserMenus, TheListsContextMenuOffersViewsSendToAndTheCheckAsTheSelectionAllows) {
  const fs::path program = root / "tools" / "viewer";
  write("tools/viewer", "#!/bin/sh\n");
  // The target must be executable to count as a program that can be started.
  fs::permissions(program, fs::perms::owner_all);
  sendToLink("ビューア.lnk", program);
  sendToLink("Mail.lnk", program);
  fs::create_directories(install / "SendTo");
  // Lies in the same folder but does not end in .lnk, so it must be missing from the menu below.
  std::ofstream(install / "SendTo" / "readme.txt") << "not a shortcut";
  open(0);

  // Nothing selected: the check and send-to are grey, the views are offered.
  std::vector<Shown> empty = rightClick(viewWidget(), QPoint(5, 5));
  // An ASSERT, because the lines after it index the four items.
  ASSERT_EQ(texts(empty), (std::vector<std::string>{"表示(&V)", "-", "送る(&S)", "CAD製図基準検査(&C)"}));
  EXPECT_EQ(texts(empty[0].popup), (std::vector<std::string>{"サムネール(&S)", "詳細(&D)"}));
  EXPECT_TRUE(empty[2].grey);
  EXPECT_TRUE(empty[3].grey);

  // With a thumbnail clicked: the shortcuts of the send-to folder, by name, numbered.
  QTest::mouseClick(viewWidget(), Qt::LeftButton, Qt::NoModifier, cellCentre(row("a.dxf")));
  settle();
  // The right button on a thumbnail that is already selected keeps it selected, so send-to and the
  // check become available.
  std::vector<Shown> chosen = rightClick(viewWidget(), cellCentre(row("a.dxf")), 0, "browser-contextmenu.png");
  ASSERT_EQ(chosen.size(), 4u);
  EXPECT_FALSE(chosen[2].grey);
  EXPECT_FALSE(chosen[3].grey);
  // The entries are sorted by name, lose their .lnk and get a number as access key. Their command
  // ids run on from ID_SEND_TO_FIRST in the same order.
  EXPECT_EQ(texts(chosen[2].popup), (std::vector<std::string>{"Mail(&1)", "ビューア(&2)"}));
  EXPECT_EQ(chosen[2].popup[0].id, gtcore::ID_SEND_TO_FIRST);
  EXPECT_EQ(chosen[2].popup[1].id, gtcore::ID_SEND_TO_FIRST + 1);

  // The details view's context menu is the same; its view entry switches the mode.
  rightClick(viewWidget(), cellCentre(row("a.dxf")), gtcore::ID_DETAILS);
  // The command picked from the menu has taken effect by now. In details mode the rows are a
  // separate window, so the next right click goes to the list control's widget.
  EXPECT_EQ(frame->GetInitView(), 1);
  QWidget* rows = pelna::mfc::clientWidgetOf(list->GetListCtrl().GetSafeHwnd());
  std::vector<Shown> details = rightClick(rows, QPoint(20, 5));
  EXPECT_EQ(texts(details), (std::vector<std::string>{"表示(&V)", "-", "送る(&S)", "CAD製図基準検査(&C)"}));
}

TEST_F(BrowserMenus, WithoutShortcutsSendToIsGreyAndTwentyShortcutsGiveSixteenEntries) {
  open(0);
  QTest::mouseClick(viewWidget(), Qt::LeftButton, Qt::NoModifier, cellCentre(row("b.dxf")));
  settle();
  std::vector<Shown> none = rightClick(viewWidget(), cellCentre(row("b.dxf")));
  ASSERT_EQ(none.size(), 4u);
  // The check stays available, so it is the missing folder and not the selection that makes
  // send-to grey.
  EXPECT_TRUE(none[2].grey) << "no send-to folder";
  EXPECT_FALSE(none[3].grey);

  write("tools/tool", "#!/bin/sh\n");
  for (int n = 1; n <= 20; ++n) {
    char name[32];
    // Two digits keep the order by name equal to the order by number; without them t10 would come
    // before t2, and the sixteenth entry would not be t16.
    std::snprintf(name, sizeof name, "t%02d.lnk", n);
    sendToLink(name, root / "tools" / "tool");
  }
  // The shortcuts were made after the frame was opened, so this also shows that the folder is read
  // when the menu is put up and not once at the start.
  std::vector<Shown> many = rightClick(viewWidget(), cellCentre(row("b.dxf")));
  ASSERT_EQ(many.size(), 4u);
  ASSERT_EQ(many[2].popup.size(), 16u);
  EXPECT_EQ(many[2].popup.front().text, "t01(&1)");
  EXPECT_EQ(many[2].popup.back().text, "t16(&16)");
  // Sixteen entries use up the whole id range, from ID_SEND_TO_FIRST to ID_SEND_TO_LAST.
  EXPECT_EQ(many[2].popup.back().id, gtcore::ID_SEND_TO_LAST);
}

TEST_F(BrowserMenus, ASendToEntryStartsItsProgramWithEachSelectedFileAsOneArgument) {
  // Names that a command line would split or unquote arrive whole. This one sorts first, so its
  // thumbnail is in view beside the docked bars.
  const std::string odd = write("site/a \"quoted\" \\name.dxf", planDxf());
  const fs::path out = root / "arguments.txt";
  // The list is written beside its place and moved there whole: the test reads it once it is there.
  write("tools/record", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.string() +
                            ".part' && mv '" + out.string() + ".part' '" + out.string() + "'\n");
  fs::permissions(root / "tools" / "record", fs::perms::owner_all);
  sendToLink("Record.lnk", root / "tools" / "record");
  // A shortcut to a folder or a document runs nothing.
  sendToLink("Folder.lnk", root / "site");
  open(0);
  QTest::mouseClick(viewWidget(), Qt::LeftButton, Qt::NoModifier, cellCentre(row("c.dxf")));
  // Ctrl adds this thumbnail to the one clicked before. The row is looked up by the file name
  // part, as rows carry no folder.
  QTest::mouseClick(viewWidget(), Qt::LeftButton, Qt::ControlModifier, cellCentre(row(fs::path(odd).filename().string())));
  settle();
  ASSERT_EQ(list->GetSelectedCount(), 2);

  // Folder.lnk sorts before Record.lnk, so the first id is the shortcut to the folder and the
  // second, used below, is the recording script.
  rightClick(viewWidget(), cellCentre(row("c.dxf")), gtcore::ID_SEND_TO_FIRST);
  // Nothing is expected to happen, so there is no condition to wait for; a larger number of rounds
  // gives a wrongly started program a chance to show itself.
  settle(20);
  EXPECT_FALSE(fs::exists(out)) << "nothing ran for the folder shortcut";
  // The same refusal asked for directly, where the result can be seen.
  EXPECT_FALSE(gtcore::SendTo(list->GetSendToLinks()[0], {odd}));
  rightClick(viewWidget(), cellCentre(row("c.dxf")), gtcore::ID_SEND_TO_FIRST + 1);
  // The script runs as a process of its own, so its output appears some time after the command has
  // returned.
  ASSERT_TRUE(settleUntil([&out] { return fs::exists(out); }, 20));
  settle();
  std::ifstream read(out);
  std::vector<std::string> arguments;
  for (std::string line; std::getline(read, line);) arguments.push_back(line);
  // One line per argument proves that neither path was split. The order is that of the clicks,
  // c.dxf first, although the quoted name stands before it in the list.
  EXPECT_EQ(arguments, (std::vector<std::string>{(root / "site" / "c.dxf").string(), odd}));
}

TEST(SendToArguments, QuotingKeepsEveryPathWhole) {
  const std::vector<std::vector<std::string>> cases = {
      {"/a/plain.dxf"},
      {"/a/with blank.dxf", "/b/two"},
      {"/q/\"in quotes\".dxf"},
      {"/back\\slash\\", "/end\\\"mixed\\\\\".dxf"},
  };
  // Quoting and splitting must undo each other. The hard case is a path that ends in a backslash,
  // such as /back\slash\, because the closing quote after it could be taken for an escaped one.
  for (const std::vector<std::string>& paths : cases)
    EXPECT_EQ(pelna::splitParameters(gtcore::QuotedArguments(paths)), paths) << gtcore::QuotedArguments(paths);
}

TEST_F(BrowserMenus, AFileDialogsContextMenuOffersOnlyTheViews) {
  CGtFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT_BROWSER, "DXF(*.dxf)|*.dxf||", nullptr);
  dialog.m_nFilterIndex = 0;
  dialog.m_strInitialDir = (root / "site").string();
  std::vector<Shown> shown;
  // DoModal blocks, so the test's steps are handed over as a driver that runs while the dialog is
  // open. The dialog makes a frame of its own and the fixture's `frame` stays null, which is why
  // rightClick cannot be used here.
  gtcore::setFrameModalDriver([&](CGtCoreFrame& browser) {
    settleUntil([&browser] { return !browser.GetListView()->IsWorkerRunning(); });
    settle();
    pelna::PopupMenuChooser previous = pelna::setPopupMenuChooser([&](HMENU menu, int, int, HWND) -> UINT {
      shown = shownItems(menu);
      saveMenu(menu, "filedialog-contextmenu.png");
      return 0;
    });
    rightButton(pelna::mfc::clientWidgetOf(browser.GetListView()->GetSafeHwnd()), QPoint(5, 5));
    pelna::setPopupMenuChooser(previous);
    // Cancel ends the dialog, so that DoModal returns.
    browser.GetFileBar()->SendMessage(WM_COMMAND, gtcore::IDC_CANCEL, 0);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The driver refers to local variables of this test and must not outlive it.
  gtcore::setFrameModalDriver({});
  ASSERT_EQ(texts(shown), (std::vector<std::string>{"表示(&V)"}));
  EXPECT_EQ(texts(shown[0].popup), (std::vector<std::string>{"サムネール(&S)", "詳細(&D)"}));
}

TEST_F(BrowserMenus, ABandDrawnFromAnEmptySpotSelectsTheThumbnailsItTouches) {
  open(0);
  // The indices below rest on this: 0 to 2 form the first row and 3 to 5 the second.
  ASSERT_EQ(list->GetColumns(), 3) << "a view about 675 pixels wide";
  QWidget* view = viewWidget();
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, cellCentre(row("f.dxf")));
  settle();
  // A selection made beforehand, so that the clearing by the press can be seen.
  ASSERT_EQ(selectedNames(), (std::vector<std::string>{"f.dxf"}));

  // From the margin above the first thumbnail to the middle of the second row's second one.
  const QPoint from(4, 4);
  const QPoint to = cellCentre(4);
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
  EXPECT_TRUE(list->IsBanding());
  EXPECT_TRUE(list->GetSelectedRows().empty()) << "a press on an empty spot clears the selection";
  // A move halfway, so that the band grows in steps as it does under a real mouse.
  QTest::mouseMove(view, (from + to) / 2);
  QTest::mouseMove(view, to);
  settle();
  // Taken before the button comes up, while the band is still drawn.
  grab(frame->GetSafeHwnd(), "browser-band.png");
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
  settle();
  EXPECT_FALSE(list->IsBanding());
  // The band ends in the middle of thumbnail 4, second row and second column. It touches columns
  // one and two of both rows, giving 0, 1, 3 and 4; thumbnails 2 and 5 lie to the right of it.
  EXPECT_EQ(list->GetSelectedRows(), (std::vector<int>{0, 1, 3, 4}));
  // The frame was told: the selection's names are in its file-name edit.
  CString names;
  frame->GetFileBar()->NameEdit().GetWindowText(names);
  EXPECT_EQ(std::string(names.GetString()), "\"a.dxf\" \"b.dxf\" \"d.dxf\" \"e.dxf\"");

  // Drawn upwards and leftwards, from below the last row, it still takes what it crosses.
  RECT last{};
  ASSERT_TRUE(list->GetItemRect(5, &last, 0));
  // Four pixels beyond the lower right corner of the last thumbnail, where nothing is listed.
  const QPoint below(last.right + 4, last.bottom + 4);
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, below);
  // The band runs back from the corner to just above the middle of thumbnail 5. It stays inside
  // that cell's column and row, so no other is touched.
  QTest::mouseMove(view, cellCentre(5) - QPoint(0, 10));
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, cellCentre(5) - QPoint(0, 10));
  settle();
  EXPECT_EQ(list->GetSelectedRows(), (std::vector<int>{5}));

  // A click on an empty spot without moving selects nothing.
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, below);
  settle();
  // Thumbnail 5 was still selected before this click, so an empty result means that the click
  // cleared it.
  EXPECT_TRUE(list->GetSelectedRows().empty());
}

namespace {

// Where the focus starts, the key, where it ends, in the modeless browser.
struct TabCase {
  const char* name;
  int view;
  // Either "tree" or "list"; the test's lookup takes whatever is not "tree" for the list.
  const char* from;
  bool shift;
  const char* to;
};

}  // namespace

class BrowserTab : public BrowserMenus, public ::testing::WithParamInterface<TabCase> {};

TEST_P(BrowserTab, TabMovesBetweenTheTreeAndTheList) {
  const TabCase& c = GetParam();
  open(c.view);
  // The list's focus window depends on the mode: the list control in details, the view itself with
  // thumbnails. It is therefore looked up at the time of use.
  auto window = [this](const std::string& place) -> HWND {
    if (place == "tree") return tree->GetTreeCtrl().GetSafeHwnd();
    return list->IsDetailsMode() ? list->GetListCtrl().GetSafeHwnd() : list->GetSafeHwnd();
  };
  ::SetFocus(window(c.from));
  settle();
  // If the focus did not arrive, the key would go to some other window and the result would mean
  // nothing.
  ASSERT_EQ(::GetFocus(), window(c.from));
  QTest::keyClick(pelna::mfc::clientWidgetOf(::GetFocus()), Qt::Key_Tab, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
  settle();
  EXPECT_EQ(::GetFocus(), window(c.to));
  // These cases start without a selection, so the keyboard needs a row to begin from, and that is
  // row 0.
  if (c.view == 1 && std::string(c.to) == "list") {
    EXPECT_EQ(list->GetListCtrl().GetItemState(0, LVIS_FOCUSED), static_cast<UINT>(LVIS_FOCUSED))
        << "the first row takes the focus mark when nothing is selected";
  }
}

// With two panes, Tab and Shift+Tab both lead to the other one, so the direction makes no
// difference to the target. The names become part of the test names and may hold letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Modeless, BrowserTab,
                         ::testing::Values(TabCase{"treeToThumbnails", 0, "tree", false, "list"},
                                           TabCase{"treeToDetails", 1, "tree", false, "list"},
                                           TabCase{"shiftFromTreeToList", 1, "tree", true, "list"},
                                           TabCase{"thumbnailsToTree", 0, "list", false, "tree"},
                                           TabCase{"detailsBackToTree", 1, "list", true, "tree"}),
                         [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

TEST_F(BrowserMenus, InAFileDialogTabGoesOnThroughTheFileBarAndBack) {
  CGtFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT_BROWSER, "DXF(*.dxf)|*.dxf||", nullptr);
  dialog.m_nFilterIndex = 0;
  dialog.m_strInitialDir = (root / "site").string();
  std::vector<std::string> path;
  // The driver walks through the open dialog with the keyboard and collects the stops; they are
  // compared once the dialog has closed.
  gtcore::setFrameModalDriver([&](CGtCoreFrame& browser) {
    settleUntil([&browser] { return !browser.GetListView()->IsWorkerRunning(); });
    settle();
    const HWND treeWindow = browser.GetTreeView()->GetTreeCtrl().GetSafeHwnd();
    const HWND listWindow = browser.GetListView()->GetSafeHwnd();
    const HWND edit = browser.GetFileBar()->NameEdit().GetSafeHwnd();
    const HWND cancel = browser.GetFileBar()->GetDlgItem(gtcore::IDC_CANCEL)->GetSafeHwnd();
    auto name = [&](HWND focus) {
      return focus == treeWindow ? "tree" : focus == listWindow ? "list" : focus == edit ? "edit" : focus == cancel ? "cancel" : "other";
    };
    // The key goes to whichever window has the focus now, so each call starts where the one before
    // it ended.
    auto tab = [&](bool shift) {
      QTest::keyClick(pelna::mfc::clientWidgetOf(::GetFocus()), Qt::Key_Tab, shift ? Qt::ShiftModifier : Qt::NoModifier);
      settle();
      path.push_back(name(::GetFocus()));
    };
    ::SetFocus(treeWindow);
    settle();
    tab(false);  // tree -> list
    tab(false);  // list -> file name
    tab(true);   // file name -> list
    tab(true);   // list -> tree
    // Here the walk passes the end of the ring: backwards from the tree comes Cancel in the file
    // bar, and forwards from Cancel comes the tree again.
    tab(true);   // tree -> Cancel
    tab(false);  // Cancel -> tree
    browser.GetFileBar()->SendMessage(WM_COMMAND, gtcore::IDC_CANCEL, 0);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  gtcore::setFrameModalDriver({});
  EXPECT_EQ(path, (std::vector<std::string>{"list", "edit", "list", "tree", "cancel", "tree"}));
}

TEST_F(BrowserMenus, AHostMakesTheModelessBrowserWithTheLibrarysMenuAndAccelerators) {
  // openFrame is not used because it creates a bare window. LoadFrame takes the title, menu and
  // accelerators from resource IDR_MAINFRAME.
  frame = std::make_unique<CGtCoreFrame>();
  {
    // The scope makes the library's resources the ones that are searched, and it ends as soon as
    // the frame is loaded.
    pelna::ResourceModuleScope resources(gtcore::Module());
    ASSERT_TRUE(frame->LoadFrame(gtcore::IDR_MAINFRAME));
  }
  // As in openFrame, the folders have to be set before InitialUpdateFrame.
  frame->m_szModuleDir = install.string() + "/";
  frame->SetInitDir((root / "site").c_str());
  frame->InitialUpdateFrame();
  frame->ShowWindow(SW_SHOW);
  settle();
  // The fixture's helpers work through these two pointers, so they are filled in by hand.
  list = frame->GetListView();
  tree = frame->GetTreeView();
  ASSERT_TRUE(settleUntil([this] { return !list->IsWorkerRunning(); }));
  CString title;
  frame->GetWindowText(title);
  EXPECT_EQ(std::string(title.GetString()), "G-Bits") << "the document string's first part";

  const std::vector<Shown> bar = shownItems(::GetMenu(frame->GetSafeHwnd()));
  ASSERT_EQ(texts(bar), (std::vector<std::string>{"ファイル(&F)", "編集(&E)", "ツール(&T)", "表示(&V)", "ヘルプ(&H)"}));
  // The text after the tab is the shortcut key shown at the right edge of the menu item.
  EXPECT_EQ(texts(bar[1].popup), (std::vector<std::string>{"切り取り(&T)\tCtrl+X", "コピー(&C)\tCtrl+C",
                                                           "貼り付け(&P)\tCtrl+V", "消去(&D)\tDel", "-",
                                                           "拡張子の設定(&E)"}));
  EXPECT_EQ(texts(bar[3].popup), (std::vector<std::string>{"ツール バー(&T)", "ステータス バー(&S)", "-",
                                                           "サムネール(&S)", "詳細(&D)", "-", "最新の情報に更新(&R)"}));
  saveMenu(::GetSubMenu(::GetMenu(frame->GetSafeHwnd()), 3), "browser-viewmenu.png");
  // The toolbar is docked at the top; the View menu hides and shows it.
  EXPECT_NE(frame->m_wndToolBar.dockBar(), nullptr);
  EXPECT_EQ(frame->m_wndToolBar.buttonCount(), 9);
  // The command toggles the bar, so sending it twice leaves the bar as it was.
  frame->SendMessage(WM_COMMAND, gtcore::ID_TOOLBAR, 0);
  settle();
  EXPECT_FALSE(frame->m_wndToolBar.IsWindowVisible());
  frame->SendMessage(WM_COMMAND, gtcore::ID_TOOLBAR, 0);
  settle();
  EXPECT_TRUE(frame->m_wndToolBar.IsWindowVisible());

  // Ctrl+C copies the selected thumbnail; Delete asks before it moves it to the trash.
  QTest::mouseClick(viewWidget(), Qt::LeftButton, Qt::NoModifier, cellCentre(row("a.dxf")));
  settle();
  QTest::keyClick(viewWidget(), Qt::Key_C, Qt::ControlModifier);
  settle();
  std::vector<std::string> copied;
  // Starts as true so that the false expected below must have been written by the call.
  bool cut = true;
  ASSERT_TRUE(FilesOnClipboard(copied, cut));
  EXPECT_EQ(copied, (std::vector<std::string>{(root / "site" / "a.dxf").string()}));
  EXPECT_FALSE(cut);
  // The answer has to be set before the key is pressed, because the question is put and answered
  // while the key is handled.
  answer(IDNO);
  messages.clear();
  QTest::keyClick(viewWidget(), Qt::Key_Delete);
  settle();
  EXPECT_TRUE(fs::exists(root / "site" / "a.dxf")) << "No keeps the file";
  ASSERT_FALSE(messages.empty()) << "Delete went to the list";
}

TEST_F(BrowserMenus, HelpSaysThatNoHelpFileIsInstalled) {
  open(0);
  // F1 with the host's help context.
  frame->m_nHelpID = 4711;
  // The host's context number is not zero, so F1 asks for help and the missing file is reported in
  // one box.
  QTest::keyClick(viewWidget(), Qt::Key_F1);
  settle();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "ヘルプを表示できません。ヘルプファイルはマスタセットに含まれていません。また、この環境には"
            "Windowsヘルプ（.hlp）形式のヘルプを表示するビューアがありません。\n" +
                gtcore::HelpFilePath());
  // The file takes its name from the running program, which is test_gtcore here.
  EXPECT_EQ(fs::path(gtcore::HelpFilePath()).filename(), "test_gtcore.hlp");
  // Without one F1 asks for nothing; the help menu's commands say the same.
  frame->m_nHelpID = 0;
  QTest::keyClick(viewWidget(), Qt::Key_F1);
  settle();
  // Still the one message from before: with context 0 the key does nothing.
  EXPECT_EQ(messages.size(), 1u);
  for (UINT id : {gtcore::ID_HELP_FINDER, gtcore::ID_HELP_USING, gtcore::ID_CONTEXT_HELP})
    frame->SendMessage(WM_COMMAND, id, 0);
  // One from F1 and one from each of the three commands make four.
  EXPECT_EQ(messages.size(), 4u);
}

TEST_F(BrowserMenus, TheCursorIsBusyWhileThumbnailsAreMade) {
  open(0);
  QWidget* window = pelna::mfc::widgetOf(frame->GetSafeHwnd());
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
  // The worker's own messages: work starts, goes on, ends.
  frame->SendMessage(gtcore::WM_THUMBNAIL_PROGRESS, 0, 6);
  EXPECT_EQ(window->cursor().shape(), Qt::BusyCursor);
  EXPECT_EQ(viewWidget()->cursor().shape(), Qt::BusyCursor) << "over the panes as well";
  // The first parameter tells the stage: 0 at the start, 1 on the way, 2 at the end. The cursor
  // must stay busy through the middle one and change back with the last.
  frame->SendMessage(gtcore::WM_THUMBNAIL_PROGRESS, 1, 3);
  EXPECT_EQ(window->cursor().shape(), Qt::BusyCursor);
  frame->SendMessage(gtcore::WM_THUMBNAIL_PROGRESS, 2, 0);
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
  // A real run: busy while the worker makes the pictures, the arrow once it has ended.
  CGtImageList().RemoveImage(nullptr);
  // The update makes the list start its worker again, as the next line checks, this time with
  // thumbnails to make.
  list->SendMessage(gtcore::WM_BROWSER_UPDATE, 0, 0);
  ASSERT_TRUE(list->IsWorkerRunning());
  // A fast worker may be done before the busy cursor is seen, so its end is accepted as well;
  // otherwise the test would fail by chance.
  ASSERT_TRUE(settleUntil([&] { return window->cursor().shape() == Qt::BusyCursor || !list->IsWorkerRunning(); }));
  ASSERT_TRUE(settleUntil([this] { return !list->IsWorkerRunning(); }));
  // The worker's closing message may still be queued, and the arrow comes back when it is handled.
  settle();
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(viewWidget()->cursor().shape(), Qt::ArrowCursor);
}
