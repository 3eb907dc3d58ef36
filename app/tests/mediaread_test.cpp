// Reading a delivery image back from the program's window: a project of INDEX 1.00 and
// REPORT 1.00 with two report files is written as an image, closed, and DISK01/INDEX_D.XML is
// read back through File > 納品媒体読込 into a new project.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/corvelapp.h"
#include "app/mainframe.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/dialogs/insertfromdlg.h"
#include "framework/dialogs/selectspecdlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/windowmanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/scriptedmessagebox.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using brisco::TreeNode;
using namespace apptest;

const char* const REPORT_FIELDS[] = {"報告書名", "報告書ファイル名", "報告書ファイル作成ソフトウェア名"};

class MediaReadProgramTest : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnamedia-XXXXXX");
        startProgram();
    }

    bool registerReport(const char* name)
    {
        const fs::path pdf = home / "source" / name;
        std::ofstream(pdf) << "%PDF-1.4\n" << std::string(1024, '%') << "\n%%EOF\n";
        auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
        bag->setParameter("Path", new std::string(pdf.string()), nullptr);
        bag->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
        const bool done = veltro::processCommandWithParameter(24682, bag);
        apptest::settle();
        return done;
    }

    // The object types in tree order, then each report file's values and the index's title.
    std::vector<std::string> snapshot()
    {
        std::vector<std::string> shot;
        std::vector<TreeNode*> pending;
        if (TreeNode* root = brisco::CoreMain::getHierarchyManager(PRODUCT)->getRoot())
            pending.push_back(root);
        while (!pending.empty()) {
            TreeNode* node = pending.back();
            pending.pop_back();
            shot.push_back(std::to_string(node->getReference()->getType().pelnaID));
            std::vector<TreeNode*> children;
            for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
                children.push_back(child);
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
        for (IPelna* report : all(REPORT_FILE)) {
            for (const char* name : REPORT_FIELDS)
                shot.push_back(std::string(name) + "=" + recordOf(report).getData(name));
        }
        if (IPelna* index = first(INDEX_FOLDER))
            shot.push_back("業務名称=" + recordOf(index).getData("業務名称"));
        return shot;
    }

    // Writes the open project as the image out/DISK01, then closes the project; the index file.
    fs::path writeImageAndClose()
    {
        brisco::IMAGE_INFO image;
        image.outputFolder = (home / "out").string();
        image.mediaSize = 650LL * 1024 * 1024;
        image.charCode = 1;
        image.specIDs = {INDEX_FOLDER, REPORT_FOLDER};
        image.optionIDs = {1, 2};
        brisco::ImageResultList written;
        {
            pelna::ScriptedMessageBox boxes;
            EXPECT_TRUE(brisco::ImageOperator(PRODUCT).createImage(&image, written));
        }
        pelna::ScriptedMessageBox answers({IDNO});
        ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 24581, 0);
        apptest::settle();
        return home / "out" / "DISK01" / "INDEX_D.XML";
    }
};

TEST_F(MediaReadProgramTest, theFirstMediumOfAnImageIsReadBackThroughTheMenuIntoTheSameTreeNamesAndValues)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport("first.pdf"));
    ASSERT_TRUE(registerReport("second.pdf"));
    const std::vector<IPelna*> reports = all(REPORT_FILE);
    ASSERT_EQ(reports.size(), 2u);
    recordOf(reports[0]).setData("報告書名", "第1編 設計報告書");
    recordOf(reports[0]).setData("報告書ファイル作成ソフトウェア名", "Writer 2.0");
    recordOf(reports[1]).setData("報告書名", "第2編 資料");
    recordOf(first(INDEX_FOLDER)).setData("業務名称", "○○川流域治水計画業務");
    const std::vector<std::string> before = snapshot();

    const fs::path index = writeImageAndClose();
    ASSERT_TRUE(fs::exists(index));
    ASSERT_EQ(windows()->getMainTreeObserver(), nullptr);
    ASSERT_EQ(first(REPORT_FILE), nullptr);

    std::vector<std::string> dialogs;
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        if (auto* files = dynamic_cast<CFileDialog*>(&shown)) {
            dialogs.push_back(files->m_ofn.lpstrTitle ? files->m_ofn.lpstrTitle : "");
            files->selectPath(index.c_str());
            shown.EndDialog(IDOK);
            return;
        }
        dialogs.push_back("other");
        shown.EndDialog(IDCANCEL);
    });
    pelna::ScriptedMessageBox boxes;
    ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 24584, 0);
    apptest::settle();

    EXPECT_EQ(dialogs, (std::vector<std::string>{"納品媒体読込"}));
    EXPECT_NE(windows()->getMainTreeObserver(), nullptr) << "the read makes a new project";
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(titleOf(frame), index.string());
    for (const auto& box : boxes.shown())
        EXPECT_NE(box.text, "納品媒体読込を正常に終了することができませんでした。");
}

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

// A management file chosen while no project is open is read into a new project: after the folder
// choice the user chooses the guidelines (32791) and the project is made (32792) before the folders
// are read, all in one macro.
TEST_F(MediaReadProgramTest, aReportFileChosenWithoutAProjectAsksForTheGuidelinesAndMakesTheProjectFirst)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport("first.pdf"));
    const fs::path report = writeImageAndClose().parent_path() / "REPORT" / "REPORT.XML";
    ASSERT_TRUE(fs::exists(report));
    ASSERT_EQ(windows()->getMainTreeObserver(), nullptr);

    std::vector<std::string> dialogs;
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        if (auto* files = dynamic_cast<CFileDialog*>(&shown)) {
            dialogs.push_back(files->m_ofn.lpstrTitle ? files->m_ofn.lpstrTitle : "");
            files->selectPath(report.c_str());
            shown.EndDialog(IDOK);
            return;
        }
        if (dynamic_cast<veltro::InsertFromDlg*>(&shown)) {
            dialogs.push_back("folders, project open: " + std::string(windows()->getMainTreeObserver() ? "yes" : "no"));
        } else if (dynamic_cast<veltro::SelectSpecDlg*>(&shown)) {
            dialogs.push_back("guidelines");
        } else {
            dialogs.push_back("other");
            shown.EndDialog(IDCANCEL);
            return;
        }
        shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    pelna::ScriptedMessageBox boxes;
    ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 24584, 0);
    apptest::settle();

    EXPECT_EQ(dialogs, (std::vector<std::string>{"納品媒体読込", "folders, project open: no", "guidelines"}));
    EXPECT_NE(windows()->getMainTreeObserver(), nullptr) << "the project was made before the folders were read";
}

}  // namespace
