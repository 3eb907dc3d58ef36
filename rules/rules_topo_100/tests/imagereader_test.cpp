// The image reader: a delivered medium read whole and a kind management XML read in part bring the
// kind's records and files back, renamed by the survey module's subdivision conversions; broken and
// hostile files change nothing; a 1.10 XML is cut into section documents for a newer version and
// converted documents are assembled again. 1.00: its records and file entries, the plain files of
// WORK, the delivered number of result kinds, an OTHRS result following its subdivision's
// conversion, and its records typed by class folder and subdivision class in the section documents.

#include <filesystem>
#include <iterator>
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
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/topotree.h"
#include "rules/rules_topo_100/topotypes.h"
#include "topofixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_topo_100;

namespace {

using topotest::PRODUCT;

// Names the 1.10 DTD, so documents built with it suit only that edition. The 1.00 fixture writes
// its own head.
const std::string HEAD = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SURV_DATA SYSTEM \"CHIKEI02.DTD\">\n";

// Builds small delivered media by hand below the test's root and reads them into a project. Tests
// pick the deviation by passing their own records and files, and the results are checked through
// the project's objects, the window's log and snapshots.
class TopoImageRead : public topotest::TopoFixture {
protected:
    // The default argument gives TEST_F the constructor without arguments that it needs, for 1.10.
    // The 1.00 fixture below passes its own edition.
    explicit TopoImageRead(const topotest::TopoEdition& edition = topotest::EDITIONS[1]) : TopoFixture(edition) {}

    void SetUp() override
    {
        TopoFixture::SetUp();
        // The project-file master, as a new project has it: the survey module leaves its
        // subdivision conversions there.
        CommonMasterManager* masters = CoreMain::getCommonMasterManager(PRODUCT);
        // Only created when there is none, so an existing master and its entries are kept.
        // `release()` hands the object over, so it must not be deleted here.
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
        // The files on disk and the names in the records are given separately, so a test can
        // deliver a file the XML does not name, or name one that is not there. The paths are
        // relative to the kind's folder.
        for (const std::string& file : files) {
            fs::create_directories((folder / file).parent_path());
            reporttest::writeFile(folder / file, "delivered " + file);
        }
        // The explanation text in the other block is what later checks look for to see that the
        // management values were read as well as the records.
        reporttest::writeFile(folder / "CHIKEI.XML",
                              HEAD + "<SURV_DATA DTD_version=\"1.1\">" + records +
                                  "<その他><受注者説明文>納品</受注者説明文></その他></SURV_DATA>");
        return folder / "CHIKEI.XML";
    }

    // One record as 1.10 writes it, with its file entries directly inside. An empty subdivision
    // leaves the element out altogether, as for DATA, whose files lie in no subdivision folder.
    // The texts are inserted unescaped, so they must not contain markup characters.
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

    // Matches the default file list of `deliver`, so both have to be changed together.
    std::string standard()
    {
        return record("WORK", "GENCHI_A", "現地測量記録", {"GNAREC01.DAT"}) +
               record("DATA", "", "数値地形図データ", {"DMADAT01.DAT"});
    }

    // A conversion of the survey module: the WORK subdivision `from` is `to` in this project.
    void addConversion(const std::string& from, const std::string& to)
    {
        // The assertions here end only this helper, not the test that calls it. That is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        IMaster* assist = CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_ASSISTFILE});
        CommonMasterOperator master(assist, true);
        ASSERT_TRUE(master.initData());
        MasterData entry = master.appendData();
        ASSERT_FALSE(entry.isNull());
        entry.setParam(CommonMasterOperator::PRT_TARGET, MasterItem("TEMPSURVEY"));
        // The order carries the meaning: `setParam` puts the delivered name first and
        // `appendParam` adds the project's name behind it. Swapped, the conversion would run the
        // other way.
        entry.setParam(CommonMasterOperator::PRT_DATA, MasterItem(from));
        entry.appendParam(CommonMasterOperator::PRT_DATA, MasterItem(to));
        entry.setParam(CommonMasterOperator::PRT_DISP, MasterItem("WORK"));
        entry.setParam(CommonMasterOperator::PRT_CONDITION, MasterItem("CHIKEI"));
    }

