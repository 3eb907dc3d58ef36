// The media-label tool with the installation's label masters and layouts: the sheet printed into
// a PDF file, the label text file, the four dialogs, and the add-in's registration.

#include <gtest/gtest.h>

#include <poppler/qt6/poppler-qt6.h>

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <memory>

#include "addins/frame/addinframe.h"
#include "addins/medialabel/labellayout.h"
#include "addins/medialabel/labellayoutdlg.h"
#include "addins/medialabel/labelmakedlg.h"
#include "addins/medialabel/labelpropertydlg.h"
#include "addins/medialabel/labelsettingdlg.h"
#include "addins/medialabel/labeltext.h"
#include "addins/medialabel/medialabel.h"
#include "addins/medialabel/medialabelids.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/tests/kernelfixture.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/text/cp932.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/scriptedmessagebox.h"

// Declared by hand with C linkage, so these names must match the add-in's exported functions
// exactly.
extern "C" brisco::IAddIn* getAddIn();
extern "C" veltro::ICommand* createExtentionCommand(unsigned commandId);

namespace {

using namespace Label;
namespace fs = std::filesystem;

// Binary mode keeps the Shift_JIS bytes as written, for the tests to decode. A file that can't be
// opened gives an empty string.
std::string readBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Stores a picture of the window in the test's build folder for a person to look at. The result of
// save is not checked, so a picture that can't be written does not fail a test.
void savePicture(CWnd& window, const char* name)
{
    pelna::mfc::widgetOf(window.GetSafeHwnd())->grab().save(QString(PELNA_TEST_BINARY_DIR "/") + name);
}

// Sends the notice a button gives its dialog when pressed. SendMessage returns after the handler
// has run, so the effect can be checked on the next line. It does not change the button's own
// check mark, so radio buttons have to be set with CheckDlgButton first.
void click(CWnd& dialog, int id)
{
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
}

std::string text(CWnd& dialog, int id)
{
    CString value;
    dialog.GetDlgItemText(id, value);
    return value.GetString();
}

// The data of a project on two media, as the label command gathers it.
void fillProjectData(CLabelLayout& layout)
{
    // The keys are the item names that the layout's controls and the label text definition look
    // up, so they must match exactly.
    layout.SetData("業務名称", "一級河川試験川改修設計業務");
    layout.SetData("発注者機関事務所名", "試験地方整備局試験河川事務所");
    layout.SetData("受注者名", "株式会社試験設計");
    layout.SetData("メディア番号", "1");
    layout.SetData("メディア総枚数", "2");
    // These items are present but empty. The text file test expects their captions with nothing
    // after the colon, and for the empty YearJ today's era year.
    layout.SetData("ウイルス対策ソフト名", "");
    layout.SetData("ウイルス定義", "");
    layout.SetData("YearJ", "");
}

// Gives each test its own copy of the label masters and layouts in the fixture's master folder, so
// a test can overwrite them without changing the source tree. Results go to a separate out folder.
class LabelTool : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the lines below already use its master path.
        KernelFixture::SetUp();
        conf = masterPath() / "conf";
        fs::create_directories(conf);
        // copy_file throws when a source file is missing, so an incomplete installation folder
        // fails the test here and not later with a confusing result.
        for (const char* name : {"medialabel.xml", "LabelText.xml", "Pelna_CD.ini", "Pelna_MO.ini"})
            fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/1009/conf" / name, conf / name);
        out = masterPath().parent_path() / "out";
        fs::create_directories(out);
    }
    std::string layoutFile(const char* name) const { return (conf / name).string(); }

    // The positions of each word Poppler finds on the first page, in points.
    std::map<std::string, QRectF> wordsOf(const fs::path& pdf)
    {
        std::map<std::string, QRectF> words;
        auto document = Poppler::Document::load(QString::fromStdString(pdf.string()));
        if (!document || document->numPages() < 1)
            return words;
        for (const auto& box : document->page(0)->textList())
            words.emplace(box->text().toStdString(), box->boundingBox());
        return words;
    }

    fs::path conf;
    fs::path out;
};

