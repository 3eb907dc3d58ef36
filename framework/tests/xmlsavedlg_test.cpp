#include <gtest/gtest.h>

#include <string>

#include "framework/xmlinput/xmlpreview.h"
#include "framework/xmlinput/xmlsavedlg.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"

namespace {

using pelna::mfc::ModalDriverScope;
using veltro::XMLSaveDlg;

constexpr const char* XML_FILTER = "XML文書 (*.XML)|*.XML||";
constexpr DWORD FLAGS = 0x1806;

struct Choice {
    int encoding;
    bool dtd;
    bool styleSheet;
};

// The dialog run by the driver, which picks the file and the choices, then
// ends it with `result`.
struct Shown {
    INT_PTR answer = 0;
    Choice initial{};
    std::vector<std::string> entries;
};

Shown run(XMLSaveDlg& dialog, const Choice* choose, int result)
{
    Shown seen;
    ModalDriverScope driver([&](CDialog& shown) {
        auto& files = dynamic_cast<XMLSaveDlg&>(shown);
        CWnd* list = files.GetDlgItem(1135);
        const int count = static_cast<int>(list->SendMessage(CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[64] = {};
            list->SendMessage(CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            seen.entries.push_back(text);
        }
        seen.initial = {static_cast<int>(list->SendMessage(CB_GETCURSEL, 0, 0)),
                        files.IsDlgButtonChecked(1137) == BST_CHECKED, files.IsDlgButtonChecked(1138) == BST_CHECKED};
        if (choose) {
            list->SendMessage(CB_SETCURSEL, choose->encoding, 0);
            files.CheckDlgButton(1137, choose->dtd ? BST_CHECKED : BST_UNCHECKED);
            files.CheckDlgButton(1138, choose->styleSheet ? BST_CHECKED : BST_UNCHECKED);
        }
        files.selectPath("/tmp/save/REPORT.XML");
        files.EndDialog(result);
    });
    seen.answer = dialog.DoModal();
    return seen;
}

TEST(XMLSaveDlgTest, acceptingAtOnceSavesShiftJisWithTheDtdAndWithoutTheStyleSheet)
{
    XMLSaveDlg dialog(FALSE, ".XML", "REPORT.XML", FLAGS, XML_FILTER);
    const Shown seen = run(dialog, nullptr, IDOK);
    EXPECT_EQ(seen.answer, IDOK);
    EXPECT_EQ(seen.entries, (std::vector<std::string>{"SHIFT_JIS", "UNICODE (UTF-16)"}));
    EXPECT_EQ(seen.initial.encoding, 0);
    EXPECT_TRUE(seen.initial.dtd);
    EXPECT_FALSE(seen.initial.styleSheet);
    EXPECT_EQ(dialog.getEncodingIndex(), XMLSaveDlg::SHIFT_JIS);
    EXPECT_TRUE(dialog.withDTD());
    EXPECT_FALSE(dialog.withStyleSheet());
    EXPECT_EQ(std::string(dialog.GetPathName()), "/tmp/save/REPORT.XML");
    EXPECT_TRUE(dialog.m_ofn.Flags & OFN_ENABLETEMPLATE);
}

TEST(XMLSaveDlgTest, theChoicesOfAnAcceptedFileAreKeptAndACancelledDialogKeepsTheFirstOnes)
{
    const Choice utf16{1, false, true};
    XMLSaveDlg accepted(FALSE, ".XML", "REPORT.XML", FLAGS, XML_FILTER);
    run(accepted, &utf16, IDOK);
    EXPECT_EQ(accepted.getEncodingIndex(), XMLSaveDlg::UTF16);
    EXPECT_FALSE(accepted.withDTD());
    EXPECT_TRUE(accepted.withStyleSheet());

    XMLSaveDlg cancelled(FALSE, ".XML", "REPORT.XML", FLAGS, XML_FILTER);
    EXPECT_EQ(run(cancelled, &utf16, IDCANCEL).answer, IDCANCEL);
    EXPECT_EQ(cancelled.getEncodingIndex(), 0);
    EXPECT_FALSE(cancelled.withDTD());
    EXPECT_FALSE(cancelled.withStyleSheet());
}

TEST(CXmlPreviewTest, aPreviewWithoutPathsShowsNothingAndKeepsCopiesOfWhatItIsGiven)
{
    veltro::CXmlPreview preview;
    EXPECT_FALSE(preview.showView());
    EXPECT_EQ(preview.getFilePath(), "");
    EXPECT_EQ(preview.getIPelna(), nullptr);
    EXPECT_FALSE(preview.isStyleSheet());
    std::string path = "/tmp/preview/REPORT.XML";
    preview.setFilePath(path);
    preview.setXSLPath("/tmp/preview/REP01.XSL");
    preview.setDTDPath("/tmp/preview/REP01.DTD");
    path.clear();
    EXPECT_EQ(preview.getFilePath(), "/tmp/preview/REPORT.XML");
    EXPECT_EQ(preview.getXSLPath(), "/tmp/preview/REP01.XSL");
    EXPECT_EQ(preview.getDTDPath(), "/tmp/preview/REP01.DTD");
}

}  // namespace
