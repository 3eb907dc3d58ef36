// The river kind read back from a medium: results of two sub-folder kinds and of OTHRS with their
// files and values, every result-file kind given its medium number, a subdivision conversion that
// leaves OTHRS as delivered, a project file that does not load, and no read of another version.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/surveykind/assistfilereader.h"
#include "riverfixture.h"
#include "rules/rules_river_100/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rivertest;

namespace {

using Texts = std::vector<std::string>;

// exchange is protected in the reader; opening it here lets a test run the subdivision conversion
// alone on a document it built.
class OpenRiverReader : public rules_river_100::ImageReader {
public:
    OpenRiverReader() : ImageReader(rules_river_100::Rule::getInstance()) {}
    using ImageReader::exchange;
};

// Writes a medium by hand below root, reads it through the operator or the reader itself, and
// turns what entered the project into text lines that compare in one step.
class RiverReading : public RiverFixture {
protected:
    // A medium's KASEN folder with a WORK result of 水準基標測量, a DATA result of 定期縦断測量 and an
    // OTHRS result; its management file.
    fs::path medium()
    {
        const fs::path kasen = root / "medium" / "SURVEY" / "KASEN";
        // Each file holds its own path as text, so no two files on the medium have the same
        // content.
        for (const char* file : {"WORK/SUIHYO_A/WAA001.PDF", "WORK/SUIHYO_A/WAA002.PDF", "DATA/JUDAN_A/DBA001.PDF",
                                 "OTHRS/OZ0001.PDF"})
            reporttest::writeFile(kasen / file, std::string(file) + "\n");
        // Builds one result element with its folders, name, fixed date and files in the order
        // given.
        const auto entry = [](const std::string& category, const std::string& subdivision, const std::string& name,
                              const std::vector<std::string>& files) {
            std::string text = "<測量成果情報><測量区分フォルダ名>KASEN</測量区分フォルダ名><測量成果区分フォルダ名>" +
                               category + "</測量成果区分フォルダ名>";
            // OTHRS has no sub-folders, so its entry is written without the element instead of
            // with an empty one.
            if (!subdivision.empty())
                text += "<測量細区分フォルダ名>" + subdivision + "</測量細区分フォルダ名>";
            text += "<測量成果名称>" + name + "</測量成果名称><測量年月日>2004-06-30</測量年月日>";
            for (const std::string& file : files)
                text += "<成果ファイル情報><測量成果ファイル名>" + file + "</測量成果ファイル名></成果ファイル情報>";
            return text + "</測量成果情報>";
        };
        const fs::path xml = kasen / "KASEN.XML";
        // The document type names KASEN01.DTD, but this helper puts no such file on the medium.
        // Software and contractor values are included so that the management record can be checked
        // as well as the results.
        reporttest::writeFile(
            xml, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SURV_DATA SYSTEM \"KASEN01.DTD\">\n"
                 "<SURV_DATA DTD_version=\"1.0\"><ソフトウェア情報><ソフトウェア名>測量ソフト</ソフトウェア名>"
                 "<バージョン情報>2.1</バージョン情報><ソフトウェアメーカ名>測量社</ソフトウェアメーカ名></ソフトウェア情報>" +
                     entry("WORK", "SUIHYO_A", "観測手簿", {"WAA001.PDF", "WAA002.PDF"}) +
                     entry("DATA", "JUDAN_A", "縦断面図", {"DBA001.PDF"}) +
                     entry("OTHRS", "", "河川測量網図", {"OZ0001.PDF"}) +
                     "<その他><受注者説明文>河川測量の説明</受注者説明文></その他></SURV_DATA>\n");
        return xml;
    }

