// The browser as a modal file dialog, driven as a user would: typed names, a chosen type, a
// quoted folder, a double click, Cancel; the window settings kept between runs.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "browserenvironment.h"
#include "cad/browser/gtcoreframe.h"
#include "cad/browser/gtcoreids.h"
#include "cad/browser/gtfiledialog.h"
#include "cad/browser/orvikdoc.h"
#include "cad/browser/orviklistview.h"
#include "platform/mfc/userprofile.h"

namespace fs = std::filesystem;
using namespace browsertest;

namespace {

constexpr const char* FILTER = "図面(*.dxf;*.qmf)|*.dxf;*.qmf|DXF(*.dxf)|*.dxf|すべてのファイル(*.*)|*.*||";

class FileDialog : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    write("site/a.dxf", planDxf());
    write("site/b plan.dxf", planDxf());
    write("site/c.qmf", "x");
    write("site/old/d.dxf", planDxf());
  }
  // Runs the dialog with `drive` as the user; answers DoModal's result.
  int run(CGtFileDialog& dialog, const std::function<void(CGtCoreFrame&)>& drive) {
    dialog.m_strInitialDir = (root / "site").string();
    gtcore::setFrameModalDriver([&](CGtCoreFrame& frame) {
      settleUntil([&frame] { return !frame.GetListView()->IsWorkerRunning(); });
      settle();
      drive(frame);
    });
    const int result = dialog.DoModal();
    gtcore::setFrameModalDriver({});
    return result;
  }
  static void type(CGtCoreFrame& frame, const char* text) { frame.GetFileBar()->NameEdit().SetWindowText(text); }
  static void press(CGtCoreFrame& frame, UINT id) { frame.GetFileBar()->SendMessage(WM_COMMAND, id, 0); }
  static std::vector<std::string> shown(CGtCoreFrame& frame) {
    std::vector<std::string> names;
    COrvikListView* list = frame.GetListView();
    for (int row = 0; row < list->GetListCtrl().GetItemCount(); ++row) names.push_back(list->GetRow(row)->name);
    return names;
  }
};

}  // namespace

TEST_F(FileDialog, TypedNamesComeBackAsPathsOfTheFolderShown) {
  CGtFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT_BROWSER, FILTER, nullptr);
  std::vector<std::string> seen;
  const int result = run(dialog, [&](CGtCoreFrame& frame) {
    seen = shown(frame);
    // The bars settle beside the frame's docks once it is on screen.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    settleUntil([until] { return std::chrono::steady_clock::now() > until; });
    grab(frame.GetSafeHwnd(), "filedialog.png");
    CString title;
    frame.GetWindowText(title);
    EXPECT_EQ(std::string(title.GetString()).substr(0, 6), "開く");
    type(frame, "\"a.dxf\" \"b plan.dxf\"");
    press(frame, gtcore::IDC_OK);
  });
  EXPECT_EQ(result, IDOK);
  // A new dialog starts at the second type, DXF: the other drawing type is not shown.
  EXPECT_EQ(seen, (std::vector<std::string>{"old", "a.dxf", "b plan.dxf"}));
  const std::string site = (root / "site").string();
  EXPECT_EQ(dialog.GetPathNames(), (std::vector<std::string>{site + "/a.dxf", site + "/b plan.dxf"}));
  EXPECT_EQ(dialog.GetPathName(), site + "/a.dxf");
  EXPECT_EQ(dialog.GetFileName(), "a.dxf");
  EXPECT_EQ(dialog.m_nFilterIndex, 1);

  // Without quotes a name with blanks is one name.
  CGtFileDialog single(TRUE, nullptr, nullptr, 0, FILTER, nullptr);
  EXPECT_EQ(run(single, [](CGtCoreFrame& frame) {
              EXPECT_NE(frame.GetListView()->GetListCtrl().GetStyle() & LVS_SINGLESEL, 0u);
              type(frame, "b plan.dxf");
              press(frame, gtcore::IDC_OK);
            }),
            IDOK);
  EXPECT_EQ(single.GetPathNames(), (std::vector<std::string>{site + "/b plan.dxf"}));
}

