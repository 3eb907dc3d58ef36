// The kind's part of the delivery image in each version: the management XML built from the
// project-file section and pruned for delivery, valid against its DTD beside the kind's files, and
// the image list with its medium breaks; and the section itself.

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/iassistfilecreater.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/imagecreater.h"
#include "rules/rules_topo_100/topotypes.h"
#include "topofixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_topo_100;

namespace {

using topotest::PRODUCT;
using topotest::TopoEditions;

// Collects the message texts in the order the boxes were shown. The tests compare the count and
// the start of the front text, so an empty vector means the call under test passed without a
// message.
std::vector<std::string> shownTexts(const pelna::ScriptedMessageBox& boxes)
{
    std::vector<std::string> texts;
    for (const pelna::MessageBoxRequest& request : boxes.shown())
        texts.push_back(request.text);
    return texts;
}

// The writer's breaks and lists, reachable from a test.
class ListProbe : public rules_topo_100::ImageCreater {
public:
    using ImageCreater::createImageList;
    using ImageCreater::ImageCreater;
};

// The project each of its tests starts from: one WORK record with two result files and one DATA
// record with one. The three files are 40 bytes each, and the medium-break tests below calculate
// with exactly that size, so changing it here changes their expected lists.
class TopoImage : public topotest::TopoEditions {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because the helpers below add objects to the project
        // it sets up.
        TopoEditions::SetUp();
        subdivision = addSubdivision("GENCHI_A");
        folder = classFolder(6039, "GENCHI_A");
        record = addResult(folder, subdivision, "現地測量記録", {});
        // The order matters: the two WORK files come first and the DATA file last, so
        // `files.front()` is a WORK result file.
        files = {addFile(record, "one.dat", 40), addFile(record, "two.dat", 40)};
        dataRecord = addResult(data(), subdivision, "数値地形図データ", {});
        files.push_back(addFile(dataRecord, "map.dat", 40));
    }

    // Loads a fragment through a file, because the document class reads from a path. The same
    // probe.xml is overwritten by a later call, so only the returned document is to be used, not
    // the file. Fragments have no DOCTYPE and are loaded with `false`, unlike the delivered XML,
    // which is loaded with `true` and an error list.
    std::unique_ptr<XcsXmlDOMDocument> parse(const std::string& body)
    {
        const fs::path file = root / "probe.xml";
        reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body);
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        // EXPECT and not ASSERT, since a fatal assertion can only stand in a function returning
        // void. After a failed load the document is still returned.
        EXPECT_TRUE(document->load(file.string(), false));
        return document;
    }

    // Returns one string per element found below the root. An element without a child gives "" and
    // is not skipped, so the result also shows how many such elements exist. Only the first child
    // is read, which is enough for elements holding plain text.
    static std::vector<std::string> names(XcsXmlDOMDocument& document, const std::string& element)
    {
        std::vector<std::string> found;
        XcsXmlNodeList list = document.getDocument().getDocumentElement().getElementsByTagName(element);
        for (int i = 0; i < list.getLength(); ++i) {
            XcsXmlNode text = list.item(i).getFirstChild();
            found.push_back(text.isNull() ? "" : text.getValue());
        }
        return found;
    }

    // Lists the project's objects in the order in which the writer expects them. The operator is
    // gone when this returns, while the pointers stay in use, so they must belong to the project
    // and are not to be deleted by the caller.
    std::list<IPelna*> sequence()
    {
        std::unique_ptr<IPelnaSequenceOperator> op(rule()->createPelnaSequenceOperator());
        std::list<IPelna*> listed;
        op->getSequenceList(listed);
        return listed;
    }

    // Set by SetUp and not freed here.
    IPelna* subdivision = nullptr;
    IPelna* folder = nullptr;
    IPelna* record = nullptr;
    IPelna* dataRecord = nullptr;
    std::vector<IPelna*> files;
};

