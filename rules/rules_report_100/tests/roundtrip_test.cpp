// A report file registered as the user does keeps its delivery name and record
// through the project file and through a delivery image read back into a fresh tree.

#include <list>
#include <map>
#include <memory>
#include <utility>

#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/win/scriptedmessagebox.h"
#include "reportfixture.h"
#include "rules/rules_report_100/imagereader.h"
#include "rules/rules_report_100/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace reporttest;

namespace {

std::string roundTripPath(IPelna* object)
{
    return dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
}

// The module's reader, counting the file name elements it is asked for; the report files' element
// is the one the test sets, when it sets one.
class TagCountingReader : public rules_report_100::ImageReader {
public:
    using rules_report_100::ImageReader::ImageReader;
    std::string getFileNameTag(unsigned pelnaId) override
    {
        ++asked[pelnaId];
        return pelnaId == 2003 && !reportTag.empty() ? reportTag : rules_report_100::ImageReader::getFileNameTag(pelnaId);
    }
    std::map<unsigned, int> asked;
    std::string reportTag;
};

class RoundTripTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        base().setData("適用要領基準", "土木201108-01");
        ASSERT_TRUE(registerFile(sourceFile("a.pdf")));
        ASSERT_TRUE(registerFile(sourceFile("b.pdf")));
        ASSERT_EQ(all(2003).size(), 2u);
        PelnaXmlData& a = recordOf(all(2003)[0]);
        a.setData("報告書名", "第1編 設計報告書");
        a.setData("報告書ファイル作成ソフトウェア名", "Writer 2.0");
        a.setData("受注者説明文", "説明");
        PelnaXmlData& b = recordOf(all(2003)[1]);
        b.setData("報告書名", "第2編 資料");
        b.setData("報告書ファイル作成ソフトウェア名", "Writer 2.0");
    }
    PelnaXmlData& base() { return recordOf(first(2001)); }
    // The project's image on CD-R media in out/, its first medium out/DISK01.
    bool writeImage(std::list<unsigned> options)
    {
        IMAGE_INFO image;
        image.outputFolder = (root / "out").string();
        image.mediaSize = 650LL * 1024 * 1024;
        image.charCode = 1;
        image.specIDs = {1001, 2000};
        image.optionIDs = std::move(options);
        ImageResultList written;
        return ImageOperator(PRODUCT).createImage(&image, written);
    }
    std::vector<std::string> values(IPelna* object)
    {
        PelnaXmlData& data = recordOf(object);
        std::vector<std::string> out;
        for (const char* name : {"報告書名", "報告書ファイル名", "報告書ファイル作成ソフトウェア名", "受注者説明文"})
            out.push_back(data.getData(name));
        return out;
    }
};

TEST_F(RoundTripTest, registrationNamesTheFilesInTheirRecords)
{
    std::vector<std::string> names;
    for (IPelna* report : all(2003))
        names.push_back(recordOf(report).getData("報告書ファイル名"));
    EXPECT_EQ(names, (std::vector<std::string>{"REPORT01.PDF", "REPORT02.PDF"}));
}

