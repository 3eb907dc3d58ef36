// The SURVEY part of the delivery image of a SURVEY 2.00 project built from the shipped master
// set: SURVEY.XML pruned and valid against its DTD, the objects placed on the media with the
// entries that open a new medium, and each medium's SURVEY.XML naming the kind folders on it.

#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/imageoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/treenode.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/tests/runprogram.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_survey_100/imagecreater.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_200/rule.h"
#include "rules/rules_survey_100/tests/surveyfixture.h"
#include "rules/rules_survey_200/tests/testids.h"

namespace fs = std::filesystem;
using namespace brisco;
using rules_survey_100::DOC_FOLDER;
using rules_survey_100::DOCUMENT_FILE;
using rules_survey_100::LOCATION_RECORD;
using rules_survey_100::SURVEY_DTD;
using rules_survey_100::SURVEY_FOLDER;
using rules_survey_100::SURVEY_XML;
using surveytest::PRODUCT;

namespace {

using survey200test::VIRTUAL_REGISTER;


// The creater with its protected steps open to the tests.
class Creater : public rules_survey_100::ImageCreater {
public:
    // Binds the creater to the rule of this edition, so a test can make one without arguments.
    Creater() : ImageCreater(rules_survey_200::Rule::getInstance()) {}
    using ImageCreater::createImageList;
    using ImageCreater::hasSeikaFile;
};

// Writes the list as one line, with "-" for an entry without an object: {nullptr, 0} and the
// survey folder with 2 give "-:0 SURVEY:2 ". Each entry ends in a blank, which the expected texts
// must have too.
std::string describe(const ImageList& list)
{
    std::string text;
    for (const auto& [object, kind] : list)
        text += (object ? object->getName() : std::string("-")) + ":" + std::to_string(kind) + " ";
    return text;
}

// The texts of the message boxes shown so far, one per line, to explain a failed image.
std::string boxesText(const pelna::ScriptedMessageBox& boxes)
{
    std::string text;
    for (const auto& shown : boxes.shown())
        text += shown.text + "\n";
    return text;
}

class SurveyImage : public surveytest::SurveyFixture {
protected:
    void SetUp() override
    {
        // Must be set before the base class sets up, which builds the project with these
        // guidelines; the lookup of the survey folder depends on it.
        moreGuidelines = {{SURVEY_FOLDER, "DEF_2004_6"}};
        SurveyFixture::SetUp();
        folder = first(SURVEY_FOLDER);
        ASSERT_NE(folder, nullptr);
        reporttest::recordOf(first(SURVEY_XML)).setData("適用要領基準", "測量200406-01");
    }

