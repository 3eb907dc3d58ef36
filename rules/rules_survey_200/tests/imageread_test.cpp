// SURVEY.XML read back into a SURVEY 2.00 project: of its own edition, and of 1.00 through the
// conversion files; its documents registered with their class and delivery name; and broken
// files refused with the load's message before anything changes.

#include <algorithm>
#include <filesystem>
#include <list>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/iimagereader.h"
#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_200/rule.h"
#include "rules/rules_survey_100/tests/checkfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_survey_100;
using reporttest::recordOf;

namespace {

// The 1.00 form keeps both areas inside one 場所情報 container, behind a count, and its survey
// likewise under one 測量情報. Its guideline value 土木200207-01 is the one value the conversion test
// expects to come out changed.
const char* const SURVEY_100 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE SURVEY SYSTEM "SURV01.DTD">
<SURVEY DTD_version="1.0">
  <基礎情報><適用要領基準>土木200207-01</適用要領基準></基礎情報>
  <ソフトウェア情報><ソフトウェア名>測量成果作成</ソフトウェア名></ソフトウェア情報>
  <場所情報>
    <測量区域数>2</測量区域数>
    <測量区域情報><測量区域番号>1</測量区域番号><測量区域名>本町地区</測量区域名>
      <西側境界座標経度>1393000</西側境界座標経度><東側境界座標経度>1394500</東側境界座標経度>
      <北側境界座標緯度>0354500</北側境界座標緯度><南側境界座標緯度>0353000</南側境界座標緯度></測量区域情報>
    <測量区域情報><測量区域番号>2</測量区域番号><測量区域名>駅前地区</測量区域名>
      <西側境界座標経度>1395000</西側境界座標経度><東側境界座標経度>1396000</東側境界座標経度>
      <北側境界座標緯度>0356000</北側境界座標緯度><南側境界座標緯度>0355000</南側境界座標緯度></測量区域情報>
  </場所情報>
  <測量情報>
    <測量種類数>1</測量種類数>
    <測量種類細部情報><測量区域No>1</測量区域No><測量区分>基準点測量</測量区分><測量細区分>3級基準点測量</測量細区分>
      <測量記録フォルダパス名>KITEN/WORK/W01</測量記録フォルダパス名></測量種類細部情報>
  </測量情報>
  <その他><受注者説明文>本町地区の基準点測量</受注者説明文><予備>予備その1</予備></その他>
</SURVEY>
)";

// The 2.00 form has no containers or counts: each area is a 場所情報 and each survey a 測量情報 directly
// below the root. That makes one management part, two areas and three surveys, the six records the
// cutting test expects. T1 marks the management part, and 地図情報レベル occurs once, nested in 等級精度.
const char* const SURVEY_200 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE SURVEY SYSTEM "SURV03.DTD">
<SURVEY DTD_version="2.0">
  <基礎情報><適用要領基準>土木200406-01</適用要領基準>
    <基準点測量成果格納用フォルダ名>KITEN</基準点測量成果格納用フォルダ名>
    <ドキュメント格納用フォルダ名>DOC</ドキュメント格納用フォルダ名></基礎情報>
  <場所情報><測量区域番号>1</測量区域番号><測量区域名>本町地区</測量区域名>
    <西側境界座標経度>1393000</西側境界座標経度><東側境界座標経度>1394500</東側境界座標経度>
    <北側境界座標緯度>0354500</北側境界座標緯度><南側境界座標緯度>0353000</南側境界座標緯度></場所情報>
  <場所情報><測量区域番号>2</測量区域番号><測量区域名>駅前地区</測量区域名>
    <西側境界座標経度>1395000</西側境界座標経度><東側境界座標経度>1396000</東側境界座標経度>
    <北側境界座標緯度>0356000</北側境界座標緯度><南側境界座標緯度>0355000</南側境界座標緯度></場所情報>
  <測量情報><測量区域No>1</測量区域No><測量区分>基準点測量</測量区分><測量細区分>3級基準点測量</測量細区分>
    <等級精度><等級>13</等級></等級精度><測量記録フォルダパス名>KITEN/WORK/W01</測量記録フォルダパス名></測量情報>
  <測量情報><測量区域No>1</測量区域No><測量区分>水準測量</測量区分><測量細区分>3級水準測量</測量細区分>
    <等級精度><等級>13</等級></等級精度><測量記録フォルダパス名>SUIJUN/WORK/W01</測量記録フォルダパス名></測量情報>
  <測量情報><測量区域No>2</測量区域No><測量区分>地形測量</測量区分><測量細区分>数値地形図データ作成</測量細区分>
    <等級精度><地図情報レベル>500</地図情報レベル></等級精度><測量記録フォルダパス名>CHIKEI/WORK/W01</測量記録フォルダパス名></測量情報>
  <その他><受注者説明文>本町地区の測量</受注者説明文></その他>
  <ソフトメーカ用TAG>T1</ソフトメーカ用TAG>
