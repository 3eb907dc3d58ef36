// The PHOTO 2.00 module over the shipped 2.00 masters: serial delivery names, the folder-name
// check, the section of the project file, PHOTO.XML 2.00 written and read back, and older photo
// data read into a 2.00 project through section documents.

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imageoperator.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_photo_100/tests/photofixture.h"
#include "rules/rules_photo_200/assistfilecreater.h"
#include "rules/rules_photo_200/assistfilereader.h"
#include "rules/rules_photo_200/datachecker.h"
#include "rules/rules_photo_200/namingrule.h"
#include "rules/rules_photo_200/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace phototest;

namespace {

// The cast is to a reference, so a role of another class throws std::bad_cast instead of giving a
// null pointer.
std::string pathOf(IPelna* object)
{
    return dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
}

std::vector<IPelna*> relatedOf(IPelna* object)
{
    auto& relate = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE));
    return {relate.getRelateList().begin(), relate.getRelateList().end()};
}

// Names of the direct child elements in document order. Text and other nodes are left out, and
// names that occur twice are listed twice, so the result checks both order and count.
std::vector<std::string> childNames(const XcsXmlNode& node)
{
    std::vector<std::string> names;
    for (XcsXmlNode c = node.getFirstChild(); !c.isNull(); c = c.getNextSibling())
        if (c.getNodeType() == XcsXmlNode::ELEMENT_NODE)
            names.push_back(c.getValue());
    return names;
}

// Template of a PHOTO.XML 2.00 in which %VERSION% and %PHOTOS% have to be replaced before use. The
// text is held as UTF-8, and only writeMedium turns it into the Shift_JIS that its first line
// declares.
const char* const PHOTO_200 =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE photodata SYSTEM \"PHOTO02.DTD\">\n"
    "<photodata DTD_version=\"%VERSION%\">"
    "<基礎情報><写真フォルダ名>PHOTO/PIC</写真フォルダ名><参考図フォルダ名>PHOTO/DRA</参考図フォルダ名>"
    "<適用要領基準>土木200406-01</適用要領基準></基礎情報>"
    "<ソフトウェア情報><ソフトウェア名>撮影ソフト</ソフトウェア名></ソフトウェア情報>"
    "<工事情報><工事番号>K-1</工事番号><工事件名>読込工事</工事件名><受注者情報><受注者名>○○建設</受注者名>"
    "</受注者情報></工事情報>%PHOTOS%</photodata>\n";

// Builds one photo group. The drawings go between the classification and the shooting block and
// the extra text behind the latter, so a test can place elements on both sides of a drawing. The
// serial number is 1 in each group, and "工種区分予備" occurs twice, which gives a list of two values.
std::string photoElement(const std::string& file, const std::string& title, const std::string& drawings = "",
                         const std::string& after = "")
{
    return "<写真情報><写真ファイル情報><シリアル番号>1</シリアル番号><写真ファイル名>" + file +
           "</写真ファイル名><写真-MIME>image/jpeg</写真-MIME><メディア番号>1</メディア番号></写真ファイル情報>"
           "<撮影工種区分><写真-大分類>工事</写真-大分類><写真タイトル>" + title +
           "</写真タイトル><工種区分予備>一</工種区分予備><工種区分予備>二</工種区分予備></撮影工種区分>" + drawings +
           "<撮影情報><撮影年月日>2004-10-01</撮影年月日></撮影情報>" + after + "</写真情報>";
}

// An empty file name gives a drawing group that refers to no file, which the reader has to pass
// over.
std::string drawingElement(const std::string& file, const std::string& title)
{
    return "<付加情報><参考図ファイル名>" + file + "</参考図ファイル名><参考図タイトル>" + title +
           "</参考図タイトル><参考図-MIME>image/jpeg</参考図-MIME></付加情報>";
}

// Replaces just the first occurrence, and the key must be present: otherwise find gives npos and
// std::string::replace throws std::out_of_range. Calls are nested to fill several placeholders.
std::string replaced(std::string text, const std::string& key, const std::string& value)
{
    text.replace(text.find(key), key.size(), value);
    return text;
}

