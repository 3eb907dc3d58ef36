// The records of a SURVEY 2.00 project built from the shipped master set: the project-file
// section merges them into the management record and, without its project-only container, is a
// SURVEY.XML that the shipped DTD accepts.

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_survey_100/assistfilecreater.h"
#include "rules/rules_survey_100/rule.h"
#include "rules/rules_survey_100/sequenceoperator.h"
#include "rules/rules_survey_200/rule.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_100/tests/surveyfixture.h"
#include "rules/rules_survey_200/tests/testids.h"

using namespace brisco;
using rules_survey_100::DOC_FOLDER;
using rules_survey_100::DOCUMENT_FILE;
using rules_survey_100::LOCATION_RECORD;
using rules_survey_100::SURVEY_FOLDER;
using surveytest::PRODUCT;

namespace {

using survey200test::VIRTUAL_REGISTER;

// The tests compare the XML tree the writer returns, mostly through section(), with the records
// put into the project before. The two small helpers below the class read that tree.
class SurveyProjectRecords : public surveytest::SurveyFixture {
protected:
    void SetUp() override
    {
        // The base SetUp builds the project from this setting, so it has to come first.
        moreGuidelines = {{SURVEY_FOLDER, "DEF_2004_6"}};
        SurveyFixture::SetUp();
        ASSERT_NE(first(SURVEY_FOLDER), nullptr);
    }

    bool run(unsigned command, unsigned target)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, command, 1});
        bag->setTarget(new unsigned(target));
        return veltro::processCommandWithParameter(command, bag);
    }
    bool addArea() { return run(VIRTUAL_REGISTER, first(SURVEY_FOLDER)->getID()); }

    // The section as the core asks for it: the sequence operator's list, then the creater.
    XcsXmlNode section()
    {
        // The operator fills the list in the order the writer walks it, so the order of the
        // section's elements depends on both classes.
        IRule* rule = rules_survey_200::Rule::getInstance();
        std::list<IPelna*> objects;
        rules_survey_100::SequenceOperator(rule).getSequenceList(objects);
        return rules_survey_100::AssistFileCreater(rule).action(objects, SURVEY_FOLDER);
    }
};

std::vector<std::string> childNames(const XcsXmlNode& node)
{
    std::vector<std::string> names;
    // Text nodes such as line breaks are skipped, so the result does not depend on how the XML is
    // laid out. For an element getValue gives its name.
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE)
            names.push_back(child.getValue());
    return names;
}

// Searches all levels below the node, not only its children, and takes the first match in document
// order. Without a match the result is a null node, so a caller that needs the element has to be
// sure it exists.
XcsXmlNode firstNamed(const XcsXmlNode& node, const std::string& name)
{
    XcsXmlNodeList found = node.getElementsByTagName(name);
    return found.getLength() > 0 ? found.item(0) : XcsXmlNode();
}

using Numbers = std::vector<std::string>;

TEST_F(SurveyProjectRecords, theSectionPlacesTheRecordsBeforeOtherAndGathersTheDocuments)
{
    ASSERT_TRUE(addArea());
    ASSERT_TRUE(addArea());
    IPelna* document = make(DOCUMENT_FILE, ROLE_REALFILE | ROLE_XMLDATA, first(DOC_FOLDER), "report.pdf");
    reporttest::recordOf(document).setData("ドキュメント種類", "作業報告書");

    const XcsXmlNode survey = section();
    EXPECT_EQ(survey.getValue(), "SURVEY");
    EXPECT_EQ(survey.getAttribute("DTD_version"), "2.0");
    // Each of the two areas becomes a 場所情報 of its own between 基礎情報 and その他. The document does not
    // appear among them but inside survdoc at the end.
    EXPECT_EQ(childNames(survey),
              (Numbers{"基礎情報", "場所情報", "場所情報", "その他", "ソフトメーカ用TAG", "survdoc"}));
    const XcsXmlNode gathered = firstNamed(survey, "survdoc");
    ASSERT_EQ(childNames(gathered), (Numbers{"ドキュメント情報"}));
    // The text of an element is a child node of its own, hence the step through getFirstChild.
    EXPECT_EQ(firstNamed(gathered, "ドキュメント種類").getFirstChild().getValue(), "作業報告書");
}

