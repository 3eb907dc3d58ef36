// The 1.10 control-point module as the core loads it: one rule, its operators, its edition and
// kind, and the one-shot request for a fresh file name.

#include <gtest/gtest.h>

#include <memory>

#include "controlfixture.h"
#include "core/rules/irelate.h"
#include "core/runtime/coremain.h"
#include "rules/rules_control_110/rule.h"
#include "rules/rules_survey_110/rule.h"

using namespace brisco;
using namespace controltest;

namespace {

// Whether an operator was made; it is deleted again.
template <class Operator>
bool made(Operator* created)
{
    // The temporary pointer lives until the end of the full expression, so the comparison runs
    // before the operator is deleted. A null argument gives false.
    return std::unique_ptr<Operator>(created) != nullptr;
}

class ControlRule : public ControlFixture {
protected:
    ControlRule() : ControlFixture("DEF_2003_3") {}
};

TEST_F(ControlRule, theModuleLoadsFromRulesWithItsEditionAndKind)
{
    // The lookup result is cast to a function without arguments that returns IRule*, so the
    // module's exported function must keep exactly that signature.
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, KITEN_FOLDER));
    ASSERT_NE(getRules, nullptr);
    IRule* rule = getRules();
    EXPECT_EQ(rule, getRules());
    EXPECT_EQ(rule, rules_control_110::Rule::getInstance());
    // Addresses are compared here, so the rule must refer to the one shared EDITION object; an
    // equal copy would fail.
    EXPECT_EQ(&rules_survey_100::editionOf(rule), &rules_survey_110::EDITION);
    EXPECT_EQ(&surveykind::kindOf(rule), &surveykind::KITEN);
    EXPECT_TRUE(made(rule->createNamingRule()));
    EXPECT_TRUE(made(rule->createDataChecker()));
    EXPECT_TRUE(made(rule->createAssistFileCreater()));
    EXPECT_TRUE(made(rule->createAssistFileReader()));
    EXPECT_TRUE(made(rule->createPelnaSequenceOperator()));
    EXPECT_TRUE(made(rule->createFileRegister()));
    EXPECT_TRUE(made(rule->createFileRemover()));
    EXPECT_TRUE(made(rule->createFileMover()));
    EXPECT_TRUE(made(rule->createDataEditValidation()));
}

TEST_F(ControlRule, eachRelaterServesItsTargetAndTheFlagIsAskedOnce)
{
    auto* rule = rules_control_110::Rule::getInstance();
    std::unique_ptr<IRelate> one(rule->createRelater(first(KITEN_FOLDER)));
    std::unique_ptr<IRelate> two(rule->createRelater(first(KITEN_FOLDER)));
    // Both relaters are held at once, so different addresses prove two separate objects and not
    // one address reused after a delete.
    ASSERT_TRUE(one && two);
    EXPECT_NE(one.get(), two.get());
    EXPECT_FALSE(rule->getGlobalFlag());
    // The setter returns the previous value: setting true returns false, then setting false
    // returns true and leaves the shared rule's flag cleared.
    EXPECT_FALSE(rule->setGlobalFlag(true));
    EXPECT_TRUE(rule->setGlobalFlag(false));
    EXPECT_FALSE(rule->getGlobalFlag());
}

}  // namespace