// Prints the CD-R layout to a PDF and reads it back with Poppler, checking first which texts
// appear and then where the title lies. The data is set before the layout is loaded, as in the
// real command.
TEST_F(LabelTool, TwoMediumProjectSheetPrintsEveryLabelWhereTheLayoutPutsIt)
{
    CLabelLayout layout;
    fillProjectData(layout);
    ASSERT_TRUE(layout.Load(layoutFile("Pelna_CD.ini").c_str()));
    const fs::path pdf = out / "labels.pdf";
    ASSERT_TRUE(layout.PrintTo(pdf.string()));
    auto document = Poppler::Document::load(QString::fromStdString(pdf.string()));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->numPages(), 1);
    // An empty rectangle asks Poppler for the text of the whole page.
    const std::string page = document->page(0)->text(QRectF()).toStdString();
    // Two labels down the sheet, each with the project's texts.
    std::size_t found = 0;
    // The offsets are UTF-8 bytes. Going on from at + 1 lands inside a character, but the next
    // match can still begin only at a whole one.
    for (std::size_t at = page.find("一級河川試験川改修設計業務"); at != std::string::npos;
         at = page.find("一級河川試験川改修設計業務", at + 1))
        ++found;
    EXPECT_EQ(found, 2u);
    for (const char* shown : {"試験地方整備局試験河川事務所", "株式会社試験設計", "作成年月"})
        EXPECT_NE(page.find(shown), std::string::npos) << shown;
    // Beside its caption the label shows the era, year and month it was made, as its text file does.
    EXPECT_NE(page.find(eraYearMonth()), std::string::npos) << page;

    // Where: the title's control is 19-99 mm across and 18-30 mm down the label, the sheet's
    // margins 46 mm left and 20 mm top, the second label 118 + 10 mm further down (in points:
    // 72 / 25.4 per mm; printer pixels are whole, so half a millimetre of play).
    const double mm = 72.0 / 25.4;
    std::vector<QRectF> titles;
    for (const auto& box : document->page(0)->textList())
        if (box->text().toStdString().find("一級河川") != std::string::npos)
            titles.push_back(box->boundingBox());
    // Both boxes are needed, since the loop below indexes them, and they are expected from the top
    // of the page down.
    ASSERT_EQ(titles.size(), 2u);
    for (int label = 0; label < 2; ++label) {
        const QRectF box = titles[static_cast<std::size_t>(label)];
        // For the second label this is 20 + 18 + 128 = 166 mm to 20 + 30 + 128 = 178 mm, with half
        // a millimetre added at either end.
        const double top = (20 + 18 + label * 128 - 0.5) * mm, bottom = (20 + 30 + label * 128 + 0.5) * mm;
        // The control begins 46 + 19 = 65 mm from the left edge of the sheet and ends at 145 mm,
        // so its middle, tested below, is at 105 mm.
        EXPECT_GE(box.left(), (46 + 19) * mm) << label;
        EXPECT_LE(box.right(), (46 + 99) * mm) << label;
        EXPECT_GE(box.top(), top) << label;
        EXPECT_LE(box.bottom(), bottom) << label;
        // Centred in its control.
        EXPECT_NEAR((box.left() + box.right()) / 2, (46 + 59) * mm, 2 * mm) << label;
    }
    // Kept for a look at the page (pdftoppm -png).
    fs::copy_file(pdf, PELNA_TEST_BINARY_DIR "/medialabel_sheet.pdf", fs::copy_options::overwrite_existing);
    // A folder that does not exist gets no file, and says so.
    EXPECT_FALSE(layout.PrintTo((out / "no" / "labels.pdf").string()));
}

// Tells two empty cases apart. A layout that was never loaded counts as success but writes no
// file, while a loaded layout with 0 rows writes a PDF of one page without text.
TEST_F(LabelTool, SheetWithoutRowsIsAnEmptyPageAndANeverLoadedLayoutPrintsNothing)
{
    CLabelLayout layout;
    EXPECT_TRUE(layout.PrintTo((out / "none.pdf").string()));
    EXPECT_FALSE(fs::exists(out / "none.pdf"));
    ASSERT_TRUE(layout.Load(layoutFile("Pelna_MO.ini").c_str()));
    layout.SetRows(0);
    ASSERT_TRUE(layout.PrintTo((out / "empty.pdf").string()));
    auto document = Poppler::Document::load(QString::fromStdString((out / "empty.pdf").string()));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->numPages(), 1);
    EXPECT_TRUE(document->page(0)->text(QRectF()).trimmed().isEmpty());
}