TEST_F(RoundTripTest, theProjectFileSectionReadsBackIntoTheSameFilesAndValues)
{
    std::vector<std::vector<std::string>> before;
    std::vector<std::string> paths;
    for (IPelna* report : all(2003)) {
        before.push_back(values(report));
        paths.push_back(roundTripPath(report));
    }
    EXPECT_NE(saveProjectFile().find("<reportdata>"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(openProjectFile());

    ASSERT_EQ(all(2003).size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(values(all(2003)[i]), before[i]) << i;
        EXPECT_EQ(roundTripPath(all(2003)[i]), paths[i]);
    }
    EXPECT_EQ(base().getData("適用要領基準"), "土木201108-01");
}

TEST_F(RoundTripTest, theImageReadBackGivesTheSameFilesValuesAndMedium)
{
    std::vector<std::vector<std::string>> before;
    for (IPelna* report : all(2003))
        before.push_back(values(report));
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(writeImage({1, 2}));
    const fs::path medium = root / "out" / "DISK01";
    ASSERT_TRUE(fs::exists(medium / "REPORT" / "REPORT01.PDF"));

    removeProject();
    buildProject();
    ImageReadDataCreater preparation(PRODUCT);
    preparation.setDiskNum(1);
    ASSERT_TRUE(preparation.creatReadData((medium / "INDEX_D.XML").string()));
    ASSERT_TRUE(ImageOperator(PRODUCT).readAllImage(medium.string(), preparation.getTemporaryPath(),
                                                    preparation.getReadFiles(), 1, 1));

    ASSERT_EQ(all(2003).size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        IPelna* report = all(2003)[i];
        EXPECT_EQ(values(report), before[i]) << i;
        EXPECT_EQ(roundTripPath(report), (medium / "REPORT" / before[i][1]).string());
        ASSERT_TRUE(report->hasRole(ROLE_MEDIA));
        EXPECT_EQ(dynamic_cast<PelnaMedia&>(report->getRole(ROLE_MEDIA)).getMediaNum(), 1);
    }
    EXPECT_EQ(base().getData("適用要領基準"), "土木201108-01");
}

// Every record of a read names its file by the same element: it is asked for once a read, and asked
// again by the next read, which finds its answer changed.
TEST_F(RoundTripTest, aReadAsksForTheFileNameElementOnceAndTheNextReadAsksAgain)
{
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(writeImage({1}));
    const fs::path medium = root / "out" / "DISK01";
    TagCountingReader reader(rules_report_100::Rule::getInstance());
    const auto readBack = [&] {
        removeProject();
        buildProject();
        ImageReadDataCreater preparation(PRODUCT);
        preparation.setDiskNum(1);
        ASSERT_TRUE(preparation.creatReadData((medium / "INDEX_D.XML").string()));
        ASSERT_TRUE(reader.readAllImage(medium.string(), preparation.getTemporaryPath(), preparation.getReadFiles(), 1, 1));
    };

    readBack();
    ASSERT_EQ(all(2003).size(), 2u);
    EXPECT_EQ(roundTripPath(all(2003)[0]), (medium / "REPORT" / "REPORT01.PDF").string());
    EXPECT_EQ(reader.asked[2003], 1);

    // Now the records name their files by their titles, which no file of the medium bears: each
    // is registered where the record names it, for the check to find it missing.
    reader.reportTag = "報告書名";
    readBack();
    ASSERT_EQ(all(2003).size(), 2u);
    EXPECT_EQ(roundTripPath(all(2003)[0]), (medium / "REPORT" / "第1編 設計報告書").string());
    EXPECT_EQ(roundTripPath(all(2003)[1]), (medium / "REPORT" / "第2編 資料").string());
    EXPECT_EQ(reader.asked[2003], 2);
}

TEST_F(RoundTripTest, aNameLeadingOutOfTheFolderIsNotRegisteredAndAMediumWithoutReportXmlIsPassedOver)
{
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(writeImage({1}));
    const fs::path medium = root / "out" / "DISK01";
    // The first record names a file above the REPORT folder.
    std::string xml = readFile(medium / "REPORT" / "REPORT.XML");
    const std::size_t at = xml.find("REPORT01.PDF");
    ASSERT_NE(at, std::string::npos);
    xml.replace(at, 12, "../INDEX_D.XML");
    writeFile(medium / "REPORT" / "REPORT.XML", xml);

    removeProject();
    buildProject();
    {
        ImageReadDataCreater preparation(PRODUCT);
        preparation.setDiskNum(1);
        ASSERT_TRUE(preparation.creatReadData((medium / "INDEX_D.XML").string()));
        std::unique_ptr<IImageReader> reader(rules_report_100::Rule::getInstance()->createImageReader());
        EXPECT_TRUE(reader->readAllImage(medium.string(), preparation.getTemporaryPath(), preparation.getReadFiles(),
                                         1, 1));
    }
    ASSERT_EQ(all(2003).size(), 1u);
    EXPECT_EQ(roundTripPath(all(2003)[0]), (medium / "REPORT" / "REPORT02.PDF").string());

    removeProject();
    buildProject();
    fs::remove_all(medium / "REPORT");
    ImageReadDataCreater preparation(PRODUCT);
    preparation.setDiskNum(1);
    ASSERT_TRUE(preparation.creatReadData((medium / "INDEX_D.XML").string()));
    // The working copy of the first read stays in the shared read folder.
    fs::remove_all(fs::path(preparation.getTemporaryPath()) / "REPORT");
    std::unique_ptr<IImageReader> reader(rules_report_100::Rule::getInstance()->createImageReader());
    EXPECT_FALSE(reader->readAllImage(medium.string(), preparation.getTemporaryPath(), preparation.getReadFiles(), 1, 1));
    EXPECT_TRUE(all(2003).empty());
}

}  // namespace
