// Requests sent to the main window as WM_USER with a bag: the master edits go
// through the command stack, so an update is undone and an append is not; the
// name update reaches the views as a notification of 32820; the update
// queries answer as each request's senders expect.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/masters/commonmastermanager.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "framework/controllers/requestrelaycontrollers.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/tests/testids.h"
#include "platform/mfc/ccmdtarget.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;

using frameworktest::EXTENSION_MASTER;
using frameworktest::PDF_ENTRY;
using frameworktest::UNDO;

// Sends requests the way other windows do, through the frame's message handling, and checks them
// by reading the master itself and the length of the undo list.
class RequestRelayTest : public RegistrationFixture {
protected:
    // Sets up a new operator on each call, so the field is read as the last edit or undo left it
    // and not from an earlier reading.
    static std::string pdfEntryField()
    {
        brisco::ExtMasterOperator entries(
            brisco::CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, brisco::MT_EXTENSION}), false);
        EXPECT_TRUE(entries.initData());
        return entries.indexOf(PDF_ENTRY).getParam("EX").toString();
    }

    // The command id travels as WPARAM and the heap-allocated bag as LPARAM. SendMessage returns
    // after the window has dealt with the message, so the caller can check the master right away.
    LRESULT sendMasterEdit(unsigned command, const char* value)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, command, 0});
        bag->setParameter("MasterID", new unsigned(EXTENSION_MASTER), nullptr);
        bag->setParameter("MasterIndex", new unsigned(PDF_ENTRY), nullptr);
        bag->setParameter("ElementName", new std::string("EX"), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        return ::SendMessage(frameHandle, WM_USER, command, reinterpret_cast<LPARAM>(bag));
    }

    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }
};

TEST_F(RequestRelayTest, aMasterUpdateIsUndoneFromTheMainWindowAndAnAppendLeavesNothingToUndo)
{
    const unsigned before = stack()->getUndoListCount();
    EXPECT_EQ(sendMasterEdit(32827, "DOC"), 1);
    EXPECT_EQ(pdfEntryField(), "DOC");
    // The update went through the command stack and left one entry, which the undo request below
    // then uses to bring "PDF" back.
    EXPECT_EQ(stack()->getUndoListCount(), before + 1);
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
    EXPECT_EQ(pdfEntryField(), "PDF");

    // Counted afresh, so that the append is measured on its own, apart from the update and its
    // undo.
    const unsigned afterUndo = stack()->getUndoListCount();
    EXPECT_EQ(sendMasterEdit(32828, ""), 1);
    EXPECT_EQ(stack()->getUndoListCount(), afterUndo);
}

// The bag names master 9 and carries no index, element name or value. The answer is still 1, so a
// sender learns that the request was taken, not that the edit succeeded.
TEST_F(RequestRelayTest, aRefusedMasterEditIsStillAnsweredAsHandled)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 32827, 0});
    bag->setParameter("MasterID", new unsigned(9), nullptr);
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 32827, reinterpret_cast<LPARAM>(bag)), 1);
    EXPECT_EQ(pdfEntryField(), "PDF");
}

TEST_F(RequestRelayTest, aNameUpdateReachesTheViewsAsItsOwnNotification)
{
    // The address of a local is enough here because SendMessage does not return before the request
    // is handled.
    unsigned id = report->getID();
    // Registering and setting up may already have sent notifications, so the list is emptied to
    // count only what this request causes.
    seenIds.clear();
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 32820, reinterpret_cast<LPARAM>(&id)), 1);
    EXPECT_NE(std::find(seenIds.begin(), seenIds.end(), 32820u), seenIds.end());
}

// Needs no main window or report, since the controllers are asked directly. The return value says
// whether the query was answered, which is separate from whether the item was enabled.
TEST(RequestRelayUpdates, theInputModeQueryEnablesWithoutAnsweringAndTheInputRuleQueryAnswers)
{
    veltro::InputModeController mode(PRODUCT);
    veltro::InputRuleController rule(PRODUCT);
    CCmdUI item;
    item.m_nID = 32856;
    // Disabled first, so that finding it enabled afterwards can only be the controller's doing,
    // even though its answer is 0.
    item.Enable(FALSE);
    EXPECT_EQ(mode.OnUpdateCmdUI(&item), 0);
    EXPECT_TRUE(item.enabled());
    CCmdUI ruleItem;
    ruleItem.m_nID = 32788;
    EXPECT_EQ(rule.OnUpdateCmdUI(&ruleItem), 1);
    CCmdUI other;
    // An id that neither controller takes: both answer 0 and the item keeps the disabled state it
    // was given.
    other.m_nID = 24677;
    other.Enable(FALSE);
    EXPECT_EQ(mode.OnUpdateCmdUI(&other), 0);
    EXPECT_EQ(rule.OnUpdateCmdUI(&other), 0);
    EXPECT_FALSE(other.enabled());
}

}  // namespace
