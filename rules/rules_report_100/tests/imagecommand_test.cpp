// Command 24977 as the user runs it: the menu's command reaches the edition's
// media controller through the command target, dialog 180 chooses the output
// folder and options, the data check runs first, the image worker writes the
// medium under the progress dialog, and the report file lists every delivered file.

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "core/rules/assistfileoperator.h"
#include "core/rules/commitjournal.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/tests/runprogram.h"
#include "design/designimagecontroller.h"
#include "framework/dialogs/imagecreatedlg.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/panes/progressdlg.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/text/cp932.h"
#include "platform/win/message.h"
#include "platform/win/scriptedmessagebox.h"
#include "framework/tests/imagedialoguser.h"
#include "framework/tests/progresswait.h"
#include "reportfixture.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace reporttest;
using namespace dialogtest;

namespace {

constexpr int CODE_COMMAND = 273;  // WM_COMMAND
constexpr int OPTION_LIST = 1033;
constexpr int SPEC_FOLDER_LIST = 1032;

// Every file below `folder`, by its relative path, with its bytes.
std::map<std::string, std::string> filesBelow(const fs::path& folder)
{
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            found[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
    }
    return found;
}


void setCheck(CDialog& dialog, int id, const std::string& text, int check)
{
    auto* list = dynamic_cast<CCheckListBox*>(dialog.GetDlgItem(id));
    ASSERT_NE(list, nullptr);
    const int index = list->FindStringExact(-1, text.c_str());
    ASSERT_NE(index, LB_ERR) << text;
    list->SetCheck(index, check);
}

std::string selectedText(CDialog& dialog, int id)
{
    auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
    if (!combo || combo->GetCurSel() < 0)
        return {};
    CString text;
    combo->GetLBText(combo->GetCurSel(), text);
    return static_cast<const char*>(text);
}

// Waits until the worker is done, then closes the dialog as the user does: the worker's end is a
// message on this thread's queue as well.
void finishProgress(veltro::ProgressDlg& progress)
{
    EXPECT_TRUE(pelnatest::workerReportedItsEnd(progress));
    progress.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
}

class ImageCommandTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        output = root / "image";
        fs::create_directories(output);
        // The desktop's opener records what it is asked to open.
        writeFile(root / "bin" / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + (root / "opened").string() +
                                                 "\"\n");
        fs::permissions(root / "bin" / "xdg-open", fs::perms::owner_all);
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", ((root / "bin").string() + ":" + savedPath).c_str(), 1);

        // The command target: the controller manager with the edition's media controller.
        auto* controllers = new veltro::ControllerManager({PRODUCT, veltro::ControllerManager::MANAGER_ID});
        CoreMain::appendManager({PRODUCT, veltro::ControllerManager::MANAGER_ID}, controllers);
        controllers->appendController(new tarnel::DesignImageController(PRODUCT));