TEST_F(LabelTool, TextFileListsTheLabelDataInShiftJis)
{
    CLabelLayout layout;
    fillProjectData(layout);
    const fs::path file = out / "LabelData.txt";
    // The layout object brings only the data here; it has not been loaded, and the function gets
    // the layout's file name as a separate argument.
    ASSERT_EQ(writeLabelText(layout, layoutFile("Pelna_CD.ini"), fwtest::PRODUCT, layoutFile("LabelText.xml"), file.string()),
              LabelTextResult::Written);
    // The conversion yields no value for bytes that are not valid in this code page, so it is
    // checked before being read.
    const auto decoded = cp932::toUtf8(readBytes(file));
    ASSERT_TRUE(decoded.has_value());
    // The whole file is compared, blank line included. The date line is built with eraYearMonth,
    // so the test does not depend on the day it runs.
    EXPECT_EQ(*decoded,
              "業務名称 : 一級河川試験川改修設計業務\n"
              "発注者 : 試験地方整備局試験河川事務所\n"
              "受注者 : 株式会社試験設計\n"
              "メディア番号 : 1\n"
              "メディア総枚数 : 2\n"
              "\n"
              "作成年月 : " + eraYearMonth() + "\n"
              "ウイルスチェックソフト : \n"
              "ウイルス定義 : \n"
              "フォーマット形式 : ISO9660 (レベル1)\n");
}

// Goes through the outcomes in the order they can occur: the output file can't be created, the
// definition can't be read, and the layout can't be loaded. The last still counts as written.
TEST_F(LabelTool, TextFileFailuresLeaveNoDataOrAnEmptyFile)
{
    CLabelLayout layout;
    fillProjectData(layout);
    EXPECT_EQ(writeLabelText(layout, layoutFile("Pelna_CD.ini"), fwtest::PRODUCT, layoutFile("LabelText.xml"),
                             (out / "no" / "LabelData.txt").string()),
              LabelTextResult::CannotCreate);
    // The elements are left open, so this is not well-formed XML and gives no definition.
    std::ofstream(conf / "broken.xml") << "<labeltext><masteritem>";
    const fs::path file = out / "LabelData.txt";
    EXPECT_EQ(writeLabelText(layout, layoutFile("Pelna_CD.ini"), fwtest::PRODUCT, (conf / "broken.xml").string(),
                             file.string()),
              LabelTextResult::NoDefinition);
    // The output file is created before the definition is read, so a broken definition leaves it
    // behind with no content.
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
    // A layout that doesn't load leaves the acquired values empty.
    CLabelLayout other;
    // This layout object has no data and its file is missing, so the one line left is the one that
    // depends on neither.
    ASSERT_EQ(writeLabelText(other, layoutFile("missing.ini"), fwtest::PRODUCT, layoutFile("LabelText.xml"), file.string()),
              LabelTextResult::Written);
    EXPECT_EQ(*cp932::toUtf8(readBytes(file)), "フォーマット形式 : ISO9660 (レベル1)\n");
}

// Runs the make dialog over `layout` with `drive` as the user.
INT_PTR runMakeDialog(CLabelLayout& layout, const std::function<void(CLabelMakeDlg&)>& drive)
{
    // The dialog's template lives in the add-in's module, so this scope must last until DoModal
    // has returned.
    const addinframe::ResourceScope resources(getAddIn()->getModuleHandle());
    // DoModal blocks until the dialog ends, so the driver has to be in place beforehand; it is
    // then called with the open dialog. The cast holds for the make dialog alone: a test that
    // opens another dialog from it sets a driver of its own around that step.
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) { drive(static_cast<CLabelMakeDlg&>(dialog)); });
    CLabelMakeDlg dialog("Pelna", nullptr);
    dialog.setProduct(fwtest::PRODUCT);
    dialog.setLayout(&layout);
    return dialog.DoModal();
}

