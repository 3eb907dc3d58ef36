// DRAWING.XML of an older guideline read into a DRAWING 2.00 project through section documents,
// and a 2.00 DRAWING.XML cut into section documents for a newer one.

#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_drawing_100/rule.h"
#include "rules/rules_drawing_100/tests/drawingfixture.h"
#include "rules/rules_drawing_200/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace drawingtest;

namespace {

// The second drawing lacks 作成者名 and 縮尺 and has an empty その他, which lets the tests look at absent
// values beside present ones. 受注者説明文 and 予備 of the first drawing sit one level down, inside その他.
const char* const DRAWING_100 =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE drawingdata SYSTEM \"DRAW01.DTD\">\n"
    "<drawingdata DTD_version=\"1.0\">\n"
    "  <基礎情報>\n    <図面フォルダ名>DRAWING</図面フォルダ名>\n    <適用要領基準>土木200108-01</適用要領基準>\n"
    "  </基礎情報>\n"
    "  <ソフトウェア情報>\n    <ソフトウェア名>作図ソフト</ソフトウェア名>\n    <バージョン情報>2.5</バージョン情報>\n"
    "    <ソフトウェアメーカ名>作図社</ソフトウェアメーカ名>\n    <ソフトメーカ用TAG>T1</ソフトメーカ用TAG>\n"
    "  </ソフトウェア情報>\n"
    "  <図面情報>\n    <図面名>平面図</図面名>\n    <図面ファイル名>D0PL001Z.P21</図面ファイル名>\n"
    "    <作成者名>設計社</作成者名>\n    <図面ファイル作成ソフトウェア名>CAD1</図面ファイル作成ソフトウェア名>\n"
    "    <縮尺>1:1000</縮尺>\n    <図面番号>1</図面番号>\n"
    "    <その他>\n      <受注者説明文>道路計画平面図</受注者説明文>\n      <予備>予備1</予備>\n    </その他>\n"
    "  </図面情報>\n"
    "  <図面情報>\n    <図面名>構造図</図面名>\n    <図面ファイル名>D0ST002A.SFC</図面ファイル名>\n"
    "    <図面ファイル作成ソフトウェア名>CAD2</図面ファイル作成ソフトウェア名>\n    <図面番号>2</図面番号>\n"
    "    <その他/>\n  </図面情報>\n"
    "</drawingdata>\n";

// There is no 基礎情報 block here, and the coordinate system number lies two levels below 基準点情報's
// parent block and more, so a reader that took just the direct children of 図面情報 would lose it.
const char* const DRAWING_200 =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE drawingdata SYSTEM \"DRAW02.DTD\">\n"
    "<drawingdata DTD_version=\"02\">\n"
    "  <ソフトウェア情報>\n    <ソフトウェア名>作図ソフト</ソフトウェア名>\n  </ソフトウェア情報>\n"
    "  <図面情報>\n    <図面名>平面図</図面名>\n    <図面ファイル名>D0PL001Z.P21</図面ファイル名>\n"
    "    <図面ファイル作成ソフトウェア名>CAD1</図面ファイル作成ソフトウェア名>\n    <図面番号>1</図面番号>\n"
    "    <基準点情報>\n      <測地系>01</測地系>\n      <平面直角座標>\n"
    "        <基準点情報平面直角座標系番号>09</基準点情報平面直角座標系番号>\n      </平面直角座標>\n"
    "    </基準点情報>\n"
    "    <その他>\n      <受注者説明文>説明</受注者説明文>\n    </その他>\n  </図面情報>\n"
    "</drawingdata>\n";

// Supplies a 2.00 project, a medium written to disk and the list of section documents that a
// reader fills. The tests either read the medium straight into the project or inspect the sections
// in the list.
class DrawingConversion : public DrawingFixture {
protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp, so that the base set-up runs with the 2.00 tag in place.
        drawingTag = "DEF_2004_6";
        DrawingFixture::SetUp();
    }

    void TearDown() override
    {
        // createConvertList leaves ownership of the documents with the list. Deleting them here
        // also covers a test that a failed ASSERT ended early.
        for (auto& entry : list)
            delete entry.first;
        DrawingFixture::TearDown();
    }

    // A medium's DRAWING folder holding the management file and the drawing files.
    fs::path writeMedium(const char* xml, const std::vector<std::string>& drawings)
    {
        const fs::path folder = root / "medium" / "DRAWING";
        fs::create_directories(folder);
        // The XML declares Shift_JIS, so the text is converted from UTF-8 before writing. Binary
        // mode keeps the bytes and line ends as they are.
        std::ofstream(folder / "DRAWING.XML", std::ios::binary) << *cp932::fromUtf8(xml);
        // Each file contains its own name, so drawings with different names also differ in
        // content.
        for (const std::string& name : drawings)
            std::ofstream(folder / name, std::ios::binary) << "ISO-10303-21;\r\n" << name << "\r\n";
        return folder / "DRAWING.XML";
    }