        recordOf(first(2001)).setData("適用要領基準", "土木201108-01");
        ASSERT_TRUE(registerFile(writePdf("設計報告書.pdf", 4096)));
        recordOf(all(2003)[0]).setData("報告書名", "第1編 設計報告書");
    }
    void TearDown() override
    {
        ::setenv("PATH", savedPath.c_str(), 1);
        CoreMain::appendManager({PRODUCT, veltro::ControllerManager::MANAGER_ID}, nullptr);
        ReportFixture::TearDown();
    }

    // 24977 from the menu: dialog 180, then the data check and the image under their progress dialogs.
    bool createImage()
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            if (auto* progress = dynamic_cast<veltro::ProgressDlg*>(&dialog)) {
                CString title;
                dialog.GetWindowText(title);
                progressTitles.push_back(static_cast<const char*>(title));
                finishProgress(*progress);
                return;
            }
            if (dynamic_cast<veltro::ImageCreateDlg*>(&dialog)) {
                CString caption;
                dialog.GetWindowText(caption);
                dialogCaption = static_cast<const char*>(caption);
                options = checks(dialog, OPTION_LIST);
                folders = checks(dialog, SPEC_FOLDER_LIST);
                mediaSize = selectedText(dialog, 1098);
                encoding = selectedText(dialog, 1135);
                CString start;
                dialog.GetDlgItemText(1076, start);
                startNumber = static_cast<const char*>(start);
                chooseFolder(dialog, output);
                setCheck(dialog, OPTION_LIST, "PelnaLog.CSVを出力する", 1);
                dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
                info = dynamic_cast<veltro::ImageCreateDlg&>(dialog).getImageInfo();
                return;
            }
            // The PDF settings that the data check asks for.
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        // The menu's command, as the main frame hands it to the command target.
        auto* target = dynamic_cast<veltro::ControllerManager*>(
            CoreMain::getManager({PRODUCT, veltro::ControllerManager::MANAGER_ID}));
        return target && target->OnCmdMsg(24977, CODE_COMMAND, nullptr, nullptr);
    }

    // 24977 with a ready image record, as the menu's controller sends it after the dialog.
    bool runCommand(const IMAGE_INFO& image)
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            if (auto* progress = dynamic_cast<veltro::ProgressDlg*>(&dialog)) {
                CString title;
                dialog.GetWindowText(title);
                progressTitles.push_back(static_cast<const char*>(title));
                finishProgress(*progress);
                return;
            }
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        auto* bag = new veltro::CommandParameter({PRODUCT, 24977, 0});
        bag->setParameter("ImageInfomation", new IMAGE_INFO(image), veltro::CommandParameter::defaultDeleteFunc);
        return veltro::processCommandWithParameter(24977, bag);
    }

    IMAGE_INFO plainImage() const
    {
        IMAGE_INFO image;
        image.outputFolder = output.string();
        image.mediaSize = 650LL * 1048576;
        image.charCode = 1;
        image.specIDs = {1001, 2000};
        image.optionIDs = {1, 2, 4};
        return image;
    }

    std::vector<std::string> temporaryFiles() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(root / "tmp")) {
            if (entry.path().filename().string().rfind("XQN", 0) == 0)
                found.push_back(entry.path().filename().string());
        }
        return found;
    }

    // What the desktop's opener was asked to open. The opener runs on its own, after the
    // command has returned, so its record is awaited.
    std::string opened() const
    {
        std::string record;
        pelnatest::awaitUntil([&] {
            record = fs::exists(root / "opened") ? readFile(root / "opened") : std::string();
            return !record.empty() && record.back() == '\n';
        });
        return record;
    }

    std::vector<std::string> texts(const pelna::ScriptedMessageBox& boxes) const
    {
        std::vector<std::string> out;
        for (const auto& shown : boxes.shown())
            out.push_back(shown.text);
        return out;
    }

    fs::path output;
    std::string savedPath;
    std::string dialogCaption;
    std::vector<std::pair<std::string, int>> options;
    std::vector<std::pair<std::string, int>> folders;
    std::string mediaSize, encoding, startNumber;
    IMAGE_INFO info;
    std::vector<std::string> progressTitles;
};

TEST_F(ImageCommandTest, theDialogsCheckAndWriteOneMediumWithTheReportFile)
{
    pelna::ScriptedMessageBox boxes({IDYES});
    ASSERT_TRUE(createImage()) << ::testing::PrintToString(texts(boxes));

    EXPECT_EQ(dialogCaption, "イメージ作成場所");
    EXPECT_EQ(mediaSize, "CD-R 650MB");
    EXPECT_EQ(encoding, "SHIFT_JIS");
    EXPECT_EQ(startNumber, "1");
    EXPECT_EQ(options, (std::vector<std::pair<std::string, int>>{{"DTDファイルを出力する", 1},
                                                                 {"スタイルシートを出力する", 1},
                                                                 {"PelnaLog.CSVを出力する", 0},
                                                                 {"イメージ作成前にデータチェックを行う", 1}}));
    EXPECT_EQ(folders, (std::vector<std::pair<std::string, int>>{{"REPORT", 1}}));
    EXPECT_EQ(info.outputFolder, output.string());
    EXPECT_EQ(info.mediaSize, 650LL * 1048576);
    EXPECT_EQ(info.charCode, 1u);
    EXPECT_EQ(info.startMediaNo, 1u);
    EXPECT_EQ(info.optionIDs, (std::list<unsigned>{1, 2, 4, 5}));
    EXPECT_EQ(progressTitles, (std::vector<std::string>{"データチェック中...", "イメージ作成中..."}));
    // The project's findings are counted in both boxes.
    const std::string found = "\n\nデータチェックでエラーが22件、警告が0件見つかっています。";
    EXPECT_EQ(texts(boxes), (std::vector<std::string>{"データチェックが終了しました。\nこのまま処理を続けますか？" + found,
                                                      "イメージ作成が正常に終了しました。" + found}));
    EXPECT_EQ(opened(), output.string() + "\n");

    const auto written = filesBelow(output);
    std::set<std::string> names;
    for (const auto& [name, bytes] : written)
        names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"DISK01/INDEX_D.XML", "DISK01/INDE_D01.DTD", "DISK01/INDE_D01.XSL",
                                            "DISK01/REPORT/REPORT.XML", "DISK01/REPORT/REP01.DTD",
                                            "DISK01/REPORT/REP01.XSL",
                                            "DISK01/REPORT/REPORT01.PDF", "DISK01/PelnaLog.CSV"}));
    EXPECT_EQ(written.at("DISK01/REPORT/REPORT01.PDF"), readFile(root / "source" / "設計報告書.pdf"));

    for (const char* file : {"DISK01/INDEX_D.XML", "DISK01/REPORT/REPORT.XML"}) {
        const std::string& xml = written.at(file);
        EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", 0), 0u) << file;
        EXPECT_FALSE(cp932::toUtf8(xml).value_or("").empty()) << file;
        EXPECT_EQ(testsupport::runProgram({"xmllint", "--valid", "--noout", (output / file).string()}), 0) << file;
    }
    const std::string index = cp932::toUtf8(written.at("DISK01/INDEX_D.XML")).value_or("");
    EXPECT_NE(index.find("<メディア番号>1</メディア番号>"), std::string::npos) << index;
    EXPECT_NE(index.find("<メディア総枚数>1</メディア総枚数>"), std::string::npos) << index;

    const std::optional<std::string> log = cp932::toUtf8(written.at("DISK01/PelnaLog.CSV"));
    ASSERT_TRUE(log.has_value());
    EXPECT_EQ(*log, "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\n"
                    "REPORT01.PDF,設計報告書.pdf,REPORT,1\r\n");
}