TEST_F(LabelTool, MakeDialogOffersTheTypesAndMediaAndPrintsWithTheChosenLayout)
{
    CLabelLayout layout;
    fillProjectData(layout);
    // Given a value so that the check for an empty YearJ at the end proves the dialog cleared it.
    layout.SetData("YearJ", "30");
    // Both flags start as the opposite of what is expected, so a driver that did not run would
    // fail the test.
    bool textOutputForCd = false, textOutputForMo = true;
    std::string type;
    CString fileName;
    const INT_PTR answer = runMakeDialog(layout, [&](CLabelMakeDlg& dialog) {
        auto* types = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_TYPE_LIST));
        CString shown;
        types->GetLBText(types->GetCurSel(), shown);
        type = shown.GetString();
        textOutputForCd = dialog.GetDlgItem(IDC_TEXT_OUTPUT)->IsWindowEnabled();
        savePicture(dialog, "medialabel_make.png");
        // The marks are set by hand because click sends only the notice. The dialog then reads the
        // chosen medium and switches the text output button: on for CD-R, off for MO.
        dialog.CheckDlgButton(IDC_MEDIUM_CD, BST_UNCHECKED);
        dialog.CheckDlgButton(IDC_MEDIUM_MO, BST_CHECKED);
        click(dialog, IDC_MEDIUM_MO);
        textOutputForMo = dialog.GetDlgItem(IDC_TEXT_OUTPUT)->IsWindowEnabled();
        dialog.CheckDlgButton(IDC_MEDIUM_MO, BST_UNCHECKED);
        dialog.CheckDlgButton(IDC_MEDIUM_CD, BST_CHECKED);
        click(dialog, IDC_MEDIUM_CD);
        click(dialog, IDOK);
        // Read inside the driver, since the dialog object is gone once runMakeDialog returns.
        fileName = dialog.layoutFileName();
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(type, "電子納品メディアラベル");
    EXPECT_TRUE(textOutputForCd);
    EXPECT_FALSE(textOutputForMo);
    EXPECT_STREQ(fileName.GetString(), layoutFile("Pelna_CD.ini").c_str());
    // The dialog's start empties the data it computes itself; the layout was loaded for the print.
    EXPECT_EQ(std::string(layout.GetData("YearJ").GetString()), "");
    // The test did not load a layout itself, so these ten controls show that OK loaded the file
    // before the dialog ended.
    EXPECT_EQ(layout.GetControlCount(), 10);
    EXPECT_STREQ(layout.GetControlText("業務名称").GetString(), "一級河川試験川改修設計業務");
}