</SURVEY>
)";

// Each test writes a medium below root, reads it with readPart or with a reader of its own, and
// then looks at the project's objects through first and all. The medium and the project are
// separate trees, so what a test finds in the project came with the fixture or through the read.
class SurveyRead : public surveytest::CheckFixture {
protected:
    // The project is of edition DEF_2004_6 in every test here. Only the edition given to readPart
    // changes, and that one describes the file being read.
    SurveyRead() : CheckFixture("DEF_2004_6", "V200") {}

    // SURVEY.XML in the medium's SURVEY folder, with documents of these names in DOC.
    fs::path medium(const std::string& xml, const std::vector<std::string>& documents = {})
    {
        const fs::path survey = root / "medium" / "SURVEY";
        // Creates SURVEY and DOC in one call and accepts folders that already exist. DOC is there
        // even when no document is asked for. Files of an earlier call are not cleared, so a test
        // that builds the medium twice has to remove it first.
        fs::create_directories(survey / "DOC");
        reporttest::writeFile(survey / "SURVEY.XML", xml);
        for (const std::string& name : documents)
            reporttest::writeFile(survey / "DOC" / name, "document");
        // Callers reach the SURVEY folder and DOC through parent_path() of this result.
        return survey / "SURVEY.XML";
    }

    // The edition is that of the file, such as DEF_2002_7 for a 1.00 file going into this 2.00
    // project. A file that cannot be loaded is reported by a PelnaCoreException that passes
    // through here, not by a false result.
    bool readPart(const fs::path& xml, const char* edition)
    {
        READIMAGE_INFO info;
        info.files = {{SURVEY_FOLDER, xml.string()}};
        info.flag = true;
        return ImageOperator(surveytest::PRODUCT).readPartImage(SURVEY_FOLDER, &info, edition);
    }

