/*
 * Feeds PDF files made on the spot to checkPDFFileInfo and asserts its return value and the flags
 * it puts into PDFCHECKINFO. Most tests fill a PdfSpec, let write() turn it into a file with qpdf,
 * and pass the returned path straight to the check. Two tests bypass write(): one needs a named
 * destination, the other needs a file whose bytes do not come from qpdf. The flags are asserted
 * after ASSERT_TRUE on the call, so an unreadable file ends the test before they are looked at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
    // Either password being non-empty makes write() encrypt the file; with both empty it stays
    // plain.
    std::string userPassword;
    std::string ownerPassword;
};

// Gives each test a folder of its own, made before the body and removed with everything in it
// afterwards, so a test need not delete its files.
class CheckPDFFileInfoFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A parameterised case's name holds "/": it must not make a nested folder that the
        // tear-down's removal would leave behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The test name keeps the files of different tests in one run apart.
        m_folder = fs::temp_directory_path() / ("verikit_pdf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" + name);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Builds the document in memory and returns the path of the saved file. The pages come first
    // because the open action and the bookmark both point at the first one.
    std::string write(const PdfSpec& spec)
    {
        QPDF pdf;
        pdf.emptyPDF();
        QPDFPageDocumentHelper pages(pdf);
        for (int i = 0; i < spec.pages; ++i) {
            // The page is an indirect object so that the page tree, the open action and the
            // bookmark can all refer to the same one.
            auto page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /Page /MediaBox [0 0 595 842] /Resources << >> >>"));
            page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "0 0 m 10 10 l S"));
            // With 3 pages and 2 thumbnails, indexes 0 and 1 get a /Thumb and index 2 gets none.
            if (i < spec.thumbnails)
                page.replaceKey("/Thumb", QPDFObjectHandle::newStream(&pdf, std::string(3, '\xff')));
            pages.addPage(QPDFPageObjectHelper(page), false);
        }
        QPDFObjectHandle root = pdf.getRoot();
        // With no pages front() would be undefined, so a PDF null stands in for the first page.
        QPDFObjectHandle first = pages.getAllPages().empty()
                                     ? QPDFObjectHandle::newNull()
                                     : pages.getAllPages().front().getObjectHandle();
        if (!spec.openAction.empty()) {
            std::string text = spec.openAction;
            // A % begins a comment in PDF syntax, so the mark would swallow the rest of the text
            // if it were parsed. "[%PAGE% /XYZ 0 842 1]" is parsed as "[null /XYZ 0 842 1]", and
            // item 0 is then set to the page.
            const auto mark = text.find("%PAGE%");
            if (mark != std::string::npos)
                text.replace(mark, 6, "null");
            QPDFObjectHandle action = QPDFObjectHandle::parse(text);
            if (mark != std::string::npos) {
                // The destination is either the open action itself or the /D entry of an action
                // dictionary. The handle shares its object with action, so setting the item here
                // changes action too.
                QPDFObjectHandle dest = action.isArray() ? action : action.getKey("/D");
                dest.setArrayItem(0, first);
            }
            root.replaceKey("/OpenAction", action);
        }
        if (spec.bookmarks) {
            // The outline root and its item refer to each other through /Parent and /First, a
            // cycle that can be written only between indirect objects.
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
        // An owner password alone leaves the user password empty: the file is encrypted but still
        // opens without a password. The permissions given here refuse text extraction and general
        // modification.
        if (!spec.userPassword.empty() || !spec.ownerPassword.empty())
            writer.setR6EncryptionParameters(spec.userPassword.c_str(), spec.ownerPassword.c_str(), true, false,
                                             true, true, true, false, qpdf_r3p_full, true);
        writer.write();
        return path;
    }

    fs::path m_folder;
    // Numbers the files of one test, doc0.pdf, doc1.pdf and so on, so a second write() does not
    // replace the first file.
    int m_count = 0;
};

TEST_F(CheckPDFFileInfoFile, aPlainDocumentHasNoneOfTheSettingsButNoSecurity)
{
    PDFCHECKINFO info;
    ASSERT_TRUE(checkPDFFileInfo(write({}), info));
    EXPECT_FALSE(info.initialZoom100);
    EXPECT_FALSE(info.hasBookmarks);
    EXPECT_FALSE(info.hasThumbnails);
    EXPECT_TRUE(info.noSecurity);
}

TEST_F(CheckPDFFileInfoFile, readsEverySettingOfAWellPreparedDocument)
{
    PdfSpec spec;
    spec.bookmarks = true;
    // Equal to the default page count, so every page has a thumbnail.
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

class CheckPDFFileInfoInitialView : public CheckPDFFileInfoFile, public ::testing::WithParamInterface<ZoomCase>
{
};

// The open action is streamed into the failure message, which tells the rows of the table apart.
TEST_P(CheckPDFFileInfoInitialView, isAt100OnlyForAnXyzDestinationWithZoomOne)
{
    PdfSpec spec;
    spec.openAction = GetParam().openAction;
    PDFCHECKINFO info;
    ASSERT_TRUE(checkPDFFileInfo(write(spec), info));
    EXPECT_EQ(info.initialZoom100, GetParam().at100) << GetParam().openAction;
}

// The last number of an /XYZ destination is the zoom factor, where 1 means 100%. A zoom of 0 or
// null keeps the viewer's current zoom, and the /Fit kinds depend on the window size, so none of
// these counts as 100%. The third row reaches its destination through a /GoTo action; the last
// action has no destination at all.
INSTANTIATE_TEST_SUITE_P(Table, CheckPDFFileInfoInitialView, ::testing::Values(
    ZoomCase{"[%PAGE% /XYZ 0 842 1]", true},
    ZoomCase{"[%PAGE% /XYZ null null 1.0]", true},
    ZoomCase{"<< /S /GoTo /D [%PAGE% /XYZ null null 1] >>", true},
    ZoomCase{"[%PAGE% /XYZ null null 1.5]", false},
    ZoomCase{"[%PAGE% /XYZ null null 0]", false},
    ZoomCase{"[%PAGE% /XYZ null null null]", false},
    ZoomCase{"[%PAGE% /Fit]", false},
    ZoomCase{"[%PAGE% /FitH 842]", false},
    ZoomCase{"<< /S /JavaScript /JS (app.alert(1)) >>", false}));

TEST_F(CheckPDFFileInfoFile, thumbnailsCountOnlyWhenEveryPageHasOne)
{
    PdfSpec spec;
    spec.pages = 3;
    spec.thumbnails = 2;
    PDFCHECKINFO info;
    ASSERT_TRUE(checkPDFFileInfo(write(spec), info));
    EXPECT_FALSE(info.hasThumbnails);
}

// The file opens with the empty user password, so the check succeeds and still finds the bookmarks
// while reporting that security is set.
TEST_F(CheckPDFFileInfoFile, anOwnerPasswordIsSecurity)
{
    PdfSpec spec;
    spec.ownerPassword = "owner";
    spec.bookmarks = true;
    PDFCHECKINFO info;
    ASSERT_TRUE(checkPDFFileInfo(write(spec), info));
    EXPECT_FALSE(info.noSecurity);
    EXPECT_TRUE(info.hasBookmarks);
}

TEST_F(CheckPDFFileInfoFile, aDocumentLockedByAUserPasswordCannotBeRead)
{
    PdfSpec spec;
    spec.userPassword = "user";
    spec.ownerPassword = "owner";
    PDFCHECKINFO info;
    // Set beforehand so that the last expectation proves the failed call cleared the flag, not
    // that it was false all along.
    info.noSecurity = true;
    EXPECT_FALSE(checkPDFFileInfo(write(spec), info));
    EXPECT_FALSE(info.noSecurity);
}

// The open action holds just the name (Start), so the zoom can be found only by looking that name
// up in the catalog's name tree.
TEST_F(CheckPDFFileInfoFile, followsANamedDestinationOfTheOpenAction)
{
    QPDF pdf;
    pdf.emptyPDF();
    auto page = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 595 842] >>"));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);
    auto dest = QPDFObjectHandle::parse("[null /XYZ null null 1]");
    dest.setArrayItem(0, page);
    // A name tree's /Names array alternates keys and values: item 0 is the key (Start) and item 1
    // its destination.
    auto tree = QPDFObjectHandle::parse("<< /Names [(Start) null] >>");
    tree.getKey("/Names").setArrayItem(1, dest);
    QPDFObjectHandle root = pdf.getRoot();
    root.replaceKey("/Names", QPDFObjectHandle::newDictionary());
    root.getKey("/Names").replaceKey("/Dests", pdf.makeIndirectObject(tree));
    root.replaceKey("/OpenAction", QPDFObjectHandle::parse("<< /S /GoTo /D (Start) >>"));
    const std::string path = (m_folder / "named.pdf").string();
    QPDFWriter(pdf, path.c_str()).write();

    PDFCHECKINFO info;
    ASSERT_TRUE(checkPDFFileInfo(path, info));
    EXPECT_TRUE(info.initialZoom100);
}

// A file as another program writes it, object by object, with its cross-reference table.
TEST_F(CheckPDFFileInfoFile, readsAFileWrittenByHand)
{
    // The object number is the index plus one, and the references rely on this order: 4 0 R is the
    // outline root at index 3. Adding or moving an entry means renumbering them.
    const std::string objects[] = {
        "<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R /OpenAction [3 0 R /XYZ 0 842 1] >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Thumb 6 0 R >>",
        "<< /Type /Outlines /First 5 0 R /Last 5 0 R /Count 1 >>",
        "<< /Title (Part 1) /Parent 4 0 R /Dest [3 0 R /Fit] >>",
        "<< /Width 1 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8 /Length 1 >>\nstream\n\x80\nendstream",
    };
    std::string text = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < std::size(objects); ++i) {
        // The offset is taken before the object is appended. The first one is 9, the length of the
        // header line.
        offsets.push_back(text.size());
        text += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = text.size();
    // The table counts one entry more than there are objects, because entry 0 is the head of the
    // free list.
    text += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        std::string number = std::to_string(offset);
        // Each entry must be exactly 20 bytes, so the offset is padded to ten digits and a space
        // precedes the newline: 9 becomes "0000000009 00000 n ".
        text += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    text += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
            std::to_string(xref) + "\n%%EOF\n";
    const auto path = m_folder / "hand.pdf";
    // Binary mode keeps newlines as they are, since a translated newline would shift the recorded
    // offsets. The temporary stream closes at the end of the statement, before the check opens the
    // file.
    std::ofstream(path, std::ios::binary) << text;

    PDFCHECKINFO info;
    ASSERT_TRUE(checkPDFFileInfo(path.string(), info));
    EXPECT_TRUE(info.initialZoom100);
    EXPECT_TRUE(info.hasBookmarks);
    EXPECT_TRUE(info.hasThumbnails);
    EXPECT_TRUE(info.noSecurity);
}

// Covers a path that does not exist, a file without PDF content and a folder in place of a file;
// each must return false.
TEST_F(CheckPDFFileInfoFile, missingAndBrokenFilesCannotBeRead)
{
    PDFCHECKINFO info;
    EXPECT_FALSE(checkPDFFileInfo((m_folder / "absent.pdf").string(), info));

    const auto text = m_folder / "text.pdf";
    std::ofstream(text) << "this is no PDF file at all\n";
    EXPECT_FALSE(checkPDFFileInfo(text.string(), info));

    EXPECT_FALSE(checkPDFFileInfo(m_folder.string(), info));
}

}  // namespace
