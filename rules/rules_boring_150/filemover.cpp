#include "rules/rules_boring_150/filemover.h"

#include <memory>

#include "core/rules/inamingrule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_soiltest_120/namingrule.h"

namespace rules_boring_150 {

using brisco::IPelna;

namespace {

// The name of the BED file's data-sheet folder from the soil-test 1.20 naming rule; false in `ok`
// when the soil-test folder's rule is another one.
std::string soilTest120FolderName(IPelna* bedFile, bool& ok)
{
    auto* rules = brisco::fetchActiveManager<brisco::RulesFactory>(brisco::RulesFactory::MANAGER_ID);
    std::unique_ptr<brisco::INamingRule> naming(rules->createNamingRule(rules_boring_100::TEST_FOLDER));
    auto* soil = dynamic_cast<rules_soiltest_120::NamingRule*>(naming.get());
    ok = soil != nullptr;
    return soil ? soil->getFolderName(rules_soiltest_120::RuleSchemaDefsType::BORING, bedFile) : std::string();
}

}  // namespace

std::string FileRemover::folderNameOf(IPelna* bedFile, bool& ok)
{
    return soilTest120FolderName(bedFile, ok);
}

std::string FileMover::folderNameOf(IPelna* bedFile, bool& ok)
{
    return soilTest120FolderName(bedFile, ok);
}

}  // namespace rules_boring_150