// Without a survey-info record to stand before, the empty location element comes last.
TEST_F(SurveyProjectRecords, aSectionWithoutLocationRecordsHoldsOneEmptyLocationElement)
{
    struct Case {
        const char* what;
        bool withManagement;
        Numbers children;
        std::string version;
    };
    // The version comes with the management record, so with an empty list the root has no such
    // attribute. With the record present, the empty element even follows survdoc.
    const std::vector<Case> cases = {
        {"no object at all", false, {"場所情報"}, ""},
        {"the management record alone", true, {"基礎情報", "その他", "ソフトメーカ用TAG", "survdoc", "場所情報"}, "2.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::list<IPelna*> objects;
        if (c.withManagement)
            objects.push_back(first(rules_survey_100::SURVEY_XML));
        const XcsXmlNode survey =
            rules_survey_100::AssistFileCreater(rules_survey_200::Rule::getInstance()).action(objects, SURVEY_FOLDER);
        EXPECT_EQ(childNames(survey), c.children);
        // Asked separately because getAttribute gives an empty string for a missing attribute and
        // for an empty one alike.
        EXPECT_EQ(survey.hasAttribute("DTD_version"), c.withManagement);
        EXPECT_EQ(survey.getAttribute("DTD_version"), c.version);
        EXPECT_TRUE(childNames(firstNamed(survey, "場所情報")).empty());
    }
}

TEST_F(SurveyProjectRecords, aManagementRecordWithoutOtherBlockTakesNoRecords)
{
    ASSERT_TRUE(addArea());
    // This is the record's own document and not a copy, so the removal changes what section()
    // reads afterwards.
    XcsXmlNode management = reporttest::recordOf(first(rules_survey_100::SURVEY_XML)).getXmlDocument()->getDocument().getDocumentElement();
    management.removeChild(firstNamed(management, "その他"));
    EXPECT_EQ(childNames(section()), (Numbers{"基礎情報", "ソフトメーカ用TAG", "survdoc"}))
        << "the location record has no place, and having met one the writer adds no empty one";
}

TEST_F(SurveyProjectRecords, theOneHundredFormPutsRecordsOnlyIntoContainersOfTheManagementRecord)
{
    ASSERT_TRUE(addArea());
    make(DOCUMENT_FILE, ROLE_REALFILE | ROLE_XMLDATA, first(DOC_FOLDER), "specs.pdf");
    // This management record has no "場所情報" container: the walk ends at the location record,
    // and the 1.00 form adds no empty location element; the documents are gathered all the same.
    IRule* rule = rules_survey_100::Rule::getInstance();
    // The fixture builds a 2.00 project, so the 1.00 rule is given the product here before the
    // writer uses it.
    rule->setProductID(PRODUCT);
    std::list<IPelna*> objects;
    // The list still comes from the 2.00 rule. Only the writer is given the 1.00 rule, so a
    // difference in the result is due to the writer's form.
    rules_survey_100::SequenceOperator(rules_survey_200::Rule::getInstance()).getSequenceList(objects);
    // Two objects, although the project holds a management record, an area and a document: the
    // document is not in the list. It still appears in survdoc below, so the writer collects
    // documents by another way than the list.
    ASSERT_EQ(objects.size(), 2u);
    const XcsXmlNode survey = rules_survey_100::AssistFileCreater(rule).action(objects, SURVEY_FOLDER);
    EXPECT_EQ(childNames(survey), (Numbers{"基礎情報", "その他", "ソフトメーカ用TAG", "survdoc"}));
    EXPECT_EQ(childNames(firstNamed(survey, "survdoc")), (Numbers{"ドキュメント情報"}));
}

TEST_F(SurveyProjectRecords, theSectionWithoutItsProjectContainerIsValidAgainstTheShippedDtd)
{
    ASSERT_TRUE(addArea());
    ASSERT_TRUE(addArea());
    // Only the first area is filled in. The second keeps what registration gave it, so the DTD has
    // to accept that as well.
    IPelna* area = all(LOCATION_RECORD).front();
    for (const auto& [element, value] : std::vector<std::pair<std::string, std::string>>{
             {"測量区域名", "本町地区"}, {"西側境界座標経度", "1393000"}, {"東側境界座標経度", "1394500"},
             {"北側境界座標緯度", "0354500"}, {"南側境界座標緯度", "0353000"}})
        reporttest::recordOf(area).setData(element, value);
    XcsXmlNode survey = section();
    // survdoc belongs to the project file only, so it must go before the tree is checked as a
    // SURVEY.XML.
    survey.removeChild(firstNamed(survey, "survdoc"));

    const std::filesystem::path folder = root / "image";
    std::filesystem::create_directories(folder);
    // The document type names the DTD without a folder, so it has to lie beside the XML file to be
    // found.
    std::filesystem::copy_file(userSet / "schema" / "SURVEY" / "V200" / "SURV03.DTD", folder / "SURV03.DTD");
    std::unique_ptr<XcsXmlDOMDocument> file(XmlDocumentFactory::createDocument());
    // Takes over the whole document the section belongs to. The later change to survey therefore
    // reaches the second save without setting the document again.
    file->setDocument(survey.getOwner());
    file->setDocType("SURV03.DTD", false);
    ASSERT_TRUE(file->save((folder / "SURVEY.XML").string(), true));

    // A second document reads the file back from disk, so the check covers what was written and
    // not the tree in memory.
    std::unique_ptr<XcsXmlDOMDocument> check(XmlDocumentFactory::createDocument());
    std::list<std::string> errors;
    EXPECT_TRUE(check->load((folder / "SURVEY.XML").string(), errors, true)) << (errors.empty() ? "" : errors.front());

    // A location record without its number is refused.
    XcsXmlNode record = firstNamed(survey, "場所情報");
    record.removeChild(firstNamed(record, "測量区域番号"));
    ASSERT_TRUE(file->save((folder / "SURVEY.XML").string(), true));
    EXPECT_FALSE(check->load((folder / "SURVEY.XML").string(), errors, true));
}

}  // namespace
