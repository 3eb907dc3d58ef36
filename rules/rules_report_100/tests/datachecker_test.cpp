// The REPORT folder's data check: the core's checks of its objects and the PDF
// properties chosen in the settings dialog.

#include <memory>
#include <vector>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/commonmastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/controlstyles.h"
#include "platform/win/scriptedmessagebox.h"
#include "reportfixture.h"
#include "rules/rules_report_100/datachecker.h"
#include "rules/rules_report_100/rule.h"

using namespace brisco;
using namespace reporttest;

namespace {

// The expected texts are compared byte for byte, so any change of a message in the checker has to
// be made here too.
constexpr const char* NO_BOOKMARKS = "PDFファイルにしおりが作成されていません。";
constexpr const char* NO_THUMBNAILS = "PDFファイルにサムネールが作成されていません。";
constexpr const char* NOT_100 = "初期表示倍率が100%に設定されていません。";
constexpr const char* NO_PDF = "PDFファイルではありません。（ファイルの内容がPDF形式ではありません。）";
constexpr const char* UNREADABLE = "ファイルのチェックに失敗しました。（ファイルが使用中である可能性があります。）";

// A copy of the parts of a check result that the tests compare; type is the type number of the
// object, not its ID.
struct Finding {
    unsigned type;
    std::string kind;
    std::string message;
    std::string mark;
};

class DataCheckerTest : public ReportFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to come first, since it sets up the management object whose record
        // is changed next.
        ReportFixture::SetUp();
        recordOf(first(2001)).setData("適用要領基準", "土木201108-01");
    }
    // Registers a file and fills the values a report needs, so that a test sees findings about the
    // file and not about empty fields.
    IPelna* report(const std::filesystem::path& file)
    {
        IPelna* object = addReportFile(file);
        recordOf(object).setData("報告書名", "報告書");
        recordOf(object).setData("報告書ファイル作成ソフトウェア名", "Writer");
        recordOf(object).setData("報告書ファイル名", object->getImageName());
        return object;
    }
    // Writes the PDF option string into the code master, from which the settings dialog takes its
    // starting state. A failed assertion leaves only this helper; the calling test goes on.
    void storeSetting(const std::string& value)
    {
        IMaster* codes = CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_CODE});
        CommonMasterOperator setting(codes, true);
        ASSERT_TRUE(setting.initData());
        std::vector<MasterData> entries;
        setting.getData(entries, "PDFチェック", "");
        ASSERT_EQ(entries.size(), 1u);
        // The list of entries is local and dropped on return, so the value has to reach the master
        // through the entry itself.
        entries.front().setParam(CommonMasterOperator::PRT_DATA, value);
    }
    // Reads the same entry back through a new operator, this one opened with false instead of
    // true; a missing entry gives an empty string.
    std::string storedSetting()
    {
        IMaster* codes = CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_CODE});
        CommonMasterOperator setting(codes, false);
        EXPECT_TRUE(setting.initData());
        std::vector<MasterData> entries;
        setting.getData(entries, "PDFチェック", "");
        return entries.empty() ? std::string() : entries.front().getParam(CommonMasterOperator::PRT_DATA).toString();
    }
    // Every finding of a whole run, with the type of the object it belongs to.
    std::vector<Finding> run()
    {
        rules_report_100::DataChecker checker(rules_report_100::Rule::getInstance());
        std::vector<Finding> found;
        // checkData makes the first step and checkNextData each further one, until false ends the
        // run. Results and current object belong to the step just made, so they are copied before
        // moving on.
        for (bool more = checker.checkData(); more; more = checker.checkNextData()) {
            for (const CheckResult& result : checker.getCheckResults())
                found.push_back({checker.getCurrentObject()->getType().pelnaID, result.kind, result.message, result.mark});
        }
        return found;
    }
    // Keeps only the findings of the PDF options and joins message and mark, so one comparison
    // covers text, mark and order.
    std::vector<std::string> pdfMessages(const std::vector<Finding>& found)
    {
        std::vector<std::string> messages;
        for (const Finding& f : found) {
            if (f.kind == "PDF設定")
                messages.push_back(f.message + " " + f.mark);
        }
        return messages;
    }
    // Counts the dialogs shown, which lets a test prove that the settings were asked for once or
    // not at all.
    int dialogs = 0;
};

TEST_F(DataCheckerTest, thePdfPropertiesOfTheStoredSettingAreCheckedAfterTheDialog)
{
    report(writePdf("a.pdf"));
    // Stands in for the user: the callback runs for each modal dialog while the driver lives, so
    // the driver must exist before the run starts.
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        ++dialogs;
        // OK is pressed with nothing changed, so the setting that was already stored is the one in
        // force.
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    const std::vector<Finding> found = run();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(pdfMessages(found),
              (std::vector<std::string>{std::string(NO_BOOKMARKS) + " ×", std::string(NO_THUMBNAILS) + " ×",
                                        std::string(NOT_100) + " ×"}))
        << "the plain document has no security, so the fourth option finds nothing";
    // Type 0 is the project root, so a zero here would mean that a finding was not tied to an
    // object below it.
    for (const Finding& f : found)
        EXPECT_NE(f.type, 0u);
    // Four options are on and three findings came. The digit 3, which the next test shows to be
    // the size limit, is absent, so no size was checked.
    EXPECT_EQ(storedSetting(), "1245");
}