TEST_P(TopoImage, theImageHoldsTheKindsFilesAndAManagementXmlValidAgainstItsDtd)
{
    ASSERT_TRUE(locateSubdivisions());
    IMAGE_INFO image = imageInfo();
    // Both folders are requested because the kind's folder is written below SURVEY, which shows in
    // the expected paths.
    image.specIDs = {rules_survey_100::SURVEY_FOLDER, CHIKEI_KIND.folder};
    ImageResultList written;
    // The box has to exist before the image is made, so that a message goes into its list and can
    // be printed when the creation fails.
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&image, written)) << ::testing::PrintToString(shownTexts(boxes));
    EXPECT_TRUE(boxes.shown().empty()) << ::testing::PrintToString(shownTexts(boxes));
    const fs::path kindFolder = root / "out" / "DISK01" / "SURVEY" / "CHIKEI";
    // The DTD numbers do not follow the order of the if-chains: 1.00 delivers CHIKEI01, 1.10
    // CHIKEI02 and 2.00 CHIKEI03. The style sheet has the same base name.
    const std::string dtd = oneHundred() ? "CHIKEI01" : twoHundred() ? "CHIKEI03" : "CHIKEI02";
    // The files are delivered under running names and not under those they were added with:
    // one.dat and two.dat become GNAREC01.DAT and GNAREC02.DAT, map.dat becomes DMADAT01.DAT.
    for (const fs::path& file : {kindFolder / "CHIKEI.XML", kindFolder / (dtd + ".DTD"), kindFolder / (dtd + ".XSL"),
                                 kindFolder / "WORK" / "GENCHI_A" / "GNAREC01.DAT",
                                 kindFolder / "WORK" / "GENCHI_A" / "GNAREC02.DAT", kindFolder / "DATA" / "DMADAT01.DAT"})
        EXPECT_TRUE(fs::exists(file)) << file;
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDOMDocument& delivered = *holder;
    std::list<std::string> errors;
    // The validated load needs the DTD delivered beside the XML. Validation errors are collected
    // and printed if it fails.
    ASSERT_TRUE(delivered.load((kindFolder / "CHIKEI.XML").string(), errors, true)) << ::testing::PrintToString(errors);
    EXPECT_EQ(delivered.getDocument().getDocumentElement().getValue(), oneHundred() ? "CHIKEI" : "SURV_DATA");
    // Document order puts the WORK record's two files before the DATA record's file.
    EXPECT_EQ(names(delivered, "測量成果ファイル名"), (std::vector<std::string>{"GNAREC01.DAT", "GNAREC02.DAT", "DMADAT01.DAT"}));
    // These two elements exist for the project alone and must not reach the delivered XML.
    EXPECT_TRUE(names(delivered, "filepath").empty());
    EXPECT_TRUE(names(delivered, "測量細区分情報").empty());
    // Only 1.00 carries counts: two results, the first with two files and the second with one.
    if (oneHundred()) {
        EXPECT_EQ(names(delivered, "測量成果種類数"), std::vector<std::string>{"2"});
        EXPECT_EQ(names(delivered, "測量成果ファイル数"), (std::vector<std::string>{"2", "1"}));
    }
}

