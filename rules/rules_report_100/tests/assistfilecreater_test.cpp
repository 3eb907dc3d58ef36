// The REPORT folder's section of the project file.

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "reportfixture.h"
#include "rules/rules_report_100/assistfilecreater.h"
#include "rules/rules_report_100/rule.h"

using namespace brisco;
using namespace reporttest;

namespace {

// Lists the direct children in document order; for an element getValue gives its name, so the
// result can be compared with a list of element names.
std::vector<std::string> childNames(const XcsXmlNode& node)
{
    std::vector<std::string> names;
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        names.push_back(child.getValue());
    return names;
}

// Takes the first descendant of that name at any depth. A missing element and an empty one both
// give an empty string, so a test that must tell them apart has to look at the node itself.
std::string text(const XcsXmlNode& node, const char* name)
{
    XcsXmlNodeList found = node.getElementsByTagName(name);
    if (found.getLength() == 0 || found.item(0).getFirstChild().isNull())
        return std::string();
    return found.item(0).getFirstChild().getValue();
}

class AssistFileCreaterTest : public ReportFixture {
protected:
    // Runs the creater on the objects in exactly the order given, for the folder type 2000; the
    // tests depend on that order.
    XcsXmlNode section(std::list<IPelna*> objects)
    {
        rules_report_100::AssistFileCreater creater(rules_report_100::Rule::getInstance());
        return creater.action(objects, 2000);
    }
};

// The order of the object list decides the nesting: each original follows the report it was
// related to, and the loose one comes last.
TEST_F(AssistFileCreaterTest, originalsGoInsideTheirReportBeforeItsOtherDataAndLooseOnesUnderUnreg)
{
    IPelna* xml = first(2001);
    IPelna* a = addReportFile(sourceFile("a.pdf"));
    IPelna* b = addReportFile(sourceFile("b.pdf"));
    IPelna* aOrg = addOriginal(sourceFile("a.doc"), a);
    IPelna* bOrg = addOriginal(sourceFile("b.doc"), b);
    IPelna* loose = addOriginal(sourceFile("loose.doc"), nullptr);
    recordOf(a).setData("報告書名", "A");
    recordOf(b).setData("報告書名", "B");
    // Only the loose original gets a file name here, so finding LOOSE under unreg proves which
    // record was written there.
    recordOf(loose).setData("報告書オリジナルファイル名", "LOOSE");

    XcsXmlNode root = section({xml, a, aOrg, b, bOrg, loose});
    ASSERT_FALSE(root.isNull());
    EXPECT_EQ(root.getValue(), "reportdata");
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"基礎情報", "ソフトウェア情報", "報告書ファイル情報",
                                                          "報告書ファイル情報", "unreg"}));
    XcsXmlNodeList reports = root.getElementsByTagName("報告書ファイル情報");
    for (int i = 0; i < reports.getLength(); ++i) {
        // The original's section must be the last but one child and その他 the last, whatever number
        // of value elements stands before them.
        const std::vector<std::string> names = childNames(reports.item(i));
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(names[names.size() - 2], "報告書オリジナルファイル情報");
        EXPECT_EQ(names.back(), "その他");
    }
    EXPECT_EQ(text(reports.item(0), "報告書名"), "A");
    EXPECT_EQ(text(reports.item(1), "報告書名"), "B");
    XcsXmlNode unreg = root.getLastChild();
    EXPECT_EQ(childNames(unreg), (std::vector<std::string>{"報告書オリジナルファイル情報"}));
    EXPECT_EQ(text(unreg, "報告書オリジナルファイル名"), "LOOSE");
    EXPECT_EQ(root.getAttribute("DTD_version"), "") << "1.00 writes no version attribute";

    // The expected version is read from the record after the section was built, so the test holds
    // for any program version.
    const std::string version = recordOf(xml).getData("バージョン情報");
    EXPECT_FALSE(version.empty()) << "the record carries the version of the program that wrote it";
    EXPECT_EQ(text(root, "バージョン情報"), version);
}

TEST_F(AssistFileCreaterTest, objectsBeforeTheManagementObjectAreNotWritten)
{
    IPelna* a = addReportFile(sourceFile("a.pdf"));
    IPelna* loose = addOriginal(sourceFile("loose.doc"), nullptr);
    // The management object stands last here, so the report and the loose original come too early
    // and leave no sections.
    XcsXmlNode root = section({a, loose, first(2001)});
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"基礎情報", "ソフトウェア情報", "unreg"}));
    // The unreg element is written even when it has nothing to hold.
    EXPECT_TRUE(root.getLastChild().getFirstChild().isNull()) << "an empty unreg";
}

}  // namespace