TEST_F(ImageCommandTest, aStartNumberOfFiveWritesDiskFiveAndItsReportWithoutADataCheck)
{
    IMAGE_INFO image = plainImage();
    image.startMediaNo = 5;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(runCommand(image)) << ::testing::PrintToString(texts(boxes));
    EXPECT_EQ(progressTitles, (std::vector<std::string>{"イメージ作成中..."}));
    EXPECT_EQ(texts(boxes), (std::vector<std::string>{"イメージ作成が正常に終了しました。"}));
    EXPECT_FALSE(fs::exists(output / "DISK01"));
    EXPECT_TRUE(fs::exists(output / "DISK05" / "REPORT" / "REPORT01.PDF"));
    EXPECT_EQ(cp932::toUtf8(readFile(output / "DISK05" / "PelnaLog.CSV")).value_or(""),
              "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\nREPORT01.PDF,設計報告書.pdf,REPORT,5\r\n");
    const std::string index = cp932::toUtf8(readFile(output / "DISK05" / "INDEX_D.XML")).value_or("");
    EXPECT_NE(index.find("<メディア番号>5</メディア番号>"), std::string::npos);
    EXPECT_NE(index.find("<メディア総枚数>5</メディア総枚数>"), std::string::npos);
    EXPECT_TRUE(temporaryFiles().empty());
}

// The worker's copy replaces an earlier image as the user agreed: its other media and the files the
// new image does not name go, the report of the new one is written after.
TEST_F(ImageCommandTest, anEarlierImageThatTheUserAgreedToReplaceLeavesNothingOfItsOwnBehind)
{
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(runCommand(plainImage()));
    writeFile(output / "DISK01" / "REPORT" / "REPORT09.PDF", "%PDF-1.4\nold\n");
    writeFile(output / "DISK02" / "INDEX_D.XML", "old\n");
    writeFile(output / "mine.txt", "mine\n");
    IMAGE_INFO image = plainImage();
    image.replaceEarlierImage = true;
    ASSERT_TRUE(runCommand(image)) << ::testing::PrintToString(texts(boxes));
    EXPECT_FALSE(fs::exists(output / "DISK01" / "REPORT" / "REPORT09.PDF"));
    EXPECT_FALSE(fs::exists(output / "DISK02"));
    EXPECT_TRUE(fs::exists(output / "mine.txt"));
    EXPECT_TRUE(fs::exists(output / "DISK01" / "REPORT" / "REPORT01.PDF"));
    EXPECT_TRUE(fs::exists(output / "DISK01" / "PelnaLog.CSV"));
}