    // Reads one management XML without a whole medium around it. Exceptions from the reader pass
    // through, which the test with broken files relies on.
    bool readPart(const fs::path& xml)
    {
        std::unique_ptr<IImageReader> reader(rule()->createImageReader());
        READIMAGE_INFO info;
        info.flag = true;
        return reader->readImageXMLFile(xml.string(), &info);
    }

    // The file object must have the real-file role. The cast is to a reference, so a role of
    // another class would throw instead of giving null.
    static std::string pathOf(IPelna* file)
    {
        return dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
    }

    // Lines have the form "title: content". The log also keeps what came before the read, so tests
    // that compare it whole clear it first.
    std::vector<std::string> logTexts()
    {
        std::vector<std::string> lines;
        for (const designtest::LogEntry& entry : window.log)
            lines.push_back(entry.title + ": " + entry.content);
        return lines;
    }
};

// The subdivision and its class folder are put into the project before the read, so that the WORK
// record has a place to go.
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
    // The registered path is that of the delivered file on the medium, so a part read refers to
    // the file in place. The object's `filepath` value must agree with it.
    EXPECT_EQ(pathOf(all(6041).front()), (xml.parent_path() / "WORK" / "GENCHI_A" / "GNAREC01.DAT").string());
    EXPECT_EQ(value(all(6041).front(), "filepath"), pathOf(all(6041).front()));
    ASSERT_EQ(all(CHIKEI_KIND.dataFile).size(), 1u);
    EXPECT_EQ(pathOf(all(CHIKEI_KIND.dataFile).front()), (xml.parent_path() / "DATA" / "DMADAT01.DAT").string());
    // The DATA record takes its subdivision from the letter of its file's name.
    EXPECT_EQ(value(all(CHIKEI_KIND.dataRecord).front(), "測量細区分情報"), subdivision->getName());
    EXPECT_EQ(value(first(CHIKEI_KIND.xml), "受注者説明文"), "納品");
}

// The medium speaks of GENCHI_A, but the project only has GENCHI_C. The conversion has to be
// entered before the read.
TEST_F(TopoImageRead, aConversionOfTheSurveyModuleRenamesTheSubdivisionAndTheFileNames)
{
    addSubdivision("GENCHI_C");
    addClassFolder(6039, "GENCHI_C");
    ASSERT_NO_FATAL_FAILURE(addConversion("GENCHI_A", "GENCHI_C"));
    IMaster* assist = CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_ASSISTFILE});
    const fs::path xml = deliver(root / "medium", standard());
    ASSERT_TRUE(readPart(xml));
    ASSERT_EQ(all(6041).size(), 1u);
    IPelna* file = all(6041).front();
    EXPECT_EQ(value(all(6040).front(), "測量細区分フォルダ名"), "GENCHI_C");
    // Only the third character changes, from A to C: GNAREC01.DAT becomes GNCREC01.DAT.
    EXPECT_EQ(value(file, "測量成果ファイル名"), "GNCREC01.DAT");
    // The file is registered where it was delivered.
    EXPECT_EQ(pathOf(file), (xml.parent_path() / "WORK" / "GENCHI_A" / "GNAREC01.DAT").string());
    std::vector<MasterData> left;
    CommonMasterOperator master(assist, false);
    ASSERT_TRUE(master.initData());
    // Asks for the same target and condition under which the conversion was entered. An empty
    // answer means the read removed it, so a second read would not rename anything by it.
    master.getData(left, "TEMPSURVEY", "CHIKEI");
    EXPECT_TRUE(left.empty()) << "the conversion is used once";
}