class Photo200 : public PhotoFixture {
protected:
    void SetUp() override
    {
        photoTag = "DEF_2004_6";
        indexTag = "DEF_2004_6";
        PhotoFixture::SetUp();
        fillManagement();
    }

    void TearDown() override
    {
        // createConvertList leaves its documents to the caller, so the fixture deletes them here.
        // In tests that do not fill the list the loop does nothing.
        for (auto& entry : list)
            delete entry.first;
        PhotoFixture::TearDown();
    }

    IRule* rule() { return rules_photo_200::Rule::getInstance(); }

    // EXPECT_NE records a failure but lets the code run on, hence the null check before filling
    // and the ASSERT_TRUE on the result in the tests.
    IPelna* photo(const std::string& name, unsigned serial)
    {
        IPelna* made = addPhoto(name);
        EXPECT_NE(made, nullptr) << name;
        if (made)
            fillPhoto(made, serial);
        return made;
    }

    // Lays out a PHOTO folder as it stands on a medium: the XML in cp932, its DTD beside it and
    // the same JPEG bytes for each listed name, given relative to that folder, such as
    // "PIC/P0000001.JPG". A file named in the XML but not listed is not created. The defaults give
    // 2.00; for 1.00 both the DTD folder and the DTD name have to be passed.
    fs::path writeMedium(const std::string& xml, const std::vector<std::string>& files, const char* dtdFolder = "V200",
                         const char* dtd = "PHOTO02.DTD")
    {
        const fs::path folder = root / "medium" / "PHOTO";
        writeFile(folder / "PHOTO.XML", *cp932::fromUtf8(xml));
        fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/PHOTO" / dtdFolder / dtd, folder / dtd,
                      fs::copy_options::overwrite_existing);
        for (const std::string& name : files)
            writeFile(folder / name, jpegBytes());
        return folder / "PHOTO.XML";
    }

    // Takes the objects in the order of the rule's own sequence operator and calls the creater
    // directly, without writing a project file.
    XcsXmlNode section()
    {
        std::unique_ptr<IPelnaSequenceOperator> sequence(rule()->createPelnaSequenceOperator());
        std::list<IPelna*> objects;
        sequence->getSequenceList(objects);
        return rules_photo_200::AssistFileCreater(rule()).action(objects, PHOTO_FOLDER);
    }

    std::vector<unsigned> kinds() const
    {
        std::vector<unsigned> found;
        for (const auto& entry : list)
            found.push_back(entry.second);
        return found;
    }

    // n must be below the size of the list, as advancing beyond its end is undefined. The document
    // still belongs to the list.
    XcsXmlDOMDocument* at(std::size_t n)
    {
        auto it = list.begin();
        std::advance(it, static_cast<long>(n));
        return it->first;
    }

    // Pairs of a section document and the object type it is meant for, filled by createConvertList
    // and freed in TearDown.
    IImageReader::ConvertList list;
};

TEST_F(Photo200, photosAndRelatedDrawingsAreNamedByTheirPositionWithTheirExtension)
{
    IPelna* a = photo("a.jpg", 1);
    IPelna* b = photo("b.JPG", 2);
    IPelna* c = photo("c.jpeg", 3);
    IPelna* loose = addDrawing("loose.jpg");
    IPelna* plan = addDrawing("plan.gif");
    ASSERT_TRUE(a && b && c && loose && plan);
    // Only the second drawing is related. It therefore gets number 1, although loose.jpg was added
    // before it.
    ASSERT_TRUE(relate(c, plan));
    rules_photo_200::NamingRule naming(rule());
    EXPECT_EQ(naming.getImageFileName(a), "P0000001.jpg");
    EXPECT_EQ(naming.getImageFileName(b), "P0000002.JPG");
    EXPECT_EQ(naming.getImageFileName(c), "P0000003.jpeg");
    // a drawing is counted only while related
    EXPECT_EQ(naming.getImageFileName(loose), "");
    EXPECT_EQ(naming.getImageFileName(plan), "D0000001.gif");
    EXPECT_EQ(naming.getImageFileName(first(PHOTO_DTD)), "PHOTO02.DTD");
    EXPECT_EQ(naming.getImageFileName(first(PIC_FOLDER)), "PIC");
    EXPECT_EQ(naming.getImageFileName(first(1001)), "");
}

