// The REPORT folder in the delivery image: the pruned REPORT.XML and the
// folder's objects on the media.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/scriptedmessagebox.h"
#include "reportfixture.h"
#include "rules/rules_report_100/imagecreater.h"
#include "rules/rules_report_100/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace reporttest;

namespace {

// Opens the protected steps to the test.
class OpenCreater : public rules_report_100::ImageCreater {
public:
    OpenCreater() : ImageCreater(rules_report_100::Rule::getInstance()) {}
    using ImageCreater::createImageList;
};

// The elements in document order, each with its text: "name" or "name=text".
std::vector<std::string> outline(XcsXmlNode node)
{
    // A null node gives an empty list, which ends the recursion at an element without children.
    // The siblings of the given node are walked too, so a call on the document element lists it
    // with everything below it.
    std::vector<std::string> out;
    for (; !node.isNull(); node = node.getNextSibling()) {
        if (node.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        // The first child alone decides whether text is shown: "<a>x</a>" gives "a=x", while
        // "<a/>" and an element that starts with a child element give the bare name. White space
        // before a child element would count as text, so compared documents must not be indented.
        XcsXmlNode first = node.getFirstChild();
        const bool text = !first.isNull() && first.getNodeType() == XcsXmlNode::TEXT_NODE;
        out.push_back(node.getValue() + (text ? "=" + first.getValue() : std::string()));
        // Passing the first child is enough, since the loop above follows its siblings. Text nodes
        // met there are skipped, so no text is listed twice.
        for (std::string& below : outline(node.getFirstChild()))
            out.push_back(std::move(below));
    }
    return out;
}

class ImageCreaterTest : public ReportFixture {
protected:
    // A report file whose record holds what REPORT.XML requires.
    IPelna* report(const std::string& file, std::size_t bytes = 64)
    {
        // The file is given `bytes` bytes, which the tests on media limits rely on to work out
        // what still fits.
        IPelna* object = addReportFile(sourceFile(file, bytes));
        recordOf(object).setData("報告書名", "報告書 " + file);
        recordOf(object).setData("報告書ファイル作成ソフトウェア名", "Writer");
        return object;
    }
    // Without an argument both options are on, so the DTD and the style sheet are delivered;
    // info({}) turns both off.
    IMAGE_INFO info(std::list<unsigned> options = {1, 2}) { return imageInfo(std::move(options)); }
};

TEST_F(ImageCreaterTest, theImageHoldsAValidReportXmlWithItsDtdStyleSheetAndTheNamedFiles)
{
    recordOf(first(2001)).setData("適用要領基準", "土木201108-01");
    IPelna* a = report("a.pdf");
    report("b.pdf");
    // Puts a project-only value into the record, so that the later check for "filepath" has
    // something that must have been removed.
    recordOf(a).setData("filepath", "/somewhere/a.pdf");

    IMAGE_INFO image = info();
    ImageResultList result;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&image, result));

    const fs::path folder = root / "out" / "DISK01" / "REPORT";
    // The report files are delivered under numbered names in the order they were added: a.pdf
    // becomes REPORT01.PDF and b.pdf REPORT02.PDF.
    for (const char* name : {"REPORT.XML", "REP01.DTD", "REP01.XSL", "REPORT01.PDF", "REPORT02.PDF"})
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder / "ORG"));
    // Validation reads the DTD from the image itself, so a missing or mismatched REP01.DTD fails
    // here as well. The test needs xmllint on the path: without it the shell returns a non-zero
    // status and the test fails instead of being skipped.
    const std::string command = "xmllint --noout --valid '" + (folder / "REPORT.XML").string() + "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(folder / "REPORT.XML");

    std::unique_ptr<XcsXmlDOMDocument> written(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(written->load((folder / "REPORT.XML").string(), false));
    // "報告書副題" was never set and is optional, so it goes because it is empty; "filepath" goes
    // although it has a value.
    for (const char* name : {"unreg", "filepath", "オリジナルfilepath", "報告書副題"})
        EXPECT_EQ(written->getDocument().getElementsByTagName(name).getLength(), 0) << name;
    std::list<std::string> names;
    written->getXmlData("報告書ファイル名", names);
    EXPECT_EQ(names, (std::list<std::string>{"REPORT01.PDF", "REPORT02.PDF"}));
    // Two report files give two "その他" elements, one for each.
    EXPECT_EQ(written->getDocument().getElementsByTagName("その他").getLength(), 2)
        << "an empty element that is not optional stays";
}