// A delivered name too short to carry a subdivision letter is read as it stands, converted or not:
// the other names, records and files of the medium are read all the same.
TEST_F(TopoImageRead, aFileNameTooShortForTheSubdivisionLetterIsReadAsDelivered)
{
    addSubdivision("GENCHI_C");
    addClassFolder(6039, "GENCHI_C");
    ASSERT_NO_FATAL_FAILURE(addConversion("GENCHI_A", "GENCHI_C"));
    // "GN" and "D" have no third character, so there is no letter to replace. GNAREC01.DAT in the
    // same record still is converted, which shows that a short name does not stop the work on its
    // neighbours.
    const fs::path xml = deliver(root / "medium", record("WORK", "GENCHI_A", "現地測量記録", {"GNAREC01.DAT", "GN"}) +
                                                      record("DATA", "", "数値地形図データ", {"D"}),
                                 {"WORK/GENCHI_A/GNAREC01.DAT", "WORK/GENCHI_A/GN", "DATA/D"});
    // Starts as false so that a throw in the next statement leaves it false and the second check
    // fails too.
    bool read = false;
    EXPECT_NO_THROW(read = readPart(xml));
    EXPECT_TRUE(read);
    std::vector<std::string> names;
    // WORK files are collected before DATA files, which fixes the order of the expected names.
    for (unsigned type : {6041u, CHIKEI_KIND.dataFile}) {
        for (IPelna* file : all(type))
            names.push_back(value(file, "測量成果ファイル名"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"GNCREC01.DAT", "GN", "D"}));
    ASSERT_EQ(all(6040).size(), 1u);
    EXPECT_EQ(value(all(6040).front(), "測量細区分フォルダ名"), "GENCHI_C");
}

TEST_F(TopoImageRead, aBrokenOrHostileManagementFileChangesNothing)
{
    addSubdivision("GENCHI_A");
    addClassFolder(6039, "GENCHI_A");
    // Taken after the subdivision and folder were added, so it is the state that each refused read
    // has to leave behind.
    const std::vector<std::string> before = snapshot();
    // Not well-formed, and of another version: the validated load refuses both.
    for (const std::string& body : {HEAD + "<SURV_DATA DTD_version=\"1.1\"><測量成果情報>",
                                    HEAD + "<SURV_DATA DTD_version=\"9.9\"><その他/></SURV_DATA>",
                                    std::string("<?xml version=\"1.0\"?><!DOCTYPE SURV_DATA [<!ENTITY x SYSTEM "
                                                "\"file:///etc/passwd\">]><SURV_DATA DTD_version=\"1.1\">&x;</SURV_DATA>")}) {
        // The same path is used for each body and overwritten in turn.
        const fs::path xml = root / "broken" / "SURVEY" / "CHIKEI" / "CHIKEI.XML";
        fs::create_directories(xml.parent_path());
        reporttest::writeFile(xml, body);
        // Refusal comes as an exception and not as a false result. The body is printed to tell
        // which of them got through.
        EXPECT_THROW(readPart(xml), PelnaCoreException) << body;
        // Checked inside the loop, so a change made by one body is not charged to the next.
        EXPECT_EQ(snapshot(), before);
    }
    // Names that would leave the delivered folder register nothing and are logged.
    fs::create_directories(root / "medium" / "outside");
    reporttest::writeFile(root / "medium" / "outside" / "SECRET.DAT", "secret");
    window.log.clear();
    // One record has a file name that climbs out of its folder, the other a class folder that
    // does. These documents are well-formed and of the right version, so the load accepts them and
    // the names are judged one by one.
    const fs::path xml = deliver(root / "medium", record("WORK", "GENCHI_A", "現地測量記録", {"../../outside/SECRET.DAT"}) +
                                                      record("..", "", "数値地形図データ", {"DMADAT01.DAT"}));
    // The read as a whole succeeds: a bad name costs its own file and not the rest of the medium.
    EXPECT_TRUE(readPart(xml));
    EXPECT_TRUE(all(6041).empty());
    EXPECT_TRUE(all(CHIKEI_KIND.dataFile).empty());
    // One line for the two refused files: the complaint about a file name appears once, and the
    // record with the class folder ".." adds none of its own.
    EXPECT_EQ(logTexts(), std::vector<std::string>{"測量成果ファイル名不正: 測量成果ファイル名が不正であるためファイルが登録できません。"});
}

