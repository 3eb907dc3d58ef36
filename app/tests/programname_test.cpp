// The program's name titles its message boxes and names the user's settings; settings a user kept
// while the program had no name of its own are still read.
#include <gtest/gtest.h>

#include <string>

#include "app/frameplacement.h"
#include "app/mainframe.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/userprofile.h"
#include "platform/win/messagebox.h"
#include "platform/win/registry.h"
#include "programfixture.h"

namespace {

using namespace apptest;

class ProgramName : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelna-programname-XXXXXX");
        ASSERT_NO_FATAL_FAILURE(startProgram());
    }

    static void keep(const std::string& key, const char* entry, const std::string& value)
    {
        HKEY handle = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr), 0);
        RegSetValueEx(handle, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                      static_cast<DWORD>(value.size() + 1));
        RegCloseKey(handle);
    }
};

TEST_F(ProgramName, aMessageBoxWithoutATitleOfItsOwnIsTitledWithTheProductName)
{
    std::string caption = "(none)";
    pelna::MessageBoxAnswerer previous = pelna::setMessageBoxAnswerer([&](const pelna::MessageBoxRequest& box) {
        caption = box.caption;
        return IDOK;
    });
    AfxMessageBox("確認", MB_OK);
    pelna::setMessageBoxAnswerer(previous);
    EXPECT_EQ(caption, "Pelnaアシスト");
}

// Where the section holds the entry, its value counts; where only the earlier key holds it, that
// one; where neither does, the fallback.
TEST_F(ProgramName, aSettingKeptUnderTheEarlierKeyIsReadUntilTheSectionHoldsItsOwn)
{
    const std::string current = pelna::mfc::profileKey("Settings");
    const std::string earlier = pelna::mfc::earlierProfileKey("Settings");
    EXPECT_EQ(current, "Software\\QVX\\Q-Arc\\Pelnaアシスト\\Settings");
    EXPECT_EQ(earlier, "Software\\QVX\\Q-Arc\\Settings");
    struct Case {
        const char* entry;
        const char* earlierValue;
        const char* currentValue;
        std::string read;
    };
    const Case cases[] = {
        {"KeptEarlier", "/home/前の納品", nullptr, "/home/前の納品"},
        {"KeptBoth", "/home/前の納品", "/home/今の納品", "/home/今の納品"},
        {"KeptNowhere", nullptr, nullptr, "(fallback)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        if (c.earlierValue) {
            ASSERT_NO_FATAL_FAILURE(keep(earlier, c.entry, c.earlierValue));
        }
        if (c.currentValue) {
            ASSERT_TRUE(pelna::mfc::writeProfileString("Settings", c.entry, c.currentValue));
        }
        EXPECT_EQ(pelna::mfc::profileString("Settings", c.entry, "(fallback)"), c.read);
    }
    std::string written;
    ASSERT_TRUE(pelna::readRegistryText(HKEY_CURRENT_USER, current, "KeptBoth", written));
    EXPECT_EQ(written, "/home/今の納品") << "a setting is written under the product's name";
}

TEST_F(ProgramName, theMainWindowOpensWhereAnEarlierStartLeftIt)
{
    ASSERT_NO_FATAL_FAILURE(keep(CMainFrame::earlierPlacementKey(), "WindowPlacement", "40,30,840,630,0"));
    EXPECT_FALSE(FramePlacement(CMainFrame::placementKey(), CMainFrame::earlierPlacementKey()).restore(*frame));
    CRect place;
    frame->GetWindowRect(&place);
    EXPECT_EQ(place.Width(), 800);
    EXPECT_EQ(place.Height(), 600);
}

}  // namespace
