// A sub-folder's addition and removal, by the module's own commands, are whole or none: an
// addition whose registration of the folder fails fails without a step; an undo of a removal whose
// registration of the folder fails is refused and stays on the undo list, and its retry puts the
// folder back in its place.

#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/tests/refusedchange.h"
#include "rules/rules_drawing_300/drawinguitree.h"
#include "drawing300fixture.h"

using namespace brisco;
using drawingtest::PRODUCT;

namespace {

class SubfolderRemoval300 : public drawing300test::Drawing300Fixture {
protected:
    void SetUp() override
    {
        Drawing300Fixture::SetUp();
        stack = dynamic_cast<veltro::CommandManager*>(CoreMain::getManager({PRODUCT, veltro::CommandManager::MANAGER_ID}));
        ASSERT_NE(stack, nullptr);
        ASSERT_TRUE(add("ROAD01"));
        ASSERT_TRUE(add("ROAD02"));
        road = all(drawing300test::SUBFOLDER).front();
        steps = stack->getUndoListCount();
    }

    bool add(const std::string& name)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, rules_drawing_300::CMD_SUBFOLDER_ADD, 1});
        bag->setParameter("name", new std::string(name), nullptr);
        return veltro::processCommandWithParameter(rules_drawing_300::CMD_SUBFOLDER_ADD, bag);
    }

    bool remove(IPelna* folder)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, rules_drawing_300::CMD_SUBFOLDER_REMOVE, 1});
        bag->setTarget(new unsigned(folder->getID()));
        return veltro::processCommandWithParameter(rules_drawing_300::CMD_SUBFOLDER_REMOVE, bag);
    }

    // The sub-folders in tree order, each with its id.
    std::vector<std::string> subfolders()
    {
        std::vector<std::string> names;
        for (IPelna* folder : all(drawing300test::SUBFOLDER))
            names.push_back(std::to_string(folder->getID()) + " " + folder->getName());
        return names;
    }

    veltro::CommandManager* stack = nullptr;
    IPelna* road = nullptr;
    unsigned steps = 0;
};

TEST_F(SubfolderRemoval300, anAdditionWhoseRegistrationFailsFailsWithoutAStep)
{
    const std::vector<std::string> before = subfolders();
    {
        fwtest::RefusedChange refused(PRODUCT, rules_drawing_300::CMD_FOLDER_REGISTER);
        EXPECT_FALSE(add("ROAD03"));
        EXPECT_GT(refused.refused(), 0u);
    }
    EXPECT_EQ(subfolders(), before);
    EXPECT_EQ(stack->getUndoListCount(), steps);
    ASSERT_TRUE(add("ROAD03"));
    EXPECT_EQ(subfolders().size(), 3u);
}

TEST_F(SubfolderRemoval300, anUndoWhoseRegistrationFailsIsRefusedAndItsRetryPutsTheFolderBackInItsPlace)
{
    const std::vector<std::string> before = subfolders();
    ASSERT_TRUE(remove(road));
    const std::vector<std::string> removed = subfolders();
    ASSERT_EQ(removed.size(), 1u);
    ASSERT_EQ(stack->getUndoListCount(), steps + 1);
    {
        fwtest::RefusedChange refused(PRODUCT, rules_drawing_300::CMD_FOLDER_REGISTER);
        EXPECT_FALSE(stack->undo());
        EXPECT_GT(refused.refused(), 0u);
    }
    EXPECT_EQ(subfolders(), removed);
    EXPECT_EQ(stack->getUndoListCount(), steps + 1) << "the removal stays on the undo list";
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(subfolders(), before);
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(subfolders(), removed);
}

}  // namespace
