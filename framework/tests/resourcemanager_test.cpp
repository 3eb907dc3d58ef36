/*
 * Registers the menus and strings of several modules with one ResourceManager and checks what it
 * makes of them. The tables at the top tie menus and texts to module handles of the test's own; a
 * test registers them with setMenu or setResourceModule and then reads them back merged, sorted or
 * looked up. Registration order matters: it decides how merged items follow each other and which
 * module's text is found first. A test destroys the menus it creates or receives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/resourcemanager.h"
#include "platform/win/menu.h"
#include "platform/win/resource.h"

namespace {

using pelna::menuCommand;
using pelna::menuPopup;
using veltro::ResourceManager;

// Stand-ins for the modules of add-ins and rule modules, with resources of their own.
int firstAddIn = 0;
int secondAddIn = 0;
int ruleModule = 0;
int bareModule = 0;
// The address of a static int is non-null and differs from the others, which is all these tests
// need of a module handle.
const HINSTANCE addInA = reinterpret_cast<HINSTANCE>(&firstAddIn);
const HINSTANCE addInB = reinterpret_cast<HINSTANCE>(&secondAddIn);
const HINSTANCE rules = reinterpret_cast<HINSTANCE>(&ruleModule);
const HINSTANCE bare = reinterpret_cast<HINSTANCE>(&bareModule);

// Both add-ins define menu 25076 but with different popup titles, and the one registered first has
// the higher command id, so sorting and merging both show in the result.
const pelna::MenuResources menusA(addInA, {{25076, {menuPopup("ツール(&T)", {menuCommand(25116, "ラベル作成(&L)")})}}});
const pelna::MenuResources menusB(addInB, {{25076, {menuPopup("道具(&X)", {menuCommand(25080, "TECRIS取込(&T)")})}}});
const pelna::MenuResources menusRules(rules, {{28672, {menuPopup("Tree", {menuCommand(40001, "測量区分(&S)")})}}});
const pelna::StringTable stringsA(addInA, {{24577, "add-in text\nother"}, {25116, "ラベル\nラベル作成"}});

// Gives the texts of one menu level; a popup's own items need GetSubMenu first.
std::vector<std::string> menuTexts(HMENU menu)
{
    std::vector<std::string> result;
    for (const pelna::MenuItemView& item : pelna::menuItems(menu))
        result.push_back(item.text);
    return result;
}

std::vector<unsigned> ids(HMENU menu)
{
    std::vector<unsigned> result;
    for (const pelna::MenuItemView& item : pelna::menuItems(menu))
        result.push_back(item.id);
    return result;
}

class ResourceManagerTest : public ::testing::Test {
protected:
    ResourceManager resources{{1009, 106}};
    HINSTANCE framework = veltro::frameworkModule();
};

TEST_F(ResourceManagerTest, theResultBarMenuHoldsItsTwoPopups)
{
    resources.setMenu(28676, 28676, framework);
    HMENU menu = resources.getMenu(28676);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menuTexts(menu), (std::vector<std::string>{"_CHECK", "_LOGOUTPUT_"}));
    DestroyMenu(menu);
    EXPECT_EQ(resources.getMenu(28673), nullptr);
}

TEST_F(ResourceManagerTest, aRuleModulesTreeItemsFollowTheFrameworksInOnePopup)
{
    resources.setMenu(28672, 28672, framework);
    resources.setMenu(28672, 28672, rules);
    HMENU target = resources.getDomainMenu(28672);
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(menuTexts(target), (std::vector<std::string>{"Tree"}));
    const std::vector<unsigned> items = ids(GetSubMenu(target, 0));
    EXPECT_EQ(items.front(), 24781u);
    // 24781 comes from the framework's menu and 40001 from the rule module's, so front and back
    // show that the later registration was added behind the earlier one.
    EXPECT_EQ(items.back(), 40001u);
    EXPECT_NE(resources.getMenuItemID(28672), 0u);
    DestroyMenu(target);
}

TEST_F(ResourceManagerTest, theToolsPopupOfSeveralAddInsIsSortedByCommandId)
{
    resources.setMenu(25076, 25076, framework);
    resources.setMenu(25076, 25076, addInA);
    resources.setMenu(25076, 25076, addInB);
    HMENU bar = CreateMenu();
    resources.getSubDomainMenu(25076, bar, true);
    ASSERT_EQ(menuTexts(bar), (std::vector<std::string>{"ツール(&T)"}));
    // Add-in A was registered before B, so plain appending would give 25116, 25080; the true
    // passed above sorts them. B's own title "道具(&X)" does not appear because its items joined the
    // existing popup.
    EXPECT_EQ(ids(GetSubMenu(bar, 0)), (std::vector<unsigned>{25080, 25116}));
    DestroyMenu(bar);
}

TEST_F(ResourceManagerTest, aModuleWithoutTheMenuChangesNothing)
{
    resources.setMenu(25076, 25076, bare);
    HMENU bar = CreateMenu();
    resources.getSubDomainMenu(25076, bar, true);
    EXPECT_EQ(GetMenuItemCount(bar), 0);
    EXPECT_EQ(resources.getMenuItemID(25076), 0u);
    DestroyMenu(bar);
    EXPECT_EQ(resources.getDomainMenu(0), nullptr);
}

TEST_F(ResourceManagerTest, theMainMenuIsMergedDomainByDomain)
{
    for (unsigned domain : {24576u, 24676u, 24776u})
        resources.setMenu(domain, static_cast<unsigned short>(domain), framework);
    HMENU bar = CreateMenu();
    // The popups appear in the order of these calls, since each call adds its domain's popup to
    // the same bar.
    for (unsigned domain : {24576u, 24676u, 24776u})
        resources.getSubDomainMenu(domain, bar, false);
    EXPECT_EQ(menuTexts(bar), (std::vector<std::string>{"ファイル(&F)", "編集(&E)", "表示(&V)"}));
    EXPECT_EQ(ids(GetSubMenu(bar, 0)).front(), 24577u);
    DestroyMenu(bar);
}

TEST_F(ResourceManagerTest, erasingTakesAwayEveryEqualRegistration)
{
    resources.setMenu(28672, 28672, rules);
    resources.setMenu(28672, 28672, rules);
    // One call removes both registrations, so the second call finds nothing and returns false.
    EXPECT_TRUE(resources.eraseMenu(28672, 28672, rules));
    EXPECT_FALSE(resources.eraseMenu(28672, 28672, rules));
    EXPECT_EQ(resources.getMenu(28672), nullptr);
}

TEST_F(ResourceManagerTest, stringsComeFromTheFirstModuleThatHoldsThem)
{
    EXPECT_TRUE(resources.setResourceModule(addInA));
    EXPECT_FALSE(resources.setResourceModule(addInA));
    EXPECT_TRUE(resources.setResourceModule(framework));
    // Add-in A was registered before the framework, so its text for 24577 is the one found. 24680
    // is not among its strings and is answered by the framework; 99 is in neither, which gives a
    // null handle and an empty text.
    EXPECT_EQ(resources.getHandleByResourceID(24577), addInA);
    EXPECT_EQ(resources.getStringResource(24577), "add-in text\nother");
    EXPECT_EQ(resources.getStringResource(24680), "直前に行った動作を元に戻す\n元に戻す");
    EXPECT_EQ(resources.getHandleByResourceID(99), nullptr);
    EXPECT_EQ(resources.getStringResource(99), "");
}

// Exposes the block test of the domains.
class OpenResourceManager : public ResourceManager {
public:
    OpenResourceManager() : ResourceManager({1009, 106}) {}
    using ResourceManager::includeDomain;
};

TEST(ResourceManagerDomains, aDomainIsABlockOf4096Ids)
{
    OpenResourceManager resources;
    // 24576 is 6 * 4096, so its block ends at 24576 + 4095 = 28671; 28672 is 7 * 4096 and starts
    // the next one.
    EXPECT_TRUE(resources.includeDomain(24576, 28671));
    EXPECT_FALSE(resources.includeDomain(24576, 28672));
}

}  // namespace