// The stored name has its extension in capitals, D0000001.GIF for plan.gif, while the naming rule
// asked directly keeps the small letters.
TEST_F(Photo200, aRelationWritesEveryDrawingsNewDeliveryNameIntoItsRecord)
{
    IPelna* a = photo("a.jpg", 1);
    IPelna* loose = addDrawing("loose.jpg");
    IPelna* plan = addDrawing("plan.gif");
    ASSERT_TRUE(a && loose && plan);
    EXPECT_EQ(recordOf(plan).getData("参考図ファイル名"), "");
    ASSERT_TRUE(relate(a, plan));
    EXPECT_EQ(recordOf(plan).getData("参考図ファイル名"), "D0000001.GIF");
    EXPECT_EQ(recordOf(loose).getData("参考図ファイル名"), "");
    // the drawing before it in the folder is counted now: the later one's number moves on
    ASSERT_TRUE(relate(a, loose));
    EXPECT_EQ(recordOf(loose).getData("参考図ファイル名"), "D0000001.JPG");
    EXPECT_EQ(recordOf(plan).getData("参考図ファイル名"), "D0000002.GIF");
}

TEST_F(Photo200, theFolderNamesMustBeWrittenFromTheDeliverysRoot)
{
    PelnaXmlData& record = recordOf(first(PHOTO_XML));
    EXPECT_EQ(record.getData("写真フォルダ名"), "PHOTO/PIC");
    // Just one of the two names is made wrong, so the check has to give exactly one message and
    // leave the correct "PHOTO/PIC" alone.
    record.setData("参考図フォルダ名", "./DRA");
    std::unique_ptr<IDataChecker> checker(rule()->createDataChecker());
    ASSERT_NE(dynamic_cast<rules_photo_200::DataChecker*>(checker.get()), nullptr);
    // checkData returns true even though a value is wrong; what was found has to be taken from
    // getCheckResults.
    ASSERT_TRUE(checker->checkData());
    std::vector<std::string> messages;
    for (const CheckResult& r : checker->getCheckResults())
        messages.push_back(r.item + "|" + r.message);
    EXPECT_EQ(messages, std::vector<std::string>{"参考図フォルダ名|PHOTO/DRAでなければいけません。"});
    EXPECT_FALSE(checker->checkNextData());
}

TEST_F(Photo200, theSectionCarriesEachRelatedDrawingsRecordInsideItsPhotoAndReadsBackRelated)
{
    IPelna* a = photo("a.jpg", 1);
    IPelna* b = photo("b.jpg", 2);
    IPelna* plan = addDrawing("plan.jpg");
    IPelna* loose = addDrawing("loose.jpg");
    ASSERT_TRUE(a && b && plan && loose);
    // plan.jpg belongs to the second photo and loose.jpg to none, which sends one record into a
    // photo group and the other into "unreg".
    ASSERT_TRUE(relate(b, plan));
    recordOf(plan).setData("参考図タイトル", "平面図");
    recordOf(first(PHOTO_XML)).setData("受注者名", "○○建設");
    recordOf(b).setData("工種区分予備", std::list<std::string>{"一", "二"});

    const XcsXmlNode written = section();
    EXPECT_EQ(written.getAttribute("DTD_version"), "02");
    EXPECT_EQ(childNames(written),
              (std::vector<std::string>{"基礎情報", "ソフトウェア情報", "工事情報", "写真情報", "写真情報", "unreg"}));
    // item(1) is the group of b.jpg. The drawing has to stand before "撮影情報", and "filepath" is a
    // working element that is kept out of the delivered XML.
    EXPECT_EQ(childNames(written.getElementsByTagName("写真情報").item(1)),
              (std::vector<std::string>{"filepath", "写真ファイル情報", "撮影工種区分", "付加情報", "撮影情報", "代表写真",
                                        "請負者説明文"}));
    EXPECT_EQ(childNames(written.getElementsByTagName("unreg").item(0)), std::vector<std::string>{"付加情報"});

    // The section is kept while its project is replaced by a new one, so the values and relations
    // the reader restores come from the XML.
    removeProject();
    buildProject();
    rules_photo_200::AssistFileReader reader(rule());
    XcsXmlNode item = written;
    EXPECT_TRUE(reader.action(item, true));
    const auto photos = all(PHOTO_FILE);
    const auto drawings = all(DRAWING_FILE);
    ASSERT_EQ(photos.size(), 2u);
    ASSERT_EQ(drawings.size(), 2u);
    // The plan is found by its path, so the test does not depend on the order in which the two
    // drawings were registered.
    IPelna* readPlan = pathOf(drawings[0]).ends_with("plan.jpg") ? drawings[0] : drawings[1];
    IPelna* readLoose = readPlan == drawings[0] ? drawings[1] : drawings[0];
    EXPECT_TRUE(relatedOf(photos[0]).empty());
    EXPECT_EQ(relatedOf(photos[1]), std::vector<IPelna*>{readPlan});
    EXPECT_TRUE(relatedOf(readLoose).empty());
    EXPECT_EQ(recordOf(readPlan).getData("参考図タイトル"), "平面図");
    EXPECT_EQ(recordOf(first(PHOTO_XML)).getData("受注者名"), "○○建設");
    std::list<std::string> repeated;
    recordOf(photos[1]).getData("工種区分予備", repeated);
    EXPECT_EQ(repeated, (std::list<std::string>{"一", "二"}));
}

