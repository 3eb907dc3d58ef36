// The related-file preview as a user opens it: originals related to a report file through the
// relate dialog (24687, its 32772 commands the edition's), then プレビュー (24777) from the menu
// for the tree's selection or from the file list's selected row opens the split of the report's
// preview and its originals' thumbnails (window type 10); a thumbnail's double click previews that
// original; a file without related files is previewed alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "design/previewpdfview.h"
#include "framework/dialogs/relatedlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/filelistwnd.h"
#include "framework/panes/rzmreferview.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/csplitterwnd.h"
#include "platform/win/message.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;

using apptest::ORG_FOLDER;
// The command under test, then the two window types it can open: 8 for a file previewed alone, 10
// for the split with related originals. windowsOf tells the outcomes apart by these types.
constexpr unsigned PREVIEW = 24777;
constexpr unsigned PREVIEW_WINDOW = 8;
constexpr unsigned SPLIT_WINDOW = 10;

// SetUp registers a report and two originals but relates nothing, so a test chooses its case:
// after relateBothThroughTheMenu the preview command opens a split, without it a lone preview.
// expectTheReportSplit checks the split for both ways of asking, the tree's selection and the file
// list's row.
class RelatePreviewTest : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnasplit-XXXXXX");
        startProgram();
        ASSERT_TRUE(newProject());
        // The report is written as a PDF by the fixture's helper and registered by command 24682
        // with its path, since the tests go on to open and picture its preview. The originals go
        // through registerFileInto.
        const fs::path pdf = writeDeliverablePdf(home / "source" / "report.pdf");
        auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
        bag->setParameter("Path", new std::string(pdf.string()), nullptr);
        bag->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
        ASSERT_TRUE(veltro::processCommandWithParameter(24682, bag));
        settle();
        ASSERT_TRUE(registerFileInto(first(ORG_FOLDER), home / "source" / "a.dwg"));
        ASSERT_TRUE(registerFileInto(first(ORG_FOLDER), home / "source" / "b.dwg"));
        report = first(REPORT_FILE);
        ASSERT_NE(report, nullptr);
        // Tree order again: the thumbnails, the relate list and the nodes below the report are
        // later compared with this vector position by position.
        for (brisco::TreeNode* node = first(ORG_FOLDER)->getTreeMainRef()->getFirstChild(); node;
             node = node->getNextSibling())
            originals.push_back(node->getReference());
        ASSERT_EQ(originals.size(), 2u);
    }

    // 関連付け on the report file: both originals added in dialog 106, then OK.
    void relateBothThroughTheMenu()
    {
        selectInTree(report);
        // Installed before the command, because the modal dialog runs inside menuCommand. The
        // lambda works on whichever dialog comes up and cancels one that is not the relate dialog,
        // which leaves the originals unrelated and the later checks failing.
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            auto* dialog = dynamic_cast<veltro::RelateDlg*>(&shown);
            if (!dialog) {
                shown.EndDialog(IDCANCEL);
                return;
            }
            // The owner comes first, then its unrelated files, then Add: the button acts on what
            // is selected at that moment.
            dialog->ownerList().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            for (int i = 0; i < dialog->unrelatedList().GetItemCount(); ++i)
                dialog->unrelatedList().SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
            dialog->GetDlgItem(veltro::RelateDlg::ADD_BUTTON)->SendMessage(BM_CLICK);
            dialog->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        menuCommand(24687);
    }

    // Returns copies of the matching entries, so a vector taken earlier does not follow windows
    // opened or closed afterwards; the tests call it again after a command.
    std::vector<veltro::WindowManager::WindowType> windowsOf(unsigned type)
    {
        std::vector<veltro::WindowManager::WindowType> found;
        for (const auto& entry : windows()->getWndList()) {
            if (entry.type == type)
                found.push_back(entry);
        }
        return found;
    }

    bool enabled(unsigned id)
    {
        auto* controllers = brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID);
        CCmdUI state;
        state.m_nID = id;
        // Code -1 is MFC's CN_UPDATE_COMMAND_UI, with the CCmdUI passed as the extra argument: the
        // handlers are asked for the command's state and the command itself is not run.
        controllers->OnCmdMsg(id, -1, &state, nullptr);
        return state.enabled() != FALSE;
    }

    // The split of the report: its file on the left, the thumbnails of its originals on the right.
    void expectTheReportSplit(const char* picture)
    {
        const auto splits = windowsOf(SPLIT_WINDOW);
        // A failed ASSERT leaves just this helper, and the calling test goes on with its next
        // statement.
        ASSERT_EQ(splits.size(), 1u);
        EXPECT_EQ(splits.front().id, report->getID());
        // The listed window is the splitter itself; the frame that carries the title and is
        // resized below is reached through GetParentFrame.
        auto* splitter = dynamic_cast<CSplitterWnd*>(splits.front().window);
        ASSERT_NE(splitter, nullptr);
        EXPECT_NE(dynamic_cast<tarnel::CPreviewPDFView*>(splitter->GetPane(0, 0)), nullptr);
        auto* thumbnails = dynamic_cast<veltro::CRZMReferView*>(splitter->GetPane(0, 1));
        ASSERT_NE(thumbnails, nullptr);
        // Compared by object ID and in order, so swapped thumbnails fail as well as missing ones.
        std::vector<unsigned> shown;
        for (int i = 0; i < thumbnails->GetItemCount(); ++i)
            shown.push_back(thumbnails->GetMatchItem(i)->objectId);
        EXPECT_EQ(shown, (std::vector<unsigned>{originals[0]->getID(), originals[1]->getID()}));
        EXPECT_EQ(titleOf(splitter->GetParentFrame()), "report.pdf");
        // The report's PDF view sits in the split's left pane, so no separate preview window may
        // have been opened for it.
        EXPECT_TRUE(windowsOf(PREVIEW_WINDOW).empty());
        settle();
        CFrameWnd* child = splitter->GetParentFrame();
        // A fixed size gives the picture the same extent on each run, and the settle after it lets
        // the new layout take effect before the grab.
        child->MoveWindow(0, 0, 900, 420);
        settle();
        const std::string path = grab(child->GetSafeHwnd(), picture);
        // The picture is copied out just when PELNA_SHOT_DIR is set. Overwriting lets a repeated
        // run replace its earlier picture, where a plain copy would throw on the existing file.
        if (const char* shots = std::getenv("PELNA_SHOT_DIR"))
            fs::copy_file(path, fs::path(shots) / picture, fs::copy_options::overwrite_existing);
    }

    IPelna* report = nullptr;
    std::vector<IPelna*> originals;
};

