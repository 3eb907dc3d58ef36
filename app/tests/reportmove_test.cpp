// Moving report files of REPORT 1.00, whose delivery names REPORTnn.PDF follow the files' places:
// a row moved in the file list (32804/32805) renumbers the delivery names and their records as one
// undo step; a file moved into another folder (32803) renumbers the names it leaves behind; undo
// brings back the order and the names.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/filelistwnd.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgrid.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;

using apptest::ORG_FOLDER;
using apptest::UNDO;

class ReportMoveTest : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnamove-XXXXXX");
        startProgram();
        ASSERT_TRUE(newProject());
        for (const char* name : {"a.pdf", "b.pdf", "c.pdf"})
            ASSERT_TRUE(registerFileInto(first(REPORT_FOLDER), home / "source" / name));
        files = reports();
        ASSERT_EQ(files.size(), 3u);
    }

    // The report files below the REPORT folder, in tree order.
    std::vector<IPelna*> reports()
    {
        std::vector<IPelna*> found;
        for (brisco::TreeNode* node = first(REPORT_FOLDER)->getTreeMainRef()->getFirstChild(); node;
             node = node->getNextSibling()) {
            if (node->getReference()->getType().pelnaID == REPORT_FILE)
                found.push_back(node->getReference());
        }
        return found;
    }
    std::vector<IPelna*> inOrder(std::initializer_list<int> indexes)
    {
        std::vector<IPelna*> picked;
        for (int i : indexes)
            picked.push_back(files[static_cast<std::size_t>(i)]);
        return picked;
    }
    // Each file's delivery name, and the name its record holds, in the order a, b, c.
    std::vector<std::string> deliveryNames()
    {
        std::vector<std::string> names;
        for (IPelna* file : files)
            names.push_back(file->getImageName());
        return names;
    }
    std::vector<std::string> recordedNames()
    {
        std::vector<std::string> names;
        for (IPelna* file : files)
            names.push_back(recordOf(file).getData("報告書ファイル名"));
        return names;
    }

    std::vector<IPelna*> files;
};

using Names = std::vector<std::string>;
const Names NUMBERED = {"REPORT01.PDF", "REPORT02.PDF", "REPORT03.PDF"};

TEST_F(ReportMoveTest, aRowMovedInTheFileListRenumbersTheDeliveryNamesAndUndoRestoresThem)
{
    ASSERT_EQ(deliveryNames(), NUMBERED);
    ASSERT_EQ(recordedNames(), NUMBERED);
    selectInTree(first(REPORT_FOLDER));
    menuCommand(24780);
    CWnd* list = windows()->getWnd(4, first(REPORT_FOLDER)->getID());
    ASSERT_NE(list, nullptr);
    auto* pane = dynamic_cast<veltro::FileListWnd*>(list->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(pane, nullptr);
    CGrid& grid = pane->getGrid();
    ASSERT_EQ(grid.GetRows(), 4);

    // c.pdf up over b.pdf.
    clickRow(grid, 3);
    menuCommand(32804);
    EXPECT_EQ(reports(), inOrder({0, 2, 1}));
    EXPECT_EQ(deliveryNames(), (Names{"REPORT01.PDF", "REPORT03.PDF", "REPORT02.PDF"}));
    EXPECT_EQ(recordedNames(), deliveryNames());

    // a.pdf down over c.pdf.
    clickRow(grid, 1);
    menuCommand(32805);
    EXPECT_EQ(reports(), inOrder({2, 0, 1}));
    EXPECT_EQ(deliveryNames(), (Names{"REPORT02.PDF", "REPORT03.PDF", "REPORT01.PDF"}));
    EXPECT_EQ(recordedNames(), deliveryNames());

    menuCommand(UNDO);
    EXPECT_EQ(reports(), inOrder({0, 2, 1}));
    EXPECT_EQ(recordedNames(), (Names{"REPORT01.PDF", "REPORT03.PDF", "REPORT02.PDF"}));
    menuCommand(UNDO);
    EXPECT_EQ(reports(), inOrder({0, 1, 2}));
    EXPECT_EQ(deliveryNames(), NUMBERED);
    EXPECT_EQ(recordedNames(), NUMBERED);
    menuCommand(25177);
}

TEST_F(ReportMoveTest, aFileMovedIntoAnotherFolderRenumbersThoseItLeftAndUndoPutsItBack)
{
    IPelna* org = first(ORG_FOLDER);
    auto* bag = new veltro::CommandParameter({PRODUCT, 32803, 1});
    bag->setTarget(new unsigned(files[0]->getID()));
    bag->setParameter("ParentObjectID", new unsigned(org->getID()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(32803, bag));
    settle();
    EXPECT_EQ(reports(), inOrder({1, 2}));
    EXPECT_EQ(files[0]->getTreeMainRef()->getParentNode(), org->getTreeMainRef());
    // The delivery names follow the new order of the guideline's files.
    EXPECT_EQ(deliveryNames(), (Names{"REPORT03.PDF", "REPORT01.PDF", "REPORT02.PDF"}));

    menuCommand(UNDO);
    EXPECT_EQ(reports(), inOrder({0, 1, 2}));
    EXPECT_EQ(deliveryNames(), NUMBERED);
    EXPECT_EQ(recordedNames(), NUMBERED);
}

}  // namespace
