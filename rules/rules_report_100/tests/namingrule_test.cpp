// Delivery names of the REPORT folder's objects, as the core asks for them.

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "reportfixture.h"
#include "rules/rules_report_100/namingrule.h"
#include "rules/rules_report_100/rule.h"

using namespace brisco;
using namespace reporttest;

namespace {

// Asks the module's rule directly for names, on objects placed in the project tree that
// ReportFixture builds anew for each test, so the numbers start from 1 every time.
class NamingRuleTest : public ReportFixture {
protected:
    std::string name(IPelna* object) { return rule.getImageFileName(object); }
    // Constructed with the fixture object, before SetUp starts the core.
    rules_report_100::NamingRule rule{rules_report_100::Rule::getInstance()};
};

TEST_F(NamingRuleTest, reportFilesAreNumberedInTreeOrderOverTheWholeProject)
{
    struct Case {
        const char* file;
        const char* expected;
    };
    // The extension keeps the case of the source file, and a file without one still gets the dot.
    const Case cases[] = {
        {"a.pdf", "REPORT01.pdf"},
        {"b.DOC", "REPORT02.DOC"},
        {"noextension", "REPORT03."},
    };
    std::vector<IPelna*> reports;
    // All files are added before the first name is asked. Each goes in directly before ORG, so
    // tree order is the order of adding.
    for (const Case& c : cases)
        reports.push_back(addReportFile(sourceFile(c.file)));
    for (std::size_t i = 0; i < reports.size(); ++i)
        EXPECT_EQ(name(reports[i]), cases[i].expected) << cases[i].file;
    // The core stores delivery names in capitals.
    EXPECT_EQ(reports[0]->getImageName(), "REPORT01.PDF");
}

TEST_F(NamingRuleTest, numbersFromOneHundredOnHaveThreeDigits)
{
    IPelna* last = nullptr;
    // r0 to r100 make 101 files, so the last one needs more than the two digits that REPORT01 is
    // padded to.
    for (int i = 0; i < 101; ++i)
        last = addReportFile(sourceFile("r" + std::to_string(i) + ".pdf", 1));
    EXPECT_EQ(name(last), "REPORT101.pdf");
}

TEST_F(NamingRuleTest, originalFilesTakeTheNumberOfTheirReportAndTheirPlaceInItsRelations)
{
    // Present only to push the related report to number 2, which gives REP02.
    addReportFile(sourceFile("first.pdf"));
    IPelna* report = addReportFile(sourceFile("second.pdf"));
    IPelna* one = addOriginal(sourceFile("one.doc"), report);
    IPelna* two = addOriginal(sourceFile("two.xls"), report);
    IPelna* alone = addOriginal(sourceFile("alone.doc"), nullptr);
    IPelna* bare = addOriginal(sourceFile("bare"), report);

    EXPECT_EQ(name(one), "REP02_01.doc");
    EXPECT_EQ(name(two), "REP02_02.xls");
    EXPECT_EQ(name(alone), "") << "related to no report file";
    EXPECT_EQ(name(bare), "") << "an original file needs an extension";
}

TEST_F(NamingRuleTest, foldersAndTheManagementFileKeepTheNamesOfTheirTypes)
{
    struct Case {
        unsigned type;
        const char* expected;
    };
    for (const Case& c : {Case{2000, "REPORT"}, Case{2001, "REPORT.XML"}, Case{2004, "ORG"}}) {
        // Ends the test before a missing object would reach the rule as null.
        ASSERT_NE(first(c.type), nullptr) << c.type;
        EXPECT_EQ(name(first(c.type)), c.expected) << c.type;
    }
    EXPECT_EQ(name(first(2002)), "REP01.DTD") << "the DTD name comes from the object-type master";
    EXPECT_EQ(name(first(0)), "") << "the root is no report object";
}

TEST_F(NamingRuleTest, namesAreComputedAndNeverStored)
{
    IPelna* report = addReportFile(sourceFile("a.pdf"));
    // The call answers true although the computed name stays the same.
    EXPECT_TRUE(rule.setImageFileName(report, "OTHER.PDF"));
    EXPECT_EQ(name(report), "REPORT01.pdf");
}

}  // namespace
