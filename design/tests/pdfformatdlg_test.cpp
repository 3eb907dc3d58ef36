/*
 * Runs the PDF format dialog modally under a driver callback and checks its check boxes, its size
 * edit and the values left in its members after OK. Each test first calls start(), which builds a
 * private data folder with an edited code master and starts the core on it. run() then opens the
 * dialog and hands it to the callback, which clicks controls by id as a user would. Message boxes
 * are recorded where a test expects a refusal or wants to prove there was none. The folder is
 * removed after each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QWidget>

#include "core/runtime/coremain.h"
#include "design/designmodule.h"
#include "design/pdfformatdlg.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/registry.h"
#include "platform/win/resource.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using tarnel::PDFFormatDlg;

namespace {

using pelnatest::PRODUCT;

// The master's mgrid has to match the id of a declared manager, here 3.
const char* const PDF_SETTINGS = R"(<?xml version="1.0" encoding="UTF-8"?>
<pelna>
  <manager id="3" lib="pelnabase.so"/>
  <master id="7" mgrid="3">CODEMASTER.XML</master>
</pelna>
)";

std::string readFile(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The core started on the shipped environment master, with or without a default PDF size.
class PdfFormatDialog : public ::testing::Test {
protected:
    // Null for defaultSize leaves the code master without any PDF size entry; a string becomes its
    // one entry. The files and the environment variables have to be in place before the registry
    // reload and the core start at the end.
    void start(const char* defaultSize)
    {
        char pattern[] = "/tmp/pdfdlg-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        const fs::path user = root / "data" / "PELNA" / std::to_string(PRODUCT);
        fs::create_directories(user.parent_path());
        fs::create_directories(root / "config");
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        fs::copy(fs::path(PELNA_SOURCE_DIR) / "master" / std::to_string(PRODUCT), user, fs::copy_options::recursive);
        std::ofstream(user / "MASTERVERSION.TXT") << "999999\n";
        std::ofstream(user / "PELNA.XML") << PDF_SETTINGS;
        {
            // The shipped default size is replaced by the case's, or removed for none.
            std::string codes = pelnatest::replaced(
                readFile(user / "CODEMASTER.XML"),
                "  <masteritem>\n    <対象>PDFファイルサイズ</対象>(.|\n)*?</masteritem>\n", "");
            // The text ends with its own closing codemaster tag because it replaces the file's
            // last one, so the new item lands at the end of the list and the document stays well
            // formed.
            const std::string entry = std::string("  <masteritem>\n    <対象>PDFファイルサイズ</対象>\n    <条件/>\n    <データ>") +
                                      (defaultSize ? defaultSize : "") + "</データ>\n    <表示/>\n  </masteritem>\n</codemaster>";
            if (defaultSize)
                codes.replace(codes.rfind("</codemaster>"), std::string("</codemaster>").size(), entry);
            std::ofstream(user / "CODEMASTER.XML") << codes;
        }
        pelna::reloadRegistry();
        brisco::CoreMain::initialize(PRODUCT);
    }

    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Runs the dialog with designui as the resource module; `drive` sees it opened.
    INT_PTR run(PDFFormatDlg& dialog, const std::function<void(PDFFormatDlg&)>& drive)
    {
        // Both scopes last until the return, so they cover the whole modal loop inside DoModal.
        pelna::ResourceModuleScope resources(tarnel::designModule());
        // The cast is unchecked: no dialog of another class may be opened while this driver is in
        // force.
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { drive(static_cast<PDFFormatDlg&>(shown)); });
        return dialog.DoModal();
    }

    static bool checked(CDialog& dialog, int id) { return dialog.IsDlgButtonChecked(id) == BST_CHECKED; }
    // SendMessage returns only once the click has been handled, so a test can check the result on
    // its next line.
    static void click(CDialog& dialog, int id) { ::SendMessage(dialog.GetDlgItem(id)->GetSafeHwnd(), BM_CLICK, 0, 0); }
    static bool sizeEditEnabled(CDialog& dialog) { return dialog.GetDlgItem(1015)->IsWindowEnabled() != FALSE; }
    static void setSize(CDialog& dialog, const char* text) { dialog.GetDlgItem(1015)->SetWindowText(text); }

    CWinApp app;
    fs::path root;
};

TEST_F(PdfFormatDialog, allOptionsOffOpensWithCheckNothingAndTheSizeEditDisabled)
{
    start("10");
    PDFFormatDlg dialog;
    PDFFormatDlg::CHK_OP none{false, false, false, false, false};
    dialog.SetCheckState(none);
    // These start at the opposite of the expected values, so a driver that never ran fails the
    // test. The results are copied out because the controls can't be read after DoModal returns.
    bool allOff = false;
    bool enabled = true;
    CString size;
    run(dialog, [&](PDFFormatDlg& shown) {
        allOff = checked(shown, 1017);
        enabled = sizeEditEnabled(shown);
        shown.GetDlgItemText(1015, size);
        // A picture of the dialog is saved only if this variable names a folder; the checks don't
        // depend on it.
        if (const char* folder = std::getenv("PELNA_SHOT_DIR")) {
            QWidget* window = pelna::mfc::widgetOf(shown.m_hWnd);
            window->show();
            QCoreApplication::processEvents();
            window->grab().save(QString::fromUtf8(folder) + "/pdfformat.png");
        }
        shown.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(allOff);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(std::string(static_cast<const char*>(size)), "10");
}

TEST_F(PdfFormatDialog, anOptionClearsCheckNothingAndTheSizeCheckboxSwitchesTheEdit)
{
    start("10");
    PDFFormatDlg dialog;
    PDFFormatDlg::CHK_OP none{false, false, false, false, false};
    dialog.SetCheckState(none);
    run(dialog, [&](PDFFormatDlg& shown) {
        click(shown, 1017);  // cleared: nothing else changes
        EXPECT_FALSE(checked(shown, 1011));
        click(shown, 1017);
        // Choosing a single option takes back "check nothing" (1017), which the click before had
        // set again.
        click(shown, 1011);
        EXPECT_FALSE(checked(shown, 1017));
        click(shown, 1014);
        EXPECT_TRUE(sizeEditEnabled(shown));
        setSize(shown, "25");
        // The edit follows the check box through off and on again, and the 25 typed earlier
        // survives being disabled, as the check of m_strSize after OK shows.
        click(shown, 1014);
        EXPECT_FALSE(sizeEditEnabled(shown));
        click(shown, 1014);
        EXPECT_TRUE(sizeEditEnabled(shown));
        click(shown, IDOK);
    });
    EXPECT_TRUE(dialog.m_bShiori);
    EXPECT_TRUE(dialog.m_bSize);
    EXPECT_FALSE(dialog.m_bThumb);
    EXPECT_FALSE(dialog.m_bAllOff);
    EXPECT_EQ(std::string(static_cast<const char*>(dialog.m_strSize)), "25");
}

struct SizeCase {
    const char* text;
    const char* warning;  // null: accepted
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PdfSizeText : public PdfFormatDialog, public ::testing::WithParamInterface<SizeCase> {};

// SetCheckState isn't called, so the cases rely on the dialog's own starting state, in which OK
// does check the size.
TEST_P(PdfSizeText, isAcceptedOnlyAsDigits)
{
    start("10");
    pelna::ScriptedMessageBox boxes;
    PDFFormatDlg dialog;
    bool closed = true;
    const INT_PTR result = run(dialog, [&](PDFFormatDlg& shown) {
        setSize(shown, GetParam().text);
        click(shown, IDOK);
        // A refused size leaves the dialog open, so the driver has to end it itself; IDCANCEL then
        // tells this path from an accepted OK.
        if (GetParam().warning) {
            closed = false;
            shown.EndDialog(IDCANCEL);
        }
    });
    if (GetParam().warning) {
        // ASSERT rather than EXPECT, since the lines below index the first box.
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, GetParam().warning);
        // The icon is a multi-bit value: MB_ICONWARNING is 0x30, and an error icon (0x10) masked
        // with it gives 0x10, so the comparison needs the full value and not just a nonzero
        // result.
        EXPECT_EQ(boxes.shown()[0].type & MB_ICONWARNING, static_cast<UINT>(MB_ICONWARNING));
        EXPECT_EQ(result, IDCANCEL);
    } else {
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(std::string(static_cast<const char*>(dialog.m_strSize)), GetParam().text);
    }
    EXPECT_TRUE(closed || GetParam().warning);
}

// A decimal point gets a message of its own, while a comma, a sign, letters and full-width digits
// share the non-digit one. "010" must come back as typed, with its leading zero.
INSTANTIATE_TEST_SUITE_P(Cases, PdfSizeText,
                         ::testing::Values(SizeCase{"", "サイズを入力して下さい。"},
                                           SizeCase{"1.5", "サイズは整数値を入力して下さい。"},
                                           SizeCase{"10MB", "サイズに数字以外の文字が入力されています。"},
                                           SizeCase{"１０", "サイズに数字以外の文字が入力されています。"},
                                           SizeCase{"-5", "サイズに数字以外の文字が入力されています。"},
                                           SizeCase{"1,5", "サイズに数字以外の文字が入力されています。"},
                                           SizeCase{"010", nullptr}, SizeCase{"0", nullptr}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index is used instead of the size text.
                             return "case" + std::to_string(info.index);
                         });

TEST_F(PdfFormatDialog, withTheSizeCheckClearedOkEndsWhateverTheEditHolds)
{
    start(nullptr);
    pelna::ScriptedMessageBox boxes;
    PDFFormatDlg dialog;
    PDFFormatDlg::CHK_OP options{true, true, false, true, true};
    dialog.SetCheckState(options);
    const INT_PTR result = run(dialog, [&](PDFFormatDlg& shown) {
        // Without a default size the edit keeps the template's enabled state.
        EXPECT_TRUE(sizeEditEnabled(shown));
        // Two clicks bring the check box back to cleared, but now the edit has been switched along
        // with it and is disabled.
        click(shown, 1014);
        click(shown, 1014);
        EXPECT_FALSE(sizeEditEnabled(shown));
        // With the size check on, this text would be refused as non-digits; OK ending without a
        // box shows that the text isn't examined.
        setSize(shown, "abc");
        click(shown, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(dialog.m_bSize);
}

}  // namespace
