// The 1.10 image reader: a delivered medium read whole and a kind management XML read in part
// bring the kind's records and files back, renamed by the survey module's subdivision
// conversions; broken and hostile files change nothing; a 1.10 XML is cut into section documents
// for a newer version and converted documents are assembled again.

#include <filesystem>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/rules/assistfilemaster.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/topotypes.h"
#include "topofixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_topo_100;

namespace {

using topotest::PRODUCT;

const std::string HEAD = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SURV_DATA SYSTEM \"CHIKEI02.DTD\">\n";

class TopoImageRead : public topotest::TopoFixture {
protected:
    TopoImageRead() : TopoFixture(topotest::EDITIONS[1]) {}

    void SetUp() override
    {
        TopoFixture::SetUp();
        // The project-file master, as a new project has it: the survey module leaves its
        // subdivision conversions there.
        CommonMasterManager* masters = CoreMain::getCommonMasterManager(PRODUCT);
        if (!masters->getMaster({PRODUCT, MT_ASSISTFILE})) {
            auto created = std::make_unique<AssistFileMaster>(MASTER_TYPE{PRODUCT, MT_ASSISTFILE});
            created->create();
            masters->setMasterType(MT_ASSISTFILE, created.release());
        }
    }

    // A delivered kind folder SURVEY/CHIKEI below `medium` with its management XML and files.
    fs::path deliver(const fs::path& medium, const std::string& records,
                     const std::vector<std::string>& files = {"WORK/GENCHI_A/GNAREC01.DAT", "DATA/DMADAT01.DAT"})
    {
        const fs::path folder = medium / "SURVEY" / "CHIKEI";
        for (const std::string& file : files) {
            fs::create_directories((folder / file).parent_path());
            reporttest::writeFile(folder / file, "delivered " + file);
        }
        reporttest::writeFile(folder / "CHIKEI.XML",
                              HEAD + "<SURV_DATA DTD_version=\"1.1\">" + records +
                                  "<その他><受注者説明文>納品</受注者説明文></その他></SURV_DATA>");
        return folder / "CHIKEI.XML";
    }

    static std::string record(const std::string& resultClass, const std::string& subdivision, const std::string& name,
                              const std::vector<std::string>& files)
    {
        std::string text = "<測量成果情報><測量区分フォルダ名>CHIKEI</測量区分フォルダ名><測量成果区分フォルダ名>" + resultClass +
                           "</測量成果区分フォルダ名>";
        if (!subdivision.empty())
            text += "<測量細区分フォルダ名>" + subdivision + "</測量細区分フォルダ名>";
        text += "<測量成果名称>" + name + "</測量成果名称>";
        for (const std::string& file : files)
            text += "<成果ファイル情報><測量成果ファイル名>" + file + "</測量成果ファイル名></成果ファイル情報>";
        return text + "</測量成果情報>";
    }

    std::string standard()
    {
        return record("WORK", "GENCHI_A", "現地測量記録", {"GNAREC01.DAT"}) +
               record("DATA", "", "数値地形図データ", {"DMADAT01.DAT"});
    }

    bool readPart(const fs::path& xml)
    {
        std::unique_ptr<IImageReader> reader(rule()->createImageReader());
        READIMAGE_INFO info;
        info.flag = true;
        return reader->readImageXMLFile(xml.string(), &info);
    }

    static std::string pathOf(IPelna* file)
    {
        return dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
    }