// With no photo added, the writer still has to create both folders but must not leave a PHOTO.XML.
TEST_F(Photo200, withoutPhotosTheImageHoldsTheEmptyFoldersAndNoPhotoXml)
{
    ASSERT_TRUE(writePhotoImage(photoImage()));
    const fs::path photo = root / "out" / "DISK01" / "PHOTO";
    EXPECT_TRUE(fs::is_directory(photo / "PIC"));
    EXPECT_TRUE(fs::is_directory(photo / "DRA"));
    EXPECT_FALSE(fs::exists(photo / "PHOTO.XML"));
}

TEST_F(Photo200, aWholeMediumOfTheWriterReadsBackWithSerialNamesRelationsAndGroupedValues)
{
    IPelna* a = photo("a.jpg", 1);
    IPelna* b = photo("b.jpg", 2);
    IPelna* plan = addDrawing("plan.jpg");
    ASSERT_TRUE(a && b && plan);
    ASSERT_TRUE(relate(a, plan));
    // The same drawing is related to both photos. It is delivered once as D0000001.JPG but
    // described in each photo's group, which gives two "付加情報" elements for one file.
    ASSERT_TRUE(relate(b, plan));
    recordOf(first(PHOTO_XML)).setData("受注者名", "○○建設");
    recordOf(plan).setData("参考図タイトル", "位置図");
    ASSERT_TRUE(writePhotoImage(photoImage()));
    const fs::path medium = root / "out" / "DISK01";
    const fs::path photoFolder = medium / "PHOTO";
    EXPECT_TRUE(fs::exists(photoFolder / "PIC" / "P0000001.JPG"));
    EXPECT_TRUE(fs::exists(photoFolder / "PIC" / "P0000002.JPG"));
    EXPECT_TRUE(fs::exists(photoFolder / "DRA" / "D0000001.JPG"));
    {
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(document->load((photoFolder / "PHOTO.XML").string(), true));
        EXPECT_EQ(document->getDocument().getDocumentElement().getAttribute("DTD_version"), "02");
        EXPECT_EQ(document->getDocument().getElementsByTagName("付加情報").getLength(), 2);
        EXPECT_EQ(document->getXmlData("参考図ファイル名"), "D0000001.JPG");
        // These elements serve the project file and must not reach the delivered XML.
        for (const char* working : {"unreg", "filepath", "参考図filepath"})
            EXPECT_EQ(document->getDocument().getElementsByTagName(working).getLength(), 0) << working;
    }

    removeProject();
    buildProject();
    ASSERT_TRUE(readImage(medium));
    const auto photos = all(PHOTO_FILE);
    const auto drawings = all(DRAWING_FILE);
    ASSERT_EQ(photos.size(), 2u);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(relatedOf(photos[0]), std::vector<IPelna*>{drawings[0]});
    EXPECT_EQ(relatedOf(photos[1]), std::vector<IPelna*>{drawings[0]});
    EXPECT_EQ(recordOf(drawings[0]).getData("参考図タイトル"), "位置図");
    EXPECT_EQ(recordOf(first(PHOTO_XML)).getData("受注者名"), "○○建設");
    EXPECT_EQ(recordOf(photos[1]).getData("写真ファイル名"), "P0000002.JPG");
}

