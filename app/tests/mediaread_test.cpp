// Reading a delivery image back from the program's window: a project of INDEX 1.00 and
// REPORT 1.00 with two report files is written as an image, closed, and DISK01/INDEX_D.XML is
// read back through File > 納品媒体読込 into a new project.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "apptestenvironment.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/dialogs/insertfromdlg.h"
#include "framework/dialogs/selectspecdlg.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/dlgbar.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/tabsheet.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/findresultwnd.h"
#include "mediareadfixture.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/scriptedmessagebox.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;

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

// A project read back from a medium has never been saved: closing it asks, changed after the read
// or not, and No closes it; so does one read from a management file chosen by itself.
TEST_F(MediaReadProgramTest, closingAProjectReadFromAMediumAsksToSaveItChangedOrNot)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport("first.pdf"));
    const fs::path index = writeImageAndClose();
    ASSERT_TRUE(fs::exists(index));
    const fs::path report = index.parent_path() / "REPORT" / "REPORT.XML";
    for (const auto& [chosen, changed] : {std::pair{index, false}, std::pair{index, true}, std::pair{report, false},
                                          std::pair{report, true}}) {
        SCOPED_TRACE(chosen.filename().string() + (changed ? ", changed after the read" : ", as read"));
        readAcceptingEachDialog(chosen);
        ASSERT_NE(windows()->getMainTreeObserver(), nullptr);
        ASSERT_NE(first(REPORT_FILE), nullptr);
        if (changed) {
            ASSERT_TRUE(registerReport("second.pdf"));
        }
        pelna::ScriptedMessageBox answers({IDNO});
        ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 24581, 0);
        apptest::settle();
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_EQ(answers.shown()[0].text, "変更されたデータがあります。\nデータを保存しますか？");
        EXPECT_EQ(windows()->getMainTreeObserver(), nullptr);
    }
}

// A management file chosen while no project is open is read into a new project: after the folder
// choice the user chooses the guidelines (32791) and the project is made (32792) before the folders
// are read, all in one macro. After the project that wrote the medium and after another project
// alike, the guideline choice starts from the version the file names and nothing else, so OK makes
// a project of exactly that kind, into which the file is read.
TEST_F(MediaReadProgramTest, aReportFileChosenWithoutAProjectAsksForTheGuidelinesAndMakesTheProjectFirst)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport("first.pdf"));
    const fs::path report = writeImageAndClose().parent_path() / "REPORT" / "REPORT.XML";
    ASSERT_TRUE(fs::exists(report));
    ASSERT_EQ(windows()->getMainTreeObserver(), nullptr);
    constexpr unsigned PHOTO_FOLDER = 4000;
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another ? "after another project" : "after the project that wrote it");
        if (another) {
            ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, "DEF_2008_5"}, {PHOTO_FOLDER, "DEF_2010_9"}}));
            pelna::ScriptedMessageBox answers({IDNO});
            menuCommand(24581);
            ASSERT_EQ(windows()->getMainTreeObserver(), nullptr);
        }
        std::vector<std::string> dialogs;
        std::vector<std::pair<unsigned, std::string>> offered;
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
                offered = tickedVersions(shown);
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
        EXPECT_EQ(offered, (std::vector<std::pair<unsigned, std::string>>{{REPORT_FOLDER, GUIDELINE_100}}));
        ASSERT_NE(windows()->getMainTreeObserver(), nullptr) << "the project was made before the folders were read";
        EXPECT_NE(first(REPORT_FILE), nullptr) << "the report file is read";
        EXPECT_EQ(first(INDEX_FOLDER), nullptr) << "no index folder of the project before";
        EXPECT_EQ(first(PHOTO_FOLDER), nullptr) << "no photo folder of the project before";
        for (const auto& box : boxes.shown())
            EXPECT_EQ(box.text.find("納品媒体読込を正常に終了することができませんでした。"), std::string::npos) << box.text;
        pelna::ScriptedMessageBox answers({IDNO});
        menuCommand(24581);
        ASSERT_EQ(windows()->getMainTreeObserver(), nullptr);
    }
}

// A read that cannot be done says why: a management file whose head does not read, or that names
// an edition no guideline here reads, chosen with no project open, leaves no project; a kind the
// open project follows no version of is left unread with its file named, the project staying open
// without it.
TEST_F(MediaReadProgramTest, aReadThatCannotBeDoneSaysWhy)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport("first.pdf"));
    const fs::path index = writeImageAndClose();
    const fs::path report = index.parent_path() / "REPORT" / "REPORT.XML";
    const std::string bytes = readFile(report);
    std::string unknownEdition = bytes;
    const std::size_t dtd = unknownEdition.find("REP01.DTD");
    ASSERT_NE(dtd, std::string::npos);
    unknownEdition.replace(dtd, 9, "REP09.DTD");
    const std::string failed = "納品媒体読込を正常に終了することができませんでした。\n";
    struct Case {
        const char* what;
        std::vector<SpecDefItem> project;
        fs::path chosen;
        std::string reportBytes;
        std::string why;
    };
    const Case cases[] = {
        {"unreadable head", {}, report, "no management file\n", failed + "「" + report.string() + "」は管理ファイルとして読めません。"},
        {"an edition no guideline reads", {}, report, unknownEdition,
         "〔" + report.string() + "〕は、このプログラムが読み込めない版（REP09.DTD）の管理ファイルです。\n読込みを中止します。"},
        {"a kind the project does not follow", {{0, "DEFAULT"}, {INDEX_FOLDER, GUIDELINE_100}}, index, bytes,
         failed + "「REPORT.XML」の「報告書」は、プロジェクトの要領・基準で選ばれていないため読み込めません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pelnatest::writeFile(report, c.reportBytes);
        if (!c.project.empty()) {
            ASSERT_TRUE(newProject(c.project));
        }
        std::vector<std::string> warned;
        for (const auto& box : readAcceptingEachDialog(c.chosen)) {
            if (box.type & MB_ICONWARNING)
                warned.push_back(box.text);
        }
        EXPECT_EQ(warned, std::vector<std::string>{c.why});
        EXPECT_EQ(windows()->getMainTreeObserver() != nullptr, !c.project.empty());
        EXPECT_EQ(first(REPORT_FOLDER), nullptr) << "nothing of the report is read";
        pelna::ScriptedMessageBox answers({IDNO});
        menuCommand(24581);
    }
}