    std::vector<std::string> logTexts()
    {
        std::vector<std::string> lines;
        for (const designtest::LogEntry& entry : window.log)
            lines.push_back(entry.title + ": " + entry.content);
        return lines;
    }
};

TEST_F(TopoImageRead, aPartReadRegistersTheDeliveredFilesAndTheirValues)
{
    IPelna* subdivision = addSubdivision("GENCHI_A");
    addClassFolder(6039, "GENCHI_A");
    const fs::path xml = deliver(root / "medium", standard());
    ASSERT_TRUE(readPart(xml));
    ASSERT_EQ(all(6040).size(), 1u);
    IPelna* record = all(6040).front();
    EXPECT_EQ(record->getName(), "現地測量記録");
    EXPECT_EQ(value(record, "測量細区分フォルダ名"), "GENCHI_A");
    ASSERT_EQ(all(6041).size(), 1u);
    EXPECT_EQ(pathOf(all(6041).front()), (xml.parent_path() / "WORK" / "GENCHI_A" / "GNAREC01.DAT").string());
    EXPECT_EQ(value(all(6041).front(), "filepath"), pathOf(all(6041).front()));
    ASSERT_EQ(all(DATA_FILE).size(), 1u);
    EXPECT_EQ(pathOf(all(DATA_FILE).front()), (xml.parent_path() / "DATA" / "DMADAT01.DAT").string());
    // The DATA record takes its subdivision from the letter of its file's name.
    EXPECT_EQ(value(all(DATA_RECORD).front(), "測量細区分情報"), subdivision->getName());
    EXPECT_EQ(value(first(KIND_XML), "受注者説明文"), "納品");
}

TEST_F(TopoImageRead, aConversionOfTheSurveyModuleRenamesTheSubdivisionAndTheFileNames)
{
    addSubdivision("GENCHI_C");
    addClassFolder(6039, "GENCHI_C");
    IMaster* assist = CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_ASSISTFILE});
    {
        CommonMasterOperator master(assist, true);
        ASSERT_TRUE(master.initData());
        MasterData entry = master.appendData();
        ASSERT_FALSE(entry.isNull());
        entry.setParam(CommonMasterOperator::PRT_TARGET, MasterItem("TEMPSURVEY"));
        entry.setParam(CommonMasterOperator::PRT_DATA, MasterItem("GENCHI_A"));
        entry.appendParam(CommonMasterOperator::PRT_DATA, MasterItem("GENCHI_C"));
        entry.setParam(CommonMasterOperator::PRT_DISP, MasterItem("WORK"));
        entry.setParam(CommonMasterOperator::PRT_CONDITION, MasterItem("CHIKEI"));
    }
    const fs::path xml = deliver(root / "medium", standard());
    ASSERT_TRUE(readPart(xml));
    ASSERT_EQ(all(6041).size(), 1u);
    IPelna* file = all(6041).front();
    EXPECT_EQ(value(all(6040).front(), "測量細区分フォルダ名"), "GENCHI_C");
    EXPECT_EQ(value(file, "測量成果ファイル名"), "GNCREC01.DAT");
    // The file is registered where it was delivered.
    EXPECT_EQ(pathOf(file), (xml.parent_path() / "WORK" / "GENCHI_A" / "GNAREC01.DAT").string());
    std::vector<MasterData> left;
    CommonMasterOperator master(assist, false);
    ASSERT_TRUE(master.initData());
    master.getData(left, "TEMPSURVEY", "CHIKEI");
    EXPECT_TRUE(left.empty()) << "the conversion is used once";
}

TEST_F(TopoImageRead, aBrokenOrHostileManagementFileChangesNothing)
{
    addSubdivision("GENCHI_A");
    addClassFolder(6039, "GENCHI_A");
    const std::vector<std::string> before = snapshot();
    // Not well-formed, and of another version: the validated load refuses both.
    for (const std::string& body : {HEAD + "<SURV_DATA DTD_version=\"1.1\"><測量成果情報>",
                                    HEAD + "<SURV_DATA DTD_version=\"9.9\"><その他/></SURV_DATA>",
                                    std::string("<?xml version=\"1.0\"?><!DOCTYPE SURV_DATA [<!ENTITY x SYSTEM "
                                                "\"file:///etc/passwd\">]><SURV_DATA DTD_version=\"1.1\">&x;</SURV_DATA>")}) {
        const fs::path xml = root / "broken" / "SURVEY" / "CHIKEI" / "CHIKEI.XML";
        fs::create_directories(xml.parent_path());
        reporttest::writeFile(xml, body);
        EXPECT_THROW(readPart(xml), PelnaCoreException) << body;
        EXPECT_EQ(snapshot(), before);
    }
    // Names that would leave the delivered folder register nothing and are logged.
    fs::create_directories(root / "medium" / "outside");
    reporttest::writeFile(root / "medium" / "outside" / "SECRET.DAT", "secret");
    window.log.clear();
    const fs::path xml = deliver(root / "medium", record("WORK", "GENCHI_A", "現地測量記録", {"../../outside/SECRET.DAT"}) +
                                                      record("..", "", "数値地形図データ", {"DMADAT01.DAT"}));
    EXPECT_TRUE(readPart(xml));
    EXPECT_TRUE(all(6041).empty());
    EXPECT_TRUE(all(DATA_FILE).empty());
    EXPECT_EQ(logTexts(), std::vector<std::string>{"測量成果ファイル名不正: 測量成果ファイル名が不正であるためファイルが登録できません。"});
}