TEST_F(FileDialog, PatternsFoldersAndUnpairedQuotesDoNotChooseAndNamesStayInTheFolder) {
  CGtFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT_BROWSER, FILTER, nullptr);
  const int result = run(dialog, [&](CGtCoreFrame& frame) {
    // A pattern picks the first type listing its extension and filters the list.
    type(frame, "*.qmf");
    press(frame, gtcore::IDC_OK);
    // A refresh asked while thumbnails are made waits for the worker to stop.
    settleUntil([&frame] { return shown(frame).size() == 4; }, 10);
    EXPECT_EQ(frame.GetFileBar()->TypeList().GetCurSel(), 0);
    EXPECT_EQ(shown(frame), (std::vector<std::string>{"old", "a.dxf", "b plan.dxf", "c.qmf"}));
    EXPECT_FALSE(frame.m_listPathName.size());
    // An unpaired quote is told and chooses nothing.
    type(frame, "\"a.dxf");
    press(frame, gtcore::IDC_OK);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "ファイル名の区切りを表す”が対になっていません。");
    // A name that would leave the folder is refused.
    type(frame, "../site/a.dxf");
    press(frame, gtcore::IDC_OK);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("フォルダを含められません"), std::string::npos);
    // An empty name chooses nothing and does not close.
    type(frame, "");
    press(frame, gtcore::IDC_OK);
    EXPECT_TRUE(frame.m_listPathName.empty());
    // A quoted folder opens it.
    type(frame, "\"old\"");
    press(frame, gtcore::IDC_OK);
    settle();
    EXPECT_EQ(frame.GetDocument()->GetPathName(), (root / "site/old").string());
    // A double click on a drawing chooses it, once the new folder is listed
    // (the listing follows the folder change, and may lag on a loaded machine).
    settleUntil([&frame] {
      return shown(frame) == std::vector<std::string>{"d.dxf"} && !frame.GetListView()->IsWorkerRunning();
    });
    frame.SendMessage(WM_COMMAND, gtcore::ID_DETAILS, 0);
    settle();
    CListCtrl& rows = frame.GetListView()->GetListCtrl();
    ASSERT_EQ(rows.GetItemCount(), 1);
    rows.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    NMHDR click{};
    click.idFrom = COrvikListView::LIST_ID;
    click.code = NM_DBLCLK;
    frame.GetListView()->SendMessage(WM_NOTIFY, COrvikListView::LIST_ID, reinterpret_cast<LPARAM>(&click));
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.GetPathNames(), (std::vector<std::string>{(root / "site/old/d.dxf").string()}));
  EXPECT_EQ(dialog.m_nView, 1);
}

TEST_F(FileDialog, CancelGivesNothingAndTheSettingsAreKeptOnlyWithTheTopFlag) {
  CGtFileDialog dialog;
  dialog.m_strFilter = FILTER;
  const int result = run(dialog, [](CGtCoreFrame& frame) {
    frame.SendMessage(WM_COMMAND, gtcore::ID_DETAILS, 0);
    frame.GetListView()->GetListCtrl().SetColumnWidth(0, 180);
    type(frame, "\"a.dxf\"");
    press(frame, gtcore::IDC_CANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(dialog.GetPathName(), "");
  EXPECT_EQ(dialog.GetFileName(), "");
  const std::string stored = pelna::mfc::profileString("Settings", "CGtFileDialog");
  EXPECT_EQ(stored.substr(0, 2), "1:");
  EXPECT_NE(stored.find(":180:"), std::string::npos);

  CGtFileDialog again;
  int view = -1;
  run(again, [&view](CGtCoreFrame& frame) {
    view = frame.GetInitView();
    press(frame, gtcore::IDC_CANCEL);
  });
  EXPECT_EQ(view, 1) << "the default dialog remembers its view";

  // A stored entry of the wrong length is ignored; without the top flag nothing is read.
  pelna::mfc::writeProfileString("Settings", "CGtFileDialog", "1:160:0:0:640:480:100:100:120:110:0");
  CGtFileDialog broken;
  run(broken, [&view](CGtCoreFrame& frame) {
    view = frame.GetInitView();
    press(frame, gtcore::IDC_CANCEL);
  });
  EXPECT_EQ(view, 0);
  pelna::mfc::writeProfileString("Settings", "CGtFileDialog", "1:160:0:0:640:480:100:100:120:110:0:0");
  CGtFileDialog plain(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT_BROWSER, FILTER, nullptr);
  run(plain, [&view](CGtCoreFrame& frame) {
    view = frame.GetInitView();
    press(frame, gtcore::IDC_CANCEL);
  });
  EXPECT_EQ(view, 0);
}
