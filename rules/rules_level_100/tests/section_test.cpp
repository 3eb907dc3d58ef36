// The levelling section of the project file: written from the tree and read back into a new
// project it gives the same tree and records; a section of another form or root reads nothing;
// a 2.00 import converts the subdivision codes the survey section's read renamed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/rules/assistfilemaster.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "levelfixture.h"
#include "rules/rules_level_100/assistfilereader.h"

using namespace brisco;
using leveltest::PRODUCT;

namespace {

// Runs each test once per edition on a fresh fixture. fill() builds the project to be written,
// while section() turns a piece of XML into the node a reader is given directly, without a project
// file around it.
class LevelSection : public leveltest::LevelFixture, public ::testing::WithParamInterface<leveltest::Edition> {
protected:
    LevelSection() : LevelFixture(GetParam()) {}

    // Builds a tree with something of each kind to carry over: an area, two subdivisions, a WORK
    // entry with two files, an OTHRS entry with one file and a text in the management record. It
    // returns void because the ASSERT macros need that, and they leave only this function, so the
    // caller wraps it in ASSERT_NO_FATAL_FAILURE.
    void fill()
    {
        IPelna* area = addArea();
        ASSERT_NE(area, nullptr);
        // Named as the survey section's read names it.
        reporttest::recordOf(area).setData("測量区域名", "本町地区");
        // getName() hands out a reference, so the node's name is written directly. It has to agree
        // with the record's field above, or the tree read back would be compared with a name the
        // read does not give.
        area->getName() = "本町地区";
        ASSERT_NE(addSubdivision(), nullptr);
        ASSERT_NE(addSubdivision(), nullptr);
        IPelna* work = addEntry(folder(6024, "SUIJUN_B"), "観測手簿");
        IPelna* othrs = addEntry(folder(6031), "精度管理表");
        ASSERT_TRUE(work && othrs);
        // An OTHRS entry gets no subdivision when it is registered, so the relation to be written
        // and read back has to come from an edit.
        ASSERT_TRUE(edit(othrs, "測量細区分情報", "水準測量A"));
        for (const char* name : {"w1.pdf", "w2.pdf"})
            ASSERT_NE(addFile(work, name), nullptr);
        ASSERT_NE(addFile(othrs, "o1.pdf"), nullptr);
        reporttest::recordOf(first(6020)).setData("受注者説明文", "水準測量の説明");
    }

    IRule* rule()
    {
        auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, 6019));
        return getRules();
    }

    // Writes the text behind an XML declaration, loads it and returns the root element. m_document
    // owns the parsed document and is replaced on the next call, so each node is used before
    // another section is asked for. A failed load is an EXPECT, since ASSERT cannot be used in a
    // function that returns a value.
    XcsXmlNode section(const std::string& text)
    {
        m_document.reset(XmlDocumentFactory::createDocument());
        const auto file = root / "section.xml";
        reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
        std::list<std::string> errors;
        EXPECT_TRUE(m_document->load(file.string(), errors, false));
        return m_document->getDocument().getDocumentElement();
    }

    std::unique_ptr<XcsXmlDOMDocument> m_document;
};

TEST_P(LevelSection, theSectionRoundTripsThroughTheProjectFile)
{
    ASSERT_NO_FATAL_FAILURE(fill());
    const std::string before = snapshot(false);
    const std::string project = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    // The old project goes first, so that nothing found afterwards can be left over from it.
    // initRead() takes the file before the new project is built and readAssistFile() runs after
    // it, because the reading fills that new tree.
    removeProject();
    AssistFileOperator reader(PRODUCT);
    ASSERT_TRUE(reader.initRead(project));
    buildProject();
    ASSERT_TRUE(reader.readAssistFile());
    EXPECT_EQ(difference(before, snapshot(false)), "");

    // Written again, the project file is the same.
    const std::string again = (root / "again.qds").string();
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(again));
    // Comparing the whole text also catches differences the snapshot may not show, such as another
    // order of the elements.
    EXPECT_EQ(reporttest::readFile(again), reporttest::readFile(project));
}