TEST_F(LabelTool, MakeDialogNamesALayoutFileWithoutControlsAndStaysOpen)
{
    // Replaces the copied layout with one that has a size but no controls, which Load refuses.
    std::ofstream(conf / "Pelna_CD.ini", std::ios::trunc) << "[Layout]\nSize=1,1\n";
    CLabelLayout layout;
    // Takes the message boxes raised while it exists and keeps their texts for the checks below.
    pelna::ScriptedMessageBox answers;
    bool stayed = false;
    const INT_PTR answer = runMakeDialog(layout, [&](CLabelMakeDlg& dialog) {
        click(dialog, IDOK);
        stayed = dialog.IsWindowVisible();
        // OK has not closed the dialog in this case, so the driver must end it or DoModal would
        // not return.
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_TRUE(stayed);
    const auto shown = answers.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "印刷情報の取得に失敗しました。\n" + layoutFile("Pelna_CD.ini") + " \nを確認して下さい。\n");
}

TEST_F(LabelTool, MakeDialogWritesTheTextFileChosenInTheSaveDialog)
{
    CLabelLayout layout;
    fillProjectData(layout);
    const fs::path file = out / "LabelData.txt";
    std::string title;
    runMakeDialog(layout, [&](CLabelMakeDlg& dialog) {
        // This inner driver serves the file dialog and must exist before the click, because the
        // click does not return until that dialog has ended. It picks the path and answers OK as a
        // user would.
        pelna::mfc::ModalDriverScope files([&](CDialog& chooser) {
            auto& save = static_cast<CFileDialog&>(chooser);
            title = save.m_ofn.lpstrTitle ? save.m_ofn.lpstrTitle : "";
            save.selectPath(file.c_str());
            chooser.EndDialog(IDOK);
        });
        click(dialog, IDC_TEXT_OUTPUT);
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(title, "ラベルデータの保存");
    const auto decoded = cp932::toUtf8(readBytes(file));
    ASSERT_TRUE(decoded.has_value());
    // rfind with position 0 tests whether the text starts with this line; the full content is
    // covered by the text file test.
    EXPECT_EQ(decoded->rfind("業務名称 : 一級河川試験川改修設計業務\n", 0), 0u);
}

// The layout names in a label type decide which media buttons can be used: a type that lists only
// MO files disables CD-R, and one that lists only a CD file disables MO.
TEST_F(LabelTool, MediaButtonsFollowTheLayoutsTheTypesName)
{
    struct Case {
        const char* conditions;
        bool cd, mo;
    };
    const Case cases[] = {
        {"<条件>MO.ini</条件><条件>MO2.ini</条件><条件>ラベルタイプ</条件>", false, true},
        {"<条件>CD.ini</条件><条件>ラベルタイプ</条件>", true, false},
    };
    for (const Case& c : cases) {
        // Each case writes a new label master with a single type, replacing the one before it.
        std::ofstream(conf / "medialabel.xml", std::ios::trunc)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><medialabel><example><masteritem><対象/><条件/><データ/><表示/>"
               "</masteritem></example><masteritem><対象/>" << c.conditions << "<データ/><表示>A</表示></masteritem></medialabel>";
        CLabelLayout layout;
        // Set to the opposite of the expected states, so the comparison fails if the driver is not
        // called.
        bool cd = !c.cd, mo = !c.mo;
        runMakeDialog(layout, [&](CLabelMakeDlg& dialog) {
            cd = dialog.GetDlgItem(IDC_MEDIUM_CD)->IsWindowEnabled();
            mo = dialog.GetDlgItem(IDC_MEDIUM_MO)->IsWindowEnabled();
            // The medium starts as 0 in both cases, whichever button is enabled.
            EXPECT_EQ(dialog.medium(), 0);
            dialog.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(cd, c.cd) << c.conditions;
        EXPECT_EQ(mo, c.mo) << c.conditions;
    }
}

// Runs the layout dialog on the installation's CD-R layout with `drive` as the user.
void runLayoutDialog(CLabelLayout& layout, const std::string& file, const std::function<void(CLabelLayoutDlg&)>& drive)
{
    const addinframe::ResourceScope resources(getAddIn()->getModuleHandle());
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        drive(static_cast<CLabelLayoutDlg&>(dialog));
        // Ends the dialog after the test's steps, so the drivers passed in need not close it
        // themselves.
        dialog.EndDialog(IDCANCEL);
    });
    CLabelLayoutDlg dialog(nullptr);
    dialog.setFileName(file.c_str());
    dialog.setLayout(&layout);
    dialog.DoModal();
}

// Follows one edit through the whole dialog: select the title, open its properties with a double
// click, change them, drop the selection and save. The result is checked in the layout object and
// again in the file.
TEST_F(LabelTool, LayoutDialogSelectsByClickEditsByDoubleClickAndSaves)
{
    CLabelLayout layout;
    fillProjectData(layout);
    const std::string file = layoutFile("Pelna_CD.ini");
    runLayoutDialog(layout, file, [&](CLabelLayoutDlg& dialog) {
        EXPECT_EQ(dialog.selected(), -1);
        EXPECT_FALSE(dialog.GetDlgItem(IDC_DISPLAY_SETTINGS)->IsWindowEnabled());
        // The title's control, 19-99 mm across and 18-30 mm down, from the preview's origin.
        CClientDC dc(&dialog);
        const int px = dc.GetDeviceCaps(LOGPIXELSX), py = dc.GetDeviceCaps(LOGPIXELSY);
        // Aims at a point 50 mm across and 24 mm down the label, inside the title's control. There
        // are 254 tenths of a millimetre to the inch, so at 96 pixels per inch this is 15 + 188 =
        // 203 across and 15 + 90 = 105 down, 15 being the preview's offset.
        const LPARAM title = MAKELPARAM(15 + px * 500 / 254, 15 + py * 240 / 254);
        dialog.preview().SendMessage(WM_LBUTTONDOWN, 0, title);
        EXPECT_EQ(dialog.selected(), 0);
        EXPECT_TRUE(dialog.GetDlgItem(IDC_DISPLAY_SETTINGS)->IsWindowEnabled());
        savePicture(dialog, "medialabel_layout.png");
        // A double click opens the control's properties; OK there takes the edit back.
        pelna::mfc::ModalDriverScope properties([&](CDialog& shown) {
            savePicture(shown, "medialabel_property.png");
            shown.SetDlgItemText(IDC_FIELD_774, "12.3");
            shown.SetDlgItemText(IDC_FIELD_776, "4.5");
            shown.SetDlgItemText(IDC_FIELD_779, "業務名称の上書き");
            click(shown, IDOK);
        });
        dialog.preview().SendMessage(WM_LBUTTONDBLCLK, 0, title);
        // A click on the dialog outside the preview clears the selection, and the button that
        // needs a selected control is disabled again.
        dialog.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(2, 2));
        EXPECT_EQ(dialog.selected(), -1);
        EXPECT_FALSE(dialog.GetDlgItem(IDC_DISPLAY_SETTINGS)->IsWindowEnabled());
        click(dialog, IDC_SAVE);
    });
    const CLabelLayoutCtrl title = layout.GetControl(0);
    EXPECT_EQ(title.GetRect().top, 123);
    // The new top of 12.3 mm is stored as 123, and the height of 4.5 mm adds 45, which gives 168.
    // Left and right were not edited and stay at 190 and 990.
    EXPECT_EQ(title.GetRect().bottom, 168);
    EXPECT_EQ(title.GetRect().left, 190);
    EXPECT_EQ(title.GetRect().right, 990);
    EXPECT_STREQ(title.GetText().GetString(), "業務名称の上書き");
    // Reads the file into a new object, so the values can only come from what was saved.
    CLabelLayout saved;
    ASSERT_TRUE(saved.Load(file.c_str()));
    EXPECT_EQ(saved.GetControl(0).GetRect(), CRect(190, 123, 990, 168));
    EXPECT_STREQ(saved.GetControl(0).GetText().GetString(), "業務名称の上書き");
}

TEST_F(LabelTool, LayoutDialogWithoutControlsSaysSoAndCloses)
{
    std::ofstream(conf / "Pelna_CD.ini", std::ios::trunc) << "[Layout]\nControl=0\n";
    CLabelLayout layout;
    pelna::ScriptedMessageBox answers;
    bool driven = false;
    runLayoutDialog(layout, layoutFile("Pelna_CD.ini"), [&](CLabelLayoutDlg&) { driven = true; });
    // The dialog closes itself while starting, before the driver is called; one message explains
    // why.
    EXPECT_FALSE(driven);
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text.rfind("印刷情報の取得に失敗しました。\n", 0), 0u);
}

// The name field shows the overriding text if there is one. Entering the control's own name, in
// any case, removes the override; any other text becomes the new one.
TEST_F(LabelTool, PropertyDialogClearsTheOverrideWhenTheOwnNameIsEntered)
{
    const addinframe::ResourceScope resources(getAddIn()->getModuleHandle());
    struct Case {
        const char* entered;
        const char* text;
    };
    // Count and count both match the name and clear the text. Counter merely begins with it and is
    // kept as an override.
    const Case cases[] = {{"count", ""}, {"Count", ""}, {"Counter", "Counter"}};
    for (const Case& c : cases) {
        CLabelLayoutCtrl control;
        control.SetName("Count");
        control.SetText("3");
        // In tenths of a millimetre: the top of 123 shows as 12.3, and the height of 168 - 123 =
        // 45 shows as 4.5.
        control.SetRect(CRect(45, 123, 245, 168));
        control.SetFormat(2);
        std::string top, height, name;
        int alignment = -1;
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            top = text(dialog, IDC_FIELD_774);
            height = text(dialog, IDC_FIELD_776);
            name = text(dialog, IDC_FIELD_779);
            alignment = static_cast<int>(dialog.GetDlgItem(IDC_ALIGNMENT)->SendMessage(CB_GETCURSEL));
            dialog.SetDlgItemText(IDC_FIELD_779, c.entered);
            click(dialog, IDOK);
        });
        CLabelPropertyDlg dialog(nullptr);
        dialog.setControl(&control);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(top, "12.3");
        EXPECT_EQ(height, "4.5");
        EXPECT_EQ(name, "3");  // the override shows rather than the name
        EXPECT_EQ(alignment, 2);
        EXPECT_STREQ(control.GetText().GetString(), c.text) << c.entered;
        // The rectangle goes out as millimetre text and comes back from it on OK, and must not
        // shift when the user leaves it alone.
        EXPECT_EQ(control.GetRect(), CRect(45, 123, 245, 168));
        EXPECT_EQ(control.GetFormat(), 2);
    }
}