// A run killed while it moved its media into place had put the earlier medium aside: the next image
// puts it back before it looks at the project's files, writes the image, says so in its closing
// message, and leaves nothing hidden in the folder.
TEST_F(ImageCommandTest, aRunKilledWhileMovingItsMediaIsUndoneByTheNextAndTheClosingMessageSaysSo)
{
    {
        pelna::ScriptedMessageBox boxes;
        ASSERT_TRUE(runCommand(plainImage())) << ::testing::PrintToString(texts(boxes));
    }
    fs::remove(root / "opened");
    const fs::path killed = output / ".pelna-image-killed";
    fs::create_directories(killed / ".earlier");
    CommitJournal journal;
    journal.steps.push_back({false, (output / "DISK01").string(), (killed / ".earlier" / "DISK01").string()});
    journal.steps.push_back({false, (killed / "DISK01").string(), (output / "DISK01").string()});
    ASSERT_TRUE(journal.relativeTo(output.string()));
    ASSERT_TRUE(journal.write((killed / "commit.journal").string()));
    fs::rename(output / "DISK01", killed / ".earlier" / "DISK01");
    fs::create_directories(killed / "DISK01");
    // The project's file was read back from the medium the killed run put aside.
    dynamic_cast<PelnaRealFile&>(all(2003)[0]->getRole(ROLE_REALFILE))
        .setPath((output / "DISK01" / "REPORT" / "REPORT01.PDF").string());

    IMAGE_INFO image = plainImage();
    image.replaceEarlierImage = true;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(runCommand(image)) << ::testing::PrintToString(texts(boxes));
    EXPECT_EQ(texts(boxes), (std::vector<std::string>{"イメージ作成が正常に終了しました。\n\n"
                                                      "前回中断されたイメージ作成を取り消し、出力先フォルダを以前のイメージに戻しました。"}));
    std::vector<std::string> hidden;
    for (const auto& entry : fs::recursive_directory_iterator(output)) {
        if (entry.path().filename().string().front() == '.')
            hidden.push_back(entry.path().string());
    }
    EXPECT_EQ(hidden, std::vector<std::string>());
    EXPECT_TRUE(fs::exists(output / "DISK01" / "REPORT" / "REPORT01.PDF"));
    EXPECT_EQ(dynamic_cast<PelnaRealFile&>(all(2003)[0]->getRole(ROLE_REALFILE)).getPath(),
              (output / "DISK01" / "REPORT" / "REPORT01.PDF").string());
}

// The project was read back from an image that named its file otherwise: the new image delivers
// the same bytes under its own name, the old name goes from the medium, the record points at the
// delivered file, and the project is to be saved; saved, its file holds the new place.
TEST_F(ImageCommandTest, aProjectFileDeliveredUnderANewNameIsFoundThereAndTheProjectIsToBeSaved)
{
    {
        pelna::ScriptedMessageBox boxes;
        ASSERT_TRUE(runCommand(plainImage())) << ::testing::PrintToString(texts(boxes));
    }
    const fs::path folder = output / "DISK01" / "REPORT";
    fs::rename(folder / "REPORT01.PDF", folder / "OLDNAME.PDF");
    auto& file = dynamic_cast<PelnaRealFile&>(all(2003)[0]->getRole(ROLE_REALFILE));
    const std::string bytes = readFile(file.getPath());
    file.setPath((folder / "OLDNAME.PDF").string());
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    utils->modified(false);

    IMAGE_INFO image = plainImage();
    image.replaceEarlierImage = true;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(runCommand(image)) << ::testing::PrintToString(texts(boxes));
    EXPECT_EQ(texts(boxes), (std::vector<std::string>{"イメージ作成が正常に終了しました。"}));
    EXPECT_FALSE(fs::exists(folder / "OLDNAME.PDF")) << "no management file names it";
    EXPECT_EQ(file.getPath(), (folder / "REPORT01.PDF").string());
    EXPECT_TRUE(readFile(file.getPath()) == bytes);
    EXPECT_TRUE(utils->modified());
    EXPECT_EQ(recordOf(all(2003)[0]).getData("filepath"), (folder / "REPORT01.PDF").string());
    const fs::path project = root / "project.qds";
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project.string()));
    EXPECT_NE(readFile(project).find("<filepath>" + (folder / "REPORT01.PDF").string() + "</filepath>"), std::string::npos);
    EXPECT_EQ(readFile(project).find("OLDNAME.PDF"), std::string::npos);
}