TEST_P(LevelSection, aSectionOfAnotherFormOrRootReadsNothing)
{
    std::unique_ptr<IAssistFileReader> reader(rule()->createAssistFileReader());
    const std::string before = snapshot();
    const bool oneHundred = std::string(GetParam().name) == "V100";
    // The first text has the root of the other form: SURV_DATA for 1.00, SUIJUN for 1.10 and 2.00.
    // The last one wraps SURV_DATA in another element, so action() must judge the node it is
    // handed and not search below it.
    for (const std::string& text : {std::string(oneHundred ? "<SURV_DATA/>" : "<SUIJUN/>"), std::string("<SURVEY/>"),
                                    std::string("<pelnaitem><SURV_DATA/></pelnaitem>")}) {
        XcsXmlNode node = section(text);
        EXPECT_FALSE(reader->action(node, true)) << text;
    }
    XcsXmlNode none;
    EXPECT_FALSE(reader->action(none, true));
    // One comparison covers all four refused calls: a refusal must not leave part of a section
    // behind.
    EXPECT_EQ(difference(before, snapshot()), "");
}

TEST_P(LevelSection, entriesOfUnknownFoldersAndFilesOfRelativePathsRegisterNothing)
{
    if (std::string(GetParam().name) == "V100")
        GTEST_SKIP() << "the 1.00 entries stand inside their container";
    ASSERT_NE(addSubdivision(), nullptr);
    std::unique_ptr<IAssistFileReader> reader(rule()->createAssistFileReader());
    const std::string entry = "<測量成果情報><測量成果区分フォルダ名>%s</測量成果区分フォルダ名><測量細区分フォルダ名>%s</測量細区分フォルダ名>"
                              "<測量成果名称>観測手簿</測量成果名称><成果ファイル情報><filepath>%s</filepath>"
                              "<測量成果ファイル名>SKAKB001.PDF</測量成果ファイル名></成果ファイル情報></測量成果情報>";
    // Fills the three placeholders in order: division folder, subdivision folder, file path. Each
    // replacement removes the first "%s" left, so the next search finds the following one. A part
    // that itself contained "%s" would be filled by the part after it, and a part too many would
    // make replace() throw.
    const auto text = [&](const char* division, const char* subfolder, const std::string& path) {
        std::string out = entry;
        for (const std::string& part : {std::string(division), std::string(subfolder), path})
            out.replace(out.find("%s"), 2, part);
        return "<SURV_DATA>" + out + "</SURV_DATA>";
    };
    // The file really exists, so the two refusals that follow are due to the folder names and not
    // to a file that cannot be found.
    const std::string real = writeSource("w.pdf").string();
    // The one subdivision added above has the folder SUIJUN_A, so SUIJUN_Z matches nothing below
    // WORK.
    XcsXmlNode unknown = section(text("WORK", "SUIJUN_Z", real));
    EXPECT_FALSE(reader->action(unknown, true)) << "no such subdivision folder";
    // The division must match as written; a path step before WORK does not lead to the WORK
    // folder.
    XcsXmlNode outside = section(text("../WORK", "", real));
    EXPECT_FALSE(reader->action(outside, true));
    EXPECT_TRUE(all(6025).empty());
    // WORK and SUIJUN_A both exist here, which leaves the relative path as the reason for the
    // refusal. Only the files are counted after this loop, so the test leaves open whether an
    // entry node is made.
    for (const std::string& path : {std::string("../w.pdf"), std::string("source/w.pdf")}) {
        XcsXmlNode relative = section(text("WORK", "SUIJUN_A", path));
        EXPECT_FALSE(reader->action(relative, true)) << path;
    }
    EXPECT_TRUE(all(6026).empty());
}

INSTANTIATE_TEST_SUITE_P(Editions, LevelSection,
                         ::testing::Values(leveltest::LEVEL_100, leveltest::LEVEL_110, leveltest::LEVEL_200),
                         [](const auto& info) { return std::string(info.param.name); });

