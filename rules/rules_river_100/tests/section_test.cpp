// The river kind's section of the project file: saved and read into a new project with every
// result entry of each sub-folder kind, file, value and relation back; a section of another kind
// or with paths outside the kind reads nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>

#include "core/rules/assistfileoperator.h"
#include "core/rules/iassistfilereader.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "riverfixture.h"
#include "rules/rules_river_100/rule.h"

using namespace brisco;
using namespace rivertest;

namespace {

using Texts = std::vector<std::string>;
using vanto::DesignCommonFunction;

class RiverSection : public RiverFixture {
protected:
    // Two subdivisions of area 1 with results in two WORK kinds, DATA and OTHRS and their files.
    void fill()
    {
        // The area is registered before the entries are given its number in element 1076.
        ASSERT_NE(addArea("1"), nullptr);
        IPelna* suihyo = addSubdivision("水準基標測量A");
        IPelna* judan = addSubdivision("定期縦断測量A");
        ASSERT_TRUE(suihyo && judan);
        for (IPelna* entry : {suihyo, judan})
            ASSERT_TRUE(edit(entry, DesignCommonFunction::getXMLSpecialElement(entry, 1076), "1"));
        IPelna* work = addResult(first(WORK_JUDAN), "観測手簿");
        IPelna* data = addResult(first(DATA_SUIHYO), "成果表");
        IPelna* other = addResult(first(OTHRS), "精度管理表");
        ASSERT_TRUE(work && data && other);
        // Element 1091 ties an OTHRS result to its subdivision by the entry's name; this is the
        // relation that has to survive saving and reading.
        ASSERT_TRUE(edit(other, DesignCommonFunction::getXMLSpecialElement(other, 1091), judan->getName()));
        for (IPelna* result : {work, data, other})
            ASSERT_TRUE(edit(result, DesignCommonFunction::getXMLSpecialElement(result, 1089), result->getName()));
        // These two values are written directly by element name, one on a result and one on the
        // management file, so the round trip covers the records of both.
        reporttest::recordOf(data).setData("測量年月日", "2004-06-30");
        reporttest::recordOf(first(KASEN_XML)).setData("受注者説明文", "河川測量の説明");
        ASSERT_NE(addFile(work, "w1.pdf"), nullptr);
        ASSERT_NE(addFile(work, "w2.pdf"), nullptr);
        ASSERT_NE(addFile(data, "d1.pdf"), nullptr);
        ASSERT_NE(addFile(other, "o1.pdf"), nullptr);
    }

    // Writes the body under the given root element, loads it and returns the root node. Another
    // root name lets a test offer a section that is not survey data at all.
    XcsXmlNode section(const std::string& body, const std::string& rootName = "SURV_DATA")
    {
        m_document.reset(XmlDocumentFactory::createDocument());
        const std::filesystem::path file = root / "section.xml";
        reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + rootName + ">" + body + "</" +
                                        rootName + ">");
        std::list<std::string> errors;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function that returns a node.
        EXPECT_TRUE(m_document->load(file.string(), errors, false));
        return m_document->getDocument().getDocumentElement();
    }

    // Each call makes a new reader owned by the caller, so nothing is carried over from a section
    // read before.
    std::unique_ptr<IAssistFileReader> reader()
    {
        return std::unique_ptr<IAssistFileReader>(rules_river_100::Rule::getInstance()->createAssistFileReader());
    }

private:
    // Owns the document behind the node that section() returned last. The next call replaces it,
    // so finish with one node before asking for another.
    std::unique_ptr<XcsXmlDOMDocument> m_document;
};

TEST_F(RiverSection, theKindRoundTripsThroughTheProjectFile)
{
    fill();
    // Both snapshots of this test are taken with the same argument; otherwise the comparison would
    // report differences that the reading did not cause.
    const Texts before = snapshot(false);
    const std::string project = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(controltest::PRODUCT).createAssistFile(project));
    // Shows that the survey section was really written, so a fault in saving is told apart from
    // one in reading.
    EXPECT_NE(reporttest::readFile(project).find("SURV_DATA"), std::string::npos);
    removeProject();
    AssistFileOperator reading(controltest::PRODUCT);
    // The file is opened while no project exists, and its content is read only after buildProject
    // has made the new one to receive it.
    ASSERT_TRUE(reading.initRead(project));
    buildProject();
    ASSERT_TRUE(reading.readAssistFile());
    EXPECT_EQ(changes(before, snapshot(false)), Texts{});
    // The reading must also leave no message in the log.
    EXPECT_EQ(takeLog(), Texts{});
}

TEST_F(RiverSection, aSectionOfAnotherKindOrWithPathsOutsideTheKindReadsNothing)
{
    // With a subdivision in place, the refusals below cannot be put down to an empty project.
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    const Texts before = snapshot();
    XcsXmlNode kiten = section("<測量成果情報><測量区分フォルダ名>KITEN</測量区分フォルダ名>"
                               "<測量成果区分フォルダ名>WORK</測量成果区分フォルダ名>"
                               "<測量細区分フォルダ名>SUIHYO_A</測量細区分フォルダ名><測量成果名称>観測手簿</測量成果名称>"
                               "</測量成果情報>");
    EXPECT_FALSE(reader()->action(kiten, true));
    // The kind and the WORK folder are right here, so only the sub-folder name, which climbs out
    // of the kind's folder, can cause the refusal.
    XcsXmlNode escaping = section("<測量成果情報><測量区分フォルダ名>KASEN</測量区分フォルダ名>"
                                  "<測量成果区分フォルダ名>WORK</測量成果区分フォルダ名>"
                                  "<測量細区分フォルダ名>../../etc</測量細区分フォルダ名></測量成果情報>");
    EXPECT_FALSE(reader()->action(escaping, true));
    XcsXmlNode other = section("", "KITEN");
    EXPECT_FALSE(reader()->action(other, true));
    // Compared once after all three attempts: a refused section must leave no partial change
    // behind, beyond returning false.
    EXPECT_EQ(changes(before, snapshot()), Texts{});
}

}  // namespace
