// Preparing a medium of a delivery image for reading.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/coremain.h"
#include "checkfixture.h"
#include "platform/text/cp932.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace checktest;

namespace {

// Records what the recognition finds for each copy.
class RecordingCreater : public ImageReadDataCreater {
public:
    using ImageReadDataCreater::ImageReadDataCreater;
    bool setSpecItems(std::vector<SpecDefItem>& guidelines, std::string path, XMLFILE_INFO* head) override
    {
        const bool answer = ImageReadDataCreater::setSpecItems(guidelines, path, head);
        recognised = guidelines;
        return answer;
    }
    std::vector<SpecDefItem> recognised;
};

std::string item(const std::string& file, const std::string& dtd, const std::string& version, const std::string& folder,
                 const std::string& id)
{
    return "<loadmapitem><管理ファイル名>" + file + "</管理ファイル名><DTDファイル名>" + dtd + "</DTDファイル名>"
           + "<DTDバージョン>" + version + "</DTDバージョン><フォルダ名>" + folder + "</フォルダ名><PelnaID>" + id
           + "</PelnaID><SPEC>DEF_2004_6</SPEC><DEPENDENCY>0</DEPENDENCY><適用要領基準/></loadmapitem>";
}

std::string managementFile(const std::string& root, const std::string& dtd, const std::string& xsl)
{
    return *cp932::fromUtf8("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\""
                            + xsl + "\"?>\n<!DOCTYPE " + root + " SYSTEM \"" + dtd + "\">\n<" + root
                            + " DTD_version=\"2.0\"><名称>報告</名称></" + root + ">\n");
}

class ImageReadDataCreaterTest : public CheckProduct {
protected:
    void SetUp() override
    {
        CheckProduct::SetUp();
        writeText(masters / "IMAGELOAD.XML",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<imageloadmaster><example><loadmapitem><管理ファイル名/>"
                  "<DTDファイル名/><DTDバージョン/><フォルダ名/><PelnaID/><SPEC/><DEPENDENCY/><適用要領基準/>"
                  "</loadmapitem></example>"
                  + item("INDEX_D.XML", "INDE_D02.DTD", "2.0", "", "1001")
                  + item("REPORT.XML", "REP03.DTD", "2.0", "REPORT", "2000")
                  + item("SECRET.XML", "S.DTD", "2.0", "..\\..\\outside", "3000") + "</imageloadmaster>\n");
        CoreMain::getCommonMasterManager(PRODUCT)->setMasterType(MT_IMAGELOAD, (masters / "IMAGELOAD.XML").string());

        medium = root / "out" / "DISK01";
        writeText(medium / "INDEX_D.XML", managementFile("INDEX", "INDE_D02.DTD", "INDE_D02.XSL"));
        writeText(medium / "INDE_D02.DTD", "<!ELEMENT INDEX ANY>\n");
        writeText(medium / "INDE_D02.XSL", "<xsl/>\n");
        // Stored in lower case on the medium; its DOCTYPE names a DTD outside the medium.
        writeText(medium / "REPORT" / "report.xml", managementFile("REPORT", "../../../secret.DTD", "REP03.XSL"));
        writeText(medium / "REPORT" / "REP03.XSL", "<xsl/>\n");
        writeText(medium / "REPORT" / "REPORT01.PDF", "%PDF-1.4\n");
        writeText(root / "secret.DTD", "secret\n");
        writeText(root / "outside" / "SECRET.XML", "secret\n");
    }

    fs::path temporary() const { return root / "tmp" / "_PELNA" / std::to_string(PRODUCT); }