    // Registers an area through the command, as the program does, and then fills in a name and
    // boundaries. Returns false if the command fails, so a caller should assert on it before using
    // the area.
    bool addArea(const std::string& name)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, VIRTUAL_REGISTER, 1});
        bag->setTarget(new unsigned(folder->getID()));
        if (!veltro::processCommandWithParameter(VIRTUAL_REGISTER, bag))
            return false;
        // The command does not hand back the record, so the last one in the list is taken as the
        // new one.
        PelnaXmlData& record = reporttest::recordOf(all(LOCATION_RECORD).back());
        for (const auto& [element, value] : std::vector<std::pair<std::string, std::string>>{
                 {"測量区域名", name}, {"西側境界座標経度", "1393000"}, {"東側境界座標経度", "1394500"},
                 {"北側境界座標緯度", "0354500"}, {"南側境界座標緯度", "0353000"}})
            record.setData(element, value);
        return true;
    }

    // A kind folder (type, name) holding one intermediate folder with a record folder, which
    // holds a result file when `resultType` is not 0.
    IPelna* kindFolder(unsigned type, const std::string& name, unsigned resultType)
    {
        // The types of the three levels follow each other: 6004 gives 6005 for the middle folder
        // and 6006 for the record folder. The path for "KITEN" is SURVEY/KITEN/KITEN01/W01_A,
        // which the record tests rely on.
        IPelna* kind = make(type, ROLE_FOLDER, folder, name, first(DOC_FOLDER));
        IPelna* middle = make(type + 1, ROLE_FOLDER, kind, name + "01");
        IPelna* records = make(type + 2, ROLE_FOLDER, middle, "W01_A");
        if (resultType)
            make(resultType, ROLE_VIRTUALFILE, records, "成果");
        return kind;
    }

    // Makes a document with a real file of the wanted size behind it, since the distribution over
    // the media goes by file size.
    IPelna* document(const std::string& name, std::size_t size)
    {
        const fs::path path = root / name;
        // The stream is a temporary and closes at the end of the statement, so the file has its
        // full size before the object gets the path.
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
        IPelna* doc = make(DOCUMENT_FILE, ROLE_REALFILE | ROLE_XMLDATA, first(DOC_FOLDER), name);
        dynamic_cast<PelnaRealFile&>(doc->getRole(ROLE_REALFILE)).setPath(path.string());
        reporttest::recordOf(doc).setData("ドキュメント種類", "実施報告書");
        return doc;
    }

    // The settings of an image run with a medium of 650 * 1048576 bytes. The output folder is only
    // named here; a test that writes an image creates it first.
    IMAGE_INFO image(std::list<unsigned> options) const
    {
        IMAGE_INFO info;
        info.outputFolder = (root / "out").string();
        info.mediaSize = 650LL * 1048576;
        info.charCode = 1;
        info.specIDs = {SURVEY_FOLDER};
        info.optionIDs = std::move(options);
        return info;
    }

    IPelna* folder = nullptr;
};

TEST_F(SurveyImage, theImageOfAProjectWithThreeKindFoldersHoldsASurveyXmlValidAgainstItsDtd)
{
    ASSERT_TRUE(addArea("本町地区"));
    ASSERT_TRUE(addArea("新町地区"));
    // Each kind folder gets a result file, because without one the survey folder would add nothing
    // to the image.
    kindFolder(6004, "KITEN", 6011);
    kindFolder(6019, "SUIJUN", 6026);
    kindFolder(6034, "CHIKEI", 6041);
    PelnaXmlData& management = reporttest::recordOf(first(SURVEY_XML));
    management.setData("基準点測量成果格納用フォルダ名", "KITEN");
    management.setData("水準測量成果格納用フォルダ名", "SUIJUN");
    management.setData("地形測量成果格納用フォルダ名", "CHIKEI");
    management.setData("ドキュメント格納用フォルダ名", "DOC");
    document("work.pdf", 100);

    fs::create_directories(root / "out");
    IMAGE_INFO info = image({1, 2});
    ImageResultList result;
    // Takes the place of the real message boxes for as long as it lives, so its texts can explain
    // a failure.
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&info, result)) << boxesText(boxes);
    const fs::path medium = root / "out" / "DISK01" / "SURVEY";
    ASSERT_TRUE(fs::exists(medium / "SURVEY.XML"));
    // The DTD has to lie beside SURVEY.XML, or the validation below could not find it.
    ASSERT_TRUE(fs::exists(medium / "SURV03.DTD"));
    EXPECT_TRUE(fs::exists(medium / "DOC"));
    // With --valid, xmllint returns 0 only if the file is well formed and follows its DTD.
    EXPECT_EQ(testsupport::runProgram({"xmllint", "--valid", "--noout", (medium / "SURVEY.XML").string()}), 0);

    std::unique_ptr<XcsXmlDOMDocument> written(XmlDocumentFactory::createDocument());
    std::list<std::string> errors;
    ASSERT_TRUE(written->load((medium / "SURVEY.XML").string(), errors, false));
    const XcsXmlNode top = written->getDocument().getDocumentElement();
    EXPECT_EQ(top.getElementsByTagName("場所情報").getLength(), 2);
    EXPECT_EQ(top.getElementsByTagName("survdoc").getLength(), 0) << "the project's own block stays home";
    EXPECT_EQ(top.getElementsByTagName("ドキュメント格納用フォルダ名").getLength(), 1);
    // The base modules place no kind folder on the medium, so its file names none of them.
    EXPECT_EQ(top.getElementsByTagName("基準点測量成果格納用フォルダ名").getLength(), 0);
}

