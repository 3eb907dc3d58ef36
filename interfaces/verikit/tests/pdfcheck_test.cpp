#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "interfaces/verikit/verikit.h"

namespace {

namespace fs = std::filesystem;

// What a test PDF is made with.
struct PdfSpec
{
    int pages = 2;
    bool bookmarks = false;
    int thumbnails = 0;  // pages, from the first, that carry one
    std::string openAction;  // PDF object text, "%PAGE%" for the first page
    std::string userPassword;
    std::string ownerPassword;
};

class PdfCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() /
                   ("verikit_pdf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string write(const PdfSpec& spec)
    {
        QPDF pdf;
        pdf.emptyPDF();
        QPDFPageDocumentHelper pages(pdf);
        for (int i = 0; i < spec.pages; ++i) {
            auto page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /Page /MediaBox [0 0 595 842] /Resources << >> >>"));
            page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "0 0 m 10 10 l S"));
            if (i < spec.thumbnails)
                page.replaceKey("/Thumb", QPDFObjectHandle::newStream(&pdf, std::string(3, '\xff')));
            pages.addPage(QPDFPageObjectHelper(page), false);
        }
        QPDFObjectHandle root = pdf.getRoot();
        QPDFObjectHandle first = pages.getAllPages().empty()
                                     ? QPDFObjectHandle::newNull()
                                     : pages.getAllPages().front().getObjectHandle();
        if (!spec.openAction.empty()) {
            std::string text = spec.openAction;
            const auto mark = text.find("%PAGE%");
            if (mark != std::string::npos)
                text.replace(mark, 6, "null");
            QPDFObjectHandle action = QPDFObjectHandle::parse(text);
            if (mark != std::string::npos) {
                QPDFObjectHandle dest = action.isArray() ? action : action.getKey("/D");
                dest.setArrayItem(0, first);
            }
            root.replaceKey("/OpenAction", action);
        }
        if (spec.bookmarks) {
            auto outlines = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines /Count 1 >>"));
            auto item = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Title (Chapter 1) >>"));
            item.replaceKey("/Parent", outlines);
            item.replaceKey("/Dest", QPDFObjectHandle::newArray({first, QPDFObjectHandle::newName("/Fit")}));
            outlines.replaceKey("/First", item);
            outlines.replaceKey("/Last", item);
            root.replaceKey("/Outlines", outlines);
        }
        const std::string path = (m_folder / ("doc" + std::to_string(m_count++) + ".pdf")).string();
        QPDFWriter writer(pdf, path.c_str());
        if (!spec.userPassword.empty() || !spec.ownerPassword.empty())
            writer.setR6EncryptionParameters(spec.userPassword.c_str(), spec.ownerPassword.c_str(), true, false,
                                             true, true, true, false, qpdf_r3p_full, true);
        writer.write();
        return path;
    }

    fs::path m_folder;
    int m_count = 0;
};

TEST_F(PdfCheck, aPlainDocumentHasNoneOfTheSettingsButNoSecurity)
{
    PDFCHECKINFO info;
    ASSERT_TRUE(checkPDFFileInfo(write({}), info));
    EXPECT_FALSE(info.initialZoom100);
    EXPECT_FALSE(info.hasBookmarks);
    EXPECT_FALSE(info.hasThumbnails);
    EXPECT_TRUE(info.noSecurity);
}

TEST_F(PdfCheck, readsEverySettingOfAWellPreparedDocument)
{
    PdfSpec spec;
    spec.bookmarks = true;
    spec.thumbnails = 2;
    spec.openAction = "[%PAGE% /XYZ null null 1]";
    PDFCHECKINFO info;
    ASSERT_TRUE(checkPDFFileInfo(write(spec), info));
    EXPECT_TRUE(info.initialZoom100);
    EXPECT_TRUE(info.hasBookmarks);
    EXPECT_TRUE(info.hasThumbnails);
    EXPECT_TRUE(info.noSecurity);
}

struct ZoomCase
{
    const char* openAction;
    bool at100;
};

class PdfInitialView : public PdfCheck, public ::testing::WithParamInterface<ZoomCase>
{
};

TEST_P(PdfInitialView, isAt100OnlyForAnXyzDestinationWithZoomOne)
{
    PdfSpec spec;
    spec.openAction = GetParam().openAction;
    PDFCHECKINFO info;
    ASSERT_TRUE(checkPDFFileInfo(write(spec), info));
    EXPECT_EQ(info.initialZoom100, GetParam().at100) << GetParam().openAction;
}

INSTANTIATE_TEST_SUITE_P(Table, PdfInitialView, ::testing::Values(
    ZoomCase{"[%PAGE% /XYZ 0 842 1]", true},
    ZoomCase{"[%PAGE% /XYZ null null 1.0]", true},
    ZoomCase{"<< /S /GoTo /D [%PAGE% /XYZ null null 1] >>", true},
    ZoomCase{"[%PAGE% /XYZ null null 1.5]", false},
    ZoomCase{"[%PAGE% /XYZ null null 0]", false},
    ZoomCase{"[%PAGE% /XYZ null null null]", false},
    ZoomCase{"[%PAGE% /Fit]", false},
    ZoomCase{"[%PAGE% /FitH 842]", false},
    ZoomCase{"<< /S /JavaScript /JS (app.alert(1)) >>", false}));

TEST_F(PdfCheck, thumbnailsCountOnlyWhenEveryPageHasOne)
{
    PdfSpec spec;
    spec.pages = 3;
    spec.thumbnails = 2;
    PDFCHECKINFO info;
    ASSERT_TRUE(checkPDFFileInfo(write(spec), info));
    EXPECT_FALSE(info.hasThumbnails);
}

TEST_F(PdfCheck, anOwnerPasswordIsSecurity)
{
    PdfSpec spec;
    spec.ownerPassword = "owner";
    spec.bookmarks = true;
    PDFCHECKINFO info;
    ASSERT_TRUE(checkPDFFileInfo(write(spec), info));
    EXPECT_FALSE(info.noSecurity);
    EXPECT_TRUE(info.hasBookmarks);
}

TEST_F(PdfCheck, aDocumentLockedByAUserPasswordCannotBeRead)
{
    PdfSpec spec;
    spec.userPassword = "user";
    spec.ownerPassword = "owner";
    PDFCHECKINFO info;
    info.noSecurity = true;
    EXPECT_FALSE(checkPDFFileInfo(write(spec), info));
    EXPECT_FALSE(info.noSecurity);
}

TEST_F(PdfCheck, missingAndBrokenFilesCannotBeRead)
{
    PDFCHECKINFO info;
    EXPECT_FALSE(checkPDFFileInfo((m_folder / "absent.pdf").string(), info));

    const auto text = m_folder / "text.pdf";
    std::ofstream(text) << "this is no PDF file at all\n";
    EXPECT_FALSE(checkPDFFileInfo(text.string(), info));

    EXPECT_FALSE(checkPDFFileInfo(m_folder.string(), info));
}

}  // namespace
