// The 1.10 module: chosen with its edition it is the module the core loads, and an image
// of its own version (REP02.DTD) reads back with every value.

#include <memory>

#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/inamingrule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/win/module.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_report_110/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace reporttest;

namespace {

// Runs the shared report fixture with another edition of the REPORT guideline.
class Report110Test : public ReportFixture {
protected:
    // Set in the constructor because GoogleTest runs SetUp() after it, so the tag is in place
    // before the fixture's set-up begins.
    Report110Test() { reportTag = "DEF_2003_3"; }
};

// Loads the module for folder 2000 and compares its rule with the singletons of both guideline
// versions.
TEST_F(Report110Test, theEditionLoadsThisModuleWhoseOperatorsReportItsRule)
{
    HINSTANCE module = CoreMain::getSpecLibraryHandle(PRODUCT, 2000);
    ASSERT_NE(module, nullptr);
    auto entry = reinterpret_cast<GetRulesFunc>(GetProcAddress(module, "getRules"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(), rules_report_110::Rule::getInstance());
    // The 1.10 rule reuses the 1.00 operators, so the check above is paired with this one: the two
    // versions must still have separate rule objects.
    EXPECT_NE(entry(), rules_report_100::Rule::getInstance());
    auto* factory = fetchManager<RulesFactory>(PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<INamingRule> naming(factory->createNamingRule(2000));
    ASSERT_NE(naming, nullptr);
    EXPECT_EQ(naming->getIRule(), entry());
}

// Makes a round trip: values go into a project, out to a medium and back into a fresh project.
TEST_F(Report110Test, anImageOfThisVersionReadsBackWithItsDtdAndValues)
{
    // The values are set before writeImage(), since the medium is written from the records as they
    // stand at that call.
    recordOf(first(2001)).setData("適用要領基準", "土木200303-01");
    ASSERT_TRUE(registerFile(sourceFile("a.pdf")));
    PelnaXmlData& written = recordOf(first(2003));
    written.setData("報告書名", "第1編 設計報告書");
    written.setData("報告書ファイル作成ソフトウェア名", "Writer 2.0");
    const fs::path medium = writeImage();
    // The DTD must be there as a file and also be named in REPORT.XML; either check alone would
    // miss a half-changed version.
    EXPECT_TRUE(fs::exists(medium / "REPORT" / "REP02.DTD"));
    EXPECT_NE(readFile(medium / "REPORT" / "REPORT.XML").find("REP02.DTD"), std::string::npos);

    // With the first project gone, the values checked below can come from nowhere but the medium.
    removeProject();
    buildProject();
    ASSERT_TRUE(readImage(medium));
    // A single record makes first(2003) below unambiguous and shows that reading did not add a
    // second one.
    ASSERT_EQ(all(2003).size(), 1u);
    PelnaXmlData& read = recordOf(first(2003));
    EXPECT_EQ(read.getData("報告書名"), "第1編 設計報告書");
    // The test never sets this value itself: it is the delivery name of the first report file.
    EXPECT_EQ(read.getData("報告書ファイル名"), "REPORT01.PDF");
    EXPECT_EQ(read.getData("報告書ファイル作成ソフトウェア名"), "Writer 2.0");
    EXPECT_EQ(recordOf(first(2001)).getData("適用要領基準"), "土木200303-01");
}

}  // namespace
