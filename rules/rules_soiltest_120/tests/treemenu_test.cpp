// The soil-test tree's context menu as the user drives it: the framework's tree menu (28672) for
// the selected object, pruned by the module's controllers before it shows, and the chosen item
// routed to them; every data-sheet folder command and image place-holder registration chosen
// there is one undo step that undo and redo restore exactly. The menus are saved as PNG files.

#include "rules/rules_soiltest_120/tests/soiltest120fixture.h"

#include <QMenu>
#include <QString>

#include "framework/panes/treeobserver.h"
#include "framework/tests/registrationfixture.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cmenu.h"
#include "platform/win/message.h"

namespace {

using namespace soiltest120;

// A tree whose selection the test sets.
class SelectingTree : public veltro::TreeObserver {
public:
    TreeNode* getSelectTreeNode(HTREEITEM item) override { return reinterpret_cast<TreeNode*>(item); }
    TreeNode* getSelectTreeNode() override { return selected; }
    TreeNode* selected = nullptr;
};

class SoilTest120TreeMenu : public SoilTest120Project {
protected:
    void SetUp() override
    {
        SoilTest120Project::SetUp();
        windows()->tree = &tree;
    }
    void TearDown() override
    {
        windows()->tree = nullptr;
        SoilTest120Project::TearDown();
    }

    static regtest::FixtureWindowManager* windows()
    {
        return fetchManager<regtest::FixtureWindowManager>(pelnatest::PRODUCT, regtest::FixtureWindowManager::MANAGER_ID);
    }
    static veltro::ControllerManager* controllers()
    {
        return fetchManager<veltro::ControllerManager>(pelnatest::PRODUCT, veltro::ControllerManager::MANAGER_ID);
    }

    // Right-click on the object: the menu the controllers leave, saved as `png` when given; then
    // `choose` (0: none) as a click on it sends it to the controllers.
    std::vector<UINT> openMenu(IPelna* object, UINT choose = 0, const char* png = nullptr)
    {
        tree.selected = object->getTreeMainRef();
        std::vector<UINT> shown;
        pelna::PopupMenuChooser previous = pelna::setPopupMenuChooser([&](HMENU menu, int, int, HWND) -> UINT {
            // The controllers see the items before the menu shows, as the frame lets them.
            std::vector<UINT> ids;
            for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
                ids.push_back(::GetMenuItemID(menu, i));
            for (UINT id : ids) {
                CCmdUI state;
                state.m_nID = id;
                state.m_pMenu = CMenu::FromHandle(menu);
                state.DoUpdate(controllers(), FALSE);
            }
            for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
                shown.push_back(::GetMenuItemID(menu, i));
            if (png) {
                QMenu picture;
                pelna::mfc::fillQtMenu(&picture, menu);
                picture.adjustSize();
                picture.grab().save(QString::fromStdString(std::string(PELNA_TEST_BINARY_DIR) + "/" + png));
            }
            return 0;
        });
        auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, 28672, 0});
        bag->setParameter("Target", new unsigned(object->getID()), nullptr);
        EXPECT_TRUE(veltro::processCommandWithParameter(28672, bag));
        pelna::setPopupMenuChooser(previous);
        if (choose) {
            EXPECT_NE(std::find(shown.begin(), shown.end(), choose), shown.end()) << "the menu did not offer " << choose;
            // The manager takes a chosen item as the window message that carries it.
            controllers()->OnCmdMsg(choose, WM_COMMAND, nullptr, nullptr);
        }
        return shown;
    }

    // The module's items among those shown.
    static std::vector<UINT> moduleItems(const std::vector<UINT>& shown)
    {
        std::vector<UINT> items;
        for (UINT id : shown)
            if (id >= 36865 && id <= 36874)
                items.push_back(id);
        return items;
    }

    // Chooses the item on the object; the one step it adds is undone and redone exactly.
    void chooseAndUndo(IPelna* object, UINT item, const std::function<void()>& expectDone)
    {
        const auto before = treeState();
        std::list<std::string> undoNames;
        const unsigned steps = stack()->getUndoList(undoNames);
        openMenu(object, item);
        EXPECT_EQ(stack()->getUndoList(undoNames), steps + 1);
        expectDone();
        const auto after = treeState();
        ASSERT_TRUE(stack()->undo());
        EXPECT_SAME_TREE(before, treeState());
        ASSERT_TRUE(stack()->redo());
        EXPECT_SAME_TREE(after, treeState());
    }

    SelectingTree tree;
};