    fs::path medium;
};

TEST_F(ImageReadDataCreaterTest, CopiesRecognisesAndListsOneMedium)
{
    RecordingCreater creater(PRODUCT);
    creater.setDiskNum(1);
    ASSERT_TRUE(creater.creatReadData((medium / "INDEX_D.XML").string()));
    EXPECT_EQ(creater.getTemporaryPath(), temporary().string());

    EXPECT_TRUE(fs::exists(temporary() / "INDEX_D.XML"));
    EXPECT_TRUE(fs::exists(temporary() / "INDE_D02.DTD"));
    EXPECT_TRUE(fs::exists(temporary() / "INDE_D02.XSL"));
    EXPECT_TRUE(fs::exists(temporary() / "REPORT" / "report.xml"));
    EXPECT_TRUE(fs::exists(temporary() / "REPORT" / "REP03.XSL"));
    EXPECT_FALSE(fs::exists(temporary() / "REPORT" / "REPORT01.PDF")) << "only management files are copied";
    // Nothing named from outside the medium was read or written.
    EXPECT_FALSE(fs::exists(temporary() / "SECRET.XML"));
    EXPECT_FALSE(fs::exists(root / "tmp" / "secret.DTD"));
    EXPECT_FALSE(fs::exists(root / "tmp" / "_PELNA" / "secret.DTD"));
    std::vector<std::string> refused;
    for (const CheckResult& result : creater.getCheckResults())
        refused.push_back(result.item);
    EXPECT_EQ(refused, (std::vector<std::string>{"REPORT/../../../secret.DTD", "../../outside/SECRET.XML"}));
    ASSERT_FALSE(creater.getCheckResults().empty());
    EXPECT_NE(creater.getCheckResults()[0].message.find("媒体のフォルダの外"), std::string::npos);

    std::vector<std::pair<unsigned, std::string>> guidelines;
    for (const SpecDefItem& entry : creater.recognised)
        guidelines.emplace_back(entry.id, entry.spec);
    EXPECT_EQ(guidelines, (std::vector<std::pair<unsigned, std::string>>{
                              {0, "DEFAULT"}, {1001, "DEF_2004_6"}, {2000, "DEF_2004_6"}}));

    std::vector<std::string> keys;
    for (const auto& [key, info] : creater.getReadFiles()) {
        keys.push_back(key);
        EXPECT_EQ(info->mediaNum, 1u);
        EXPECT_FALSE(info->taken);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"INDEX_D.XML", "INDE_D02.DTD", "INDE_D02.XSL",
                                              "REPORT/REP03.XSL", "REPORT/REPORT.XML", "REPORT/REPORT01.PDF"}));
    EXPECT_EQ(creater.getReadFiles()["REPORT/REPORT01.PDF"]->size, 9);
}

TEST_F(ImageReadDataCreaterTest, LaterMediumReplacesTheSameFile)
{
    const fs::path second = root / "out" / "DISK02";
    writeText(second / "INDEX_D.XML", managementFile("INDEX", "INDE_D02.DTD", "INDE_D02.XSL"));
    writeText(second / "REPORT" / "REPORT01.PDF", "%PDF-1.4\nmore\n");
    ImageReadDataCreater creater(PRODUCT);
    creater.setDiskNum(1);
    ASSERT_TRUE(creater.creatReadData((medium / "INDEX_D.XML").string()));
    ASSERT_TRUE(creater.creatReadData((medium / "INDEX_D.XML").string()));
    creater.setDiskNum(2);
    ASSERT_TRUE(creater.creatReadData((second / "INDEX_D.XML").string()));
    EXPECT_EQ(creater.getReadFiles().size(), 6u);
    EXPECT_EQ(creater.getReadFiles()["REPORT/REPORT01.PDF"]->mediaNum, 2u);
    EXPECT_EQ(creater.getReadFiles()["REPORT/REP03.XSL"]->mediaNum, 1u);
}

TEST_F(ImageReadDataCreaterTest, MissingMediumAndFolders)
{
    ImageReadDataCreater creater(PRODUCT);
    EXPECT_FALSE(creater.creatReadData((root / "nowhere" / "INDEX_D.XML").string()));
    EXPECT_TRUE(creater.getReadFiles().empty());
    EXPECT_TRUE(creater.createDirectoryForce((root / "a" / "b").string(), true));
    EXPECT_FALSE(creater.createDirectoryForce((root / "a" / "b").string(), true)) << "exists already";
    EXPECT_FALSE(creater.createDirectoryForce((root / "c" / "d").string(), false));

    EXPECT_TRUE(creater.findRegFile(medium.string()));
    EXPECT_EQ(creater.getSpecItems().size(), 3u) << "DEFAULT, the index in the root, the report";
}

}  // namespace
