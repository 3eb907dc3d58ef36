/*
 * Checks that CommandUtils builds a command through the module registered for its id, and gives
 * null when that module cannot. Each test loads extcommand.so afresh, and the platform library
 * serves as a module that yields no command.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/kernel/icommand.h"
#include "kernelfixture.h"
#include "platform/win/module.h"

namespace {

class ExtensionCommandTest : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        utils = install<veltro::CommandUtils>();
        module = LoadLibrary((std::string(PELNA_TEST_BINARY_DIR) + "/modules/extcommand.so").c_str());
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override
    {
        FreeLibrary(module);
        KernelFixture::TearDown();
    }
    HMODULE module = nullptr;
};

TEST_F(ExtensionCommandTest, aRegisteredIdIsBuiltByItsModule)
{
    utils->setExtensionCommand({25080, module, false});
    // The command's code lives in the loaded module, so it must be destroyed before FreeLibrary.
    // As a local of the test body it is gone before TearDown runs.
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(25080));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getType().commandId, 25080u);
    EXPECT_EQ(command->getName(), "");
}

TEST_F(ExtensionCommandTest, aModuleThatFailsOrHasNoExportGivesNoCommand)
{
    utils->setExtensionCommand({25081, module, false});
    EXPECT_EQ(utils->createCommand(25081), nullptr);
    utils->setExtensionCommand({25082, GetModuleHandle("libpelnaplatform.so"), false});
    EXPECT_EQ(utils->createCommand(25082), nullptr);
}

TEST_F(ExtensionCommandTest, theModuleRegisteredLastServesTheIdUntilItIsRemoved)
{
    HMODULE platform = GetModuleHandle("libpelnaplatform.so");
    utils->setExtensionCommand({25080, module, false});
    utils->setExtensionCommand({25080, platform, false});
    // The platform library was registered last and yields nothing, and there is no fallback to the
    // earlier module. Removing that entry puts extcommand.so back in charge of 25080.
    EXPECT_EQ(utils->createCommand(25080), nullptr);
    EXPECT_TRUE(utils->removeExtensionCommand({25080, platform, false}));
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(25080));
    EXPECT_NE(command, nullptr);
}

}  // namespace