    // Each result entry with its folders, date and files (delivery name and place on the medium).
    Texts results()
    {
        Texts lines;
        // Result entries have the number after their sub-folder's type, and their files the next
        // one: SUIHYO in WORK is 6124, its results 6125 and its files 6126. The order of this list
        // is the order of the lines, whatever the order in the XML.
        for (unsigned type : {WORK_SUIHYO + 1, DATA_JUDAN + 1, OTHRS_RESULT}) {
            for (IPelna* result : all(type)) {
                PelnaXmlData& record = reporttest::recordOf(result);
                std::string line = result->getName() + " " + record.getData("測量成果区分フォルダ名") + "/" +
                                   record.getData("測量細区分フォルダ名") + " " + record.getData("測量年月日");
                for (IPelna* file : all(type + 1)) {
                    // all gives the files of every result of the type, so those hanging below
                    // another result are passed over by comparing tree nodes.
                    if (file->getTreeMainRef()->getParentNode() != result->getTreeMainRef())
                        continue;
                    // The path is made relative to the medium, which keeps the temporary root out
                    // of the expected texts and shows a file taken from elsewhere by a different
                    // path.
                    const std::string path = dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
                    line += " " + file->getImageName() + "@" + fs::relative(path, root / "medium").string();
                }
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Reads the KASEN part alone, with its management file given by path, as the operator does for
    // a partial read.
    bool read(const fs::path& xml, const char* version = "DEF_2003_3")
    {
        READIMAGE_INFO info;
        info.files = {{KASEN_FOLDER, xml.string()}};
        info.flag = true;
        return ImageOperator(controltest::PRODUCT).readPartImage(KASEN_FOLDER, &info, version);
    }

    std::unique_ptr<IImageReader> reader()
    {
        // The rule hands out a bare pointer; wrapping it at once gives it an owner even when an
        // assertion leaves the test early.
        return std::unique_ptr<IImageReader>(rules_river_100::Rule::getInstance()->createImageReader());
    }
};

TEST_F(RiverReading, aMediumReadsBackEveryResultOfEachSubFolderKindWithItsFilesAndValues)
{
    // The subdivision entries come first, so that the project already has SUIHYO_A and JUDAN_A,
    // the sub-folders the medium's results name.
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    ASSERT_NE(addSubdivision("定期縦断測量A"), nullptr);
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(read(medium()));

    // The OTHRS line has nothing between the slash and the date, because that result was delivered
    // without a subdivision folder.
    EXPECT_EQ(results(), (Texts{
                             "観測手簿 WORK/SUIHYO_A 2004-06-30 WAA001.PDF@SURVEY/KASEN/WORK/SUIHYO_A/WAA001.PDF "
                             "WAA002.PDF@SURVEY/KASEN/WORK/SUIHYO_A/WAA002.PDF",
                             "縦断面図 DATA/JUDAN_A 2004-06-30 DBA001.PDF@SURVEY/KASEN/DATA/JUDAN_A/DBA001.PDF",
                             "河川測量網図 OTHRS/ 2004-06-30 OZ0001.PDF@SURVEY/KASEN/OTHRS/OZ0001.PDF",
                         }));
    // These two values come from opposite ends of the XML, the software block before the results
    // and the remarks after them, so the whole document was taken in.
    PelnaXmlData& management = reporttest::recordOf(first(KASEN_XML));
    EXPECT_EQ(management.getData("ソフトウェア名"), "測量ソフト");
    EXPECT_EQ(management.getData("受注者説明文"), "河川測量の説明");
    EXPECT_EQ(takeLog(), Texts{});
}

// A link on the medium at a result file's place is never followed: the file comes back with no
// path, the check reports it missing, and nothing outside the medium enters the project.
TEST_F(RiverReading, aLinkStandingForAResultFileIsNeverFollowed)
{
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    ASSERT_NE(addSubdivision("定期縦断測量A"), nullptr);
    const fs::path xml = medium();
    const fs::path linked = xml.parent_path() / "WORK" / "SUIHYO_A" / "WAA002.PDF";
    // The delivered file must go first, since create_symlink fails on a name already in use.
    fs::remove(linked);
    reporttest::writeFile(root / "outside.pdf", "not the medium's\n");
    fs::create_symlink(root / "outside.pdf", linked);
    pelna::ScriptedMessageBox boxes;
    // The answer of read is not asserted: the test rests on what the project holds afterwards.
    read(xml);

    // front on an empty list is undefined, so this has to stop the test and not just record a
    // failure.
    ASSERT_FALSE(results().empty());
    // The line ends after WAA001.PDF, so the linked file is not among the files of the result that
    // names it.
    EXPECT_EQ(results().front(),
              "観測手簿 WORK/SUIHYO_A 2004-06-30 WAA001.PDF@SURVEY/KASEN/WORK/SUIHYO_A/WAA001.PDF");
    // Looks at every file of the type, not only those below the first result, so a file attached
    // elsewhere with the link's path is caught too.
    for (IPelna* file : all(WORK_SUIHYO + 2))
        EXPECT_NE(dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath(), linked.string());
}

// The letter of a delivered 精度管理表 (O1?###) names no one of the river's classes: the result comes
// back related to no subdivision entry, and its files keep the names they were delivered with.
TEST_F(RiverReading, anOthrsResultWhoseFilesCarryASubdivisionLetterKeepsTheirDeliveredNames)
{
    // Both entries end in the letter A, so the A of O1A001.PDF could not single out one of them
    // even if it were taken for a subdivision.
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    ASSERT_NE(addSubdivision("定期縦断測量A"), nullptr);
    const fs::path kasen = root / "medium" / "SURVEY" / "KASEN";
    reporttest::writeFile(kasen / "OTHRS" / "O1A001.PDF", "precision\n");
    reporttest::writeFile(kasen / "OTHRS" / "O1A002.PDF", "precision\n");
    const fs::path xml = kasen / "KASEN.XML";
    // Written here and not by medium, whose OTHRS file OZ0001.PDF carries no subdivision letter.
    reporttest::writeFile(
        xml, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SURV_DATA SYSTEM \"KASEN01.DTD\">\n"
             "<SURV_DATA DTD_version=\"1.0\"><測量成果情報><測量区分フォルダ名>KASEN</測量区分フォルダ名>"
             "<測量成果区分フォルダ名>OTHRS</測量成果区分フォルダ名><測量成果名称>精度管理表</測量成果名称>"
             "<成果ファイル情報><測量成果ファイル名>O1A001.PDF</測量成果ファイル名></成果ファイル情報>"
             "<成果ファイル情報><測量成果ファイル名>O1A002.PDF</測量成果ファイル名></成果ファイル情報></測量成果情報>"
             "<その他/></SURV_DATA>\n");
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(read(xml));
    Texts names;
    for (IPelna* file : all(OTHRS_RESULT + 1))
        names.push_back(file->getImageName());
    // This is the case for which NamingRule falls back on the stored file name when the result has
    // no related subdivision entry.
    EXPECT_EQ(names, (Texts{"O1A001.PDF", "O1A002.PDF"}));
}

TEST_F(RiverReading, everyResultFileKindOfTheRiverTakesItsMediumNumber)
{
    std::set<unsigned> ids;
    reader()->setPelnaID(ids);
    // Besides 6121, 6122 and the OTHRS files, 6155, the set holds each sub-folder type plus 2:
    // 6124 to 6136 in steps of three give 6126 to 6138 for WORK, and 6139 to 6151 give 6141 to
    // 6153 for DATA. A sub-folder kind added to the model changes this set.
    EXPECT_EQ(ids, (std::set<unsigned>{6121, 6122, 6126, 6129, 6132, 6135, 6138, 6141, 6144, 6147, 6150, 6153, 6155}));
}

TEST_F(RiverReading, aProjectFileThatDoesNotLoadIsNoSectionAndSaysNothing)
{
    const fs::path broken = root / "broken.pelna";
    // Both elements are left open, so the text is not well-formed XML and the load itself fails.
    reporttest::writeFile(broken, "<pelnaproject><pelnaitem pelnaid=\"6073\">");
    READIMAGE_INFO info;
    info.flag = true;
    pelna::ScriptedMessageBox boxes;
    // A plain false is the whole answer; the log and the message boxes are checked below because
    // the reader must leave both untouched.
    EXPECT_FALSE(reader()->readImageAssistFile(broken.string(), &info));
    EXPECT_EQ(takeLog(), Texts{});
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(RiverReading, aManagementFileOfAnotherVersionReadsNothingAndAnswersTrue)
{
    const std::vector<std::string> before = snapshot();
    IImageReader::ConvertList pieces;
    // True means that having nothing to convert is no failure. This test writes no KASEN.XML at
    // that path, so the answer cannot depend on its content.
    EXPECT_TRUE(reader()->readConvertFile(pieces, (root / "KASEN.XML").string(), true));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(RiverReading, theSubdivisionConversionRenamesWorkAndDataEntriesAndLeavesOthrsAsDelivered)
{
    // The conversion finds the renamed subdivisions in this master and not through an argument, so
    // the test has to fill it before calling exchange.
    IMaster* projectFile = CoreMain::getCommonMasterManager(controltest::PRODUCT)->getMaster({controltest::PRODUCT, MT_ASSISTFILE});
    {
        // As the SURVEY reader leaves them when it renamed a subdivision entry.
        CommonMasterOperator master(projectFile, true);
        ASSERT_TRUE(master.initData());
        // One row for each folder, WORK and DATA, and none for OTHRS.
        for (const char* folder : {"WORK", "DATA"}) {
            MasterData row = master.appendData();
            row.setParam(CommonMasterOperator::PRT_TARGET, MasterItem("TEMPSURVEY"));
            row.setParam(CommonMasterOperator::PRT_CONDITION, MasterItem("KASEN"));
            row.setParam(CommonMasterOperator::PRT_DISP, MasterItem(folder));
            // The parameter holds two values in a fixed order: the delivered name SUIHYO_B first,
            // then the name it has in the project, SUIHYO_A. Swapped, the rows would describe the
            // opposite renaming.
            row.setParam(CommonMasterOperator::PRT_DATA, MasterItem("SUIHYO_B"));
            row.appendParam(CommonMasterOperator::PRT_DATA, MasterItem("SUIHYO_A"));
        }
    }
    const fs::path xml = root / "KASEN.XML";
    // The three entries differ on purpose: WORK names its sub-folder, DATA has only its file name
    // to go by, and the OTHRS file has a B as third character although it belongs to no
    // subdivision.
    reporttest::writeFile(xml,
        "<SURV_DATA><測量成果情報><測量成果区分フォルダ名>WORK</測量成果区分フォルダ名><測量細区分フォルダ名>SUIHYO_B"
        "</測量細区分フォルダ名><成果ファイル情報><測量成果ファイル名>WAB001.PDF</測量成果ファイル名></成果ファイル情報>"
        "<成果ファイル情報><測量成果ファイル名>WAB002.PDF</測量成果ファイル名></成果ファイル情報></測量成果情報>"
        "<測量成果情報><測量成果区分フォルダ名>DATA</測量成果区分フォルダ名><成果ファイル情報><測量成果ファイル名>DAB001.PDF"
        "</測量成果ファイル名></成果ファイル情報></測量成果情報>"
        "<測量成果情報><測量成果区分フォルダ名>OTHRS</測量成果区分フォルダ名><測量成果名称>精度管理表</測量成果名称>"
        "<成果ファイル情報><測量成果ファイル名>O1B001.PDF</測量成果ファイル名></成果ファイル情報></測量成果情報></SURV_DATA>");
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load(xml.string(), false));
    XcsXmlNode top = document->getDocument().getDocumentElement();
    XcsXmlNodeList entries = top.getElementsByTagName("測量成果情報");
    std::unique_ptr<IAssistFileReader> section(rules_river_100::Rule::getInstance()->createAssistFileReader());
    // The reference cast throws if the rule gives another kind of reader, so the test fails here
    // and does not go on with a null.
    OpenRiverReader().exchange(top, entries, dynamic_cast<surveykind::AssistFileReader&>(*section));

    // exchange changes the loaded tree itself, so the names are read back from the same root
    // without saving. WAB001.PDF has become WAA001.PDF, its third letter following the subdivision
    // from B to A, while O1B001.PDF keeps its B.
    Texts names;
    XcsXmlNodeList texts = top.getElementsByTagName("測量成果ファイル名");
    for (int i = 0; i < texts.getLength(); ++i)
        names.push_back(texts.item(i).getFirstChild().getValue());
    // DATA has no subdivision folder: its first file's third character is its subdivision.
    EXPECT_EQ(names, (Texts{"WAA001.PDF", "WAA002.PDF", "DAB001.PDF", "O1B001.PDF"}));
    // The folder value has to change together with the file names, or WAA001.PDF would be looked
    // for below SUIHYO_B. Item 0 is the WORK entry's, the only such element in the document.
    EXPECT_EQ(top.getElementsByTagName("測量細区分フォルダ名").item(0).getFirstChild().getValue(), "SUIHYO_A");
}

}  // namespace