TEST_F(LabelTool, SettingDialogShowsMillimetresAndStoresTenths)
{
    const addinframe::ResourceScope resources(getAddIn()->getModuleHandle());
    CLabelLayout layout;
    ASSERT_TRUE(layout.Load(layoutFile("Pelna_CD.ini").c_str()));
    std::string width, left;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        width = text(dialog, IDC_FIELD_781);
        left = text(dialog, IDC_FIELD_776);
        savePicture(dialog, "medialabel_setting.png");
        // Here IDC_FIELD_774 is the top margin, so 15.5 mm must be stored as 155. The same ID is
        // the control's top in the property dialog.
        dialog.SetDlgItemText(IDC_FIELD_774, "15.5");
        dialog.SetDlgItemText(IDC_FIELD_1000, "3");
        dialog.SetDlgItemText(IDC_FIELD_779, "2.25");
        click(dialog, IDOK);
    });
    CLabelSettingDlg dialog(nullptr);
    dialog.setLayout(&layout);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(width, "118.0");
    EXPECT_EQ(left, "46.0");
    EXPECT_EQ(layout.GetMargin().top, 155);
    EXPECT_EQ(layout.GetMargin().left, 460);
    EXPECT_EQ(layout.GetRows(), 3);
    // 2.25 mm is 22.5 tenths, of which the whole part 22 is kept.
    EXPECT_EQ(layout.GetRowSpace(), 22);  // truncated toward zero
    EXPECT_EQ(layout.GetSize(), CSize(1180, 1180));
}