TEST_F(TopoImageRead, aLinkOnTheMediumIsNotFollowed)
{
    addSubdivision("GENCHI_A");
    addClassFolder(6039, "GENCHI_A");
    // The empty list keeps `deliver` from writing GNAREC01.DAT, because a link cannot be created
    // where a file already stands.
    const fs::path xml = deliver(root / "medium", record("WORK", "GENCHI_A", "現地測量記録", {"GNAREC01.DAT"}), {});
    // The target exists, so the file is left out because it is a link and not because it leads
    // nowhere.
    reporttest::writeFile(root / "secret.dat", "secret");
    fs::create_directories(xml.parent_path() / "WORK" / "GENCHI_A");
    fs::create_symlink(root / "secret.dat", xml.parent_path() / "WORK" / "GENCHI_A" / "GNAREC01.DAT");
    window.log.clear();
    // The record's file is missing from the project, yet the read still reports success.
    EXPECT_TRUE(readPart(xml));
    EXPECT_TRUE(all(6041).empty());
    // Named once as a link, and no other cause given for it.
    EXPECT_EQ(logTexts(), std::vector<std::string>{"イメージ読込: 「" + (xml.parent_path() / "WORK" / "GENCHI_A" / "GNAREC01.DAT").string() +
                                                   "」はリンクのため読み込みません。"});
}

// A round trip: an image is made from one project and read into a new, empty one.
TEST_F(TopoImageRead, aWholeMediumGivesEveryFileItsMedium)
{
    IPelna* subdivision = addSubdivision("GENCHI_A");
    IPelna* folder = classFolder(6039, "GENCHI_A");
    addResult(folder, subdivision, "現地測量記録", {"one.dat"});
    addResult(data(), subdivision, "数値地形図データ", {"map.dat"});
    // Has to succeed before the image is made, as in the test of the delivery image.
    ASSERT_TRUE(locateSubdivisions());
    IMAGE_INFO image = imageInfo();
    image.specIDs = {1001, 2000, rules_survey_100::SURVEY_FOLDER, CHIKEI_KIND.folder};
    ImageResultList written;
    {
        pelna::ScriptedMessageBox boxes;
        ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&image, written));
    }
    const fs::path medium = root / "out" / "DISK01";
    ASSERT_TRUE(fs::exists(medium / "SURVEY" / "CHIKEI" / "CHIKEI.XML"));

    // The project is dropped while the written medium stays on disk, so what is found afterwards
    // can only come from the read or from the few objects added by hand.
    removeProject();
    buildProject();
    addClassFolder(6039, "GENCHI_A");
    // The preparation starts from the medium's index file and supplies the temporary path and the
    // list of files that the read below takes. It must therefore run first and stay alive until
    // the read is done.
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
    // The management XML, the WORK file and the DATA file each have to know the medium they came
    // from, here number 1, the disk number set above.
    for (unsigned type : {CHIKEI_KIND.xml, 6041u, CHIKEI_KIND.dataFile}) {
        IPelna* object = first(type);
        ASSERT_TRUE(object->hasRole(ROLE_MEDIA)) << type;
        EXPECT_EQ(dynamic_cast<PelnaMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum(), 1) << type;
    }
}

// Cuts a management XML into one document per section and feeds them back, as a conversion between
// versions does.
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
    // The management section comes first, then each record followed by its own files: two for
    // WORK, one for DATA. At this stage the DATA record and its file have the same types as those
    // of WORK.
    EXPECT_EQ(types, (std::vector<unsigned>{6035, 6040, 6041, 6041, 6040, 6041}));
    EXPECT_TRUE(reader->readConvertFile(sections, xml.string(), true));
    // The documents belong to the caller and are freed only after the read has used them. The
    // reader does not take them over.
    for (auto& [document, type] : sections)
        delete document;
    EXPECT_EQ(all(6041).size(), 2u);
    // The DATA file was cut out with type 6041 but is registered as a DATA file, so the class
    // folder inside the record decides, not the type in the list.
    EXPECT_EQ(all(CHIKEI_KIND.dataFile).size(), 1u);
    EXPECT_EQ(value(first(CHIKEI_KIND.xml), "受注者説明文"), "納品");
}