// A name that Shift-JIS cannot hold costs the report that one character, not the whole report.
// The management file is no report: the name its record takes from the file refuses the image
// until the user gives the record a name Shift_JIS holds.
TEST_F(ImageCommandTest, aNameShiftJisLacksIsReportedWithAQuestionMarkAndTheOtherFilesStay)
{
    ASSERT_TRUE(registerFile(writePdf("資料한.pdf", 1024)));
    {
        pelna::ScriptedMessageBox refused;
        EXPECT_FALSE(runCommand(plainImage()));
        ASSERT_EQ(refused.shown().size(), 1u);
        EXPECT_NE(refused.shown().front().text.find("「報告書ファイル日本語名」にShift_JISにない文字「한」（U+D55C）があります。"),
                  std::string::npos)
            << refused.shown().front().text;
        fs::remove_all(fs::path(std::getenv("XDG_DATA_HOME")) / "PELNA" / "REFUSED");
    }
    recordOf(all(2003)[1]).setData("報告書ファイル日本語名", "資料");
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(runCommand(plainImage())) << ::testing::PrintToString(texts(boxes));
    EXPECT_EQ(texts(boxes), (std::vector<std::string>{"イメージ作成が正常に終了しました。"}));
    ASSERT_TRUE(fs::exists(output / "DISK01" / "PelnaLog.CSV"));
    EXPECT_EQ(cp932::toUtf8(readFile(output / "DISK01" / "PelnaLog.CSV")).value_or(""),
              "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\n"
              "REPORT01.PDF,設計報告書.pdf,REPORT,1\r\n"
              "REPORT02.PDF,資料?.pdf,REPORT,1\r\n");
}

