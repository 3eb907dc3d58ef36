// The program with the add-ins of its ADDIN folder: their Tools-menu items,
// a broken library passed over, and the original-file check run from the menu.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "addins/testsupport/pdfpages.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgrid.h"
#include "platform/win/menu.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/scriptedmessagebox.h"

namespace {

using namespace apptest;
namespace fs = std::filesystem;

constexpr unsigned TOOLS_POSITION = 5;  // after File, Edit, View, Data and Image
constexpr unsigned ORGCHECK = 25092;
constexpr unsigned PDFMAKER = 25116;

std::string itemText(HMENU menu, unsigned id)
{
    char text[256] = {};
    return GetMenuString(menu, id, text, sizeof text, MF_BYCOMMAND) > 0 ? text : "";
}

class AddInProgram : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/addins-XXXXXX");
        const fs::path addIns = fs::path(PELNA_STAGE) / "ADDIN";
        const std::string suffix = "-" + std::to_string(getpid()) + ".so";
        broken = addIns / ("broken" + suffix);
        std::ofstream(broken, std::ios::binary) << "not a library";
        refusing = addIns / ("refusing" + suffix);
        // Copied beside the folder and renamed into it, so a program starting beside this test
        // never sees half a library.
        const fs::path staged = fs::path(PELNA_STAGE) / ("refusing" + suffix);
        fs::copy_file(fs::path(PELNA_TEST_BINARY_DIR) / "modules" / "refusing_addin.so", staged,
                      fs::copy_options::overwrite_existing);
        fs::rename(staged, refusing);
    }
    void TearDown() override
    {
        fs::remove(broken);
        fs::remove(refusing);
        ProgramTest::TearDown();
    }

    // The enabled state the controllers give a command's item.
    static bool itemEnabled(unsigned id)
    {
        struct State : CCmdUI {
            void Enable(BOOL on) override { enabled = on; }
            BOOL enabled = FALSE;
        } state;
        state.m_nID = id;
        auto* controllers = dynamic_cast<CCmdTarget*>(brisco::CoreMain::getManager({PRODUCT, 104}));
        EXPECT_NE(controllers, nullptr);
        if (controllers)
            controllers->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return state.enabled;
    }

    fs::path broken;
    fs::path refusing;
};

TEST_F(AddInProgram, StartsWithTheToolsOfItsAddInsAndPassesOverABrokenLibrary)
{
    testing::internal::CaptureStderr();
    startProgram();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("add-in skipped: " + broken.string() + ": "), std::string::npos) << log;

    HMENU bar = GetMenu(frame->GetSafeHwnd());
    char title[64] = {};
    GetMenuString(bar, TOOLS_POSITION, title, sizeof title, MF_BYPOSITION);
    EXPECT_STREQ(title, "ツール(&T)");
    HMENU tools = GetSubMenu(bar, TOOLS_POSITION);
    // The refusing add-in was unloaded and added nothing.
    EXPECT_EQ(GetModuleHandle(refusing.c_str()), nullptr);
    EXPECT_EQ(GetMenuState(tools, 25999, MF_BYCOMMAND), static_cast<UINT>(-1));
    // The items of every add-in, in command-id order.
    ASSERT_EQ(GetMenuItemCount(tools), 2);
    EXPECT_EQ(GetMenuItemID(tools, 0), ORGCHECK);
    EXPECT_EQ(itemText(tools, ORGCHECK), "オリジナルファイル禁則文字チェック(&O)");
    EXPECT_EQ(itemText(tools, PDFMAKER), "PDF変換・連結ツール(&W)");
}


TEST_F(AddInProgram, OriginalFileCheckOfTheSelectedReportListsItsFindings)
{
    startProgram();
    ASSERT_TRUE(newProject());
    const fs::path pdf = addintest::writePdfPages((home / "source" / "report.pdf").string(), {"報告書", "本文①です"});
    auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(pdf.string()), nullptr);
    bag->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
    ASSERT_TRUE(veltro::processCommandWithParameter(24682, bag));
    settle();
    brisco::IPelna* report = first(REPORT_FILE);
    ASSERT_NE(report, nullptr);
    // The item serves a document or a folder holding one, not the index folder.
    selectInTree(first(INDEX_FOLDER));
    EXPECT_FALSE(itemEnabled(ORGCHECK));
    selectInTree(first(REPORT_FOLDER));
    EXPECT_TRUE(itemEnabled(ORGCHECK));
    selectInTree(report);
    EXPECT_TRUE(itemEnabled(ORGCHECK));

    pelna::ScriptedMessageBox answers({IDOK});
    std::vector<std::vector<std::string>> rows;
    std::string picture;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        auto* grid = dynamic_cast<CGrid*>(dialog.GetDlgItem(1000));
        ASSERT_NE(grid, nullptr);
        for (long row = 0; row < grid->GetRows(); ++row) {
            rows.emplace_back();
            for (long col = 0; col < 4; ++col)
                rows.back().push_back(grid->GetTextMatrix(row, col));
        }
        picture = grab(dialog.GetSafeHwnd(), "origcheck_results.png");
        dialog.EndDialog(IDOK);
    });
    menuCommand(ORGCHECK);

    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text,
              report->getName() + " ファイル内に含まれる禁則文字を検索します。\n検索を開始しますか？");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"ファイル名", "ページ番号", "禁則文字", "ファイルパス"}));
    EXPECT_EQ(rows[1][0], report->getName());
    EXPECT_EQ(rows[1][1], "2");
    EXPECT_EQ(rows[1][2], "①");
    EXPECT_FALSE(picture.empty());
}

}  // namespace