// 2.00 import: the entries' subdivision codes follow the exchange entries of the kind.
class LevelExchange : public leveltest::LevelFixture {
protected:
    LevelExchange() : LevelFixture(leveltest::LEVEL_200) {}

    // Puts the exchange entries in place that the survey section's read would have left. In DATA,
    // SUIJUN_A becomes SUIJUN_C and the bare code B becomes D; in WORK, SUIJUN_B becomes SUIJUN_D.
    void SetUp() override
    {
        LevelFixture::SetUp();
        CommonMasterManager* masters = CoreMain::getCommonMasterManager(PRODUCT);
        if (!masters->getMaster({PRODUCT, MT_ASSISTFILE})) {
            auto created = std::make_unique<AssistFileMaster>(MASTER_TYPE{PRODUCT, MT_ASSISTFILE});
            created->create();
            // release() hands the master over to the manager; until then the unique_ptr frees it
            // if create() throws.
            masters->setMasterType(MT_ASSISTFILE, created.release());
        }
        CommonMasterOperator master(masters->getMaster({PRODUCT, MT_ASSISTFILE}), true);
        ASSERT_TRUE(master.initData());
        for (const auto& [division, written, used] : std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"DATA", "SUIJUN_A", "SUIJUN_C"}, {"WORK", "SUIJUN_B", "SUIJUN_D"}, {"DATA", "B", "D"}}) {
            MasterData entry = master.appendData();
            entry.setParam(CommonMasterOperator::PRT_TARGET, MasterItem("TEMPSURVEY"));
            entry.setParam(CommonMasterOperator::PRT_DATA, MasterItem(written));
            // The written code is the first value of PRT_DATA and the used code is appended as the
            // second, so the order of these two calls decides the direction of the renaming.
            entry.appendParam(CommonMasterOperator::PRT_DATA, MasterItem(used));
            entry.setParam(CommonMasterOperator::PRT_DISP, MasterItem(division));
            entry.setParam(CommonMasterOperator::PRT_CONDITION, MasterItem("SUIJUN"));
        }
    }

    std::unique_ptr<XcsXmlDOMDocument> m_document;
};