// A value holding a character plain Shift_JIS lacks is refused as the owners' checker refuses the
// file: the image names the file, the item and the character, and leaves nothing behind. A
// character Shift_JIS has no bytes for is refused the same way, with its code: never delivered as
// a reference.
TEST_F(ImageCommandTest, aValueWithACharacterShiftJisLacksRefusesTheImageNamingFileItemAndCharacter)
{
    struct Case {
        const char* character;
        const char* why;
        std::string code;
    };
    const Case cases[] = {{"①", "読めません", ""},       {"㈱", "読めません", ""},       {"Ⅲ", "読めません", ""},
                          {"髙", "読めません", ""},       {"☃", "書けません", "（U+2603）"}, {"€", "書けません", "（U+20AC）"},
                          {"¥", "書けません", "（U+00A5）"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        recordOf(all(2003)[0]).setData("報告書名", std::string("第1編 設計報告書") + c.character);
        pelna::ScriptedMessageBox boxes;
        EXPECT_FALSE(runCommand(plainImage()));
        ASSERT_EQ(boxes.shown().size(), 1u);
        const std::string text = boxes.shown().front().text;
        EXPECT_EQ(text.rfind("電子納品イメージ作成は正常に終了しませんでした。\n\nDISK01/REPORT/REPORT.XMLはShift_JISで" +
                                 std::string(c.why) + "（",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find("）。「報告書名」にShift_JISにない文字「" + std::string(c.character) + "」" + c.code + "があります。"),
                  std::string::npos)
            << text;
        EXPECT_TRUE(fs::is_empty(output));
        EXPECT_FALSE(fs::exists(root / "opened"));
    }
    fs::remove_all(fs::path(std::getenv("XDG_DATA_HOME")) / "PELNA" / "REFUSED");
}

// A character of JIS X 0208 goes onto the medium as its Shift_JIS bytes in whichever form the input
// method gave it: WAVE DASH, MINUS SIGN, DOUBLE VERTICAL LINE and NOT SIGN of a Linux input method
// as the FULLWIDTH forms of a Windows one.
TEST_F(ImageCommandTest, aJisCharacterInEitherUnicodeFormIsDeliveredAsItsShiftJisBytes)
{
    recordOf(all(2003)[0]).setData("報告書名", "第1編〜第3編 −‖¬ ～－∥￢");
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(runCommand(plainImage())) << ::testing::PrintToString(texts(boxes));
    EXPECT_EQ(texts(boxes), (std::vector<std::string>{"イメージ作成が正常に終了しました。"}));
    const std::string bytes = readFile(output / "DISK01" / "REPORT" / "REPORT.XML");
    // The same bytes as the Windows forms of the characters give.
    const std::string written = cp932::fromUtf8("<報告書名>第1編～第3編 －∥￢ ～－∥￢</報告書名>").value_or("?");
    EXPECT_NE(bytes.find(written), std::string::npos);
    EXPECT_NE(written.find("\x81\x60\x91\xe6\x33\x95\xd2\x20\x81\x7c\x81\x61\x81\xca"), std::string::npos);
    EXPECT_EQ(bytes.find("&#"), std::string::npos);
}

TEST_F(ImageCommandTest, withoutTheReportOptionNoReportIsWrittenButTheFolderIsOpenedAndTheTemporaryFilesGo)
{
    IMAGE_INFO image = plainImage();
    image.optionIDs = {1, 2};
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(runCommand(image));
    EXPECT_TRUE(fs::exists(output / "DISK01" / "INDEX_D.XML"));
    EXPECT_FALSE(fs::exists(output / "DISK01" / "PelnaLog.CSV"));
    EXPECT_EQ(opened(), output.string() + "\n");
    EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(ImageCommandTest, anUnknownCharacterCodeCreatesNothingAndReportsTheFailure)
{
    IMAGE_INFO image = plainImage();
    image.charCode = 2;
    pelna::ScriptedMessageBox boxes;
    EXPECT_FALSE(runCommand(image));
    EXPECT_EQ(texts(boxes), (std::vector<std::string>{"電子納品イメージ作成は正常に終了しませんでした。"}));
    EXPECT_TRUE(fs::is_empty(output));
    EXPECT_FALSE(fs::exists(root / "opened"));
}

// A registered file that has gone: Ignore leaves it out, Abort stops the image.
TEST_F(ImageCommandTest, aMissingFileIsLeftOutOnIgnoreAndStopsTheImageOnAbort)
{
    fs::remove(root / "source" / "設計報告書.pdf");
    {
        pelna::ScriptedMessageBox boxes({IDIGNORE});
        ASSERT_TRUE(runCommand(plainImage()));
        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_NE(boxes.shown()[0].text.find("ファイルが検索できません。"), std::string::npos);
        EXPECT_EQ(boxes.shown()[0].caption, "Pelnaアシスト");
        EXPECT_EQ(boxes.shown()[0].type & 0xF, static_cast<UINT>(MB_ABORTRETRYIGNORE));
        EXPECT_TRUE(fs::exists(output / "DISK01" / "REPORT" / "REPORT.XML"));
        EXPECT_FALSE(fs::exists(output / "DISK01" / "REPORT" / "REPORT01.PDF"));
        EXPECT_FALSE(fs::exists(output / "DISK01" / "PelnaLog.CSV")) << "no file was delivered";
    }
    // The finished image's folder is opened on its own: its record must be in before it goes.
    EXPECT_EQ(opened(), output.string() + "\n");
    fs::remove_all(output);
    fs::create_directories(output);
    fs::remove(root / "opened");
    pelna::ScriptedMessageBox boxes({IDABORT});
    EXPECT_FALSE(runCommand(plainImage()));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text, "電子納品イメージ作成は正常に終了しませんでした。\n\n〔" +
                                         (root / "source" / "設計報告書.pdf").string() +
                                         "〕が見つからないため、イメージ作成を中止しました。");
    EXPECT_FALSE(fs::exists(root / "opened"));
    EXPECT_TRUE(fs::is_empty(output)) << "the stopped run leaves no medium half written";
}

// Nothing can be written where the image is to go: the failure is said, not success.
TEST_F(ImageCommandTest, anImageThatCannotBeWrittenReportsTheFailureAndOpensNothing)
{
    fs::remove_all(output);
    writeFile(output, "not a folder");
    pelna::ScriptedMessageBox boxes;
    EXPECT_FALSE(runCommand(plainImage()));
    EXPECT_EQ(texts(boxes), (std::vector<std::string>{"電子納品イメージ作成は正常に終了しませんでした。\n\n〔" + output.string() +
                                                      "〕を書き込めないため、イメージ作成を中止しました。"
                                                      "同じ名前のファイルがあります。"}));
    EXPECT_FALSE(fs::exists(root / "opened"));
    EXPECT_EQ(readFile(output), "not a folder");
}

// Cancel while the worker prepares the image: the progress dialog closes by itself
// once the worker has stopped, and the image is reported as not made.
TEST_F(ImageCommandTest, aCancelClosesTheProgressDialogOnceTheWorkerHasStopped)
{
    ASSERT_TRUE(registerFile(writePdf("資料.pdf", 1024)));
    fs::remove(root / "source" / "資料.pdf");
    // The worker's question about the missing file holds it until the user has cancelled.
    std::mutex mutex;
    std::condition_variable changed;
    bool cancelled = false;
    std::vector<std::string> shown;
    pelna::MessageBoxAnswerer previous = pelna::setMessageBoxAnswerer([&](const pelna::MessageBoxRequest& box) {
        std::unique_lock<std::mutex> lock(mutex);
        shown.push_back(box.text);
        if (box.text.find("ファイルが検索できません。") == std::string::npos)
            return IDOK;
        changed.wait_for(lock, std::chrono::seconds(20), [&] { return cancelled; });
        return IDIGNORE;
    });
    bool closedByItself = false;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        auto* progress = dynamic_cast<veltro::ProgressDlg*>(&dialog);
        ASSERT_NE(progress, nullptr);
        dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        {
            std::lock_guard<std::mutex> lock(mutex);
            cancelled = true;
        }
        changed.notify_all();
        EXPECT_TRUE(pelnatest::workerReportedItsEnd(*progress));
        pelna::pumpMessages();
        closedByItself = progress->isDone();
    });
    auto* bag = new veltro::CommandParameter({PRODUCT, 24977, 0});
    bag->setParameter("ImageInfomation", new IMAGE_INFO(plainImage()), veltro::CommandParameter::defaultDeleteFunc);
    const bool made = veltro::processCommandWithParameter(24977, bag);
    pelna::setMessageBoxAnswerer(previous);

    EXPECT_FALSE(made);
    EXPECT_TRUE(closedByItself);
    // The worker's question and the cancel's warning come in either order.
    ASSERT_EQ(shown.size(), 3u) << ::testing::PrintToString(shown);
    const std::set<std::string> first(shown.begin(), shown.begin() + 2);
    EXPECT_EQ(first.count("キャンセルが押されました。\nイメージ作成処理を中止します。"), 1u);
    EXPECT_EQ(shown[2], "電子納品イメージ作成は正常に終了しませんでした。");
    EXPECT_TRUE(fs::is_empty(output));
    EXPECT_FALSE(fs::exists(root / "opened"));
}