// A management file of an edition no guideline here reads, read into an open project, is named
// with its edition as the whole read names it: not a read that failed for no reason, nor a version
// to set that no guideline offers.
TEST_F(MediaReadProgramTest, aFileOfAnEditionNoGuidelineReadsIntoAnOpenProjectIsNamedWithItsEdition)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport("first.pdf"));
    const fs::path index = writeImageAndClose();
    const fs::path report = index.parent_path() / "REPORT" / "REPORT.XML";
    std::string text = readFile(report);
    const std::size_t dtd = text.find("REP01.DTD");
    ASSERT_NE(dtd, std::string::npos);
    text.replace(dtd, 9, "REP09.DTD");
    pelnatest::writeFile(report, text);
    ASSERT_TRUE(newProject());
    std::vector<std::string> warned;
    for (const auto& box : readAcceptingEachDialog(index)) {
        if (box.type & MB_ICONWARNING)
            warned.push_back(box.text);
    }
    EXPECT_EQ(warned, std::vector<std::string>{"〔REPORT.XML〕は、このプログラムが読み込めない版（REP09.DTD）の管理ファイルです。\n"
                                               "読込みを中止します。"});
    EXPECT_TRUE(all(REPORT_FILE).empty()) << "nothing of the report is read";
    pelna::ScriptedMessageBox answers({IDNO});
    menuCommand(24581);
}

// A medium with a linked report file and a linked folder: the read names both in the log tab
// and registers nothing behind either.
TEST_F(MediaReadProgramTest, linksOnTheMediumAreNamedInTheLogAndNothingBehindThemIsRead)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport("first.pdf"));
    ASSERT_TRUE(registerReport("second.pdf"));
    const fs::path index = writeImageAndClose();
    const fs::path report = index.parent_path() / "REPORT";
    const fs::path outside = home / "outside";
    fs::create_directories(outside);
    std::vector<fs::path> pdfs;
    for (const auto& entry : fs::directory_iterator(report))
        if (entry.path().extension() == ".PDF")
            pdfs.push_back(entry.path());
    std::sort(pdfs.begin(), pdfs.end());
    ASSERT_EQ(pdfs.size(), 2u);
    fs::rename(pdfs[1], outside / pdfs[1].filename());
    fs::create_symlink(outside / pdfs[1].filename(), pdfs[1]);
    // The original-file folder the image made, now a link out of the medium.
    fs::remove_all(report / "ORG");
    fs::create_directory_symlink(outside, report / "ORG");

    const std::vector<std::string> lines = loggedDuring([&] { readThroughMenu(index); });

    ASSERT_NE(windows()->getMainTreeObserver(), nullptr);
    std::vector<std::string> links;
    for (const std::string& line : lines) {
        if (line.find("リンク") != std::string::npos)
            links.push_back(line);
        // a link is named as one, and no other cause is given for what it left out
        EXPECT_EQ(line.find("原因不明"), std::string::npos) << line;
    }
    std::sort(links.begin(), links.end());
    EXPECT_EQ(links, (std::vector<std::string>{"ファイル整合 「REPORT/ORG」はリンクのため読み込みません。",
                                               "ファイル整合 「REPORT/" + pdfs[1].filename().string() +
                                                   "」はリンクのため読み込みません。"}));
    // The log tab the user reads holds them too: no project was open before the read, and its
    // walk's lines wait for the read's own project.
    std::vector<std::string> shown;
    veltro::Observer* results = windows()->getResultBarObserver();
    auto* bar = results ? dynamic_cast<veltro::DlgBar*>(results->getTargetWindow()) : nullptr;
    auto* tabs = bar ? dynamic_cast<veltro::TabDialog*>(bar->getDlg()) : nullptr;
    ASSERT_NE(tabs, nullptr);
    auto* page = dynamic_cast<veltro::FindResultWnd*>(tabs->getTabCtrl().GetPageWnd(3));
    ASSERT_NE(page, nullptr) << "the log tab";
    CListCtrl& rows = page->GetListCtrl();
    for (int row = 0; row < rows.GetItemCount(); ++row) {
        const std::string line = std::string(rows.GetItemText(row, 1).GetString()) + " " + rows.GetItemText(row, 2).GetString();
        if (line.find("リンク") != std::string::npos)
            shown.push_back(line);
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, links);
    std::vector<std::string> registered;
    for (IPelna* file : all(REPORT_FILE))
        registered.push_back(dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath());
    EXPECT_EQ(registered, std::vector<std::string>{pdfs[0].string()}) << "only the plain file is registered";
}

}  // namespace