TEST_F(ImageCreaterTest, emptyOptionalElementsAndTheProjectOnlyOnesLeaveReportXml)
{
    // The elements follow one another without white space, because outline() would take it for
    // text. The input mixes both spellings of an empty element, a repeated element with a value
    // between two empty ones, and project-only elements both with a value (unreg, filepath) and
    // empty (オリジナルfilepath).
    writeFile(root / "in.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<reportdata>"
              "<基礎情報><報告書フォルダ名>REPORT</報告書フォルダ名><報告書オリジナルファイルフォルダ名/>"
              "<適用要領基準>土木201108-01</適用要領基準></基礎情報>"
              "<ソフトウェア情報><ソフトウェア名/><バージョン情報>1</バージョン情報><ソフトウェアメーカ名></ソフトウェアメーカ名>"
              "<ソフトメーカ用TAG/><ソフトメーカ用TAG>t</ソフトメーカ用TAG><ソフトメーカ用TAG/></ソフトウェア情報>"
              "<報告書ファイル情報><報告書名>A</報告書名><報告書副題/><報告書ファイル名>REPORT01.PDF</報告書ファイル名>"
              "<報告書ファイル作成ソフトウェア名>W</報告書ファイル作成ソフトウェア名>"
              "<その他><受注者説明文/><予備/><予備>p</予備><予備/></その他><unreg>1</unreg><filepath>/x/a.pdf</filepath>"
              "</報告書ファイル情報>"
              "<報告書ファイル情報><報告書名>B</報告書名><報告書副題>s</報告書副題><報告書ファイル名>REPORT02.PDF</報告書ファイル名>"
              "<報告書ファイル日本語名/><報告書ファイル作成ソフトウェア名>W</報告書ファイル作成ソフトウェア名>"
              "<報告書オリジナルファイル情報><報告書オリジナルファイル名>REP02_01.DOC</報告書オリジナルファイル名>"
              "<報告書オリジナルファイル日本語名/><報告書オリジナルファイル作成ソフトウェア名/></報告書オリジナルファイル情報>"
              "<その他/><オリジナルfilepath/></報告書ファイル情報></reportdata>\n");
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load((root / "in.xml").string(), false));
    OpenCreater creater;
    // The document is pruned in place, so the same object is compared below.
    ASSERT_TRUE(creater.createXMLData(document.get()));
    // Of the three "ソフトメーカ用TAG" elements the one holding "t" remains, and likewise "予備=p". The
    // last two names of the second report file stand without "=": they are empty but required, so
    // pruning must keep them.
    EXPECT_EQ(outline(document->getDocument().getDocumentElement()),
              (std::vector<std::string>{"reportdata", "基礎情報", "報告書フォルダ名=REPORT", "適用要領基準=土木201108-01",
                                        "ソフトウェア情報", "バージョン情報=1", "ソフトメーカ用TAG=t",
                                        "報告書ファイル情報", "報告書名=A", "報告書ファイル名=REPORT01.PDF",
                                        "報告書ファイル作成ソフトウェア名=W", "その他", "予備=p",
                                        "報告書ファイル情報", "報告書名=B", "報告書副題=s",
                                        "報告書ファイル名=REPORT02.PDF", "報告書ファイル作成ソフトウェア名=W",
                                        "報告書オリジナルファイル情報", "報告書オリジナルファイル名=REP02_01.DOC",
                                        "報告書オリジナルファイル作成ソフトウェア名", "その他"}));
}

TEST_F(ImageCreaterTest, withoutReportFilesOnlyTheTwoFoldersArePlaced)
{
    OpenCreater creater;
    std::list<IPelna*> objects;
    ASSERT_TRUE(creater.createImageList(objects));
    std::vector<unsigned> types;
    for (IPelna* object : objects)
        types.push_back(object->getType().pelnaID);
    // Without a report file REPORT.XML (2001) is left out too, not just the files it would
    // describe.
    EXPECT_EQ(types, (std::vector<unsigned>{2000, 2004}));
}

TEST_F(ImageCreaterTest, theDtdAndStyleSheetArePlacedOnlyUnderTheirOptions)
{
    report("a.pdf");
    struct Case {
        std::list<unsigned> options;
        // Pairs of type ID and image type in placing order. Option 1 accounts for the 2002 entry
        // and option 2 for {0, 1}; the other entries do not depend on the options.
        std::vector<std::pair<unsigned, IMAGETYPE>> expected;
    };
    const Case cases[] = {
        {{1, 2}, {{2000, 2}, {2001, 2}, {2002, 2}, {0, 1}, {2003, 2}, {2004, 2}}},
        {{1}, {{2000, 2}, {2001, 2}, {2002, 2}, {2003, 2}, {2004, 2}}},
        {{}, {{2000, 2}, {2001, 2}, {2003, 2}, {2004, 2}}},
    };
    for (const Case& c : cases) {
        // A new creater and list for each case keep the result of one from reaching the next.
        OpenCreater creater;
        ImageList list;
        // Medium and remaining space are both 1048576 bytes, far more than the 64-byte report file
        // needs, so no medium break can blur the comparison.
        std::int64_t rest = 1 << 20;
        IMAGE_INFO image = info(c.options);
        ASSERT_TRUE(creater.setImageData(list, 1 << 20, rest, &image));
        EXPECT_EQ(entries(list), c.expected) << c.options.size();
    }
}