TEST_F(ImageCommandTest, answeringNoAfterTheDataCheckWritesNothing)
{
    IMAGE_INFO image = plainImage();
    image.optionIDs = {1, 2, 4, 5};
    pelna::ScriptedMessageBox boxes({IDNO});
    EXPECT_FALSE(runCommand(image));
    EXPECT_EQ(progressTitles, (std::vector<std::string>{"データチェック中..."}));
    EXPECT_EQ(texts(boxes), (std::vector<std::string>{"データチェックが終了しました。\nこのまま処理を続けますか？\n\n"
                                                      "データチェックでエラーが22件、警告が0件見つかっています。"}));
    EXPECT_TRUE(fs::is_empty(output));
}

TEST_F(ImageCommandTest, writingTheImageAgainIntoTheFolderItWasReadBackFromChangesNoFile)
{
    {
        pelna::ScriptedMessageBox boxes({IDYES});
        ASSERT_TRUE(createImage());
    }
    const fs::path medium = output / "DISK01";
    removeProject();
    buildProject();
    ASSERT_TRUE(readImage(medium));
    ASSERT_EQ(all(2003).size(), 1u);
    ASSERT_EQ(dynamic_cast<PelnaRealFile&>(all(2003)[0]->getRole(ROLE_REALFILE)).getPath(),
              (medium / "REPORT" / "REPORT01.PDF").string());

    // Read back, the project knows the file by its name on the medium, which the report lists as its own.
    const auto first = filesBelow(output);
    {
        pelna::ScriptedMessageBox boxes({IDYES});
        ASSERT_TRUE(createImage()) << ::testing::PrintToString(texts(boxes));
    }
    const auto second = filesBelow(output);
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        ASSERT_EQ(second.count(name), 1u) << name;
        if (name != "DISK01/PelnaLog.CSV") {
            EXPECT_TRUE(second.at(name) == bytes) << name;
        }
    }
    EXPECT_EQ(cp932::toUtf8(second.at("DISK01/PelnaLog.CSV")).value_or(""),
              "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\nREPORT01.PDF,REPORT01.PDF,REPORT,1\r\n");

    pelna::ScriptedMessageBox boxes({IDYES});
    ASSERT_TRUE(createImage()) << ::testing::PrintToString(texts(boxes));
    EXPECT_TRUE(filesBelow(output) == second);
}

}  // namespace

