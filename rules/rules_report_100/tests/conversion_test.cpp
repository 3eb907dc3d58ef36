// A REPORT.XML cut into section documents for a conversion, and section documents read back
// into a project.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/iimagereader.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/text/cp932.h"
#include "reportfixture.h"
#include "rules/rules_report_100/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace reporttest;

namespace {

// One report record with markers for its values. %ORG% stands where the original files' sections
// go, before その他, and may be filled with nothing.
const char* const RECORD = "<報告書ファイル情報><報告書名>%NAME%</報告書名><報告書ファイル名>%FILE%</報告書ファイル名>"
                           "<報告書ファイル作成ソフトウェア名>Writer</報告書ファイル作成ソフトウェア名>%ORG%"
                           "<その他><受注者説明文>%NOTE%</受注者説明文></その他></報告書ファイル情報>";
// One original file's section; it has its own %FILE% marker, which must be filled before the
// section is put into a report record.
const char* const ORIGINAL = "<報告書オリジナルファイル情報><報告書オリジナルファイル名>%FILE%</報告書オリジナルファイル名>"
                             "<報告書オリジナルファイル作成ソフトウェア名>Editor</報告書オリジナルファイル作成ソフトウェア名>"
                             "</報告書オリジナルファイル情報>";

// Works on its own copy of the text, so the templates stay reusable.
std::string filled(std::string text, const std::vector<std::pair<std::string, std::string>>& values)
{
    // Replaces the first occurrence of each key only. A key that is not in the text makes replace
    // throw std::out_of_range, so a mistyped marker ends the test at once.
    for (const auto& [key, value] : values)
        text.replace(text.find(key), key.size(), value);
    return text;
}

class ConversionTest : public ReportFixture {
protected:
    void TearDown() override
    {
        // The list holds plain pointers and the test owns the documents, also after they were read
        // back; they are freed before the base fixture is taken down.
        for (auto& entry : list)
            delete entry.first;
        ReportFixture::TearDown();
    }

    // A REPORT.XML 1.00 of two report files, the first with two original files, in the medium.
    fs::path writeReportXml()
    {
        // The two originals are filled by inner calls first, so their file names cannot be mixed
        // up with the %FILE% of the report around them.
        const std::string first = filled(RECORD, {{"%NAME%", "第1編"}, {"%FILE%", "REPORT01.PDF"},
                                                  {"%ORG%", filled(ORIGINAL, {{"%FILE%", "REP01_01.DOC"}}) +
                                                                filled(ORIGINAL, {{"%FILE%", "REP01_02.DOC"}})},
                                                  {"%NOTE%", "説明1"}});
        const std::string second = filled(
            RECORD, {{"%NAME%", "第2編"}, {"%FILE%", "REPORT02.PDF"}, {"%ORG%", ""}, {"%NOTE%", "説明2"}});
        const std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                                "<!DOCTYPE reportdata SYSTEM \"REP01.DTD\">\n<reportdata><基礎情報>"
                                "<報告書フォルダ名>REPORT</報告書フォルダ名><適用要領基準>土木200108-01</適用要領基準>"
                                "</基礎情報><ソフトウェア情報><ソフトウェア名>作成ソフト</ソフトウェア名></ソフトウェア情報>" +
                                first + second + "</reportdata>\n";
        const fs::path path = root / "medium" / "REPORT" / "REPORT.XML";
        // The declaration says Shift_JIS while the literals are UTF-8, so the bytes are converted
        // before writing. The result is dereferenced unchecked, so each character used above must
        // exist in CP932.
        writeFile(path, *cp932::fromUtf8(xml));
        // The report files must lie beside the XML so that the read can register them; their
        // content does not matter to these tests.
        for (const char* file : {"REPORT01.PDF", "REPORT02.PDF"})
            writeFile(path.parent_path() / file, "content");
        return path;
    }

    // Gives the text of the first element of that name in one section document, or an empty string
    // when it is missing or empty.
    std::string valueOf(std::size_t position, const std::string& element)
    {
        XcsXmlNodeList found = list_at(position)->getDocument().getElementsByTagName(element);
        if (found.getLength() == 0 || found.item(0).getFirstChild().isNull())
            return {};
        return found.item(0).getFirstChild().getValue();
    }

    XcsXmlDOMDocument* list_at(std::size_t position)
    {
        // Walks from the start of the list and checks no bounds, so the position must be below the
        // list's size.
        auto at = list.begin();
        std::advance(at, static_cast<long>(position));
        return at->first;
    }

    std::unique_ptr<IImageReader> reader{rules_report_100::Rule::getInstance()->createImageReader()};
    IImageReader::ConvertList list;
};

// Five sections are expected from two reports: the management data, report 1, its two originals,
// then report 2.
TEST_F(ConversionTest, theRecordsBecomeSectionsInDocumentOrderWithTheirLeafValues)
{
    ASSERT_TRUE(reader->createConvertList(writeReportXml().string(), list));
    std::vector<unsigned> kinds;
    for (const auto& [document, kind] : list)
        kinds.push_back(kind);
    // The originals follow their own report directly, so the order alone tells which report they
    // belong to.
    EXPECT_EQ(kinds, (std::vector<unsigned>{2001, 2003, 2005, 2005, 2003}));
    // 基礎情報 and ソフトウェア情報 are separate elements in the XML, but their values meet in the one
    // document at position 0.
    EXPECT_EQ(valueOf(0, "適用要領基準"), "土木200108-01");
    EXPECT_EQ(valueOf(0, "ソフトウェア名"), "作成ソフト");
    EXPECT_EQ(valueOf(1, "報告書名"), "第1編");
    EXPECT_EQ(valueOf(1, "受注者説明文"), "説明1") << "the leaves of その他 go in under their own names";
    EXPECT_EQ(valueOf(2, "報告書オリジナルファイル名"), "REP01_01.DOC");
    EXPECT_EQ(valueOf(3, "報告書オリジナルファイル名"), "REP01_02.DOC");
    EXPECT_EQ(valueOf(4, "受注者説明文"), "説明2");
}

TEST_F(ConversionTest, sectionDocumentsReadBackRegisterTheReportFilesBesideTheManagementFile)
{
    const fs::path xml = writeReportXml();
    ASSERT_TRUE(reader->createConvertList(xml.string(), list));
    // The original files' sections go: relating them is not part of this read.
    for (auto at = list.begin(); at != list.end();) {
        if (at->second == 2005) {
            // The document is deleted before its entry goes, because TearDown frees only what is
            // still in the list. The iterator returned by erase already points at the next entry,
            // so the loop advances only in the other branch.
            delete at->first;
            at = list.erase(at);
        } else {
            ++at;
        }
    }
    ASSERT_TRUE(reader->readConvertFile(list, xml.string(), true));
    // Of the five sections the three without originals remain, and the two of type 2003 become
    // report objects in document order.
    const std::vector<IPelna*> reports = all(2003);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(recordOf(reports[0]).getData("報告書名"), "第1編");
    EXPECT_EQ(recordOf(reports[1]).getData("受注者説明文"), "説明2");
    // The management section creates no new object; its values land in the record of the existing
    // object of type 2001.
    EXPECT_EQ(recordOf(first(2001)).getData("ソフトウェア名"), "作成ソフト");
}

// An empty list counts as success, although no file was written at the path that is passed.
TEST_F(ConversionTest, anEmptyListReadsNothing)
{
    EXPECT_TRUE(reader->readConvertFile(list, (root / "REPORT.XML").string(), true));
    EXPECT_TRUE(all(2003).empty());
}

}  // namespace