TEST_F(SurveyImage, aMediumsSurveyXmlNamesTheKindFoldersOnItAndStaysValid)
{
    ASSERT_TRUE(addArea("本町地区"));
    IPelna* kinds[] = {kindFolder(6004, "KITEN", 6011), kindFolder(6019, "SUIJUN", 6026),
                       kindFolder(6034, "CHIKEI", 6041)};
    PelnaXmlData& management = reporttest::recordOf(first(SURVEY_XML));
    const std::vector<std::string> names = {"基準点測量成果格納用フォルダ名", "水準測量成果格納用フォルダ名",
                                            "地形測量成果格納用フォルダ名", "路線測量成果格納用フォルダ名"};
    // Every name gets a value, including the route survey, which has no folder in this project.
    // The value "X" matches no folder, so an element that stays does so because of the object on
    // the medium and not because of its text.
    for (const std::string& name : names)
        management.setData(name, "X");
    management.setData("ドキュメント格納用フォルダ名", "DOC");

    struct Case {
        const char* what;
        std::vector<IPelna*> onMedium;
        std::vector<int> kept;  // per element of `names`, then the DOC element
    };
    const std::vector<Case> cases = {
        {"the three kinds and DOC", {kinds[0], kinds[1], kinds[2], first(DOC_FOLDER)}, {1, 1, 1, 0, 1}},
        {"only DOC", {first(DOC_FOLDER)}, {0, 0, 0, 0, 1}},
        {"one kind", {kinds[1]}, {0, 1, 0, 0, 0}},
    };
    fs::create_directories(root / "check");
    // The file is saved into this folder in each round, and the validation needs the DTD next to
    // it.
    fs::copy_file(userSet / "schema" / "SURVEY" / "V200" / "SURV03.DTD", root / "check" / "SURV03.DTD");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A list like the one of a single medium: the entry that opens it, the survey folder, then
        // the objects of the case. It lives as long as the creater that gets its address.
        ImageList list = {{nullptr, 0}, {folder, 2}};
        for (IPelna* object : c.onMedium)
            list.emplace_back(object, 2);
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        // Read anew in each round, since the steps below remove elements from the document.
        ASSERT_TRUE(ImageOperator(PRODUCT).getXmlDOMData(SURVEY_FOLDER, document.get()));
        Creater creater;
        creater.setImageDataList(&list);
        EXPECT_TRUE(creater.remakeXML());
        // First the document is cut down to the medium, then the general pruning runs over it; the
        // counts below are taken after both.
        ASSERT_TRUE(creater.remakeXMLFile(document.get(), first(SURVEY_XML), 1, 1));
        ASSERT_TRUE(creater.createXMLData(document.get()));
        const XcsXmlNode top = document->getDocument().getDocumentElement();
        std::vector<int> kept;
        for (const std::string& name : names)
            kept.push_back(top.getElementsByTagName(name).getLength());
        kept.push_back(top.getElementsByTagName("ドキュメント格納用フォルダ名").getLength());
        EXPECT_EQ(kept, c.kept);
        IMAGE_INFO info = image({});
        ASSERT_TRUE(creater.saveXMLFile(document.get(), (root / "check" / "SURVEY.XML").string(), &info));
        // Leaving out elements must not break the order or the required parts that the DTD asks
        // for, even with one kind folder and no DOC.
        EXPECT_EQ(testsupport::runProgram({"xmllint", "--valid", "--noout", (root / "check" / "SURVEY.XML").string()}), 0);
    }
}

