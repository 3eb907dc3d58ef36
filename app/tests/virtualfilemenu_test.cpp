// "仮想ファイル登録" (24707) names the record type of the folder selected in the tree and makes a
// virtual file there as one undo step; on a file it reads "なし" and is disabled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/ccmdtarget.h"

namespace {

using brisco::IPelna;
using namespace apptest;

// Record type that SetUp adds to the master; the test later looks for this number among the
// folder's children.
constexpr unsigned MEMO = 2990;

class TextCmdUI : public CCmdUI {
public:
    // A null text is kept as an empty string, since building a std::string from a null pointer is
    // undefined.
    void SetText(const char* text) override { shown = text ? text : ""; }
    std::string shown;
};

class VirtualFileMenuTest : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnavirtual-XXXXXX");
        startProgram();
        ASSERT_TRUE(newProject());
        using T = brisco::PelnaTypeMasterOperator;
        // The added entry lives in the type master, so it has to be in place before a test selects
        // the folder and asks for the item's text.
        T types(brisco::CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, brisco::MT_PELNATYPE}), true);
        ASSERT_TRUE(types.initData());
        brisco::MasterData entry = types.appendData();
        entry.setParam(T::PRT_PELNAID, brisco::MasterItem(std::to_string(MEMO)));
        // Ties the new type to the folder the test selects.
        entry.setParam(T::PRT_PARENTID, brisco::MasterItem(std::to_string(REPORT_FOLDER)));
        entry.setParam(T::PRT_ROLETYPE, brisco::MasterItem(std::to_string(brisco::ROLE_VIRTUALFILE)));
        // The item's expected text is this name followed by "の登録", giving "報告書メモの登録".
        entry.setParam(T::PRT_NAME, brisco::MasterItem("報告書メモ"));
        entry.setParam(T::PRT_REGISTMAX, brisco::MasterItem("1"));
    }

    // Asks the frame for a menu item's state through the update message, without running the
    // command.
    TextCmdUI stateOf(unsigned id)
    {
        TextCmdUI state;
        state.m_nID = id;
        // Starts enabled, so a disabled result can only come from an update handler; if none
        // answers, the text stays empty.
        state.Enable(TRUE);
        frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return state;
    }

    // Record types of the direct children only, in sibling order with duplicates kept, so
    // comparing two results checks order as well as content.
    std::vector<unsigned> childTypes(IPelna* folder)
    {
        std::vector<unsigned> types;
        for (brisco::TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            types.push_back(child->getReference()->getType().pelnaID);
        return types;
    }
};

TEST_F(VirtualFileMenuTest, theItemNamesTheFoldersRecordTypeAndMakesOneVirtualFileWithUndo)
{
    IPelna* report = first(REPORT_FOLDER);
    selectInTree(report);
    const TextCmdUI onFolder = stateOf(24707);
    EXPECT_TRUE(onFolder.enabled());
    EXPECT_EQ(onFolder.shown, "報告書メモの登録");

    const std::vector<unsigned> before = childTypes(report);
    menuCommand(24707);
    std::vector<unsigned> after = childTypes(report);
    ASSERT_EQ(after.size(), before.size() + 1);
    // Looks anywhere in the list, leaving the new child's position among its siblings open.
    EXPECT_NE(std::find(after.begin(), after.end(), MEMO), after.end());
    menuCommand(24680);
    // One undo must bring back the same types in the same order, not just the old count.
    EXPECT_EQ(childTypes(report), before);

    ASSERT_NE(first(2001), nullptr);
    selectInTree(first(2001));
    // Same id, new selection: the text and state must follow the selected object.
    const TextCmdUI onFile = stateOf(24707);
    EXPECT_FALSE(onFile.enabled());
    EXPECT_EQ(onFile.shown, "なし");
}

}  // namespace
