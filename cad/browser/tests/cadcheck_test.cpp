// The CAD standard check from the browser: the settings dialog over the layer templates, its
// refusals, and the editor that is not on this machine.

#include <gtest/gtest.h>

#include <filesystem>

#include "browserenvironment.h"
#include "cad/browser/cadcheck.h"
#include "cad/browser/cadchecksettingdlg.h"
#include "cad/browser/gtcoreframe.h"
#include "cad/browser/gtcoreids.h"
#include "cad/browser/orvikdoc.h"
#include "cad/browser/orviklistview.h"
#include "cad/browser/pathfunctions.h"

namespace fs = std::filesystem;
using namespace browsertest;

using CadCheck = BrowserTest;

// The callbacks only collect what they see into locals captured by reference. The closing checks
// read those locals once the check thread is gone.
TEST_F(CadCheck, TheSettingsNeedANamePerDrawingAndTheMissingEditorIsTold) {
  write("site/a.dxf", planDxf());
  // An empty template is enough, because the drawing name comes from the file name: 道路_D-平面図.qmf
  // is offered as 「道路」－「平面図」.
  write("templates/道路_D-平面図.qmf", "");
  useLayerTemplates("templates");

  CGtCoreFrame frame;
  frame.m_nInitView = 1;
  ASSERT_TRUE(frame.Create(nullptr, "G-Bits", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 500)));
  frame.SetInitDir((root / "site").c_str());
  frame.InitialUpdateFrame();
  settle();
  COrvikListView* list = frame.GetListView();
  ASSERT_EQ(list->GetListCtrl().GetItemCount(), 1);
  list->GetListCtrl().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);

  std::string infoFile;
  std::vector<std::string> rows;
  int settingsSeen = 0;
  // The selection dialog opens from inside the settings dialog's own command, so this callback is
  // re-entered while the outer call still waits in SendMessage. The pointer cast has to come
  // first, since the reference cast below throws for a dialog of another type.
  pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
    if (auto* select = dynamic_cast<CDrawingSelectDlg*>(&dialog)) {
      EXPECT_EQ(select->m_names, (std::vector<std::string>{"「道路」－「平面図」"}));
      dialog.SendMessage(WM_COMMAND, IDOK, 0);
      return;
    }
    auto& settings = dynamic_cast<CCadCheckSettingDlg&>(dialog);
    ++settingsSeen;
    infoFile = settings.m_strInfoFile;
    CListCtrl& list = settings.List();
    for (int row = 0; row < list.GetItemCount(); ++row) rows.push_back(list.GetItemText(row, 0).GetString());
    // Without a name the dialog stays open.
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "図面名が選択されていません。"), messages.end());
    // "複数図面選択" names the selected rows.
    dialog.SendMessage(WM_COMMAND, CCadCheckSettingDlg::SELECT_ID, 0);
    // No row was selected for the first command, so the name cell stays empty. The same command
    // with row 0 selected fills it.
    EXPECT_EQ(std::string(list.GetItemText(0, 1).GetString()), "");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    dialog.SendMessage(WM_COMMAND, CCadCheckSettingDlg::SELECT_ID, 0);
    EXPECT_EQ(std::string(list.GetItemText(0, 1).GetString()), "「道路」－「平面図」");
    EXPECT_EQ(settings.Templates().size(), 1u);
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
  });
  frame.SendMessage(WM_COMMAND, gtcore::ID_CAD_CHECK, 0);
  // A non-null thread pointer marks a running check, and the second command is refused on that
  // state.
  ASSERT_NE(frame.m_pCheckThread, nullptr);
  // A second start while it runs is refused.
  frame.SendMessage(WM_COMMAND, gtcore::ID_CAD_CHECK, 0);
  // The pointer returns to null when the check ends. Waiting for that comes before the last
  // message and the removed file can be judged.
  ASSERT_TRUE(settleUntil([&frame] { return frame.m_pCheckThread == nullptr; }));
  EXPECT_EQ(settingsSeen, 1);
  EXPECT_EQ(rows, (std::vector<std::string>{"a.dxf"}));
  EXPECT_NE(std::find(messages.begin(), messages.end(), "CAD製図基準検査中です。"), messages.end());
  EXPECT_EQ(messages.back(),
            "G-Krilを起動できませんでした。CAD製図基準検査を行うCADエディタ（G-Kril）は別のプラットフォームの"
            "プログラムで、このシステムにはありません。");
  EXPECT_FALSE(infoFile.empty());
  // The information file is a temporary one whose name begins with gtm.
  EXPECT_EQ(GetPathLastName(infoFile.c_str()).substr(0, 3), "gtm");
  EXPECT_FALSE(fs::exists(infoFile)) << "no file is left behind";
  frame.DestroyWindow();
}