// Loads the built add-in module into a kernel with command and resource managers, so its
// registration can be tested. The managers are installed before the module is loaded.
class LabelAddIn : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        installCommandManagers();
        resources = install<veltro::ResourceManager>();
        module = LoadLibrary(PELNA_STAGE "/ADDIN/medialabel.so");
        // The test calls getAddIn directly, so the loaded library must be the same module and not
        // a second copy with its own state.
        ASSERT_EQ(module, getAddIn()->getModuleHandle());
    }
    void TearDown() override
    {
        // The module is released before the base fixture takes the kernel down, the reverse of the
        // order in SetUp.
        FreeLibrary(module);
        KernelFixture::TearDown();
    }
    bool toolsMenuHas(unsigned id)
    {
        HMENU menu = resources->getMenu(addinframe::TOOLS_MENU);
        if (!menu)
            return false;
        HMENU popup = GetSubMenu(menu, 0);
        // GetMenuState reports a missing item as -1 cast to unsigned. The search by command finds
        // the item wherever it stands in the popup.
        const bool found = popup && GetMenuState(popup, id, MF_BYCOMMAND) != static_cast<UINT>(-1);
        // The menu handle belongs to this helper, so it is destroyed after the lookup; the popup
        // goes with it and must not be used later.
        DestroyMenu(menu);
        return found;
    }
    veltro::ResourceManager* resources = nullptr;
    HMODULE module = nullptr;
};

TEST_F(LabelAddIn, RegistersCommandControllerAndToolsMenuItem)
{
    // Installed before load, which registers the add-in's controller.
    install<veltro::ControllerManager>();
    brisco::IAddIn* addIn = getAddIn();
    EXPECT_EQ(addIn->getName(), "medialabel");
    EXPECT_EQ(addIn->getComment(), "ラベル作成");
    ASSERT_TRUE(addIn->load(fwtest::PRODUCT));
    EXPECT_TRUE(toolsMenuHas(MEDIALABEL_COMMAND));
    // The factory answers an ID that is not its own with null.
    EXPECT_EQ(createExtentionCommand(MEDIALABEL_COMMAND + 1), nullptr);
    // The caller owns the created command, hence the unique_ptr.
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(MEDIALABEL_COMMAND));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getType().productId, fwtest::PRODUCT);
    EXPECT_EQ(command->getType().commandId, MEDIALABEL_COMMAND);
}

TEST_F(LabelAddIn, UpdateNeedsTheWindowManagerAndOtherIdsPassOn)
{
    // The controller is built directly, in a fixture that installs no window manager, so the
    // update must throw.
    medialabelController controller(fwtest::PRODUCT);
    CCmdUI item;
    item.m_nID = MEDIALABEL_COMMAND;
    EXPECT_THROW(controller.OnUpdateCmdUI(&item), brisco::PelnaCoreException);
    CCmdUI other;
    other.m_nID = MEDIALABEL_COMMAND + 1;
    EXPECT_THROW(controller.OnUpdateCmdUI(&other), brisco::PelnaCoreException);  // whatever the id
    // A result of 0 means the command was not handled here and may go on to others.
    EXPECT_EQ(controller.OnCommand(MEDIALABEL_COMMAND + 1, nullptr), 0);
    EXPECT_EQ(controller.OnCommand(0, nullptr), 0);
}

}  // namespace