TEST_P(TopoImage, theSectionPutsEachRecordWithItsFilesBeforeTheOtherBlock)
{
    std::unique_ptr<IAssistFileCreater> writer(rule()->createAssistFileCreater());
    // The section is built straight from the sequence list, before any pruning for the image, so
    // this checks the builder apart from the image writer.
    XcsXmlNode section = writer->action(sequence(), CHIKEI_KIND.folder);
    ASSERT_FALSE(section.isNull());
    EXPECT_EQ(section.getValue(), oneHundred() ? "CHIKEI" : "SURV_DATA");
    EXPECT_EQ(section.getAttribute("DTD_version"), oneHundred() ? "1.0" : twoHundred() ? "2.0" : "1.1");
    std::vector<std::string> children;
    for (XcsXmlNode child = section.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        children.push_back(child.getValue());
    const std::string recordName = oneHundred() ? "測量成果詳細情報" : "測量成果情報";
    const std::string entryName = oneHundred() ? "測量成果ファイル情報" : "成果ファイル情報";
    if (oneHundred()) {
        // In 1.00 a single block wraps all detail records, so the two results do not show among
        // the root's children. In the later versions each record is a child of the root itself.
        EXPECT_EQ(children, (std::vector<std::string>{"ソフトウェア情報", "測量成果情報", "その他"}));
    } else {
        // The software block changes its place: 1.10 puts it first, giving software, record,
        // record, other. 2.00 has a differently named one at the very end, giving record, record,
        // other, software tag.
        std::vector<std::string> want = {"測量成果情報", "測量成果情報", "その他"};
        if (!twoHundred())
            want.insert(want.begin(), "ソフトウェア情報");
        else
            want.push_back("ソフトメーカ用TAG");
        EXPECT_EQ(children, want);
    }
    XcsXmlNodeList records = section.getElementsByTagName(recordName);
    ASSERT_EQ(records.getLength(), 2);
    // Two entries for the WORK record and one for the DATA record prove that a file is attached to
    // the record it follows in the list.
    EXPECT_EQ(records.item(0).getElementsByTagName(entryName).getLength(), 2);
    EXPECT_EQ(records.item(1).getElementsByTagName(entryName).getLength(), 1);
    // The entries stand at their record's end.
    EXPECT_EQ(records.item(0).getLastChild().getValue(), entryName);
    if (oneHundred()) {
        EXPECT_EQ(records.item(0).getElementsByTagName("測量成果ファイル数").item(0).getFirstChild().getValue(), "2");
        EXPECT_EQ(section.getElementsByTagName("測量成果種類数").item(0).getFirstChild().getValue(), "2");
    }
}

TEST_P(TopoImage, aSectionOfNoManagementFileIsAnEmptyRoot)
{
    std::unique_ptr<IAssistFileCreater> writer(rule()->createAssistFileCreater());
    // With no objects at all the writer still returns a root named for the version, so a caller
    // gets a node that is not null but has no children.
    XcsXmlNode empty = writer->action({}, CHIKEI_KIND.folder);
    EXPECT_EQ(empty.getValue(), oneHundred() ? "CHIKEI" : "SURV_DATA");
    EXPECT_TRUE(empty.getFirstChild().isNull());
    // A result file with no record before it is left out.
    std::list<IPelna*> stray = {first(CHIKEI_KIND.xml), files.front()};
    XcsXmlNode section = writer->action(stray, CHIKEI_KIND.folder);
    EXPECT_EQ(section.getElementsByTagName(oneHundred() ? "測量成果ファイル情報" : "成果ファイル情報").getLength(), 0);
}

// The writer takes the project-only elements out; a record without files beside records with
// them is never left out without a word: the file is not made, and the message names it.
TEST_P(TopoImage, theWriterDropsProjectOnlyElementsAndNamesRecordsWithoutFiles)
{
    // The part of the message that follows the names of the records. The checks below use
    // `rfind(text, 0) == 0`, which is true only if the message starts with that text, so the names
    // in front of it must match exactly and in document order.
    const std::string said = "にファイルが登録されていません。ファイルのない成果は管理ファイル「";
    if (oneHundred()) {
        // A record whose count is "00" and which holds no file entry. The 1.00 writer goes by the
        // text of the count, and "00" is not taken for a missing count as "0" or an empty element
        // is.
        const std::string counted =
            "<測量成果詳細情報><測量成果名称>二</測量成果名称><測量成果ファイル数>00</測量成果ファイル数><filepath>/a</filepath>"
            "</測量成果詳細情報>";
        std::unique_ptr<IImageCreater> writer(rule()->createImageCreater());
        // Three records with the counts "0", "00" and empty. The first and third are named as
        // having no files, the second is not, so the message begins with 「一」「三」.
        auto mixed = parse("<CHIKEI DTD_version=\"1.0\"><測量成果情報><測量成果種類数>3</測量成果種類数>"
                           "<測量成果詳細情報><測量成果名称>一</測量成果名称><測量成果ファイル数>0</測量成果ファイル数></測量成果詳細情報>" +
                           counted +
                           "<測量成果詳細情報><測量成果名称>三</測量成果名称><測量成果ファイル数></測量成果ファイル数></測量成果詳細情報>"
                           "</測量成果情報></CHIKEI>");
        {
            pelna::ScriptedMessageBox boxes;
            EXPECT_FALSE(writer->createXMLData(mixed.get()));
            ASSERT_EQ(shownTexts(boxes).size(), 1u);
            EXPECT_EQ(shownTexts(boxes).front().rfind("成果「一」「三」" + said, 0), 0u) << shownTexts(boxes).front();
        }
        auto document = parse("<CHIKEI DTD_version=\"1.0\"><測量成果情報><測量成果種類数>3</測量成果種類数>" + counted +
                              "</測量成果情報></CHIKEI>");
        // With only the "00" record left the writer accepts the document. It leaves the file count
        // as written but sets the number of results anew: 3 in the input becomes 1.
        EXPECT_TRUE(writer->createXMLData(document.get()));
        EXPECT_EQ(names(*document, "測量成果ファイル数"), std::vector<std::string>{"00"});
        EXPECT_EQ(names(*document, "測量成果種類数"), std::vector<std::string>{"1"});
        EXPECT_TRUE(names(*document, "filepath").empty());
        return;
    }
    const std::string one = "<測量成果情報><測量成果名称>一</測量成果名称><成果ファイル情報>"
                            "<filepath>/a</filepath><測量成果ファイル名>A.DAT</測量成果ファイル名></成果ファイル情報></測量成果情報>";
    // The entry of this record is an empty element. In these versions the presence of an entry
    // decides, not its content, so the record passes as one with a file.
    const std::string three = "<測量成果情報><測量成果名称>三</測量成果名称><成果ファイル情報/></測量成果情報>";
    std::unique_ptr<IImageCreater> writer(rule()->createImageCreater());
    {
        // Only the middle record has no entry, so it alone is named and the call is refused
        // although its neighbours could be delivered.
        auto mixed = parse("<SURV_DATA DTD_version=\"1.1\">" + one +
                           "<測量成果情報><測量成果名称>二</測量成果名称><測量細区分情報>X</測量細区分情報></測量成果情報>" + three +
                           "<その他/></SURV_DATA>");
        pelna::ScriptedMessageBox boxes;
        EXPECT_FALSE(writer->createXMLData(mixed.get()));
        ASSERT_EQ(shownTexts(boxes).size(), 1u);
        EXPECT_EQ(shownTexts(boxes).front().rfind("成果「二」" + said, 0), 0u) << shownTexts(boxes).front();
        EXPECT_EQ(names(*mixed, "測量成果名称"), (std::vector<std::string>{"一", "二", "三"})) << "no record is taken out";
    }
    // The same document without the refused record goes through, and the project-only path is
    // taken out of the first record.
    auto document = parse("<SURV_DATA DTD_version=\"1.1\">" + one + three + "<その他/></SURV_DATA>");
    pelna::ScriptedMessageBox boxes;
    EXPECT_TRUE(writer->createXMLData(document.get()));
    EXPECT_EQ(names(*document, "測量成果名称"), (std::vector<std::string>{"一", "三"}));
    EXPECT_TRUE(names(*document, "filepath").empty());
    EXPECT_TRUE(names(*document, "測量細区分情報").empty());
    EXPECT_TRUE(shownTexts(boxes).empty());
    // Records that all lack files leave nothing to deliver.
    auto none = parse("<SURV_DATA><測量成果情報><測量成果名称>二</測量成果名称></測量成果情報><その他/></SURV_DATA>");
    EXPECT_FALSE(writer->createXMLData(none.get()));
    EXPECT_EQ(shownTexts(boxes),
              std::vector<std::string>{"有効な測量成果情報が１つも登録されていません。イメージの作成が出来ません。"});
    // A document without records passes without a word.
    auto empty = parse("<SURV_DATA><その他/></SURV_DATA>");
    EXPECT_TRUE(writer->createXMLData(empty.get()));
    // Still the one message from the call before, so this call added none.
    EXPECT_EQ(shownTexts(boxes).size(), 1u);
}

// Without its "その他" block the section is the management record's own root; the image prunes a
// copy of it (project-only elements, empty ones), never the project's records.
TEST_P(TopoImage, aManagementRecordWithoutItsOtherBlockStaysAsItIsThroughTheImage)
{
    // The node belongs to the project's own management record, so the removal below changes the
    // project itself and not a copy.
    XcsXmlNode root = recordOf(first(CHIKEI_KIND.xml)).getXmlDocument()->getDocument().getDocumentElement();
    XcsXmlNodeList other = root.getElementsByTagName("その他");
    ASSERT_EQ(other.getLength(), 1);
    root.removeChild(other.item(0));
    // Taken after the block was removed, so the comparison at the end shows only what making the
    // image does.
    const std::vector<std::string> before = snapshot();
    IMAGE_INFO image = imageInfo();
    image.specIDs = {rules_survey_100::SURVEY_FOLDER, CHIKEI_KIND.folder};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    // Neither the result nor the messages are checked. The test asks only whether the project is
    // unchanged afterwards, however the image turns out.
    ImageOperator(PRODUCT).createImage(&image, written);
    EXPECT_EQ(snapshot(), before);
}

// Traced with a medium of 100 and 50 left: the first WORK file leaves 10, the second needs 40 and
// opens a new medium, which leaves 60, and the DATA file leaves 20. That is the value checked at
// the end.
TEST_P(TopoImage, aFileThatDoesNotFitStartsAMediumWithTheFoldersItNeeds)
{
    std::unique_ptr<IImageCreater> writer(rule()->createImageCreater());
    IMAGE_INFO image = imageInfo({});
    ImageList list;
    std::int64_t rest = 50;
    ASSERT_TRUE(writer->setImageData(list, 100, rest, &image));
    // The management file is empty here (the core sets its size), every result file 40 bytes: the
    // second work file opens a medium, which then holds the DATA file as well.
    std::vector<std::pair<unsigned, IMAGETYPE>> want = {{CHIKEI_KIND.folder, 2}, {CHIKEI_KIND.xml, 2}, {CHIKEI_KIND.work, 2}, {6039, 2},
                                                        {6041, 2}, {0, 0}};
    // What is repeated after the break depends on the version. 2.00 lists the SURVEY folder, its
    // XML, the kind's folder and its XML again, the older versions only the kind's folder. In all
    // of them the WORK and class folders follow before the file.
    if (twoHundred())
        want.insert(want.end(), {{rules_survey_100::SURVEY_FOLDER, 2}, {rules_survey_100::SURVEY_XML, 2}, {CHIKEI_KIND.folder, 2},
                                 {CHIKEI_KIND.xml, 2}});
    else
        want.push_back({CHIKEI_KIND.folder, 2});
    want.insert(want.end(), {{CHIKEI_KIND.work, 2}, {6039, 2}, {6041, 2}, {CHIKEI_KIND.data, 2}, {CHIKEI_KIND.dataFile, 2}});
    // Only 1.10 lists OTHRS here, and it does so although the folder holds no file.
    if (!oneHundred() && !twoHundred())
        want.push_back({CHIKEI_KIND.othrs, 2});
    EXPECT_EQ(reporttest::entries(list), want);
    EXPECT_EQ(rest, 20);
}

// A file of 40 bytes cannot fit on a medium of 39 even when a new one is opened, so the list must
// stop with one message and not go on opening media.
TEST_P(TopoImage, aFileLargerThanAMediumStopsTheList)
{
    std::unique_ptr<IImageCreater> writer(rule()->createImageCreater());
    IMAGE_INFO image = imageInfo({});
    ImageList list;
    std::int64_t rest = 39;
    pelna::ScriptedMessageBox boxes;
    EXPECT_FALSE(writer->setImageData(list, 39, rest, &image));
    ASSERT_EQ(shownTexts(boxes).size(), 1u);
    EXPECT_NE(shownTexts(boxes).front().find("ファイルサイズがメディアサイズを超えています。"), std::string::npos);
    // A file exactly as large as the medium fits.
    ImageList fitting;
    // The limit is inclusive: with 40 left the first file fills the medium exactly, and each
    // following file of 40 opens and fills the next.
    rest = 40;
    EXPECT_TRUE(writer->setImageData(fitting, 40, rest, &image));
}

// Runs on the base fixture, whose project lacks the results that TopoImage adds. The probe calls
// the list creation directly, without medium breaks, so only the choice of objects is tested.
TEST_P(TopoEditions, aKindWithoutResultFilesListsItsFoldersUpTo110AndNothingIn200)
{
    ListProbe probe(rule());
    std::list<IPelna*> objects;
    ASSERT_TRUE(probe.createImageList(objects));
    std::vector<unsigned> types;
    for (IPelna* object : objects)
        types.push_back(object->getType().pelnaID);
    if (twoHundred())
        EXPECT_TRUE(types.empty());
    else if (oneHundred())
        EXPECT_EQ(types, std::vector<unsigned>{CHIKEI_KIND.folder});
    else
        EXPECT_EQ(types, (std::vector<unsigned>{CHIKEI_KIND.folder, CHIKEI_KIND.work, CHIKEI_KIND.data, CHIKEI_KIND.othrs}));
}

// Runs the TopoImage tests once for each entry of EDITIONS, with the edition's name as the suffix
// of the test name.
INSTANTIATE_TEST_SUITE_P(Topo, TopoImage, ::testing::ValuesIn(topotest::EDITIONS), topotest::editionName);

}  // namespace