// Wherever the medium breaks, REPORT.XML has its DTD and style sheet beside it.
TEST_F(ImageCreaterTest, reportXmlItsDtdAndStyleSheetStayOnOneMedium)
{
    report("a.pdf");
    // A fixed size for REPORT.XML, handed over by setXMLFileSize() below, lets the cases put the
    // end of the medium at a chosen point within the three files.
    constexpr std::int64_t XML_SIZE = 500;
    std::int64_t dtdSize = 0;
    {
        OpenCreater measure;
        std::list<IPelna*> objects;
        ASSERT_TRUE(measure.createImageList(objects));
        dtdSize = measure.getSchemaFileSize();
        // Both sizes must be above zero, or a file meant not to fit would take no room and the
        // cases below would prove nothing.
        ASSERT_GT(dtdSize, 0);
        ASSERT_GT(measure.getStyleSheetSize(), 0);
    }
    struct Case {
        const char* what;
        std::int64_t mediaSize;
        std::int64_t rest;
        bool placed;
        std::vector<std::pair<unsigned, IMAGETYPE>> expected;
    };
    // {0, 0} is the step to the next medium. With 501 bytes left REPORT.XML fits but leaves 1 byte
    // for the DTD; with 500 + dtdSize both fit exactly and nothing is left for the style sheet. In
    // either case the whole block moves, and the folder entry 2000 is repeated on the new medium.
    const Case cases[] = {
        {"all three fit", 1 << 20, 1 << 20, true, {{2000, 2}, {2001, 2}, {2002, 2}, {0, 1}, {2003, 2}, {2004, 2}}},
        {"the DTD does not fit", 1 << 20, XML_SIZE + 1, true,
         {{2000, 2}, {0, 0}, {2000, 2}, {2001, 2}, {2002, 2}, {0, 1}, {2003, 2}, {2004, 2}}},
        {"the style sheet does not fit", 1 << 20, XML_SIZE + dtdSize, true,
         {{2000, 2}, {0, 0}, {2000, 2}, {2001, 2}, {2002, 2}, {0, 1}, {2003, 2}, {2004, 2}}},
        // The report file is larger than such a medium, which ends the list after the block.
        {"a medium smaller than the reserve", 6144 - 10000000, 6144 - 10000000, false,
         {{2000, 2}, {0, 0}, {2000, 2}, {2001, 2}, {2002, 2}, {0, 1}}},
    };
    for (const Case& c : cases) {
        OpenCreater creater;
        // Has to come before setImageData(), which decides on the break from this size.
        creater.setXMLFileSize(XML_SIZE);
        ImageList list;
        std::int64_t rest = c.rest;
        IMAGE_INFO image = info({1, 2});
        pelna::ScriptedMessageBox boxes;
        // The last case must return false and still have placed the block once: moving to a new
        // medium that is just as small must not lead to further breaks.
        EXPECT_EQ(creater.setImageData(list, c.mediaSize, rest, &image), c.placed) << c.what;
        EXPECT_EQ(entries(list), c.expected) << c.what;
    }
}

TEST_F(ImageCreaterTest, anOriginalFileThatDoesNotFitStartsAMediumWithBothFolders)
{
    IPelna* a = report("a.pdf", 100);
    addOriginal(sourceFile("a.doc", 300), a);
    addOriginal(sourceFile("loose.doc", 10), nullptr);
    OpenCreater creater;
    ImageList list;
    // Of the 350 bytes the 100-byte report file leaves at most 250, too few for the 300-byte
    // original.
    std::int64_t rest = 350;
    IMAGE_INFO image = info({});
    ASSERT_TRUE(creater.setImageData(list, 1000, rest, &image));
    // The new medium gets 2000 and 2004 again before the original (2005), since the file lies in a
    // folder that has to exist there too.
    EXPECT_EQ(entries(list), (std::vector<std::pair<unsigned, IMAGETYPE>>{
                                 {2000, 2}, {2001, 2}, {2003, 2}, {2004, 2}, {0, 0}, {2000, 2}, {2004, 2}, {2005, 2}}))
        << "the original related to no report file is not delivered";
    // `rest` is updated through the reference and now describes the second medium: 1000 - 300 =
    // 700, so folders are not charged.
    EXPECT_EQ(rest, 700);
}

TEST_F(ImageCreaterTest, aFileLargerThanAMediumStopsTheImage)
{
    // 2000 bytes cannot fit on a medium of 1000, even an empty one, so a further medium would not
    // help and the call has to fail.
    report("big.pdf", 2000);
    OpenCreater creater;
    ImageList list;
    std::int64_t rest = 1000;
    IMAGE_INFO image = info({});
    pelna::ScriptedMessageBox boxes;
    EXPECT_FALSE(creater.setImageData(list, 1000, rest, &image));
    // The failure is reported once, not again for every attempt to place the file.
    EXPECT_EQ(boxes.shown().size(), 1u);
}

}  // namespace
