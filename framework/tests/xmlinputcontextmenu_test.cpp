// The grid's context menu keeps the commands that apply to the record of the
// clicked row.

#include <gtest/gtest.h>

#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mement.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/xmlinput/xmlinputcontextmenureceiver.h"
#include "platform/win/menu.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;
using brisco::IPelna;

// Runs the receiver on a freshly loaded menu for one record and compares the command ids that are
// left, so the expected lists fix both the choice of commands and their order.
class XMLInputContextMenuTest : public RegistrationFixture {
protected:
    std::vector<UINT> menuLeftFor(IPelna* object)
    {
        HMENU menu = ::LoadMenu(veltro::frameworkModule(), 28675);
        EXPECT_NE(menu, nullptr);
        veltro::CommandParameter bag({PRODUCT, 28675, 0});
        veltro::MacroMement records;
        // The receiver gets the addresses of the two locals declared above it, so they have to
        // stay in scope while checkMenu() runs.
        veltro::XMLInputContextMenuReceiver receiver(&records, &bag);
        EXPECT_TRUE(receiver.checkMenu(object, menu));
        std::vector<UINT> left;
        HMENU popup = ::GetSubMenu(menu, 0);
        // Without a popup the loop ends at once and the result is an empty list. A separator has
        // no command and is reported as id 0.
        for (int i = 0; popup && i < ::GetMenuItemCount(popup); ++i)
            left.push_back(::GetMenuItemID(popup, i));
        ::DestroyMenu(menu);
        return left;
    }
};

TEST_F(XMLInputContextMenuTest, eachKindOfRecordKeepsItsCommands)
{
    ASSERT_TRUE(registerFile(makeFile("a.pdf"), report->getID()));
    EXPECT_EQ(menuLeftFor(lastRegistered(REPORT_FILE)),
              (std::vector<UINT>{24678, 24677, 24679, 0, 24777, 24778, 24779, 24785}));

    IPelna* management = report->getTreeMainRef()->getFirstChild()->getReference();
    ASSERT_TRUE(management->hasRole(brisco::ROLE_CONTROLFILE));
    // Compared with a report file, a management file loses 24778, 24779 and 24785, but keeps the
    // separator because 24777 still follows it.
    EXPECT_EQ(menuLeftFor(management), (std::vector<UINT>{24678, 24677, 24679, 0, 24777}));

    ASSERT_TRUE(registerVirtual(report->getID()));
    IPelna* memo = lastRegistered(VIRTUAL_FILE);
    ASSERT_NE(memo, nullptr);
    ASSERT_TRUE(memo->hasRole(brisco::ROLE_VIRTUALFILE));
    // For a virtual file the whole second group goes, and the separator goes with it.
    EXPECT_EQ(menuLeftFor(memo), (std::vector<UINT>{24678, 24677, 24679}));
}

}  // namespace