TEST_F(TopoImageRead, aLinkOnTheMediumIsNotFollowed)
{
    addSubdivision("GENCHI_A");
    addClassFolder(6039, "GENCHI_A");
    const fs::path xml = deliver(root / "medium", record("WORK", "GENCHI_A", "現地測量記録", {"GNAREC01.DAT"}), {});
    reporttest::writeFile(root / "secret.dat", "secret");
    fs::create_directories(xml.parent_path() / "WORK" / "GENCHI_A");
    fs::create_symlink(root / "secret.dat", xml.parent_path() / "WORK" / "GENCHI_A" / "GNAREC01.DAT");
    window.log.clear();
    EXPECT_TRUE(readPart(xml));
    EXPECT_TRUE(all(6041).empty());
}

TEST_F(TopoImageRead, aWholeMediumGivesEveryFileItsMedium)
{
    IPelna* subdivision = addSubdivision("GENCHI_A");
    IPelna* folder = addClassFolder(6039, "GENCHI_A");
    addResult(folder, subdivision, "現地測量記録", {"one.dat"});
    addResult(data(), subdivision, "数値地形図データ", {"map.dat"});
    IMAGE_INFO image = imageInfo();
    image.specIDs = {1001, 2000, rules_survey_100::SURVEY_FOLDER, KIND_FOLDER};
    ImageResultList written;
    {
        pelna::ScriptedMessageBox boxes;
        ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&image, written));
    }
    const fs::path medium = root / "out" / "DISK01";
    ASSERT_TRUE(fs::exists(medium / "SURVEY" / "CHIKEI" / "CHIKEI.XML"));

    removeProject();
    buildProject();
    addClassFolder(6039, "GENCHI_A");
    ImageReadDataCreater preparation(PRODUCT);
    preparation.setDiskNum(1);
    ASSERT_TRUE(preparation.creatReadData((medium / "INDEX_D.XML").string()));
    // The medium's guidelines are loaded again: the reader is made by the rule loaded now.
    std::unique_ptr<IImageReader> reader(rule()->createImageReader());
    // The survey-info record the survey module brings back.
    addSubdivision("GENCHI_A");
    ASSERT_TRUE(reader->readAllImage(medium.string(), preparation.getTemporaryPath(), preparation.getReadFiles(), 1, 1));
    ASSERT_EQ(all(6041).size(), 1u);
    EXPECT_EQ(pathOf(all(6041).front()), (medium / "SURVEY" / "CHIKEI" / "WORK" / "GENCHI_A" / "GNAREC01.DAT").string());
    for (unsigned type : {KIND_XML, 6041u, DATA_FILE}) {
        IPelna* object = first(type);
        ASSERT_TRUE(object->hasRole(ROLE_MEDIA)) << type;
        EXPECT_EQ(dynamic_cast<PelnaMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum(), 1) << type;
    }
}

TEST_F(TopoImageRead, aManagementXmlIsCutIntoSectionsAndAssembledAgain)
{
    addSubdivision("GENCHI_A");
    addClassFolder(6039, "GENCHI_A");
    const fs::path xml = deliver(root / "medium", record("WORK", "GENCHI_A", "現地測量記録", {"GNAREC01.DAT", "GNAREC02.DAT"}) +
                                                      record("DATA", "", "数値地形図データ", {"DMADAT01.DAT"}),
                                 {"WORK/GENCHI_A/GNAREC01.DAT", "WORK/GENCHI_A/GNAREC02.DAT", "DATA/DMADAT01.DAT"});
    std::unique_ptr<IImageReader> reader(rule()->createImageReader());
    IImageReader::ConvertList sections;
    ASSERT_TRUE(reader->createConvertList(xml.string(), sections));
    std::vector<unsigned> types;
    for (const auto& [document, type] : sections)
        types.push_back(type);
    EXPECT_EQ(types, (std::vector<unsigned>{6035, 6040, 6041, 6041, 6040, 6041}));
    EXPECT_TRUE(reader->readConvertFile(sections, xml.string(), true));
    for (auto& [document, type] : sections)
        delete document;
    EXPECT_EQ(all(6041).size(), 2u);
    EXPECT_EQ(all(DATA_FILE).size(), 1u);
    EXPECT_EQ(value(first(KIND_XML), "受注者説明文"), "納品");
}

TEST_F(TopoImageRead, aProjectFileWithoutTheKindsItemReadsNothing)
{
    const fs::path project = root / "other.qds";
    reporttest::writeFile(project, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><pelnadata><pelnaitem pelnaid=\"6000\">"
                                   "<SURVEY/></pelnaitem></pelnadata>");
    std::unique_ptr<IImageReader> reader(rule()->createImageReader());
    READIMAGE_INFO info;
    const std::vector<std::string> before = snapshot();
    EXPECT_FALSE(reader->readImageAssistFile(project.string(), &info));
    EXPECT_FALSE(reader->readImageAssistFile((root / "missing.qds").string(), &info));
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