    // Gives the text of the first element of that name in the section, at any depth. An absent
    // element and an empty one both give an empty string, so an expected "" does not tell which of
    // the two was found.
    std::string valueOf(std::size_t position, const std::string& element)
    {
        auto at = list.begin();
        std::advance(at, static_cast<long>(position));
        XcsXmlNodeList found = at->first->getDocument().getElementsByTagName(element);
        if (found.getLength() == 0 || found.item(0).getFirstChild().isNull())
            return {};
        return found.item(0).getFirstChild().getValue();
    }

    // Keeps the order of the list, so one comparison covers the number of sections, their kinds
    // and their sequence.
    std::vector<unsigned> kinds() const
    {
        std::vector<unsigned> found;
        for (const auto& entry : list)
            found.push_back(entry.second);
        return found;
    }

    void expectEveryValueRead(const char* content, const char* tag);

    // Filled by createConvertList; each entry pairs a section document with its type, DRAWING_XML
    // or DRAWING_FILE.
    IImageReader::ConvertList list;
};

std::string drawing110()
{
    std::string content = DRAWING_100;
    // 17 is the length of DTD_version="1.0" with its quotes. Searching for the whole attribute
    // passes by the version="1.0" of the XML declaration, which comes earlier in the text.
    content.replace(content.find("DTD_version=\"1.0\""), 17, "DTD_version=\"1.1\"");
    return content;
}

// A medium of an older guideline (its spec tag `tag`) read into the 2.00 project: every value
// arrives.
void DrawingConversion::expectEveryValueRead(const char* content, const char* tag)
{
    const fs::path xml = writeMedium(content, {"D0PL001Z.P21", "D0ST002A.SFC"});
    READIMAGE_INFO info;
    info.files = {{DRAWING_FOLDER, xml.string()}};
    info.flag = true;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).readPartImage(DRAWING_FOLDER, &info, tag));

    PelnaXmlData& control = recordOf(first(DRAWING_XML));
    EXPECT_EQ(control.getData("ソフトウェア名"), "作図ソフト");
    EXPECT_EQ(control.getData("バージョン情報"), "2.5");
    EXPECT_EQ(control.getData("ソフトウェアメーカ名"), "作図社");
    EXPECT_EQ(control.getData("ソフトメーカ用TAG"), "T1");
    const auto drawings = all(DRAWING_FILE);
    // Has to be fatal: the table below indexes drawings with 0 and 1.
    ASSERT_EQ(drawings.size(), 2u);
    struct Value {
        std::size_t drawing;
        const char* element;
        const char* value;
    };
    const Value values[] = {
        {0, "図面名", "平面図"},
        {0, "図面ファイル名", "D0PL001Z.P21"},
        {0, "作成者名", "設計社"},
        {0, "図面ファイル作成ソフトウェア名", "CAD1"},
        {0, "縮尺", "1:1000"},
        {0, "図面番号", "1"},
        {0, "受注者説明文", "道路計画平面図"},
        {0, "予備", "予備1"},
        {1, "図面名", "構造図"},
        {1, "図面ファイル名", "D0ST002A.SFC"},
        {1, "図面ファイル作成ソフトウェア名", "CAD2"},
        {1, "図面番号", "2"},
        {1, "作成者名", ""},
        // the 2.00 project's own block, absent from 1.00, stays empty
        {0, "基準点情報平面直角座標系番号", ""},
    };
    for (const Value& v : values) {
        // Names the element and drawing in a failure, since all rows share one EXPECT line.
        SCOPED_TRACE(std::string(v.element) + " of drawing " + std::to_string(v.drawing));
        EXPECT_EQ(recordOf(drawings[v.drawing]).getData(v.element), v.value);
    }
    // each drawing registered from the medium, beside its management file
    auto source = [](IPelna* drawing) {
        // The cast is to a reference, so a drawing whose role is not a real file throws and fails
        // the test instead of yielding a null pointer.
        return fs::path(dynamic_cast<PelnaRealFile&>(drawing->getRole(ROLE_REALFILE)).getPath());
    };
    // The drawings are expected in the order of their records in the XML, each with its path still
    // on the medium.
    EXPECT_EQ(source(drawings[0]), xml.parent_path() / "D0PL001Z.P21");
    EXPECT_EQ(source(drawings[1]), xml.parent_path() / "D0ST002A.SFC");
}

TEST_F(DrawingConversion, aDrawing100MediumReadsIntoA200ProjectWithEveryValue)
{
    expectEveryValueRead(DRAWING_100, "DEF_2001_8");
}

