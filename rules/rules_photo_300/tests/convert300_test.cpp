// PHOTO.XML 3.00 cut into section documents for a conversion, and converted section documents
// put together again and read as 3.00 data.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/masters/imaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/iimagereader.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/mfc/cwinapp.h"
#include "platform/text/cp932.h"
#include "rules/rules_photo_100/tests/photofixture.h"
#include "rules/rules_photo_300/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace phototest;

namespace {

using ConvertList = IImageReader::ConvertList;

// The list holds owning raw pointers. Deleting them in a destructor also covers a failed ASSERT,
// which leaves the test early. It must be declared after the list it refers to, so that it is
// destroyed first.
struct FreeList {
    ConvertList& list;
    ~FreeList()
    {
        for (auto& entry : list)
            delete entry.first;
    }
};

// Reads the text of the first element of that name below the root. A missing element and an
// element without content both give an empty string, so this cannot tell them apart.
std::string valueIn(XcsXmlDOMDocument* document, const std::string& element)
{
    XcsXmlNodeList found = document->getDocument().getDocumentElement().getElementsByTagName(element);
    if (found.getLength() == 0 || found.item(0).getFirstChild().isNull())
        return std::string();
    return found.item(0).getFirstChild().getValue();
}

class Photo300Convert : public PhotoFixture {
protected:
    Photo300Convert() { photoTag = "DEF_2008_5"; }

    // The tests build their input sections from this schema, the 3.0 version, because
    // readConvertFile expects documents with the elements of a 3.00 record.
    SchemaMaster* schema()
    {
        return CoreMain::getSchemaMasterManager(PRODUCT)->getSchema(4)->getSchemaVersion("3.0");
    }

