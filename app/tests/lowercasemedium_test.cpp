// The acceptance run's read-back from a medium that shows its names in lower case, as a Linux
// mount of a plain disc does: written by the program, renamed, and read back through the menu.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "mediareadfixture.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/scriptedmessagebox.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;

// A plain disc mounted on Linux shows every name on it in lower case: the medium is read back
// all the same, its files registered as they stand on it.
TEST_F(MediaReadProgramTest, aMediumShowingItsNamesInLowerCaseIsReadBackThroughTheMenuIntoTheSameTreeAndValues)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport("first.pdf"));
    ASSERT_TRUE(registerReport("second.pdf"));
    recordOf(all(REPORT_FILE)[0]).setData("報告書名", "第1編 設計報告書");
    recordOf(all(REPORT_FILE)[1]).setData("報告書名", "第2編 資料");
    recordOf(first(INDEX_FOLDER)).setData("業務名称", "○○川流域治水計画業務");
    const std::vector<std::string> before = snapshot();

    const fs::path medium = writeImageAndClose().parent_path();
    std::vector<fs::path> names;
    for (const auto& entry : fs::recursive_directory_iterator(medium))
        names.push_back(entry.path());
    // Deepest first: a folder is renamed after what it holds.
    for (auto at = names.rbegin(); at != names.rend(); ++at) {
        std::string lower = at->filename().string();
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        fs::rename(*at, at->parent_path() / lower);
    }
    const fs::path index = medium / "index_d.xml";
    ASSERT_TRUE(fs::exists(index));
    ASSERT_TRUE(fs::exists(medium / "report" / "report01.pdf"));

    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        if (auto* files = dynamic_cast<CFileDialog*>(&shown)) {
            files->selectPath(index.c_str());
            shown.EndDialog(IDOK);
            return;
        }
        ADD_FAILURE() << "unexpected dialog";
        shown.EndDialog(IDCANCEL);
    });
    pelna::ScriptedMessageBox boxes;
    ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 24584, 0);
    apptest::settle();

    EXPECT_EQ(snapshot(), before);
    std::vector<std::string> paths;
    for (IPelna* report : all(REPORT_FILE))
        paths.push_back(dynamic_cast<brisco::PelnaRealFile&>(report->getRole(brisco::ROLE_REALFILE)).getPath());
    EXPECT_EQ(paths, (std::vector<std::string>{(medium / "report" / "report01.pdf").string(),
                                               (medium / "report" / "report02.pdf").string()}));
    for (const auto& box : boxes.shown())
        EXPECT_NE(box.text, "納品媒体読込を正常に終了することができませんでした。");
}

}  // namespace
