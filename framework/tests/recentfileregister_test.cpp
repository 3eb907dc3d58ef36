// The recent project files in the user's registry and in the File menu.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/cregistrykey.h"
#include "framework/panes/recentfileregister.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cmenu.h"
#include "platform/mfc/cwinapp.h"
#include "platform/win/registry.h"

namespace fs = std::filesystem;

namespace {

// Checks the list of recent files from two sides: the File1 to File3 values in the registry, read
// directly by stored, and the items updateMenu puts into the File menu. The tests build new
// RecentFileRegister objects between steps, so what one object records the next has to find again.
// The key ends in 1009, the product SetUp makes active; the two have to agree, or stored would
// look in a different place from the class.
constexpr const char* KEY = "Software\\Local AppWizard-Generated Applications\\Pelnaアシスト\\1009";

class RecentFileRegisterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/recent-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        home = pattern;
        ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        // Comes after the variable is set, so that the registry is read from this test's empty
        // folder and no entries of an earlier test remain.
        pelna::reloadRegistry();
        brisco::CoreMain::setActiveProductID(1009);
    }
    void TearDown() override { fs::remove_all(home); }

    // Returns three entries whatever is stored: a value that cannot be read throws, the exception
    // is swallowed and its place stays "".
    std::vector<std::string> stored()
    {
        brisco::CRegistryKey key(HKEY_CURRENT_USER, KEY);
        std::vector<std::string> values;
        for (const char* name : {"File1", "File2", "File3"}) {
            std::string text;
            try {
                const brisco::CRegistryKey::Value value = key.QueryValue(name);
                text.assign(value.data.begin(), value.data.end());
                // The data can carry its terminating zero, which would make the comparison fail:
                // nine bytes for "/p/a.qds" become eight characters.
                while (!text.empty() && text.back() == '\0')
                    text.pop_back();
            } catch (const brisco::CRegistryKey::Exception&) {
            }
            values.push_back(text);
        }
        return values;
    }
    fs::path home;
};

TEST_F(RecentFileRegisterTest, theNewestComesFirstAPathIsKeptOnceAndAFourthPushesTheOldestOut)
{
    struct Case {
        const char* opened;
        std::vector<std::string> expected;
    };
    // Each row builds on the list the row before left. "/p/A.QDS" matches "/p/a.qds" without
    // regard to case, so b, a becomes A, b with the new spelling. With c, A, b stored, d comes in
    // front and b drops out.
    const Case cases[] = {
        {"/p/a.qds", {"/p/a.qds", "", ""}},
        {"/p/b.qds", {"/p/b.qds", "/p/a.qds", ""}},
        {"/p/A.QDS", {"/p/A.QDS", "/p/b.qds", ""}},
        {"/p/c.qds", {"/p/c.qds", "/p/A.QDS", "/p/b.qds"}},
        {"/p/d.qds", {"/p/d.qds", "/p/c.qds", "/p/A.QDS"}},
    };
    for (const Case& c : cases) {
        veltro::RecentFileRegister recent;
        EXPECT_TRUE(recent.registRecentFile(c.opened));
        EXPECT_EQ(stored(), c.expected) << c.opened;
    }
    veltro::RecentFileRegister reread;
    EXPECT_EQ(reread.getRecentFile(0), "/p/d.qds");
    EXPECT_EQ(reread.getRecentFile(2), "/p/A.QDS");
    // One past the three places: the answer is an empty string.
    EXPECT_EQ(reread.getRecentFile(3), "");
}

TEST_F(RecentFileRegisterTest, aRemovedPathLeavesTheListAndTheOthersMoveUp)
{
    for (const char* path : {"/p/a.qds", "/p/b.qds", "/p/c.qds"})
        veltro::RecentFileRegister().registRecentFile(path);
    struct Case {
        const char* removed;
        bool listed;
        std::vector<std::string> expected;
    };
    // The list starts as c, b, a, newest first. Removing b leaves c, a; removing it again finds
    // nothing, answers false and changes nothing. "/p/C.QDS" removes c, as case does not count
    // here either.
    const Case cases[] = {
        {"/p/b.qds", true, {"/p/c.qds", "/p/a.qds", ""}},
        {"/p/b.qds", false, {"/p/c.qds", "/p/a.qds", ""}},
        {"/p/C.QDS", true, {"/p/a.qds", "", ""}},
        {"/p/a.qds", true, {"", "", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(veltro::RecentFileRegister().removeRecentFile(c.removed), c.listed) << c.removed;
        EXPECT_EQ(stored(), c.expected) << c.removed;
    }
    EXPECT_EQ(veltro::RecentFileRegister().getRecentFile(0), "");
}

TEST_F(RecentFileRegisterTest, aMissingValueEndsTheList)
{
    {
        // The values are written past the class to leave a gap at File2, and the inner block
        // closes both keys before the list is read.
        brisco::CRegistryKey user(HKEY_CURRENT_USER);
        brisco::CRegistryKey key = user.CreateOrOpenKey(KEY);
        key.SetValue("File1", "/p/one.qds");
        key.SetValue("File3", "/p/three.qds");
    }
    veltro::RecentFileRegister recent;
    EXPECT_EQ(recent.getRecentFile(0), "/p/one.qds");
    // File3 is not moved up into the gap.
    EXPECT_EQ(recent.getRecentFile(1), "");
}

TEST_F(RecentFileRegisterTest, theFileMenuShowsTheNamesWithTheirNumbers)
{
    CWinApp app;
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "Pelna"));
    // updateMenu is given only the CCmdUI, so the frame is made the application's main window for
    // its menu to be found.
    app.m_pMainWnd = &frame;
    CMenu bar;
    CMenu file;
    ASSERT_TRUE(bar.CreateMenu());
    ASSERT_TRUE(file.CreatePopupMenu());
    file.AppendMenu(MF_STRING, 24577, "新規作成");
    file.AppendMenu(MF_STRING, 24591, "最近使ったファイル(&F)");
    file.AppendMenu(MF_STRING, 24586, "終了");
    // Detach gives the handle over to the bar; otherwise the destructor of file would destroy a
    // menu the bar still uses.
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), "ファイル(&F)");
    frame.SetMenu(&bar);

    CCmdUI item;
    // With nothing stored the update answers false and the item ends up disabled.
    EXPECT_FALSE(veltro::RecentFileRegister().updateMenu(&item)) << "an empty list";
    EXPECT_FALSE(item.enabled());

    veltro::RecentFileRegister().registRecentFile("/work/old.qds");
    veltro::RecentFileRegister().registRecentFile("plain.qds");
    EXPECT_TRUE(veltro::RecentFileRegister().updateMenu(&item));
    CMenu* shown = frame.GetMenu()->GetSubMenu(0);
    std::vector<std::string> texts;
    for (UINT i = 0; i < shown->GetMenuItemCount(); ++i) {
        char text[128] = {};
        // Read by position, since i counts places in the menu and not command numbers.
        shown->GetMenuString(i, text, sizeof text, MF_BYPOSITION);
        texts.push_back(std::to_string(shown->GetMenuItemID(static_cast<int>(i))) + " " + text);
    }
    // The placeholder 24591 has become one item per path, numbered upwards from its own id with
    // the newest first. "/work/old.qds" appears without its folder.
    EXPECT_EQ(texts, (std::vector<std::string>{"24577 新規作成", "24591 &1 plain.qds", "24592 &2 old.qds", "24586 終了"}));
    app.m_pMainWnd = nullptr;
    // bar is declared after frame and so destroyed before it; the frame has to let go of the menu
    // first.
    frame.SetMenu(nullptr);
    frame.DestroyWindow();
}

}  // namespace