    // The factory hands over a new object, which the fixture owns for the length of one test.
    std::unique_ptr<IImageReader> reader{rules_photo_300::Rule::getInstance()->createImageReader()};
    CWinApp app;
    designtest::RecordingMainWindow window;
};

TEST_F(Photo300Convert, APhotoWithTwoDrawingsBecomesOnePhotoSectionAndTwoDrawingSections)
{
    // The drawings stand in the middle of each photo, between 撮影工種区分 and 撮影情報, because the values
    // behind them are the ones easily lost when a photo is cut up. The first photo has two
    // drawings and the second has one, which shows whether drawings stay with their photo. The
    // maker tag comes last and belongs to the management section.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE photodata SYSTEM \"PHOTO03.DTD\">\n"
        "<photodata DTD_version=\"03\"><基礎情報><写真フォルダ名>PHOTO/PIC</写真フォルダ名><適用要領基準>土木200805-01"
        "</適用要領基準></基礎情報><写真情報><写真ファイル情報><シリアル番号>1</シリアル番号><写真ファイル名>P0000001.JPG"
        "</写真ファイル名><メディア番号>1</メディア番号></写真ファイル情報><撮影工種区分><写真-大分類>工事</写真-大分類>"
        "<写真タイトル>前</写真タイトル></撮影工種区分><付加情報><参考図ファイル名>D0000001.JPG</参考図ファイル名>"
        "<参考図タイトル>一</参考図タイトル></付加情報><付加情報><参考図ファイル名>D0000002.JPG</参考図ファイル名>"
        "<参考図タイトル>二</参考図タイトル></付加情報><撮影情報><撮影年月日>2008-05-01</撮影年月日></撮影情報>"
        "<代表写真>1</代表写真></写真情報><写真情報><写真ファイル情報><シリアル番号>2</シリアル番号><写真ファイル名>"
        "P0000002.JPG</写真ファイル名><メディア番号>1</メディア番号></写真ファイル情報><撮影工種区分><写真-大分類>工事"
        "</写真-大分類><写真タイトル>後</写真タイトル></撮影工種区分><付加情報><参考図ファイル名>D0000003.JPG"
        "</参考図ファイル名><参考図タイトル>三</参考図タイトル></付加情報><撮影情報><撮影年月日>2008-05-02</撮影年月日>"
        "</撮影情報></写真情報><ソフトメーカ用TAG>tag</ソフトメーカ用TAG></photodata>\n";
    const fs::path path = root / "in" / "PHOTO.XML";
    // The literal is UTF-8, while the XML declaration announces Shift_JIS; the bytes have to be
    // converted to match it.
    writeFile(path, *cp932::fromUtf8(text));
    ConvertList list;
    FreeList release{list};
    ASSERT_TRUE(reader->createConvertList(path.string(), list));
    std::vector<unsigned> types;
    for (const auto& [section, type] : list)
        types.push_back(type);
    // Checked before the iterator is used, since the steps below rely on exactly these six entries
    // in this order.
    ASSERT_EQ(types, (std::vector<unsigned>{PHOTO_XML, PHOTO_FILE, DRAWING_FILE, DRAWING_FILE, PHOTO_FILE, DRAWING_FILE}));
    auto at = list.begin();
    EXPECT_EQ(at->first->getDocument().getDocumentElement().getAttribute("DTD_version"), "03");
    EXPECT_EQ(valueIn(at->first, "ソフトメーカ用TAG"), "tag");
    EXPECT_EQ(valueIn(at->first, "写真フォルダ名"), "PHOTO/PIC");
    ++at;
    EXPECT_EQ(valueIn(at->first, "写真タイトル"), "前");
    EXPECT_EQ(valueIn(at->first, "撮影年月日"), "2008-05-01") << "the values after the drawings belong to the photo";
    EXPECT_EQ(valueIn(at->first, "代表写真"), "1");
    // Moves on to the first drawing and reads it in one step; the order of these checks is
    // therefore part of the test.
    EXPECT_EQ(valueIn((++at)->first, "参考図タイトル"), "一");
    EXPECT_EQ(valueIn((++at)->first, "参考図タイトル"), "二");
    ++at;
    EXPECT_EQ(valueIn(at->first, "写真タイトル"), "後");
    EXPECT_EQ(valueIn(at->first, "撮影年月日"), "2008-05-02");
    EXPECT_EQ(valueIn((++at)->first, "参考図タイトル"), "三");
}

// The section list is built by hand here instead of by createConvertList, so a fault in cutting
// cannot hide one in assembling.
TEST_F(Photo300Convert, ConvertedSectionsAreReadWithTheFilesBesideTheManagementFile)
{
    const fs::path folder = root / "in";
    // The image files stand in PIC and DRA below the folder of the path passed to the reader,
    // under the names that the sections give. PHOTO.XML itself is not written, as the data comes
    // from the list.
    writeFile(folder / "PIC" / "P0000001.JPG", jpegBytes());
    writeFile(folder / "DRA" / "D0000001.JPG", jpegBytes());
    ConvertList list;
    FreeList release{list};
    // Fills a new section and passes its ownership to the list, from where the guard above deletes
    // it.
    auto section = [&](unsigned type, std::vector<std::pair<const char*, const char*>> values) {
        std::unique_ptr<MasterDocument> document = newSectionDocument(*schema(), type);
        EXPECT_NE(document, nullptr);
        for (const auto& [element, value] : values)
            document->setXmlData(element, value, true);
        list.emplace_back(document.release(), type);
    };
    // No maker tag among the management parts: the photos go to the end.
    section(PHOTO_XML, {{"写真フォルダ名", "PHOTO/PIC"}});
    section(PHOTO_FILE, {{"写真ファイル名", "P0000001.JPG"}, {"写真タイトル", "変換"}, {"写真-大分類", "工事"}});
    section(DRAWING_FILE, {{"参考図ファイル名", "D0000001.JPG"}, {"参考図タイトル", "図"}});
    ASSERT_TRUE(reader->readConvertFile(list, (folder / "PHOTO.XML").string(), false));
    ASSERT_EQ(all(PHOTO_FILE).size(), 1u);
    ASSERT_EQ(all(DRAWING_FILE).size(), 1u);
    EXPECT_EQ(recordOf(all(PHOTO_FILE)[0]).getData("写真タイトル"), "変換");
    EXPECT_EQ(recordOf(all(DRAWING_FILE)[0]).getData("参考図タイトル"), "図");
    // One relation shows that the drawing was attached to the photo and not merely registered.
    // Nothing in the drawing section names the photo; its place in the list decides.
    EXPECT_EQ(dynamic_cast<PelnaRelate&>(all(DRAWING_FILE)[0]->getRole(ROLE_RELATE)).getRelateCount(), 1u);
}

// Four entries go in: management, a photo, a photo section without children and one more complete
// photo. Assembly stops at the third, so only the first photo arrives.
TEST_F(Photo300Convert, AnEmptyPhotoSectionEndsTheAssembly)
{
    const fs::path folder = root / "in";
    writeFile(folder / "PIC" / "P0000001.JPG", jpegBytes());
    writeFile(folder / "PIC" / "P0000002.JPG", jpegBytes());
    ConvertList list;
    FreeList release{list};
    std::unique_ptr<MasterDocument> management = newSectionDocument(*schema(), PHOTO_XML);
    std::unique_ptr<MasterDocument> photo = newSectionDocument(*schema(), PHOTO_FILE);
    photo->setXmlData("写真ファイル名", "P0000001.JPG", true);
    std::unique_ptr<MasterDocument> empty = newSectionDocument(*schema(), PHOTO_FILE);
    XcsXmlNode emptyRoot = empty->getDocument().getDocumentElement();
    // A new section document can come with elements already in it, and just a root without any
    // child counts as the end. Taking the first child each time avoids stepping on from a node
    // that was removed.
    while (!emptyRoot.getFirstChild().isNull())
        emptyRoot.removeChild(emptyRoot.getFirstChild());
    // This photo has a name and an existing file, so its absence from the result can only come
    // from the stop in front of it.
    std::unique_ptr<MasterDocument> after = newSectionDocument(*schema(), PHOTO_FILE);
    after->setXmlData("写真ファイル名", "P0000002.JPG", true);
    list.emplace_back(management.release(), PHOTO_XML);
    list.emplace_back(photo.release(), PHOTO_FILE);
    list.emplace_back(empty.release(), PHOTO_FILE);
    list.emplace_back(after.release(), PHOTO_FILE);
    ASSERT_TRUE(reader->readConvertFile(list, (folder / "PHOTO.XML").string(), true));
    EXPECT_EQ(all(PHOTO_FILE).size(), 1u);
}

}  // namespace