namespace {

// Every entry below `folder` (folders and hidden ones too), by its relative path.
std::set<std::string> entriesBelow(const fs::path& folder)
{
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        found.insert(fs::relative(entry.path(), folder).string());
    return found;
}

// An image into an output folder reached through a link (a home on another disk) is written,
// its management files valid against the DTDs beside them, and reads back into a project.
TEST_F(ImageCommandTest, anImageIntoAFolderReachedThroughALinkIsWrittenAndReadsBack)
{
    fs::create_directories(root / "other-disk" / "image");
    fs::create_symlink(root / "other-disk", root / "linked");
    IMAGE_INFO image = plainImage();
    image.outputFolder = (root / "linked" / "image").string();
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(runCommand(image)) << ::testing::PrintToString(texts(boxes));
    const fs::path medium = root / "linked" / "image" / "DISK01";
    EXPECT_TRUE(fs::exists(root / "other-disk" / "image" / "DISK01" / "REPORT" / "REPORT01.PDF"));

    removeProject();
    buildProject();
    ASSERT_TRUE(readImage(medium));
    ASSERT_EQ(all(2003).size(), 1u);
    EXPECT_EQ(dynamic_cast<PelnaRealFile&>(all(2003)[0]->getRole(ROLE_REALFILE)).getPath(),
              (medium / "REPORT" / "REPORT01.PDF").string());
}

// A new image its DTD refuses, over an earlier one the user agreed to replace: the output folder
// keeps every byte and entry it had, and the message names the file as it stands in the image and
// where the refused file was kept for the user to open.
TEST_F(ImageCommandTest, aRefusedImageOverAnEarlierOneLeavesEveryByteOfIt)
{
    {
        pelna::ScriptedMessageBox boxes;
        ASSERT_TRUE(runCommand(plainImage())) << ::testing::PrintToString(texts(boxes));
    }
    ASSERT_EQ(opened(), output.string() + "\n");
    fs::remove(root / "opened");
    writeFile(output / "DISK02" / "INDEX_D.XML", "an earlier second medium\n");
    const auto bytesBefore = filesBelow(output);
    const auto entriesBefore = entriesBelow(output);

    // The report's DTD asks for an element the project never gives.
    fs::path dtd;
    for (const auto& entry : fs::directory_iterator(output / "DISK01" / "REPORT")) {
        if (entry.path().extension() == ".DTD")
            dtd = entry.path().filename();
    }
    ASSERT_FALSE(dtd.empty());
    fs::path master;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(std::getenv("XDG_DATA_HOME")) / "PELNA")) {
        if (entry.path().filename() == dtd)
            master = entry.path();
    }
    ASSERT_FALSE(master.empty());
    // The master's DTDs are UTF-16 (little-endian) files.
    const auto wide = [](const std::string& ascii) {
        std::string bytes;
        for (const char c : ascii)
            bytes.append({c, '\0'});
        return bytes;
    };
    std::string text = readFile(master);
    const std::size_t model = text.find(wide("("), text.find(wide("<!ELEMENT")));
    ASSERT_NE(model, std::string::npos);
    text.insert(model + 2, wide("PELNA-REQUIRED,"));
    writeFile(master, text + wide("\n<!ELEMENT PELNA-REQUIRED (#PCDATA)>\n"));

    IMAGE_INFO image = plainImage();
    image.replaceEarlierImage = true;
    pelna::ScriptedMessageBox boxes;
    EXPECT_FALSE(runCommand(image));
    ASSERT_EQ(boxes.shown().size(), 1u);
    const fs::path kept = fs::path(std::getenv("XDG_DATA_HOME")) / "PELNA" / "REFUSED" / "DISK01" / "REPORT" / "REPORT.XML";
    EXPECT_EQ(boxes.shown().front().text, "電子納品イメージ作成は正常に終了しませんでした。\n\n"
                                          "DISK01/REPORT/REPORT.XMLはDTDに合いません（22行目）。"
                                          "DTDが認めない位置に要素「基礎情報」があります。\n"
                                          "（このファイルは〔" + kept.string() + "〕に残しました。）");
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_TRUE(fs::exists(kept.parent_path() / dtd));
    EXPECT_TRUE(filesBelow(output) == bytesBefore);
    EXPECT_EQ(entriesBelow(output), entriesBefore);
    EXPECT_FALSE(fs::exists(root / "opened"));
    fs::remove_all(kept.parent_path().parent_path().parent_path());
}

}  // namespace
