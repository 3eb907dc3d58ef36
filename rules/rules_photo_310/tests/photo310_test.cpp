// The PHOTO 3.10 module: the 3.00 operators made for the 3.10 rule, its reader bound to schema
// version "3.1", and the guidelines' published example PHOTO.XML read with every photo's values.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/masters/schemaversions.h"
#include "core/rules/iimagereader.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "platform/mfc/cwinapp.h"
#include "rules/rules_photo_100/tests/photofixture.h"
#include "rules/rules_photo_310/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace phototest;

namespace {

// The guidelines' published example of PHOTO05 in Shift-JIS (the shipped example of 3.10 is that
// file), with the DTD version given.
std::string example(const std::string& version)
{
    std::string text = readFile(fs::path(PELNA_SOURCE_DIR) / "master/tests/examples/PHOTO/V310/PHOTO.XML");
    const std::string attribute = "DTD_version=\"05\"";
    text.replace(text.find(attribute), attribute.size(), "DTD_version=\"" + version + "\"");
    return text;
}

// Each photo record of the document: the texts of its elements outside the reference drawings.
std::vector<std::map<std::string, std::string>> photoValues(const fs::path& file)
{
    std::unique_ptr<XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>> document(
        XmlDocumentFactory::createDocument());
    EXPECT_TRUE(document->load(file.string(), false));
    std::vector<std::map<std::string, std::string>> photos;
    XcsXmlNodeList records = document->getDocument().getDocumentElement().getElementsByTagName("写真情報");
    for (int i = 0; i < records.getLength(); ++i) {
        std::map<std::string, std::string> values;
        std::vector<XcsXmlNode> open{records.item(i)};
        while (!open.empty()) {
            XcsXmlNode node = open.back();
            open.pop_back();
            for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
                if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE || child.getValue() == "付加情報")
                    continue;
                XcsXmlNode first = child.getFirstChild();
                if (first.isNull())
                    values[child.getValue()] = "";
                else if (first.getNodeType() == XcsXmlNode::TEXT_NODE)
                    values[child.getValue()] = first.getValue();
                else
                    open.push_back(child);
            }
        }
        photos.push_back(values);
    }
    return photos;
}

class Photo310 : public PhotoFixture {
protected:
    Photo310() { photoTag = "DEF_2010_9"; }

    fs::path writeExample(const std::string& version)
    {
        const fs::path folder = root / "in";
        writeFile(folder / "PHOTO.XML", example(version));
        for (const char* name : {"P0000001.JPG", "P0000002.JPG", "P0000003.JPG", "P0000004.JPG"})
            writeFile(folder / "PIC" / name, jpegBytes());
        return folder / "PHOTO.XML";
    }

    bool readXml(const fs::path& path)
    {
        std::unique_ptr<IImageReader> reader(rules_photo_310::Rule::getInstance()->createImageReader());
        EXPECT_NE(dynamic_cast<rules_photo_310::ImageReader*>(reader.get()), nullptr);
        READIMAGE_INFO info;
        info.flag = true;
        return reader->readImageXMLFile(path.string(), &info);
    }

    std::vector<std::string> logged()
    {
        std::vector<std::string> out;
        for (const designtest::LogEntry& entry : window.log)
            out.push_back(entry.title + ": " + entry.content);
        return out;
    }

    CWinApp app;
    designtest::RecordingMainWindow window;
};

// The published example carries "05", the serial of PHOTO05.DTD, which is what this module writes.
TEST_F(Photo310, ThePublishedExampleReadsWithEveryPhotosValues)
{
    const fs::path path = writeExample("05");
    ASSERT_TRUE(readXml(path));
    const std::vector<IPelna*> photos = all(PHOTO_FILE);
    const auto expected = photoValues(path);
    ASSERT_EQ(expected.size(), 4u);
    ASSERT_EQ(photos.size(), expected.size());
    for (std::size_t i = 0; i < photos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dynamic_cast<PelnaRealFile&>(photos[i]->getRole(ROLE_REALFILE)).getPath(),
                  (root / "in" / "PIC" / expected[i].at("写真ファイル名")).string());
        EXPECT_GE(expected[i].size(), 10u);
        for (const auto& [element, value] : expected[i])
            EXPECT_EQ(recordOf(photos[i]).getData(element), value) << element;
    }
    PelnaXmlData& management = recordOf(first(PHOTO_XML));
    EXPECT_EQ(management.getData("写真フォルダ名"), "PHOTO/PIC");
    // a revision that PHOTO05 is delivered under
    EXPECT_EQ(management.getData("適用要領基準"), "土木201603-01");
    EXPECT_EQ(management.getData("ソフトメーカ用TAG"), "ソフトウェアメーカが管理のために使用する。(複数入力可)");
    // The example's empty drawing group is named in the log.
    EXPECT_EQ(logged(), (std::vector<std::string>{
                            "要素内容エラー: ”参考図ファイル名”にデータの記述がありません。ファイルが登録されていない可能性があります。"}));
}

