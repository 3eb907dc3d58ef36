// The rule object that the core loads from RULES, and what its factory answers.

#include <memory>

#include "core/rules/iassistfilecreater.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/idatachecker.h"
#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/iimagereader.h"
#include "core/rules/inamingrule.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irelate.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "platform/win/module.h"
#include "reportfixture.h"
#include "rules/rules_report_100/rule.h"

using namespace brisco;
using namespace reporttest;

namespace {

using RuleTest = ReportFixture;

// Takes two ways to the rule object, the getRules export of the loaded module and the product's
// RulesFactory, and expects both to end at one instance.
TEST_F(RuleTest, theGuidelineChoiceLoadsThisModuleAndTheFactoryReachesItsRule)
{
    HINSTANCE module = CoreMain::getSpecLibraryHandle(PRODUCT, 2000);
    ASSERT_NE(module, nullptr);
    // GetProcAddress answers an untyped function pointer, so the cast has to name the exact
    // signature of the export; a null entry must be caught before the first call.
    auto entry = reinterpret_cast<GetRulesFunc>(GetProcAddress(module, "getRules"));
    ASSERT_NE(entry, nullptr);
    // Compares addresses, so a second instance of the same class would fail here too.
    EXPECT_EQ(entry(), rules_report_100::Rule::getInstance()) << "the loaded module is the linked one";
    EXPECT_EQ(entry(), entry());
    EXPECT_EQ(entry()->getProductID(), PRODUCT);
    EXPECT_EQ(entry()->getModuleHandle(), module);

    auto* factory = fetchManager<RulesFactory>(PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<INamingRule> naming(factory->createNamingRule(2000));
    ASSERT_NE(naming, nullptr);
    // An operator carries the rule that made it, which shows which module the factory went to for
    // folder 2000.
    EXPECT_EQ(naming->getIRule(), entry());
}

// Each operator goes straight into a unique_ptr, so it is deleted even when an assertion ends the
// test early.
TEST_F(RuleTest, everyOperatorIsNewAndOwnedByTheCallerAndChoiceListsAndEditChecksAreNone)
{
    IRule* rule = rules_report_100::Rule::getInstance();
    std::unique_ptr<INamingRule> a(rule->createNamingRule());
    std::unique_ptr<INamingRule> b(rule->createNamingRule());
    // Both objects are alive here, so equal addresses could only mean a shared object, which the
    // two unique_ptrs would delete twice, or two nulls.
    EXPECT_NE(a, b);
    std::unique_ptr<IRelate> relate(rule->createRelater(first(2003)));
    std::unique_ptr<IImageCreater> creater(rule->createImageCreater());
    std::unique_ptr<IImageReader> reader(rule->createImageReader());
    std::unique_ptr<IDataChecker> checker(rule->createDataChecker());
    std::unique_ptr<IAssistFileCreater> section(rule->createAssistFileCreater());
    std::unique_ptr<IAssistFileReader> sectionReader(rule->createAssistFileReader());
    std::unique_ptr<IPelnaSequenceOperator> sequence(rule->createPelnaSequenceOperator());
    std::unique_ptr<IFileRegister> registration(rule->createFileRegister());
    std::unique_ptr<IFileRemover> removal(rule->createFileRemover());
    std::unique_ptr<IFileMover> move(rule->createFileMover());
    // The list converts the different interfaces to their common base, so one loop can check them;
    // `b` is left out because it served only the comparison above.
    for (IRuleOperator* op : std::initializer_list<IRuleOperator*>{
             a.get(), relate.get(), creater.get(), reader.get(), checker.get(), section.get(), sectionReader.get(),
             sequence.get(), registration.get(), removal.get(), move.get()}) {
        // Ends the test on a null operator before the next line calls through it.
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->getIRule(), rule);
    }
    // Null is the expected answer for these three, so a caller has to test for it before use.
    EXPECT_EQ(rule->createComboSelectDataCreater(), nullptr);
    EXPECT_EQ(rule->createDataEditValidation(), nullptr);
    EXPECT_EQ(rule->createRepeatParentElement(), nullptr);
    // The operators are bound to the ids of this folder: 2000 for the folder itself, 2001 for its
    // XML record, and schema type 2 for writer and reader alike.
    EXPECT_EQ(sequence->getSpecFolderID(), 2000u);
    EXPECT_EQ(creater->getXMLID(), 2001u);
    EXPECT_EQ(creater->getSchemaType(), 2u);
    EXPECT_EQ(reader->getSchemaType(), 2u);
}

}  // namespace