TEST_F(SurveyImage, withoutAResultFileTheSurveyFolderAddsNothingNotEvenItsDocuments)
{
    document("work.pdf", 10);
    // The 0 leaves the record folder empty, so the documents are the only files in the survey
    // part.
    kindFolder(6004, "KITEN", 0);
    Creater creater;
    std::list<IPelna*> objects;
    // An empty survey part is no error: the step succeeds and adds no object.
    ASSERT_TRUE(creater.createImageList(objects));
    EXPECT_TRUE(objects.empty());

    // One result file in the existing record folder is enough to bring in the survey folder, its
    // file, the DTD and the documents.
    make(6011, ROLE_VIRTUALFILE, first(6006), "成果");
    ASSERT_TRUE(creater.createImageList(objects));
    // The exact order matters, since the objects are placed in this sequence. The kind folders are
    // not part of it.
    EXPECT_EQ(typesOf({objects.begin(), objects.end()}),
              (std::vector<unsigned>{SURVEY_FOLDER, SURVEY_XML, SURVEY_DTD, DOC_FOLDER, DOCUMENT_FILE}));
}

// Usable medium 100000 bytes; SURVEY.XML 100, then the DTD and the style sheet as the options
// ask. The DOC file is charged with what is left.
TEST_F(SurveyImage, aFileThatDoesNotFitOpensAMediumThatRepeatsTheSurveyFolderItsFileAndDoc)
{
    kindFolder(6004, "KITEN", 6011);
    const std::int64_t medium = 100000;
    // Taken from the files themselves, so the limits in the cases move along when the DTD or the
    // style sheet changes.
    const std::int64_t masters =
        static_cast<std::int64_t>(fs::file_size(userSet / "schema" / "SURVEY" / "V200" / "SURV03.DTD") +
                                  fs::file_size(userSet / "schema" / "SURVEY" / "V200" / "SURV03.XSL"));
    struct Case {
        const char* what;
        std::list<unsigned> options;
        std::int64_t documentSize;
        bool accepted;
        std::string entries;
    };
    // What a medium starts with. Without options that is the folder and its file; with both
    // options the DTD follows, and the style sheet as an entry without an object.
    const std::string plain = "-:0 SURVEY:2 SURVEY.XML:2 ";
    const std::string both = "-:0 SURVEY:2 SURVEY.XML:2 SURV03.DTD:2 -:1 ";
    // Without options 100000 - 100 = 99900 bytes are left: a document of 99900 stays on the first
    // medium, one of 99901 opens a second. The first medium keeps its DOC entry, and the second
    // repeats the opening entries and DOC. A document of 100001 bytes is refused, and the list
    // keeps what was placed before it.
    const std::vector<Case> cases = {
        {"exactly filling the rest, no options", {}, medium - 100, true, plain + "DOC:2 work.pdf:2 "},
        {"one byte more, no options", {}, medium - 99, true, plain + "DOC:2 " + plain + "DOC:2 work.pdf:2 "},
        {"exactly filling the rest, both options", {1, 2}, medium - 100 - masters, true, both + "DOC:2 work.pdf:2 "},
        {"one byte more, both options", {1, 2}, medium - 99 - masters, true, both + "DOC:2 " + both + "DOC:2 work.pdf:2 "},
        {"as large as a medium", {}, medium, true, plain + "DOC:2 " + plain + "DOC:2 work.pdf:2 "},
        {"larger than a medium", {}, medium + 1, false, plain + "DOC:2 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the document of the round before, so each round has exactly one.
        for (IPelna* old : all(DOCUMENT_FILE))
            CoreMain::getHierarchyManager(PRODUCT)->remove(old->getTreeMainRef());
        document("work.pdf", static_cast<std::size_t>(c.documentSize));
        Creater creater;
        // A fixed size instead of that of a written file keeps the sums in the cases exact.
        creater.setXMLFileSize(100);
        ImageList list = {{nullptr, 0}};
        std::int64_t rest = medium;
        IMAGE_INFO info = image(c.options);
        pelna::ScriptedMessageBox boxes;
        EXPECT_EQ(creater.setImageData(list, medium, rest, &info), c.accepted);
        EXPECT_EQ(describe(list), c.entries);
        // A refusal is told to the user in one message box; a document that fits raises none.
        EXPECT_EQ(boxes.shown().size(), c.accepted ? 0u : 1u);
    }
}

TEST_F(SurveyImage, recordsWithoutResultsAreDroppedAndASingleRecordFolderLosesItsLetter)
{
    // Only the KITEN record folder has a result. The one under SUIJUN exists but is empty, which
    // is how the cases get a folder path without results.
    kindFolder(6004, "KITEN", 6011);
    kindFolder(6019, "SUIJUN", 0);
    // Builds one survey information block. An empty `result` leaves the element out altogether,
    // which is not the same as an element with an empty text.
    auto recordXml = [](const std::string& division, const std::string& path, const std::string& result) {
        return "<測量情報><測量区域No>1</測量区域No><測量区分>基準点</測量区分><測量細区分>" + division +
               "</測量細区分><測量記録フォルダパス名>" + path + "</測量記録フォルダパス名>" +
               (result.empty() ? "" : "<測量成果フォルダパス名>" + result + "</測量成果フォルダパス名>") +
               "</測量情報>";
    };
    struct Case {
        const char* what;
        std::string records;
        bool ok;
        std::vector<std::string> divisions;
        int resultPaths;
        std::size_t boxes;
    };
    // In the first case 平面A is alone with its stem and becomes 平面; in the second the stem occurs
    // twice and both letters stay. The last two cases differ in outcome: records that are all
    // dropped make the step fail with a message, while a document that had none passes quietly.
    const std::vector<Case> cases = {
        {"a record folder with results, letter A",
         recordXml("平面A", "SURVEY/KITEN/KITEN01/W01_A", "SURVEY/SUIJUN/SUIJUN01/W01_A"), true, {"平面"}, 0, 0},
        {"two letters of one stem, a record folder not found", recordXml("平面A", "SURVEY/KITEN/KITEN01/W01_A", "") +
                                        recordXml("平面B", "SURVEY/KITEN/KITEN01/W01_B", ""),
         true, {"平面A", "平面B"}, 0, 0},
        {"no valid record", recordXml("水準A", "SURVEY/NONE/W01_A", "SURVEY/SUIJUN/SUIJUN01/W01_A"), false, {}, 0, 1},
        {"no record at all", "", true, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        std::list<std::string> errors;
        const std::string text = "<SURVEY DTD_version=\"2.0\"><基礎情報><適用要領基準>x</適用要領基準></基礎情報>" +
                                 c.records + "<survdoc/></SURVEY>";
        // The temporary stream is closed at the end of the statement, so the load below reads a
        // complete file.
        std::ofstream(root / "records.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << text;
        ASSERT_TRUE(document->load((root / "records.xml").string(), errors, false)) << text;
        Creater creater;
        pelna::ScriptedMessageBox boxes;
        // The step changes the document in place, so the checks that follow look at the same
        // document, also after a failure.
        EXPECT_EQ(creater.createXMLData(document.get()), c.ok);
        const XcsXmlNode top = document->getDocument().getDocumentElement();
        std::vector<std::string> divisions;
        XcsXmlNodeList found = top.getElementsByTagName("測量細区分");
        for (int i = 0; i < found.getLength(); ++i)
            divisions.push_back(found.item(i).getFirstChild().getValue());
        EXPECT_EQ(divisions, c.divisions);
        EXPECT_EQ(top.getElementsByTagName("測量成果フォルダパス名").getLength(), c.resultPaths)
            << "a result folder without results loses its element";
        // The project's own block is gone in every case, even where the step reports failure.
        EXPECT_EQ(top.getElementsByTagName("survdoc").getLength(), 0);
        EXPECT_EQ(boxes.shown().size(), c.boxes);
    }
}

}  // namespace