    // What the project holds below SURVEY: each object's type, name and record values.
    std::vector<std::string> snapshot()
    {
        // The state is kept as text, not as object pointers, so it can still be compared after a
        // read has replaced or deleted objects. Comparing two snapshots also compares the order of
        // the objects within each type.
        std::vector<std::string> lines;
        for (unsigned type : {SURVEY_XML, LOCATION_RECORD, DOCUMENT_FILE}) {
            for (IPelna* object : all(type)) {
                std::string line = std::to_string(type) + " " + object->getName();
                // Only objects with the XML role have a record to ask. The same four elements are
                // asked of each record whatever its type, so an area adds its name and leaves the
                // elements it does not have without a value.
                if (object->hasRole(ROLE_XMLDATA))
                    for (const char* element : {"適用要領基準", "受注者説明文", "測量区域名", "ドキュメント種類"})
                        line += "|" + recordOf(object).getData(element);
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::vector<std::string> valuesOf(IPelna* record, const std::vector<std::string>& elements)
    {
        // The values come back in the order of the elements asked for, so an expected list can be
        // written in that same order.
        std::vector<std::string> values;
        for (const std::string& element : elements)
            values.push_back(recordOf(record).getData(element));
        return values;
    }
};

// The edition DEF_2002_7 has the file read as 1.00 and converted on the way into the project. The
// checks cover three results: values carried over, values the conversion sets, and documents found
// in DOC.
TEST_F(SurveyRead, aSurvey100XmlReadsIntoA200ProjectWithEveryValue)
{
    const fs::path xml = medium(SURVEY_100, {"SUVRP.PDF", "MEETS001.PDF"});
    // A folder among the documents gives DOC three entries, of which two are files.
    fs::create_directories(xml.parent_path() / "DOC" / "OLD");
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(readPart(xml, "DEF_2002_7"));

    IPelna* management = first(SURVEY_XML);
    // 土木200207-01 in the file becomes 土木200406-01 in the project, while the contractor's text and
    // 予備 arrive unchanged. The three folder names KITEN, YOUCHI and DOC do not occur as elements
    // in the 1.00 file, so they are not copied from it.
    EXPECT_EQ(valuesOf(management, {"適用要領基準", "受注者説明文", "予備", "基準点測量成果格納用フォルダ名",
                                    "用地測量成果格納用フォルダ名", "ドキュメント格納用フォルダ名"}),
              (std::vector<std::string>{"土木200406-01", "本町地区の基準点測量", "予備その1", "KITEN", "YOUCHI", "DOC"}));
    const std::vector<IPelna*> areas = all(LOCATION_RECORD);
    // Must stop the test on failure, because the two areas are indexed below.
    ASSERT_EQ(areas.size(), 2u);
    const std::vector<std::string> elements = {"測量区域番号",     "測量区域名",       "西側境界座標経度",
                                               "東側境界座標経度", "北側境界座標緯度", "南側境界座標緯度"};
    // Coordinates are compared as text: 0354500 has to keep its leading zero, which a pass through
    // a number would lose.
    EXPECT_EQ(valuesOf(areas[0], elements),
              (std::vector<std::string>{"1", "本町地区", "1393000", "1394500", "0354500", "0353000"}));
    EXPECT_EQ(valuesOf(areas[1], elements),
              (std::vector<std::string>{"2", "駅前地区", "1395000", "1396000", "0356000", "0355000"}));

    const std::vector<IPelna*> documents = all(DOCUMENT_FILE);
    ASSERT_EQ(documents.size(), 2u) << "the sub-folder of DOC is passed over";
    std::vector<std::string> described;
    // Joins class, recorded file name and delivery name into one string, such as
    // 協議書:MEETS001.PDF:MEETS001.PDF. A class given to the wrong file then fails, which separate
    // lists would not show.
    for (IPelna* document : documents)
        described.push_back(recordOf(document).getData("ドキュメント種類") + ":" +
                            recordOf(document).getData("ドキュメントファイル名") + ":" + document->getImageName());
    // Sorted so that the order in which the folder is walked does not matter. In UTF-8 協 (E5 8D
    // 94) comes before 実 (E5 AE 9F), which gives the order of the expected list.
    std::sort(described.begin(), described.end());
    EXPECT_EQ(described, (std::vector<std::string>{"協議書:MEETS001.PDF:MEETS001.PDF", "実施報告書:SUVRP.PDF:SUVRP.PDF"}));
}

TEST_F(SurveyRead, aSurveyXmlOfTheProjectsEditionIsReadBesideItsOwnDtd)
{
    // The medium's DTD of that name says nothing of the records: the reader's own is used.
    const fs::path xml = medium(SURVEY_200, {"SPECS.PDF"});
    // This DTD allows SURVEY no content at all, so a reader that validated against it would refuse
    // the file at the root's first child.
    reporttest::writeFile(xml.parent_path() / "SURV03.DTD", "<!ELEMENT SURVEY EMPTY>");
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(readPart(xml, "DEF_2004_6"));
    // T1 stands only in the file, so finding it shows that the management record was filled from
    // there.
    EXPECT_EQ(recordOf(first(SURVEY_XML)).getData("ソフトメーカ用TAG"), "T1");
    EXPECT_EQ(all(LOCATION_RECORD).size(), 2u);
    ASSERT_EQ(all(DOCUMENT_FILE).size(), 1u);
    EXPECT_EQ(recordOf(first(DOCUMENT_FILE)).getData("ドキュメント種類"), "特記仕様書");
}

// Calls createConvertList by itself, the step that splits one file into a document for each
// record, paired with the type of object it is meant for. The order matters as well as the number.
TEST_F(SurveyRead, theTwoHundredReaderCutsTheFileIntoItsRecordsInTheFilesOrder)
{
    std::unique_ptr<IImageReader> reader(rules_survey_200::Rule::getInstance()->createImageReader());
    IImageReader::ConvertList list;
    ASSERT_TRUE(reader->createConvertList(medium(SURVEY_200).string(), list));
    std::vector<unsigned> types;
    std::vector<std::string> texts;
    for (auto& [document, type] : list) {
        types.push_back(type);
        // Asks each type for an element that is particular to it: the maker's tag for the
        // management part, the name for an area, the survey class for the rest. A document paired
        // with the wrong type would give a different text.
        texts.push_back(document->getXmlData(type == SURVEY_XML ? "ソフトメーカ用TAG" : type == LOCATION_RECORD
                                                                                        ? "測量区域名"
                                                                                        : "測量区分"));
    }
    // One management record, two areas and three surveys, six in all, with the management record
    // first.
    EXPECT_EQ(types, (std::vector<unsigned>{SURVEY_XML, LOCATION_RECORD, LOCATION_RECORD, KITEN_INFO, KITEN_INFO,
                                            KITEN_INFO}));
    EXPECT_EQ(texts, (std::vector<std::string>{"T1", "本町地区", "駅前地区", "基準点測量", "水準測量", "地形測量"}));
    // The management document keeps the root's version attribute, so it is more than the copied
    // child elements.
    EXPECT_EQ(list.front().first->getDocument().getDocumentElement().getAttribute("DTD_version"), "2.0");
    // The last entry is the third survey, 地形測量. Its level lies inside 等級精度, so getXmlData has to
    // look below the direct children.
    EXPECT_EQ(list.back().first->getXmlData("地図情報レベル"), "500") << "values nested in a block";
    // The list holds plain pointers and the caller owns the documents, so they are deleted here.
    for (auto& entry : list)
        delete entry.first;
}

// A whole read gets two roots and a file map. The documents lie only under the medium, while
// SURVEY.XML is in the work folder too. Each map entry carries a medium number, which has to reach
// the object of the same path.
TEST_F(SurveyRead, aWholeImageFillsTheSurveyFolderAndGivesEachFileItsMedium)
{
    const fs::path xml = medium(SURVEY_200, {"SUVRP.PDF", "MEETS001.PDF"});
    const fs::path work = root / "work";
    fs::create_directories(work / "SURVEY");
    fs::copy_file(xml, work / "SURVEY" / "SURVEY.XML");
    // Value initialisation starts taken as false, so a true value after the read was set by it.
    // The map stores pointers to these four, so they have to outlive the call.
    READFILE_INFO management{}, dtd{}, report{}, meeting{};
    management.mediaNum = 1;
    dtd.mediaNum = 1;
    // A number different from the others shows that each object gets the number of its own entry,
    // not one number for the whole read.
    report.mediaNum = 2;
    meeting.mediaNum = 1;
    ReadFileMap files = {{"SURVEY/SURVEY.XML", &management},
                         {"SURVEY/SURV03.DTD", &dtd},
                         {"SURVEY/DOC/SUVRP.PDF", &report},
                         // Another name in another case: the file map's names are upper case.
                         {"SURVEY/DOC/MEETS01.PDF", &meeting}};
    std::unique_ptr<IImageReader> reader(rules_survey_200::Rule::getInstance()->createImageReader());
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(reader->readAllImage((root / "medium").string(), work.string(), files, 1, 2));

    EXPECT_EQ(recordOf(first(SURVEY_XML)).getData("受注者説明文"), "本町地区の測量");
    EXPECT_EQ(all(LOCATION_RECORD).size(), 2u);
    // Gives -1 for a missing object or one without the media role. That keeps both apart from 0,
    // the number of a document for which the map has no entry.
    auto mediumOf = [](IPelna* object) {
        return object && object->hasRole(ROLE_MEDIA) ? dynamic_cast<PelnaMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum()
                                                     : -1;
    };
    EXPECT_EQ(mediumOf(first(SURVEY_XML)), 1);
    EXPECT_EQ(mediumOf(first(SURVEY_DTD)), 1);
    std::vector<std::string> documents;
    for (IPelna* document : all(DOCUMENT_FILE))
        documents.push_back(document->getImageName() + ":" + std::to_string(mediumOf(document)));
    std::sort(documents.begin(), documents.end());
    // MEETS001.PDF is registered because it lies in DOC, although the map only knows MEETS01.PDF.
    // Its number stays 0, while the report takes the 2 from its entry.
    EXPECT_EQ(documents, (std::vector<std::string>{"MEETS001.PDF:0", "SUVRP.PDF:2"}));
    EXPECT_TRUE(management.taken && dtd.taken && report.taken);
    EXPECT_FALSE(meeting.taken) << "no object took the entry whose name matches none";
}

TEST_F(SurveyRead, aWholeImageWithoutSurveyXmlHoldsNoSurveyData)
{
    const fs::path work = root / "work";
    // The SURVEY folder exists but is empty, so it is the missing file and not a missing folder
    // that is tested.
    fs::create_directories(work / "SURVEY");
    ReadFileMap files;
    std::unique_ptr<IImageReader> reader(rules_survey_200::Rule::getInstance()->createImageReader());
    const std::vector<std::string> before = snapshot();
    // A missing SURVEY.XML is an ordinary false, unlike a broken one, which throws. The comparison
    // after it shows that the project was left alone.
    EXPECT_FALSE(reader->readAllImage((root / "medium").string(), work.string(), files, 1, 1));
    EXPECT_EQ(snapshot(), before);
}

// A DOC folder linked out of the medium, or a linked document in it: nothing behind a link is
// registered, in a part read or a whole one, and the log tab names the link.
TEST_F(SurveyRead, aLinkedDocFolderOrDocumentIsNamedAndNothingBehindItIsRegistered)
{
    // Lies beside the medium, below the same root, so the link targets are real and readable. If
    // SECRET.PDF is not registered, that is because of the link and not because the file is
    // missing.
    const fs::path outside = root / "outside";
    reporttest::writeFile(outside / "SECRET.PDF", "secret");
    const fs::path work = root / "work";
    fs::create_directories(work / "SURVEY");
    struct Case {
        const char* what;
        bool whole;
        bool folder;
    };
    // The four cases combine part or whole read with a linked folder or a linked file, and all go
    // through the same checks.
    for (const Case c : {Case{"part read, linked DOC", false, true}, Case{"part read, linked file", false, false},
                         Case{"whole read, linked DOC", true, true}, Case{"whole read, linked file", true, false}}) {
        SCOPED_TRACE(c.what);
        // Clears the files and links of the previous case. remove_all deletes a link itself and
        // not its target, so the outside folder is still there for the next case.
        fs::remove_all(root / "medium");
        const fs::path xml = medium(SURVEY_200, {"SUVRP.PDF"});
        const fs::path doc = xml.parent_path() / "DOC";
        if (c.folder) {
            // The real DOC has to go before a link can take its name. SUVRP.PDF goes with it,
            // which is why the folder cases expect no document at all.
            fs::remove_all(doc);
            fs::create_directory_symlink(outside, doc);
        } else {
            // Here the link stands beside the real SUVRP.PDF, which must still be registered: a
            // link is passed over without ending the walk.
            fs::create_symlink(outside / "SECRET.PDF", doc / "SECRET.PDF");
        }
        // The work folder is kept from case to case, so from the second case on the copy has to
        // replace an existing file. Without the option copy_file would throw.
        fs::copy_file(xml, work / "SURVEY" / "SURVEY.XML", fs::copy_options::overwrite_existing);
        // A fresh project for each case, so that documents registered by the case before are not
        // counted again.
        removeProject();
        buildProject();
        CWinApp app;
        // Created anew in each pass, so the log holds only the entries of this case.
        designtest::RecordingMainWindow window;
        pelna::ScriptedMessageBox boxes;
        if (c.whole) {
            ReadFileMap files;
            std::unique_ptr<IImageReader> reader(rules_survey_200::Rule::getInstance()->createImageReader());
            ASSERT_TRUE(reader->readAllImage((root / "medium").string(), work.string(), files, 1, 1));
        } else {
            ASSERT_TRUE(readPart(xml, "DEF_2004_6"));
        }
        std::vector<std::string> documents;
        for (IPelna* document : all(DOCUMENT_FILE))
            documents.push_back(document->getImageName());
        EXPECT_EQ(documents, c.folder ? std::vector<std::string>{} : std::vector<std::string>{"SUVRP.PDF"});
        std::vector<std::string> links;
        // Keeps just the entries that speak of a link, so other messages of the read do not
        // disturb the comparison.
        for (const designtest::LogEntry& entry : window.log)
            if (entry.content.find("リンク") != std::string::npos)
                links.push_back(entry.content);
        // For a linked folder only the folder is named, not the file behind it. The comparison
        // below also demands that there is exactly one such entry.
        const fs::path link = c.folder ? doc : doc / "SECRET.PDF";
        EXPECT_EQ(links, std::vector<std::string>{"「" + link.string() + "」はリンクのため読み込みません。"});
    }
}

// One way of spoiling a file, with the edition it is read as. The text in what names the case in
// the test output.
struct Broken {
    const char* what;
    std::string xml;
    const char* edition;
};

// GoogleTest finds this function by argument-dependent lookup and prints the short name. Otherwise
// it would print the parameter as raw bytes.
void PrintTo(const Broken& b, std::ostream* out)
{
    *out << b.what;
}

class SurveyReadBroken : public SurveyRead, public ::testing::WithParamInterface<Broken> {};

TEST_P(SurveyReadBroken, isRefusedWithTheLoadMessageAndTheProjectStaysAsItWas)
{
    set(first(SURVEY_XML), "受注者説明文", "前からの説明");
    // Taken after the description was set to a text that no broken file contains, so an
    // overwritten management record would show as a difference.
    const std::vector<std::string> before = snapshot();
    const fs::path xml = medium(GetParam().xml, {"SUVRP.PDF"});
    pelna::ScriptedMessageBox boxes;
    try {
        readPart(xml, GetParam().edition);
        // Reached only when the read returns normally, whether with true or with false.
        ADD_FAILURE() << "no exception";
    } catch (const PelnaCoreException& e) {
        const std::string text = e.what();
        // rfind with position 0 can only match at the very start, so the result is 0 if the
        // message begins with this text and npos otherwise.
        EXPECT_EQ(text.rfind("ファイルのオープンに失敗しました｡\nファイル: SURVEY.XML\n", 0), 0u) << text;
        // Only the label is checked, since the line differs from case to case.
        EXPECT_NE(text.find("行: "), std::string::npos) << text;
    }
    EXPECT_EQ(snapshot(), before);
}

// The first three are not well-formed: two are cut at half their bytes, so the closing root tag is
// missing, and one closes 基礎情報 while 適用要領基準 is still open. The last is well-formed and fails only
// against the DTD. Its replace with length 0 removes nothing and inserts 余分 before その他.
const Broken BROKEN[] = {
    {"truncated", std::string(SURVEY_200).substr(0, std::string(SURVEY_200).size() / 2), "DEF_2004_6"},
    {"truncated 1.00", std::string(SURVEY_100).substr(0, std::string(SURVEY_100).size() / 2), "DEF_2002_7"},
    {"an element left open",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SURVEY SYSTEM \"SURV03.DTD\">\n"
     "<SURVEY DTD_version=\"2.0\"><基礎情報><適用要領基準>x</基礎情報></SURVEY>\n",
     "DEF_2004_6"},
    {"an element its DTD does not know",
     std::string(SURVEY_200).replace(std::string(SURVEY_200).find("<その他>"), 0, "<余分>x</余分>"), "DEF_2004_6"},
};

INSTANTIATE_TEST_SUITE_P(Files, SurveyReadBroken, ::testing::ValuesIn(BROKEN));

}  // namespace