TEST_F(DataCheckerTest, theDialogsChoiceIsStoredAndTheSizeLimitComparesBytes)
{
    // 1 MB is 1024 * 1024 = 1048576 bytes. One file has exactly this size and the other 1048577,
    // so only the second is over the limit.
    const std::size_t limit = 1048576;
    report(writePdf("exact.pdf", limit));
    report(writePdf("over.pdf", limit + 1));
    storeSetting(" ");
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        ++dialogs;
        EXPECT_EQ(dialog.IsDlgButtonChecked(1017), 1u) << "a blank setting starts with every option off";
        // Switches on the size option and gives it the limit in megabytes; no other option is
        // touched.
        dialog.GetDlgItem(1014)->SendMessage(BM_CLICK);
        dialog.SetDlgItemText(1015, "1");
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    const std::vector<Finding> found = run();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(pdfMessages(found), (std::vector<std::string>{"サイズが1MBを超えています。 ×"}))
        << "a file of exactly the limit passes";
    // The stored string lists just the chosen option, and the blank that was there before is gone.
    EXPECT_EQ(storedSetting(), "3");
}

TEST_F(DataCheckerTest, withoutPdfReportsNoDialogIsShownAndNoPdfCheckRuns)
{
    report(sourceFile("a.doc"));
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        ++dialogs;
        // Closes a dialog that should not come, so a failure shows as a wrong count and not as a
        // test that hangs.
        dialog.EndDialog(IDOK);
    });
    EXPECT_TRUE(pdfMessages(run()).empty());
    EXPECT_EQ(dialogs, 0);
}

TEST_F(DataCheckerTest, anUnreadablePdfIsMarkedAsNotCheckedAndAMissingOneOnlyAsMissing)
{
    // A PDF cut off after its header.
    const std::filesystem::path broken = root / "source" / "broken.PDF";
    // The object is never closed and no cross-reference table follows. The upper-case extension
    // also shows that a file counts as a PDF whatever the case of its name.
    writeFile(broken, "%PDF-1.4\n1 0 obj\n<< /Type /Catalog");
    report(broken);
    IPelna* missing = report(writePdf("gone.pdf"));
    // The file is removed after its registration, so the project still holds an object whose file
    // is gone.
    std::filesystem::remove(root / "source" / "gone.pdf");
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) { dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK); });
    const std::vector<Finding> found = run();
    // Only the broken file gives a PDF finding, marked △ for not checked instead of × for failed;
    // the missing one gives none.
    EXPECT_EQ(pdfMessages(found), (std::vector<std::string>{std::string(UNREADABLE) + " △"}));
    bool missingReported = false;
    for (const Finding& f : found)
        missingReported = missingReported || (f.type == 2003 && f.kind != "PDF設定" && f.mark == "×");
    EXPECT_TRUE(missingReported) << missing->getImageName();
}

// A file named .pdf whose content is of another kind (a JPEG, an empty file) is reported as no PDF,
// not as a file that may be in use.
TEST_F(DataCheckerTest, aFileNamedPdfThatIsNoPdfIsReportedAsNoPdf)
{
    // The length is given because the data holds zero bytes; without it the string would end at
    // the first one, after 4 of the 22 bytes.
    const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xD9", 22);
    writeFile(root / "source" / "photo.pdf", jpeg);
    writeFile(root / "source" / "empty.pdf", "");
    report(root / "source" / "photo.pdf");
    report(root / "source" / "empty.pdf");
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) { dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK); });
    // One finding for each file, so the empty file is treated like the one with foreign content.
    EXPECT_EQ(pdfMessages(run()), (std::vector<std::string>{std::string(NO_PDF) + " ×", std::string(NO_PDF) + " ×"}));
}

TEST_F(DataCheckerTest, findingsComeObjectByObjectInTheFoldersOrder)
{
    // Neither file is a PDF, so no settings dialog comes up and this test needs no driver.
    storeSetting(" ");
    report(sourceFile("a.doc"));
    IPelna* empty = addReportFile(sourceFile("b.doc"));
    // Of the values that report() fills, only the file name is set; the title and the software
    // name stay empty and must be found.
    recordOf(empty).setData("報告書ファイル名", empty->getImageName());
    rules_report_100::DataChecker checker(rules_report_100::Rule::getInstance());
    std::vector<unsigned> objects;
    for (bool more = checker.checkData(); more; more = checker.checkNextData()) {
        // A step without findings is never handed out: the checker goes on to the next object that
        // has some.
        ASSERT_FALSE(checker.getCheckResults().empty());
        objects.push_back(checker.getCurrentObject()->getID());
    }
    ASSERT_FALSE(objects.empty());
    // b.doc was added last, so its findings have to end the run.
    EXPECT_EQ(objects.back(), empty->getID()) << "the report file without its required values";
    // Starts at 1 because each ID is compared with the one before it; two equal neighbours would
    // mean that one object's findings were split over two steps.
    for (std::size_t i = 1; i < objects.size(); ++i)
        EXPECT_NE(objects[i], objects[i - 1]) << "one step per object";
}

}  // namespace
