// The river kind of 2.00 read back: a medium's results of two sub-folder kinds and of OTHRS with
// their files and the maker's tag, the subdivision conversion of an older class master applied and
// consumed, and a hostile management file leaving the project as it was.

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
#include "core/rules/iimagereader.h"
#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/scriptedmessagebox.h"
#include "riverfixture.h"
#include "rules/rules_river_200/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rivertest;

namespace {

using Texts = std::vector<std::string>;

// Builds one 測量成果情報 entry of a management file as text. An empty subdivision leaves the 測量細区分フォルダ名
// element out altogether, which is how the OTHRS entries are written here, and each name in files
// gets a 成果ファイル情報 block of its own. The texts go in unescaped, so they must hold no markup
// characters.
std::string river200Entry(const std::string& category, const std::string& subdivision, const std::string& name,
                          const std::vector<std::string>& files)
{
    std::string text = "<測量成果情報><測量区分フォルダ名>KASEN</測量区分フォルダ名><測量成果区分フォルダ名>" + category +
                       "</測量成果区分フォルダ名>";
    if (!subdivision.empty())
        text += "<測量細区分フォルダ名>" + subdivision + "</測量細区分フォルダ名>";
    text += "<測量成果名称>" + name + "</測量成果名称><測量年月日>2004-06-30</測量年月日>";
    for (const std::string& file : files)
        text += "<成果ファイル情報><測量成果ファイル名>" + file + "</測量成果ファイル名></成果ファイル情報>";
    return text + "</測量成果情報>";
}

// The tests write a medium with medium(), read it with read(), and compare what results() finds in
// the project's tree. The conversion test instead works on a loaded document and the project's own
// master rows.
class River200Reading : public RiverFixture {
protected:
    River200Reading() : RiverFixture("DEF_2004_6") {}

    // A medium's KASEN folder of 2.00 with the given entries; its management file.
    fs::path medium(const std::string& entries)
    {
        const fs::path kasen = root / "medium" / "SURVEY" / "KASEN";
        // These four files are written whatever entries are passed, so an entry that names another
        // file has nothing here to match it. Each file holds its own relative path as its content.
        for (const char* file : {"WORK/SUIHYO_A/WAA001.PDF", "WORK/SUIHYO_A/WAA002.PDF", "DATA/JUDAN_A/DBA001.PDF",
                                 "OTHRS/OZ0001.PDF"})
            reporttest::writeFile(kasen / file, std::string(file) + "\n");
        const fs::path xml = kasen / "KASEN.XML";
        // The entries come before その他 and the maker's tag. The last two are data of the management
        // file itself and are looked up later in the KASEN_XML record.
        reporttest::writeFile(xml, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SURV_DATA SYSTEM \"KASEN02.DTD\">\n"
                                   "<SURV_DATA DTD_version=\"2.0\">" +
                                       entries +
                                       "<その他><受注者説明文>河川測量の説明</受注者説明文></その他>"
                                       "<ソフトメーカ用TAG>測量社</ソフトメーカ用TAG></SURV_DATA>\n");
        return xml;
    }

    fs::path medium()
    {
        // Three results with four files, one result each for WORK, DATA and OTHRS, so that each of
        // the three types results() goes through has something to show.
        return medium(river200Entry("WORK", "SUIHYO_A", "観測手簿", {"WAA001.PDF", "WAA002.PDF"}) +
                      river200Entry("DATA", "JUDAN_A", "縦断面図", {"DBA001.PDF"}) +
                      river200Entry("OTHRS", "", "河川測量網図", {"OZ0001.PDF"}));
    }