TEST_F(TopoImageRead, aProjectFileWithoutTheKindsItemReadsNothing)
{
    const fs::path project = root / "other.qds";
    // A well-formed project file whose only item belongs to another id. The reader finds no
    // section of its own in it.
    reporttest::writeFile(project, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><pelnadata><pelnaitem pelnaid=\"6000\">"
                                   "<SURVEY/></pelnaitem></pelnadata>");
    std::unique_ptr<IImageReader> reader(rule()->createImageReader());
    READIMAGE_INFO info;
    const std::vector<std::string> before = snapshot();
    EXPECT_FALSE(reader->readImageAssistFile(project.string(), &info));
    // A missing file gives the same plain false as a missing item, without an exception.
    EXPECT_FALSE(reader->readImageAssistFile((root / "missing.qds").string(), &info));
    EXPECT_EQ(snapshot(), before);
}

class TopoImageRead100 : public TopoImageRead {
protected:
    // The first edition is 1.00. The tests below otherwise use the same helpers for conversions,
    // paths and logs.
    TopoImageRead100() : TopoImageRead(topotest::EDITIONS[0]) {}

    // A delivered 1.00 kind folder with its management XML, the listed files and `more`.
    fs::path deliver100(const fs::path& medium, const std::string& records, const std::vector<std::string>& files)
    {
        const fs::path folder = medium / "SURVEY" / "CHIKEI";
        for (const std::string& file : files) {
            fs::create_directories((folder / file).parent_path());
            reporttest::writeFile(folder / file, "delivered " + file);
        }
        // The number of results is fixed at 7, whatever records are passed. It differs from the
        // true count on purpose of the checks: a kept value can be told from a recalculated one.
        reporttest::writeFile(folder / "CHIKEI.XML",
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE CHIKEI SYSTEM \"CHIKEI01.DTD\">\n"
                              "<CHIKEI DTD_version=\"1.0\"><ソフトウェア情報><ソフトウェア名>外の</ソフトウェア名></ソフトウェア情報>"
                              "<測量成果情報><測量成果種類数>7</測量成果種類数>" +
                                  records + "</測量成果情報><その他><受注者説明文>納品</受注者説明文></その他></CHIKEI>");
        return folder / "CHIKEI.XML";
    }

    // One detail record of 1.00. In contrast to 1.10 it states its number of files, taken from the
    // list, so two names give "2" and an empty list gives "0".
    static std::string record100(const std::string& resultClass, const std::string& subdivision, const std::string& name,
                                 const std::vector<std::string>& files)
    {
        std::string text = "<測量成果詳細情報><測量区分フォルダ名>CHIKEI</測量区分フォルダ名><測量成果区分フォルダ名>" +
                           resultClass + "</測量成果区分フォルダ名>";
        if (!subdivision.empty())
            text += "<測量細区分フォルダ名>" + subdivision + "</測量細区分フォルダ名>";
        text += "<測量成果名称>" + name + "</測量成果名称><測量成果ファイル数>" + std::to_string(files.size()) +
                "</測量成果ファイル数>";
        for (const std::string& file : files)
            text += "<測量成果ファイル情報><測量成果ファイル名>" + file + "</測量成果ファイル名></測量成果ファイル情報>";
        return text + "</測量成果詳細情報>";
    }

    // Text of the first matching element below the node. A missing element and an empty one both
    // give "", so a check against "" cannot tell them apart.
    static std::string textOf(const XcsXmlNode& node, const std::string& element)
    {
        const std::vector<XcsXmlNode> found = elementsBelow(node, element);
        XcsXmlNode text = found.empty() ? XcsXmlNode() : found.front().getFirstChild();
        return text.isNull() ? std::string() : text.getValue();
    }
};

