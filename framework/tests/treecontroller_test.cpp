/*
 * Drives the tree controller without a real tree window: dropped files, the state of menu items,
 * the properties box and the register dialog's filter are checked against the registration
 * fixture's delivery tree. SelectingTree takes the place of the tree observer and treats an item
 * handle as a plain pointer to a node, so a test picks the selection by setting a field. Drops and
 * menu commands go to the main frame as WM_USER messages, while menu states are asked through the
 * controller manager. The controller has to be appended to that manager in SetUp before either way
 * can reach it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/panes/treeobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/message.h"
#include "platform/win/scriptedmessagebox.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;
using brisco::IPelna;
using brisco::TreeNode;

// A tree whose items are the nodes themselves and whose selection the test sets.
class SelectingTree : public veltro::TreeObserver {
public:
    // The exact inverse of itemOf: the handle is the node's address. A handle from a real tree
    // control must not be passed in.
    TreeNode* getSelectTreeNode(HTREEITEM item) override { return reinterpret_cast<TreeNode*>(item); }
    TreeNode* getSelectTreeNode() override { return selected; }
    // Null means that no row is selected, which is the first case of the menu test.
    TreeNode* selected = nullptr;
};

HTREEITEM itemOf(IPelna* object)
{
    return reinterpret_cast<HTREEITEM>(object->getTreeMainRef());
}

class TreeControllerTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        windows->tree = &tree;
        auto* target = brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID);
        // The controller is made by the manager's own factory from a command id and then appended,
        // so the tests also cover that this id yields a controller.
        controller = target->createController(32792, PRODUCT);
        ASSERT_NE(controller, nullptr);
        target->appendController(controller);
    }
    void TearDown() override
    {
        // The tree is a member of this fixture, so the window manager's pointer to it is cleared
        // before the base class takes the managers down.
        windows->tree = nullptr;
        RegistrationFixture::TearDown();
    }
    LRESULT drop(IPelna* onto, const std::vector<std::string>& paths)
    {
        // Files share the key "Path": each setParameter call adds one more string to that key's
        // list. The bag changes hands only on success, so when the answer is 0 it is deleted here,
        // and after any other answer it must not be touched.
        auto* bag = new veltro::CommandParameter({PRODUCT, 32769, 0});
        bag->setParameter("TREEITEM", new HTREEITEM(itemOf(onto)), nullptr);
        for (const std::string& path : paths)
            bag->setParameter("Path", new std::string(path), nullptr);
        const LRESULT taken = ::SendMessage(frameHandle, WM_USER, 32769, reinterpret_cast<LPARAM>(bag));
        if (!taken)
            delete bag;
        return taken;
    }
    bool enabled(unsigned id)
    {
        // The code -1 asks for the state of the command instead of running it; the controllers
        // write the answer into the CCmdUI object.
        CCmdUI state;
        state.m_nID = id;
        brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID)
            ->OnCmdMsg(id, -1, &state, nullptr);
        return state.enabled();
    }
    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    SelectingTree tree;
    veltro::Controller* controller = nullptr;
};

TEST_F(TreeControllerTest, filesDroppedOnAFolderRegisterAsOneUndoStep)
{
    const std::vector<std::string> paths{makeFile("1.pdf"), makeFile("2.pdf"), makeFile("3.pdf")};
    EXPECT_EQ(drop(report, paths), 1);
    // The new files stand after the two files of types 2001 and 2002 and before the sub folder, in
    // the order of the drop. One undo takes all three away, which brings back the list of three
    // checked below.
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, REPORT_FILE, REPORT_FILE, REPORT_FILE, ORG_FOLDER}));
    EXPECT_EQ(stack()->getUndoListCount(), 1u);
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, ORG_FOLDER}));
}

TEST_F(TreeControllerTest, aFileDroppedOnAFileOfAnUnrelatedTypeGoesIntoItsFolder)
{
    ASSERT_TRUE(registerFile(makeFile("original.doc"), org->getID()));
    IPelna* original = org->getTreeMainRef()->getFirstChild()->getReference();
    // The target is a file and not a folder, so the new file lands in the folder that holds it:
    // ORG ends with two entries of type 2005.
    EXPECT_EQ(drop(original, {makeFile("second.doc")}), 1);
    EXPECT_EQ(childTypes(org), (std::vector<unsigned>{2005, 2005}));
}

TEST_F(TreeControllerTest, aPlainFolderTakesNoDroppedFile)
{
    // The answer 0 leaves the bag with drop(), which deletes it, and the undo list stays empty.
    EXPECT_EQ(drop(project, {makeFile("root.pdf")}), 0);
    EXPECT_EQ(stack()->getUndoListCount(), 0u);
}

TEST_F(TreeControllerTest, theMenuRegistrationWaitsForTheTreeToHoldTheFocus)
{
    tree.selected = report->getTreeMainRef();
    auto* target = brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID);
    // A folder that could take a file is selected, but the tree has not been given the focus, so
    // the command is not taken and no undo step appears.
    EXPECT_FALSE(target->OnCmdMsg(24682, 273, nullptr, nullptr));
    EXPECT_EQ(stack()->getUndoListCount(), 0u);
}

TEST_F(TreeControllerTest, theSelectionDecidesTheMenuItems)
{
    struct Case {
        TreeNode* selected;
        bool registerFile;
        bool property;
    };
    // The file has to be registered before the table is built, since the last case looks up its
    // node at that moment.
    ASSERT_TRUE(registerFile(makeFile("sel.pdf"), report->getID()));
    const Case cases[] = {{nullptr, false, false},
                          {report->getTreeMainRef(), true, false},
                          {lastRegistered(REPORT_FILE)->getTreeMainRef(), false, true}};
    for (const Case& c : cases) {
        tree.selected = c.selected;
        EXPECT_EQ(enabled(24682), c.registerFile);
        EXPECT_EQ(enabled(24779), c.property);
    }
    // The enabled properties show the selected file's.
    pelna::ScriptedMessageBox boxes;
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 24779, 0), 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    // Position 0 means that the text begins with the name line; what follows is left open and
    // printed on failure.
    EXPECT_EQ(boxes.shown().front().text.find("名前: sel.pdf\n"), 0u) << boxes.shown().front().text;
}

// The register dialog's filter of a folder, as the controller builds it.
class FilterOfFolder : public veltro::TreeController {
public:
    // The using declaration makes getFilterString callable from the test without changing the
    // controller.
    FilterOfFolder() : TreeController(PRODUCT) {}
    using TreeController::getFilterString;
};

TEST_F(TreeControllerTest, theRegisterDialogOffersTheFolderTypesExtensionsOrAllFiles)
{
    struct Case {
        IPelna* folder;
        std::string filter;
    };
    // The strings are compared whole, closing bars included. A folder bound to a file type offers
    // that type's extension, and ORG offers all files.
    const Case cases[] = {
        {report, "報告書ファイル(*.PDF)|*.PDF|"},
        {org, "すべてのファイル(*.*)|*.*||"},
    };
    FilterOfFolder filters;
    for (const Case& c : cases)
        EXPECT_EQ(filters.getFilterString(c.folder), c.filter) << c.folder->getName();
}

}  // namespace
