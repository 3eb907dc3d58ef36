// The file list's and the file information's context menus keep the commands
// that apply to the clicked object.

#include <gtest/gtest.h>

#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/commands/filecontextmenureceivers.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/mement.h"
#include "platform/win/menu.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;
using brisco::IPelna;

class FileContextMenuTest : public RegistrationFixture {
protected:
    // Loads a fresh menu for each call, so what checkMenu removes for one object cannot affect the
    // next. The ids are read from the first popup before the menu is destroyed. If there is no
    // popup the result is empty, and the comparison in the test fails.
    template <typename Receiver>
    std::vector<UINT> menuLeftFor(unsigned id, IPelna* object)
    {
        HMENU menu = ::LoadMenu(veltro::frameworkModule(), id);
        EXPECT_NE(menu, nullptr);
        veltro::CommandParameter bag({PRODUCT, id, 0});
        veltro::MacroMement records;
        Receiver receiver(&records, &bag);
        // Catches a receiver type paired with the wrong menu id.
        EXPECT_EQ(receiver.getCommandID(), id);
        EXPECT_TRUE(receiver.checkMenu(object, menu));
        std::vector<UINT> left;
        HMENU popup = ::GetSubMenu(menu, 0);
        for (int i = 0; popup && i < ::GetMenuItemCount(popup); ++i)
            left.push_back(::GetMenuItemID(popup, i));
        ::DestroyMenu(menu);
        return left;
    }
    std::vector<UINT> fileList(IPelna* object)
    {
        return menuLeftFor<veltro::FileListContextMenuReceiver>(28673, object);
    }
    std::vector<UINT> fileInfo(IPelna* object)
    {
        return menuLeftFor<veltro::FileInfoContextMenuReceiver>(28674, object);
    }
};

TEST_F(FileContextMenuTest, eachKindOfObjectKeepsItsCommands)
{
    ASSERT_TRUE(registerFile(makeFile("a.pdf"), report->getID()));
    IPelna* file = lastRegistered(REPORT_FILE);
    // A 0 is a separator, so the lists also pin the grouping. Order counts as well, since whole
    // vectors are compared.
    const std::vector<UINT> all = {24678, 24677, 24679, 32796, 32797, 0, 24684, 0, 24777, 24778, 24779, 24785};
    EXPECT_EQ(fileList(file), all) << "a real file keeps every command of the list";
    EXPECT_EQ(fileInfo(file), (std::vector<UINT>{24678, 24677, 24679, 0, 24777, 24778, 24779, 24785}));

    // The report's first child is expected to be its control file and not the a.pdf just
    // registered; the role check stops the test if the tree is laid out otherwise.
    IPelna* management = report->getTreeMainRef()->getFirstChild()->getReference();
    ASSERT_TRUE(management->hasRole(brisco::ROLE_CONTROLFILE));
    // When 24684 goes, one of the separators around it goes too, leaving a single 0 before 24777.
    // No expected list has two separators in a row or ends with one.
    EXPECT_EQ(fileList(management), (std::vector<UINT>{24678, 24677, 24679, 32796, 32797, 0, 24777}));

    EXPECT_EQ(fileList(org), (std::vector<UINT>{24678, 24677, 24679, 32796, 32797}))
        << "a folder is neither removed, previewed, opened nor followed from the list";

    ASSERT_TRUE(registerVirtual(report->getID()));
    IPelna* memo = lastRegistered(VIRTUAL_FILE);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(fileList(memo), (std::vector<UINT>{24678, 24677, 24679, 32796, 32797, 0, 24684}))
        << "a virtual file has nothing to show or open, and the popup loses its last item";
    // The information menu has no 24684 even for a real file, so here nothing is left after the
    // first group and its separator goes as well.
    EXPECT_EQ(fileInfo(memo), (std::vector<UINT>{24678, 24677, 24679}));
}

}  // namespace