TEST_F(SoilTest120TreeMenu, TheSoilTestFolderOffersTheThreeRegistrationsAndEachIsOneUndoStep)
{
    IPelna* test = first(TEST_FOLDER);
    EXPECT_EQ(moduleItems(openMenu(test, 0, "soiltest120-testfolder-menu.png")),
              (std::vector<UINT>{36865, 36867, 36869}));
    chooseAndUndo(test, 36867, [&] { EXPECT_EQ(folderNames(), std::vector<std::string>{"SIT0001"}); });
    chooseAndUndo(test, 36865, [&] { EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001A", "SIT0001"})); });
    pelna::ScriptedMessageBox answers({IDYES});
    chooseAndUndo(test, 36869, [&] {
        EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0001A", "SIT0001"}));
    });
    EXPECT_EQ(answers.shown().size(), 1u);
}

TEST_F(SoilTest120TreeMenu, EachFolderOffersItsOwnRemovalAndEachIsOneUndoStep)
{
    IPelna* test = first(TEST_FOLDER);
    for (UINT id : {36867u, 36865u, 36865u})
        openMenu(test, id);
    {
        pelna::ScriptedMessageBox answers({IDYES});
        openMenu(test, 36869);
    }
    ASSERT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0001A", "BRG0002A", "SIT0001"}));
    const auto folders = all(DATASHEET_FOLDER);
    EXPECT_EQ(moduleItems(openMenu(folders[1], 0, "soiltest120-existinghole-menu.png")), std::vector<UINT>{36866});
    chooseAndUndo(folders[1], 36866, [&] {
        EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0001A", "SIT0001"}));
    });
    // The redone removal stays; the folders after it took the names of their places.
    EXPECT_EQ(special(folders[2], 1079), "BRG0001A");
    EXPECT_EQ(moduleItems(openMenu(folders[3])), std::vector<UINT>{36868});
    chooseAndUndo(folders[3], 36868, [&] { EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0001A"})); });
    EXPECT_EQ(moduleItems(openMenu(folders[0])), std::vector<UINT>{36870});
    chooseAndUndo(folders[0], 36870, [&] { EXPECT_EQ(folderNames(), std::vector<std::string>{"BRG0001A"}); });
    // A sample-photo folder offers nothing of the module.
    EXPECT_TRUE(moduleItems(openMenu(photoFolderOf(folders[2]))).empty());
}

TEST_F(SoilTest120TreeMenu, AStoreFolderRegistersGraphPlaceHoldersBeforeSketchesEachInOneUndoStep)
{
    openMenu(first(TEST_FOLDER), 36867);
    IPelna* site = all(DATASHEET_FOLDER).front();
    ASSERT_TRUE(run(32872, [&](veltro::CommandParameter& bag) {
        bag.setTarget(new unsigned(site->getID()));
        bag.setParameter("name", new std::string("TS001001"), nullptr);
        bag.setParameter("PelnaID", new unsigned(STORE_FOLDER), nullptr);
        bag.setParameter("insertID", new unsigned(0), nullptr);
    }));
    IPelna* store = first(STORE_FOLDER);
    ASSERT_NE(store, nullptr);
    const auto shown = openMenu(store, 0, "soiltest120-storefolder-menu.png");
    EXPECT_EQ(moduleItems(shown), (std::vector<UINT>{36874, 36873}));
    EXPECT_EQ(std::find(shown.begin(), shown.end(), 24707u), shown.end());
    const auto kinds = [&] {
        std::vector<unsigned> types;
        for (TreeNode* child = store->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            types.push_back(child->getReference()->getType().pelnaID);
        return types;
    };
    chooseAndUndo(store, 36873, [&] { EXPECT_EQ(kinds(), std::vector<unsigned>{SKETCH_HOLDER}); });
    chooseAndUndo(store, 36873, [&] { EXPECT_EQ(kinds(), (std::vector<unsigned>{SKETCH_HOLDER, SKETCH_HOLDER})); });
    // A graph place-holder goes before the first sketch place-holder.
    chooseAndUndo(store, 36874, [&] {
        EXPECT_EQ(kinds(), (std::vector<unsigned>{GRAPH_HOLDER, SKETCH_HOLDER, SKETCH_HOLDER}));
        EXPECT_EQ(store->getTreeMainRef()->getFirstChild()->getReference()->getName(),
                  "登録してください（グラフイメージファイル）");
    });
}

}  // namespace
