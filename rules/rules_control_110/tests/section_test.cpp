// The control-point kind's section of the project file (1.10): saved, read into a new project
// with every result entry, file, value and relation back, and refused whole when it is not the
// kind's; a file that cannot be registered leaves a line in the log tab.

#include <gtest/gtest.h>

#include <memory>

#include "controlfixture.h"
#include "core/rules/assistfileoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_control_110/rule.h"

using namespace brisco;
using namespace controltest;

namespace {

using Texts = std::vector<std::string>;

class ControlSection : public ControlFixture {
protected:
    ControlSection() : ControlFixture("DEF_2003_3") {}

    // A kind as a user leaves it: a subdivision of area 1, named as its subdivision, with results
    // in WORK, DATA and OTHRS and their files.
    void fill()
    {
        ASSERT_NE(addArea("1"), nullptr);
        IPelna* entry = addEntry("基準点測量細区分A");
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(edit(entry, vanto::DesignCommonFunction::getXMLSpecialElement(entry, 1076), "1"));
        IPelna* work = addResult(first(WORK_SUB), "観測手簿");
        IPelna* data = addResult(first(DATA_SUB), "成果表");
        IPelna* other = addResult(first(OTHRS), "精度管理表");
        ASSERT_TRUE(work && data && other);
        ASSERT_TRUE(edit(other, vanto::DesignCommonFunction::getXMLSpecialElement(other, 1091), entry->getName()));
        for (IPelna* result : {work, data, other})
            ASSERT_TRUE(edit(result, vanto::DesignCommonFunction::getXMLSpecialElement(result, 1089), result->getName()));
        reporttest::recordOf(data).setData("測量年月日", "2004-06-30");
        reporttest::recordOf(first(KITEN_XML)).setData("受注者説明文", "基準点の説明");
        ASSERT_NE(addFile(work, "w1.pdf"), nullptr);
        ASSERT_NE(addFile(work, "w2.pdf"), nullptr);
        ASSERT_NE(addFile(data, "d1.pdf"), nullptr);
        ASSERT_NE(addFile(other, "o1.pdf"), nullptr);
    }

    XcsXmlNode section(const std::string& body, const std::string& rootName = "SURV_DATA")
    {
        m_document.reset(XmlDocumentFactory::createDocument());
        const std::filesystem::path file = root / "section.xml";
        reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + rootName + ">" + body + "</" +
                                        rootName + ">");
        std::list<std::string> errors;
        EXPECT_TRUE(m_document->load(file.string(), errors, false));
        return m_document->getDocument().getDocumentElement();
    }

    std::unique_ptr<IAssistFileReader> reader()
    {
        return std::unique_ptr<IAssistFileReader>(rules_control_110::Rule::getInstance()->createAssistFileReader());
    }

private:
    std::unique_ptr<XcsXmlDOMDocument> m_document;
};

TEST_F(ControlSection, theKindRoundTripsThroughTheProjectFile)
{
    fill();
    const Texts before = snapshot(false);
    const std::string project = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    const std::string saved = reporttest::readFile(project);
    EXPECT_NE(saved.find("SURV_DATA"), std::string::npos);
    removeProject();
    AssistFileOperator reading(PRODUCT);
    ASSERT_TRUE(reading.initRead(project));
    buildProject();
    ASSERT_TRUE(reading.readAssistFile());
    // The SURVEY module reads the subdivision entry back under its subdivision, the name its
    // result files take their code letter from; the kind takes the rest back as it was.
    ASSERT_EQ(all(ENTRY).size(), 1u);
    IPelna* entry = all(ENTRY).front();
    EXPECT_EQ(entry->getName(), "基準点測量細区分A");
    EXPECT_EQ(special(entry, 1073), entry->getName());
    EXPECT_EQ(changes(before, snapshot(false)), Texts{});
    EXPECT_EQ(takeLog(), Texts{});
}

// Several subdivisions, each with results of several files and an OTHRS result naming it: each
// entry comes back under its own subdivision with its own results, relations and values.
TEST_F(ControlSection, severalSubdivisionsRoundTripEachWithItsOwnResults)
{
    ASSERT_EQ(addSubdivisions(3).size(), 3u);
    const Texts before = snapshot(false);
    ASSERT_TRUE(readBackThroughProjectFile());
    ASSERT_EQ(all(ENTRY).size(), 3u);
    for (IPelna* entry : all(ENTRY))
        EXPECT_EQ(special(entry, 1073), entry->getName());
    EXPECT_EQ(changes(before, snapshot(false)), Texts{});
    EXPECT_EQ(takeLog(), Texts{});
}

TEST_F(ControlSection, aSectionOfAnotherRootOrWithoutItsFolderReadsNothing)
{
    const Texts before = snapshot();
    const std::string result = "<測量成果情報><測量区分フォルダ名>KITEN</測量区分フォルダ名>"
                               "<測量成果区分フォルダ名>OTHRS</測量成果区分フォルダ名><測量成果名称>基準点網図</測量成果名称>"
                               "</測量成果情報>";
    XcsXmlNode other = section(result, "KITEN");
    EXPECT_FALSE(reader()->action(other, true));
    XcsXmlNode missing = section("<測量成果情報><測量区分フォルダ名>KITEN</測量区分フォルダ名>"
                                 "<測量成果区分フォルダ名>WORK</測量成果区分フォルダ名>"
                                 "<測量細区分フォルダ名>../../etc</測量細区分フォルダ名></測量成果情報>");
    EXPECT_FALSE(reader()->action(missing, true));
    XcsXmlNode null;
    EXPECT_FALSE(reader()->action(null, true));
    EXPECT_EQ(changes(before, snapshot()), Texts{});
}

TEST_F(ControlSection, aFileWithoutAPathIsLoggedAndTheOthersAreRegistered)
{
    const std::string path = (root / "source" / "o1.pdf").string();
    reporttest::writeFile(path, "o1\n");
    XcsXmlNode kind = section(
        "<測量成果情報><測量区分フォルダ名>KITEN</測量区分フォルダ名><測量成果区分フォルダ名>OTHRS</測量成果区分フォルダ名>"
        "<測量成果名称>基準点網図</測量成果名称>"
        "<成果ファイル情報><filepath></filepath><測量成果ファイル名>OZ0001.PDF</測量成果ファイル名></成果ファイル情報>"
        "<成果ファイル情報><filepath>" + path + "</filepath><測量成果ファイル名>OZ0002.PDF</測量成果ファイル名></成果ファイル情報>"
        "</測量成果情報><その他><受注者説明文>説明</受注者説明文></その他>");
    takeLog();
    EXPECT_TRUE(reader()->action(kind, true));
    EXPECT_EQ(takeLog(), Texts{"測量成果ファイル名不正: 測量成果ファイル名が不正であるためファイルが登録できません。"});
    ASSERT_EQ(all(OTHRS_RESULT).size(), 1u);
    EXPECT_EQ(all(OTHRS_RESULT).front()->getName(), "基準点網図");
    ASSERT_EQ(all(OTHRS_FILE).size(), 1u);
    EXPECT_EQ(reporttest::recordOf(first(KITEN_XML)).getData("受注者説明文"), "説明");
    // A class that may not repeat reuses its entry when read again.
    EXPECT_TRUE(reader()->action(kind, false));
    EXPECT_EQ(all(OTHRS_RESULT).size(), 1u);
}

}  // namespace