    // Gives one line for each result: its name, then " image name@path" for each of its files, the
    // path being relative to the medium folder. Lines follow the order of the types below and not
    // the order of the entries in the management file.
    Texts results()
    {
        Texts lines;
        // The numbers are consecutive: a sub-folder kind is followed by its result type and that
        // by its file type, so WORK_SUIHYO + 1 is the result and type + 1 in the inner loop its
        // file.
        for (unsigned type : {WORK_SUIHYO + 1, DATA_JUDAN + 1, OTHRS_RESULT}) {
            for (IPelna* result : all(type)) {
                std::string line = result->getName();
                for (IPelna* file : all(type + 1)) {
                    // all() gives the files of the whole type, so the parent in the tree decides
                    // which result a file belongs to. Without this, two results of one type would
                    // each list the files of both.
                    if (file->getTreeMainRef()->getParentNode() != result->getTreeMainRef())
                        continue;
                    // The cast is to a reference: a role of another class throws and fails the
                    // test instead of giving a wrong path.
                    const std::string path = dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
                    line += " " + file->getImageName() + "@" + fs::relative(path, root / "medium").string();
                }
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Reads one management file as the KASEN part of the project. Exceptions from the reading are
    // not caught here, because the test of broken files expects them to reach it.
    bool read(const fs::path& xml)
    {
        READIMAGE_INFO info;
        info.files = {{KASEN_FOLDER, xml.string()}};
        info.flag = true;
        return ImageOperator(controltest::PRODUCT).readPartImage(KASEN_FOLDER, &info, "DEF_2004_6");
    }

    // Appends one conversion row to the project's MT_ASSISTFILE master. An ASSERT in here ends
    // only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test as
    // well.
    void addConversion(const char* folder, const char* from, const char* to)
    {
        IMaster* projectFile =
            CoreMain::getCommonMasterManager(controltest::PRODUCT)->getMaster({controltest::PRODUCT, MT_ASSISTFILE});
        CommonMasterOperator master(projectFile, true);
        ASSERT_TRUE(master.initData());
        MasterData row = master.appendData();
        row.setParam(CommonMasterOperator::PRT_TARGET, MasterItem("TEMPSURVEY"));
        row.setParam(CommonMasterOperator::PRT_CONDITION, MasterItem("KASEN"));
        row.setParam(CommonMasterOperator::PRT_DISP, MasterItem(folder));
        // PRT_DATA carries two values and their order counts: setParam puts the old name first and
        // appendParam adds the new one behind it, for example SUIHYO_B and then SUIHYO_A.
        row.setParam(CommonMasterOperator::PRT_DATA, MasterItem(from));
        row.appendParam(CommonMasterOperator::PRT_DATA, MasterItem(to));
    }
};

TEST_F(River200Reading, aMediumReadsBackEveryResultOfEachSubFolderKindWithItsFilesAndTheMakersTag)
{
    // The subdivisions come first because adding them makes the SUIHYO_A and JUDAN_A folders that
    // the entries of the medium refer to.
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    ASSERT_NE(addSubdivision("定期縦断測量A"), nullptr);
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(read(medium()));
    // The first two literals have no comma between them and join into one line: one result with
    // two files. Three lines are expected in all.
    EXPECT_EQ(results(), (Texts{
                             "観測手簿 WAA001.PDF@SURVEY/KASEN/WORK/SUIHYO_A/WAA001.PDF "
                             "WAA002.PDF@SURVEY/KASEN/WORK/SUIHYO_A/WAA002.PDF",
                             "縦断面図 DBA001.PDF@SURVEY/KASEN/DATA/JUDAN_A/DBA001.PDF",
                             "河川測量網図 OZ0001.PDF@SURVEY/KASEN/OTHRS/OZ0001.PDF",
                         }));
    PelnaXmlData& management = reporttest::recordOf(first(KASEN_XML));
    EXPECT_EQ(management.getData("受注者説明文"), "河川測量の説明");
    EXPECT_EQ(management.getData("ソフトメーカ用TAG"), "測量社");
}

TEST_F(River200Reading, everyResultFileKindOfTheRiverTakesItsMediumNumber)
{
    // The set starts with numbers that are missing from the expected one, which shows that
    // setPelnaID replaces the content and does not add to it.
    std::set<unsigned> ids = {1, 2, 3};
    std::unique_ptr<IImageReader>(rules_river_200::Rule::getInstance()->createImageReader())->setPelnaID(ids);
    EXPECT_EQ(ids, (std::set<unsigned>{6121, 6122, 6126, 6129, 6132, 6135, 6138, 6141, 6144, 6147, 6150, 6153, 6155}));
}

TEST_F(River200Reading, anOlderClassMastersSubdivisionIsConvertedOnceAndOthrsIsLeftAsDelivered)
{
    // Two rows, one for a sub-folder kind and one for OTHRS; the second is there to show that the
    // OTHRS file name stays as it is even with a row for it.
    ASSERT_NO_FATAL_FAILURE(addConversion("WORK", "SUIHYO_B", "SUIHYO_A"));
    ASSERT_NO_FATAL_FAILURE(addConversion("OTHRS", "B", "A"));
    const fs::path xml = root / "KASEN.XML";
    reporttest::writeFile(
        xml, "<SURV_DATA>" + river200Entry("WORK", "SUIHYO_B", "観測手簿", {"WAB001.PDF", "WAB002.PDF"}) +
                 river200Entry("OTHRS", "", "精度管理表", {"O1B001.PDF"}) + "</SURV_DATA>");
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load(xml.string(), false));
    XcsXmlNode top = document->getDocument().getDocumentElement();
    XcsXmlNodeList entries = top.getElementsByTagName("測量成果情報");
    rules_river_200::AssistFileReader section(rules_river_200::Rule::getInstance());
    ASSERT_TRUE(section.exchangeTag(entries));
    // Captures the root element by reference and searches it at each call, so it shows the
    // document as exchangeTag left it.
    const auto names = [&top] {
        Texts out;
        XcsXmlNodeList texts = top.getElementsByTagName("測量成果ファイル名");
        for (int i = 0; i < texts.getLength(); ++i)
            out.push_back(texts.item(i).getFirstChild().getValue());
        return out;
    };
    // The row from SUIHYO_B to SUIHYO_A also changes the letter in the file names, WAB001.PDF
    // becoming WAA001.PDF, while O1B001.PDF keeps its B.
    EXPECT_EQ(names(), (Texts{"WAA001.PDF", "WAA002.PDF", "O1B001.PDF"}));
    // Item 0 is the WORK entry's folder name; the OTHRS entry was written without this element.
    EXPECT_EQ(top.getElementsByTagName("測量細区分フォルダ名").item(0).getFirstChild().getValue(), "SUIHYO_A");
    // The rows are consumed: a second pass over a fresh entry changes nothing.
    top.getElementsByTagName("測量細区分フォルダ名").item(0).getFirstChild().setValue("SUIHYO_B");
    ASSERT_TRUE(section.exchangeTag(entries));
    EXPECT_EQ(top.getElementsByTagName("測量細区分フォルダ名").item(0).getFirstChild().getValue(), "SUIHYO_B");
}

TEST_F(River200Reading, aFileNamedOutsideTheMediumIsNotRegisteredAndABrokenFileLeavesTheProjectAsItWas)
{
    // With the SUIHYO_A folder in place, an empty file list below cannot come from a folder that
    // was never made.
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    pelna::ScriptedMessageBox boxes;
    const fs::path outside = root / "outside.pdf";
    reporttest::writeFile(outside, "outside\n");
    for (const std::string& entries :
         {river200Entry("WORK", "../../..", "観測手簿", {"outside.pdf"}),
          river200Entry("WORK", "SUIHYO_A", "観測手簿", {outside.string()})}) {
        SCOPED_TRACE(entries);
        // The return value is left unchecked: what counts is that no file object appears in the
        // project.
        read(medium(entries));
        EXPECT_TRUE(all(WORK_SUIHYO + 2).empty());
    }
    EXPECT_TRUE(fs::exists(outside));
    // Taken after the two readings above, so the comparison at the end covers the two failing
    // files alone.
    const Texts before = snapshot();
    const fs::path broken = root / "broken" / "KASEN.XML";
    reporttest::writeFile(broken, "<SURV_DATA DTD_version=\"2.0\"><測量成果情報>");
    // The reading stops with the parser's message, which the core's read shows.
    EXPECT_THROW(read(broken), PelnaCoreException);
    const fs::path wrongRoot = root / "wrong" / "KASEN.XML";
    // Well-formed, unlike the file before it, but its root element is KITEN_DATA where the other
    // files have SURV_DATA.
    reporttest::writeFile(wrongRoot, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE KITEN_DATA SYSTEM "
                                     "\"KASEN02.DTD\">\n<KITEN_DATA DTD_version=\"2.0\"/>\n");
    EXPECT_THROW(read(wrongRoot), PelnaCoreException);
    EXPECT_EQ(changes(before, snapshot()), Texts{});
}

}  // namespace