TEST_F(Photo200, onlyDtdVersion02InAnyCaseIsRead)
{
    const std::string photos = photoElement("P0000001.JPG", "一枚目");
    // An edition some guideline reads is named with the version to set; "01", which none
    // offers, is named as the whole read names an edition it does not read.
    for (const char* version : {"03", "01", "1.0"}) {
        SCOPED_TRACE(version);
        // The photo file is in place and the XML differs just in its version, so that the version
        // is what the read refuses.
        const fs::path xml =
            writeMedium(replaced(replaced(PHOTO_200, "%VERSION%", version), "%PHOTOS%", photos), {"PIC/P0000001.JPG"});
        std::unique_ptr<IImageReader> reader(rule()->createImageReader());
        READIMAGE_INFO info;
        info.flag = true;
        try {
            reader->readImageXMLFile(xml.string(), &info);
            // ADD_FAILURE does not leave the loop, so the remaining versions are still tried. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "read";
        } catch (const PelnaCoreException& e) {
            if (std::string(version) == "01") {
                EXPECT_EQ(std::string(e.what()), "〔PHOTO.XML〕は、このプログラムが読み込めない版（DTD_version「01」、PHOTO02.DTD）"
                                                 "の管理ファイルです。\n読込みを中止します。");
            } else {
                EXPECT_NE(std::string(e.what()).find(std::string("使用するDTDバージョンを") + version), std::string::npos);
            }
        }
    }
    // None of the refused reads may have registered a photo before it stopped.
    EXPECT_TRUE(all(PHOTO_FILE).empty());
}

TEST_F(Photo200, oneFileReadsWorkDataTwoLevelsDeepAndRepeatedElementsAsLists)
{
    // The first photo names a drawing and also has a group with an empty file name; the second
    // names the same drawing again. Three groups therefore have to end in one drawing object.
    const fs::path xml = writeMedium(
        replaced(replaced(PHOTO_200, "%VERSION%", "02"), "%PHOTOS%",
                 photoElement("P0000001.JPG", "一枚目", drawingElement("D0000001.JPG", "位置図") +
                                                           drawingElement("", "名無し")) +
                     photoElement("P0000002.JPG", "二枚目", drawingElement("D0000001.JPG", "位置図"))),
        {"PIC/P0000001.JPG", "PIC/P0000002.JPG", "DRA/D0000001.JPG"});
    recordOf(first(PHOTO_XML)).setData("工事番号", "入力済み");
    // the program's own name, filled in with the record, is emptied to be read
    recordOf(first(PHOTO_XML)).setData("ソフトウェア名", "");
    std::unique_ptr<IImageReader> reader(rule()->createImageReader());
    READIMAGE_INFO info;
    // With the flag false, values already entered win: "入力済み" stays although the file says "K-1",
    // while the empty contractor name is filled from the file.
    info.flag = false;
    ASSERT_TRUE(reader->readImageXMLFile(xml.string(), &info));
    PelnaXmlData& control = recordOf(first(PHOTO_XML));
    EXPECT_EQ(control.getData("工事番号"), "入力済み");
    EXPECT_EQ(control.getData("受注者名"), "○○建設");
    EXPECT_EQ(control.getData("ソフトウェア名"), "撮影ソフト");
    const auto photos = all(PHOTO_FILE);
    const auto drawings = all(DRAWING_FILE);
    ASSERT_EQ(photos.size(), 2u);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(relatedOf(photos[0]), std::vector<IPelna*>{drawings[0]});
    EXPECT_EQ(relatedOf(photos[1]), std::vector<IPelna*>{drawings[0]});
    std::list<std::string> repeated;
    recordOf(photos[0]).getData("工種区分予備", repeated);
    EXPECT_EQ(repeated, (std::list<std::string>{"一", "二"}));
    EXPECT_EQ(recordOf(photos[1]).getData("写真タイトル"), "二枚目");
}