// 1.10 keeps the form of 1.00 under DTD version "1.1", which its own DTD fixes.
TEST_F(DrawingConversion, aDrawing110MediumReadsIntoA200ProjectWithEveryValue)
{
    // The temporary string lives until the end of this full expression, so the pointer stays valid
    // throughout the call.
    expectEveryValueRead(drawing110().c_str(), "DEF_2003_3");
}

TEST_F(DrawingConversion, aDrawing100FileBecomesOneSectionForItsBaseDataAndOneForEachDrawing)
{
    std::unique_ptr<IImageReader> reader(rules_drawing_100::Rule::getInstance()->createImageReader());
    // No drawing files are written: cutting the XML into sections does not need them.
    ASSERT_TRUE(reader->createConvertList(writeMedium(DRAWING_100, {}).string(), list));
    // Four blocks in the file give three sections, because 基礎情報 and ソフトウェア情報 share the first.
    EXPECT_EQ(kinds(), (std::vector<unsigned>{DRAWING_XML, DRAWING_FILE, DRAWING_FILE}));
    struct Value {
        std::size_t section;
        const char* element;
        const char* value;
    };
    const Value values[] = {
        {0, "適用要領基準", "土木200108-01"},
        // the block after the base data joins its section
        {0, "ソフトウェア名", "作図ソフト"},
        {0, "ソフトメーカ用TAG", "T1"},
        {1, "図面名", "平面図"},
        {1, "縮尺", "1:1000"},
        // the content of その他 under its own names
        {1, "受注者説明文", "道路計画平面図"},
        {1, "予備", "予備1"},
        {2, "図面ファイル名", "D0ST002A.SFC"},
        {2, "受注者説明文", ""},
    };
    for (const Value& v : values) {
        SCOPED_TRACE(std::string(v.element) + " of section " + std::to_string(v.section));
        EXPECT_EQ(valueOf(v.section, v.element), v.value);
    }
}

TEST_F(DrawingConversion, convertedDrawingSectionsWithoutAFileNameRegisterNothingAndTheOthersStillRead)
{
    std::unique_ptr<IImageReader> old(rules_drawing_100::Rule::getInstance()->createImageReader());
    const fs::path xml = writeMedium(DRAWING_100, {"D0PL001Z.P21", "D0ST002A.SFC"});
    ASSERT_TRUE(old->createConvertList(xml.string(), list));
    // the first drawing's file name emptied; the base section still begins with 基礎情報, which
    // the 2.00 reader does not take
    auto drawing = std::next(list.begin());
    XcsXmlNodeList named = drawing->first->getDocument().getElementsByTagName("図面ファイル名");
    ASSERT_GT(named.getLength(), 0);
    // Empties the text node but leaves the element and the node in place, so the reader meets a
    // name that is present and blank.
    named.item(0).getFirstChild().setValue("");
    // Remembered before the read, so the last expectation can show that the refused base section
    // left the project's own software name alone.
    const std::string software = recordOf(first(DRAWING_XML)).getData("ソフトウェア名");
    std::unique_ptr<IImageReader> reader(rules_drawing_200::Rule::getInstance()->createImageReader());
    // The result is true even though just one of the three sections registers a drawing.
    EXPECT_TRUE(reader->readConvertFile(list, xml.string(), true));
    const auto drawings = all(DRAWING_FILE);
    // Only 構造図 remains, the drawing whose file name was left intact.
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(recordOf(drawings[0]).getData("図面名"), "構造図");
    EXPECT_EQ(recordOf(first(DRAWING_XML)).getData("ソフトウェア名"), software);
}

TEST_F(DrawingConversion, aDrawing200FileKeepsItsVersionAndNestedValuesInItsSections)
{
    std::unique_ptr<IImageReader> reader(rules_drawing_200::Rule::getInstance()->createImageReader());
    ASSERT_TRUE(reader->createConvertList(writeMedium(DRAWING_200, {}).string(), list));
    ASSERT_EQ(kinds(), (std::vector<unsigned>{DRAWING_XML, DRAWING_FILE}));
    XcsXmlNodeList roots = list.front().first->getDocument().getElementsByTagName("drawingdata");
    ASSERT_GT(roots.getLength(), 0);
    // "02" is the value of the file's own root attribute, carried into the new section's root.
    EXPECT_EQ(roots.item(0).getAttribute("DTD_version"), "02");
    EXPECT_EQ(valueOf(0, "ソフトウェア名"), "作図ソフト");
    EXPECT_EQ(valueOf(1, "図面名"), "平面図");
    // These values come from different depths: 測地系 is one level inside 基準点情報, the coordinate
    // system number two levels, and 受注者説明文 lies in その他.
    EXPECT_EQ(valueOf(1, "測地系"), "01");
    EXPECT_EQ(valueOf(1, "基準点情報平面直角座標系番号"), "09");
    EXPECT_EQ(valueOf(1, "受注者説明文"), "説明");
}

}  // namespace