// The version of 3.00 passes the version check, but the file must still be valid against
// PHOTO05.DTD, which fixes "05": such a file is left unread with the parser's message. A version
// of neither is refused by name.
TEST_F(Photo310, TheVersionOf300MeetsTheDtdAndAnyOtherIsRefusedNamingIt)
{
    try {
        readXml(writeExample("03"));
        FAIL() << "read";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("属性「DTD_version」の値「03」がDTDの固定値「05」と違います。"), std::string::npos)
            << e.what();
    }
    // A version another guideline offers is named with the advice to set it; one none offers is
    // named as the whole read names an edition it does not read.
    try {
        readXml(writeExample("02"));
        FAIL() << "read";
    } catch (const PelnaCoreException& e) {
        EXPECT_EQ(std::string(e.what()), "現在設定中のDTDバージョンと読込んだXMLファイルのDTDバージョンが違います。\n"
                                         "使用するDTDバージョンを02にして読込んでください。");
    }
    for (const char* other : {"04", "5", "055", "3.1"}) {
        SCOPED_TRACE(other);
        try {
            readXml(writeExample(other));
            FAIL() << "read";
        } catch (const PelnaCoreException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("〔PHOTO.XML〕は、このプログラムが読み込めない版（DTD_version「") + other +
                                                 "」、PHOTO05.DTD）の管理ファイルです。\n読込みを中止します。");
        }
    }
    EXPECT_TRUE(all(PHOTO_FILE).empty());
}

TEST_F(Photo310, TheOperatorsAreThoseOf300MadeForThe310Rule)
{
    IRule* rule = rules_photo_310::Rule::getInstance();
    std::unique_ptr<IDataChecker> checker(rule->createDataChecker());
    EXPECT_NE(dynamic_cast<rules_photo_300::DataChecker*>(checker.get()), nullptr);
    EXPECT_EQ(checker->getIRule(), rule);
    std::unique_ptr<INamingRule> naming(rule->createNamingRule());
    EXPECT_NE(dynamic_cast<rules_photo_300::NamingRule*>(naming.get()), nullptr);
    std::unique_ptr<IAssistFileReader> section(rule->createAssistFileReader());
    EXPECT_NE(dynamic_cast<rules_photo_300::AssistFileReader*>(section.get()), nullptr);
    std::unique_ptr<IImageCreater> writer(rule->createImageCreater());
    EXPECT_NE(dynamic_cast<rules_photo_300::ImageCreater*>(writer.get()), nullptr);
    std::unique_ptr<IDataEditValidatation> edit(rule->createDataEditValidation());
    EXPECT_NE(dynamic_cast<rules_photo_300::DataEditValidatation*>(edit.get()), nullptr);
}

// PHOTO.XML as an image writes it, byte for byte: Japanese text, half-width kana and a full-width
// digit, elements left empty (the optional ones pruned, the required ones kept). A second image,
// over the records the first one wrote its medium numbers into, writes the same file. A character
// Shift_JIS lacks, and a circled digit, which only the vendor table has, are refused as the
// owners' checker refuses them.
TEST_F(Photo310, PhotoXmlIsWrittenByteForByte)
{
    IPelna* a = addPhoto("a.jpg");
    IPelna* b = addPhoto("b.jpg");
    IPelna* drawing = addDrawing("d.jpg");
    ASSERT_TRUE(a && b && drawing);
    fillManagement();
    fillPhoto(a, 1, "橋梁１　下部工 ｶﾅ");
    // A required title left empty stays, as an empty element.
    fillPhoto(b, 2, "");
    ASSERT_TRUE(relate(a, drawing));
    ASSERT_TRUE(recordOf(a).setData("撮影箇所", "測点 No.12+5.0"));
    const fs::path data = fs::path(PELNA_SOURCE_DIR) / "rules/rules_photo_310/tests/data";
    const fs::path written = root / "out" / "DISK01" / "PHOTO" / "PHOTO.XML";
    const auto image = [&] {
        fs::remove_all(root / "out");
        return writePhotoImage(photoImage());
    };
    ASSERT_TRUE(image());
    EXPECT_EQ(readFile(written), readFile(data / "PHOTO_KANJI.XML"));
    ASSERT_TRUE(image());
    EXPECT_EQ(readFile(written), readFile(data / "PHOTO_KANJI.XML"));
    ASSERT_TRUE(recordOf(b).setData("撮影箇所", "測点©1"));
    EXPECT_FALSE(image());
    EXPECT_FALSE(fs::exists(written));
    ASSERT_TRUE(recordOf(b).setData("撮影箇所", ""));
    ASSERT_TRUE(recordOf(a).setData("写真タイトル", "橋梁①　下部工 ｶﾅ"));
    EXPECT_FALSE(image());
    EXPECT_FALSE(fs::exists(written));
}

TEST_F(Photo310, TheReaderUsesTheNamesOfVersion31)
{
    std::unique_ptr<IImageReader> reader(rules_photo_310::Rule::getInstance()->createImageReader());
    EXPECT_EQ(reader->getSchemaName(), "PHOTO05.DTD");
    EXPECT_EQ(reader->getXSLName(), "PHOTO05.XSL");
    EXPECT_EQ(reader->getXMLName(), "PHOTO.XML");
}

}  // namespace