TEST_F(Photo200, aPhotoXml200IsCutIntoSectionsEachPhotoFollowedByItsDrawings)
{
    // No photo or drawing file is written, as cutting the XML into sections must work without
    // them.
    const fs::path xml = writeMedium(
        replaced(replaced(PHOTO_200, "%VERSION%", "02"), "%PHOTOS%",
                 photoElement("P0000001.JPG", "一枚目") +
                     photoElement("P0000002.JPG", "二枚目",
                                  drawingElement("D0000001.JPG", "位置図") + drawingElement("D0000002.JPG", "平面図"),
                                  "<請負者説明文>後ろ</請負者説明文>") +
                     photoElement("P0000003.JPG", "三枚目")),
        {});
    std::unique_ptr<IImageReader> reader(rule()->createImageReader());
    ASSERT_TRUE(reader->createConvertList(xml.string(), list));
    // The order carries the relation: the drawings at positions 3 and 4 belong to the photo at
    // position 2, the last one before them.
    EXPECT_EQ(kinds(), (std::vector<unsigned>{PHOTO_XML, PHOTO_FILE, PHOTO_FILE, DRAWING_FILE, DRAWING_FILE, PHOTO_FILE}));
    EXPECT_EQ(at(0)->getDocument().getDocumentElement().getAttribute("DTD_version"), "02");
    EXPECT_EQ(at(0)->getXmlData("受注者名"), "○○建設");
    EXPECT_EQ(at(0)->getXmlData("ソフトウェア名"), "撮影ソフト");
    EXPECT_EQ(at(2)->getXmlData("写真タイトル"), "二枚目");
    // what follows the drawings still belongs to the photo
    EXPECT_EQ(at(2)->getXmlData("請負者説明文"), "後ろ");
    // The shooting date also stands behind the drawings in the source, so it shows that the photo
    // is not cut off at the first of them.
    EXPECT_EQ(at(2)->getXmlData("撮影年月日"), "2004-10-01");
    EXPECT_EQ(at(3)->getXmlData("参考図ファイル名"), "D0000001.JPG");
    EXPECT_EQ(at(4)->getXmlData("参考図タイトル"), "平面図");
}