TEST_F(LevelExchange, theEntriesTakeTheCodesOfTheExchangeEntriesWhichAreConsumed)
{
    m_document.reset(XmlDocumentFactory::createDocument());
    const auto file = root / "section.xml";
    reporttest::writeFile(
        file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SURV_DATA>"
              "<測量成果情報><測量成果区分フォルダ名>DATA</測量成果区分フォルダ名><測量細区分フォルダ名>SUIJUN_A</測量細区分フォルダ名>"
              "<測量成果名称>成果表</測量成果名称><測量細区分情報>水準測量A</測量細区分情報>"
              "<成果ファイル情報><測量成果ファイル名>SDASH001.PDF</測量成果ファイル名></成果ファイル情報></測量成果情報>"
              "<測量成果情報><測量成果区分フォルダ名>DATA</測量成果区分フォルダ名><測量細区分フォルダ名/>"
              "<測量成果名称>点の記</測量成果名称>"
              "<成果ファイル情報><測量成果ファイル名>SDBTK001.PDF</測量成果ファイル名></成果ファイル情報></測量成果情報>"
              "<測量成果情報><測量成果区分フォルダ名>OTHRS</測量成果区分フォルダ名>"
              "<測量成果名称>精度管理表</測量成果名称><測量細区分情報>水準測量B</測量細区分情報>"
              "<成果ファイル情報><測量成果ファイル名>SOBSK001.PDF</測量成果ファイル名></成果ファイル情報></測量成果情報>"
              "<測量成果情報><測量成果区分フォルダ名>WORK</測量成果区分フォルダ名><測量細区分フォルダ名>SUIJUN_Q</測量細区分フォルダ名>"
              "<測量成果名称>観測手簿</測量成果名称>"
              "<成果ファイル情報><測量成果ファイル名>SKQKB001.PDF</測量成果ファイル名></成果ファイル情報></測量成果情報>"
              "</SURV_DATA>");
    std::list<std::string> errors;
    ASSERT_TRUE(m_document->load(file.string(), errors, false));
    XcsXmlNodeList entries = m_document->getDocument().getDocumentElement().getElementsByTagName("測量成果情報");
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, 6019));
    rules_level_100::AssistFileReader reader(getRules());
    // The elements are changed in place: the checks below read the new texts from the same list,
    // in document order from 0 to 3.
    ASSERT_TRUE(reader.exchangeTag(entries));
    // Gives the text of the first such element below an entry, or an empty string when the element
    // is absent or has no content, as with an empty subdivision folder.
    const auto text = [&](int entry, const char* element) {
        XcsXmlNodeList found = entries.item(entry).getElementsByTagName(element);
        return found.getLength() && !found.item(0).getFirstChild().isNull() ? found.item(0).getFirstChild().getValue()
                                                                           : std::string();
    };
    // Entry 0 is in DATA with SUIJUN_A, so the code A becomes C in three places: the folder name,
    // the last letter of the subdivision information and the third character of the file name,
    // SDASH001 to SDCSH001.
    EXPECT_EQ(text(0, "測量細区分フォルダ名"), "SUIJUN_C");
    EXPECT_EQ(text(0, "測量細区分情報"), "水準測量C");
    EXPECT_EQ(text(0, "測量成果ファイル名"), "SDCSH001.PDF");
    // Without a subdivision folder the file name's code is the written one.
    EXPECT_EQ(text(1, "測量成果ファイル名"), "SDDTK001.PDF");
    // An OTHRS entry goes through the WORK entries; its own folder name stays.
    EXPECT_EQ(text(2, "測量細区分情報"), "水準測量D");
    EXPECT_EQ(text(2, "測量成果ファイル名"), "SODSK001.PDF");
    // No entry for it: unchanged.
    EXPECT_EQ(text(3, "測量成果ファイル名"), "SKQKB001.PDF");

    CommonMasterOperator master(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_ASSISTFILE}), false);
    ASSERT_TRUE(master.initData());
    std::vector<MasterData> left;
    // Entries 0, 1 and 2 used one exchange entry each, so none of the three may remain.
    EXPECT_EQ(master.getData(left, "TEMPSURVEY", "SUIJUN"), 0u);
}

}  // namespace

namespace {

class LevelImport : public leveltest::LevelFixture {
protected:
    LevelImport() : LevelFixture(leveltest::LEVEL_200) {}
};

TEST_F(LevelImport, anImportInModeOneKeepsTheManagementRecord)
{
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, 6019));
    // The reference is held across both imports, so they have to change this record itself and not
    // put another in its place.
    PelnaXmlData& management = reporttest::recordOf(first(6020));
    management.setData("受注者説明文", "元の説明");
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    const auto file = root / "section.xml";
    reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SURV_DATA><その他><受注者説明文>取込んだ説明</受注者説明文>"
                                "</その他></SURV_DATA>");
    std::list<std::string> errors;
    ASSERT_TRUE(document->load(file.string(), errors, false));
    XcsXmlNode section = document->getDocument().getDocumentElement();
    {
        std::unique_ptr<IAssistFileReader> reader(getRules()->createAssistFileReader());
        // Keeping the old text still counts as success, so the answer alone does not tell whether
        // the record was taken over.
        EXPECT_TRUE(reader->actionTaking(section, 1));
    }
    EXPECT_EQ(management.getData("受注者説明文"), "元の説明");
    {
        // A new reader gets the same node, which leaves the mode as the only difference between
        // the two runs: 1 keeps the text, 0 overwrites it.
        std::unique_ptr<IAssistFileReader> reader(getRules()->createAssistFileReader());
        EXPECT_TRUE(reader->actionTaking(section, 0));
    }
    EXPECT_EQ(management.getData("受注者説明文"), "取込んだ説明");
}

}  // namespace