TEST_F(TopoImageRead100, aPartReadRegistersTheRecordsAndKeepsTheDeliveredCount)
{
    addSubdivision("GENCHI_A");
    addClassFolder(6039, "GENCHI_A");
    // Three records for the three class folders, and two more files that no record names: NOTE.TXT
    // directly in WORK and DEEP.TXT in a sub-folder of it.
    const fs::path xml =
        deliver100(root / "medium",
                   record100("WORK", "GENCHI_A", "現地測量記録", {"GNAREC01.DAT"}) +
                       record100("DATA", "", "数値地形図データ", {"DMADAT01.DAT"}) +
                       record100("OTHRS", "", "その他資料", {"OTADOC01.DAT"}),
                   {"WORK/GENCHI_A/GNAREC01.DAT", "DATA/DMADAT01.DAT", "OTHRS/OTADOC01.DAT", "WORK/NOTE.TXT",
                    "WORK/OTHER/DEEP.TXT"});
    ASSERT_TRUE(readPart(xml));
    std::vector<std::string> records;
    for (IPelna* file : all(6041))
        records.push_back(pathOf(file));
    // The record's file, and the plain file of WORK registered there (below).
    EXPECT_EQ(records, (std::vector<std::string>{(xml.parent_path() / "WORK" / "NOTE.TXT").string(),
                                                 (xml.parent_path() / "WORK" / "GENCHI_A" / "GNAREC01.DAT").string()}));
    ASSERT_EQ(all(CHIKEI_KIND.dataFile).size(), 1u);
    ASSERT_EQ(all(CHIKEI_KIND.othrsFile).size(), 1u);
    EXPECT_EQ(pathOf(all(CHIKEI_KIND.othrsFile).front()), (xml.parent_path() / "OTHRS" / "OTADOC01.DAT").string());
    // The OTHRS record takes its subdivision from its file's letter.
    EXPECT_EQ(value(all(CHIKEI_KIND.othrsRecord).front(), "測量細区分情報"), "GENCHI_A");
    // A plain file directly in WORK is registered in WORK, as a whole read does (one of a
    // sub-folder is not offered).
    std::vector<std::string> inWork;
    // Walks only the direct children of WORK. Class folders have no real-file role and are passed
    // over, so what remains are files registered in WORK itself.
    for (TreeNode* child = work()->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
        if (child->getReference()->hasRole(ROLE_REALFILE))
            inWork.push_back(fs::path(pathOf(child->getReference())).filename().string());
    EXPECT_EQ(inWork, std::vector<std::string>{"NOTE.TXT"});
    // Three records were delivered, but the value from the medium is kept and not counted anew.
    EXPECT_EQ(value(first(CHIKEI_KIND.xml), "測量成果種類数"), "7");
    EXPECT_EQ(value(first(CHIKEI_KIND.xml), "受注者説明文"), "納品");
}

// The conversion is entered for WORK, and the OTHRS record names no subdivision at all. The link
// between them is the third character of the file name: the A of OTADOC01.DAT stands for GENCHI_A,
// so the name becomes OTCDOC01.DAT.
TEST_F(TopoImageRead100, anOthrsResultWithTheLetterFollowsItsSubdivisionsConversionInItsFileNames)
{
    addSubdivision("GENCHI_C");
    addClassFolder(6039, "GENCHI_C");
    ASSERT_NO_FATAL_FAILURE(addConversion("GENCHI_A", "GENCHI_C"));
    const fs::path xml = deliver100(root / "medium",
                                    record100("WORK", "GENCHI_A", "現地測量記録", {"GNAREC01.DAT"}) +
                                        record100("OTHRS", "", "その他資料", {"OTADOC01.DAT"}),
                                    {"WORK/GENCHI_A/GNAREC01.DAT", "OTHRS/OTADOC01.DAT"});
    ASSERT_TRUE(readPart(xml));
    ASSERT_EQ(all(6041).size(), 1u);
    EXPECT_EQ(value(all(6040).front(), "測量細区分フォルダ名"), "GENCHI_C");
    EXPECT_EQ(value(all(6041).front(), "測量成果ファイル名"), "GNCREC01.DAT");
    ASSERT_EQ(all(CHIKEI_KIND.othrsFile).size(), 1u);
    EXPECT_EQ(value(all(CHIKEI_KIND.othrsFile).front(), "測量成果ファイル名"), "OTCDOC01.DAT");
    // The record stays in its class folder; the conversion touches the file name only.
    EXPECT_EQ(value(all(CHIKEI_KIND.othrsRecord).front(), "測量成果区分フォルダ名"), "OTHRS");
    // Registered where it was delivered.
    EXPECT_EQ(pathOf(all(CHIKEI_KIND.othrsFile).front()), (xml.parent_path() / "OTHRS" / "OTADOC01.DAT").string());
}

TEST_F(TopoImageRead100, theSectionDocumentsAreTypedByClassFolderAndSubdivisionClass)
{
    // No file is delivered and no subdivision is added to the project, so the cutting has to work
    // from the XML alone.
    const fs::path xml = deliver100(root / "medium",
                                    record100("WORK", "XSATSUE_B", "撮影記録", {"SABREC01.DAT"}) +
                                        record100("WORK", "UNKNOWN_A", "何か", {"UNAREC01.DAT"}) +
                                        record100("DATA", "", "数値地形図データ", {"DMADAT01.DAT", "DMADAT02.DAT"}) +
                                        record100("OTHRS", "", "その他資料", {"OTADOC01.DAT"}) +
                                        record100("ELSE", "", "外", {"EL.DAT"}),
                                    {});
    std::unique_ptr<IImageReader> reader(rule()->createImageReader());
    IImageReader::ConvertList sections;
    ASSERT_TRUE(reader->createConvertList(xml.string(), sections));
    std::vector<unsigned> types;
    for (const auto& [document, type] : sections)
        types.push_back(type);
    // A subdivision of no class and a class folder of no result are left out with their files.
    EXPECT_EQ(types, (std::vector<unsigned>{CHIKEI_KIND.xml, 6043, 6044, CHIKEI_KIND.dataRecord, CHIKEI_KIND.dataFile, CHIKEI_KIND.dataFile, CHIKEI_KIND.othrsRecord,
                                            CHIKEI_KIND.othrsFile}));
    // Guards the access to the front element below.
    ASSERT_FALSE(sections.empty());
    XcsXmlNode head = sections.front().first->getDocument().getDocumentElement();
    EXPECT_EQ(head.getAttribute("DTD_version"), "1.0");
    std::vector<std::string> values;
    // The first section must carry the values around the records: those of the software block, the
    // delivered count and the other block.
    for (const char* element : {"ソフトウェア名", "測量成果種類数", "受注者説明文"})
        values.push_back(textOf(head, element));
    EXPECT_EQ(values, (std::vector<std::string>{"外の", "7", "納品"}));
    // The second section is the XSATSUE_B record and the third its file, following the order of
    // the types checked above.
    auto section = std::next(sections.begin());
    EXPECT_EQ(textOf(section->first->getDocument().getDocumentElement(), "測量細区分フォルダ名"), "XSATSUE_B");
    ++section;
    EXPECT_EQ(textOf(section->first->getDocument().getDocumentElement(), "測量成果ファイル名"), "SABREC01.DAT");
    // 1.00 takes no older version's documents.
    const std::vector<std::string> before = snapshot();
    // The call reports success although it registers nothing, so the result alone does not say
    // that anything was read.
    EXPECT_TRUE(reader->readConvertFile(sections, xml.string(), true));
    EXPECT_EQ(snapshot(), before);
    // As in the 1.10 test, the documents are the caller's to delete, and only after the last use
    // of the list.
    for (auto& [document, type] : sections)
        delete document;
}

}  // namespace