TEST_F(Photo200, aPhoto100MediumReadsIntoA200ProjectThroughSectionDocuments)
{
    // In this edition the photo's values lie directly under "写真情報", the contractor's name directly
    // under the work data, and a drawing is named by a numbered element such as "参考図1" instead of
    // a group of its own.
    const std::string xml100 =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE photodata SYSTEM \"PHOTO01.DTD\">\n"
        "<photodata><基礎情報><写真フォルダ名>./PIC</写真フォルダ名><参考図フォルダ名>./DRA</参考図フォルダ名>"
        "<適用要領基準>土木200108-01</適用要領基準></基礎情報><工事情報><工事件名>旧工事</工事件名>"
        "<受注者名>旧建設</受注者名></工事情報>"
        "<写真情報><シリアル番号>1</シリアル番号><写真ファイル名>P0000001.JPG</写真ファイル名>"
        "<写真-MIME>image/jpeg</写真-MIME><メディア番号>1</メディア番号><写真-大分類>工事</写真-大分類>"
        "<写真タイトル>旧写真</写真タイトル><参考図1>D0000001.JPG</参考図1><撮影箇所>測点5</撮影箇所>"
        "<撮影年月日>2001-10-01</撮影年月日><参考図1-MIME>image/jpeg</参考図1-MIME></写真情報>"
        "<写真情報><シリアル番号>2</シリアル番号><写真ファイル名>P0000002.JPG</写真ファイル名>"
        "<写真-MIME>image/jpeg</写真-MIME><メディア番号>1</メディア番号><写真-大分類>測量</写真-大分類>"
        "<写真タイトル>二枚目</写真タイトル><撮影年月日>2001-10-02</撮影年月日></写真情報></photodata>\n";
    const fs::path xml = writeMedium(xml100, {"PIC/P0000001.JPG", "PIC/P0000002.JPG", "DRA/D0000001.JPG"}, "V100",
                                     "PHOTO01.DTD");
    READIMAGE_INFO info;
    info.files = {{PHOTO_FOLDER, xml.string()}};
    info.flag = true;
    pelna::ScriptedMessageBox boxes;
    // The last argument names the edition the medium was written in, which differs from the
    // project's DEF_2004_6.
    ASSERT_TRUE(ImageOperator(PRODUCT).readPartImage(PHOTO_FOLDER, &info, "DEF_2001_8"));

    PelnaXmlData& control = recordOf(first(PHOTO_XML));
    EXPECT_EQ(control.getData("工事件名"), "旧工事");
    EXPECT_EQ(control.getData("受注者名"), "旧建設");
    // The medium says ./PIC and ./DRA. These are not taken over, because the 2.00 check demands
    // names written from the delivery's root.
    EXPECT_EQ(control.getData("写真フォルダ名"), "PHOTO/PIC");
    EXPECT_EQ(control.getData("参考図フォルダ名"), "PHOTO/DRA");
    const auto photos = all(PHOTO_FILE);
    const auto drawings = all(DRAWING_FILE);
    ASSERT_EQ(photos.size(), 2u);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(pathOf(photos[0]), (xml.parent_path() / "PIC" / "P0000001.JPG").string());
    EXPECT_EQ(recordOf(photos[0]).getData("写真タイトル"), "旧写真");
    EXPECT_EQ(recordOf(photos[0]).getData("撮影箇所"), "測点5");
    EXPECT_EQ(recordOf(photos[1]).getData("写真-大分類"), "測量");
    EXPECT_EQ(relatedOf(photos[0]), std::vector<IPelna*>{drawings[0]});
    EXPECT_TRUE(relatedOf(photos[1]).empty());
    EXPECT_EQ(pathOf(drawings[0]), (xml.parent_path() / "DRA" / "D0000001.JPG").string());
    // The numbered "参考図1-MIME" of the photo has become the drawing's own "参考図-MIME".
    EXPECT_EQ(recordOf(drawings[0]).getData("参考図-MIME"), "image/jpeg");
}

}  // namespace

namespace {

// Every maker tag of "ソフトウェア情報" is kept, whether PHOTO.XML or the project file is read.
TEST_F(Photo200, aRunOfMakerTagsInTheSoftwareBlockIsReadAsOneList)
{
    // Two values are needed to tell a list from a single element that is overwritten by the next.
    const std::list<std::string> tags{"一", "二"};
    const std::string software = "<ソフトウェア名>撮影ソフト</ソフトウェア名><ソフトメーカ用TAG>一</ソフトメーカ用TAG>"
                                 "<ソフトメーカ用TAG>二</ソフトメーカ用TAG>";
    std::string xml = replaced(replaced(PHOTO_200, "%VERSION%", "02"), "%PHOTOS%", photoElement("P0000001.JPG", "一枚目"));
    xml = replaced(xml, "<ソフトウェア名>撮影ソフト</ソフトウェア名>", software);
    const fs::path medium = writeMedium(xml, {"PIC/P0000001.JPG"});
    std::unique_ptr<IImageReader> reader(rule()->createImageReader());
    READIMAGE_INFO info;
    info.flag = true;
    ASSERT_TRUE(reader->readImageXMLFile(medium.string(), &info));
    std::list<std::string> read;
    recordOf(first(PHOTO_XML)).getData("ソフトメーカ用TAG", read);
    EXPECT_EQ(read, tags) << "PHOTO.XML";

    // The section has to be made before the project is removed, as it is built from the project's
    // objects.
    const XcsXmlNode written = section();
    removeProject();
    buildProject();
    rules_photo_200::AssistFileReader sectionReader(rule());
    XcsXmlNode item = written;
    EXPECT_TRUE(sectionReader.action(item, true));
    // Emptied so that the second comparison cannot pass on the values of the first.
    read.clear();
    recordOf(first(PHOTO_XML)).getData("ソフトメーカ用TAG", read);
    EXPECT_EQ(read, tags) << "the project file";
}

}  // namespace