TEST_F(RelatePreviewTest, theMenuRelatesTheOriginalsUnderTheReportAndItsPreviewShowsThemBesideIt)
{
    relateBothThroughTheMenu();
    auto& relate = dynamic_cast<brisco::PelnaRelate&>(report->getRole(brisco::ROLE_RELATE));
    EXPECT_EQ(std::vector<IPelna*>(relate.getRelateList().begin(), relate.getRelateList().end()), originals);
    // The edition's relate command puts each original under the report, in relation order.
    std::vector<IPelna*> below;
    // This walks the tree, not the relate list: the first check shows the relation, this one the
    // nodes placed under the report.
    for (brisco::TreeNode* node = report->getTreeMainRef()->getFirstChild(); node; node = node->getNextSibling())
        below.push_back(node->getReference());
    EXPECT_EQ(below, originals);

    selectInTree(report);
    EXPECT_TRUE(enabled(PREVIEW));
    menuCommand(PREVIEW);
    expectTheReportSplit("relate-preview-split.png");

    // Asked again, the open split comes forward.
    menuCommand(PREVIEW);
    // Still one split after the second command, so the open window was found again and no
    // duplicate was made.
    ASSERT_EQ(windowsOf(SPLIT_WINDOW).size(), 1u);

    // A thumbnail's double click previews its original alone; the split keeps its two.
    auto* bag = new veltro::CommandParameter({PRODUCT, PREVIEW, 0});
    // The target names the original explicitly. The tree still has the report selected, so without
    // it the command would have no way to tell which thumbnail was meant.
    bag->setTarget(new unsigned(originals[0]->getID()));
    // SendMessage returns after the command has been handled, so its result can be checked at
    // once: non-zero is expected for a preview that was opened.
    EXPECT_NE(::SendMessage(frame->GetSafeHwnd(), WM_USER, PREVIEW, reinterpret_cast<LPARAM>(bag)), 0);
    settle();
    const auto previews = windowsOf(PREVIEW_WINDOW);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews.front().id, originals[0]->getID());
    auto* splitter = dynamic_cast<CSplitterWnd*>(windowsOf(SPLIT_WINDOW).front().window);
    EXPECT_EQ(dynamic_cast<veltro::CRZMReferView*>(splitter->GetPane(0, 1))->GetItemCount(), 2);

    // Window > Close all takes both; the report's preview then opens a new split.
    menuCommand(25177);
    // Both lists must be empty first; otherwise the single split found further down could be the
    // old one brought forward and not a new one.
    EXPECT_TRUE(windowsOf(SPLIT_WINDOW).empty());
    EXPECT_TRUE(windowsOf(PREVIEW_WINDOW).empty());
    selectInTree(report);
    menuCommand(PREVIEW);
    ASSERT_EQ(windowsOf(SPLIT_WINDOW).size(), 1u);
    menuCommand(25177);
}

TEST_F(RelatePreviewTest, theFileListPreviewsItsSelectedRowInTheSplit)
{
    relateBothThroughTheMenu();
    selectInTree(first(REPORT_FOLDER));
    menuCommand(24780);
    // Window type 4 is the file list that command 24780 opens for the selected folder.
    const auto lists = windowsOf(4);
    ASSERT_EQ(lists.size(), 1u);
    auto* pane = dynamic_cast<veltro::FileListWnd*>(lists.front().window->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(pane, nullptr);
    CGrid& grid = pane->getGrid();
    // Row 0 holds the headings and row 1 the one report file, hence 2 rows and the click on row 1.
    ASSERT_EQ(grid.GetRows(), 2);
    clickRow(grid, 1);
    // The tree's selection is still the folder, for which the last test expects the command
    // disabled; enabled here means that the clicked row decides.
    EXPECT_TRUE(enabled(PREVIEW));
    menuCommand(PREVIEW);
    expectTheReportSplit("relate-preview-split-from-list.png");
    menuCommand(25177);
}

TEST_F(RelatePreviewTest, aFileWithoutRelatedFilesIsPreviewedAloneAndAFolderNotAtAll)
{
    selectInTree(first(REPORT_FOLDER));
    // Nothing can be previewed for a folder, and this also shows that `enabled` can answer false,
    // which gives the other checks their meaning.
    EXPECT_FALSE(enabled(PREVIEW));
    selectInTree(report);
    EXPECT_TRUE(enabled(PREVIEW));
    menuCommand(PREVIEW);
    // The originals exist in the project but are not related to this report, so they must not lead
    // to a split.
    EXPECT_TRUE(windowsOf(SPLIT_WINDOW).empty());
    const auto previews = windowsOf(PREVIEW_WINDOW);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews.front().id, report->getID());
    menuCommand(25177);
}

}  // namespace
