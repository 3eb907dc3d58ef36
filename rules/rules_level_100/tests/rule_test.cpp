// The three levelling modules as the core loads them for a project: one rule each, naming its
// survey edition and guideline version, keeping the renaming flag, handing out the operators of
// the levelling classes and registering nothing of its own.

#include <gtest/gtest.h>

#include <memory>

#include "core/rules/iassistfilecreater.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/idatachecker.h"
#include "core/rules/idataeditvalidatation.h"
#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/inamingrule.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "levelfixture.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/relate.h"

using namespace brisco;
using leveltest::PRODUCT;

namespace {

// One edition's expectations. The fixture is built from edition and the loaded rule is compared
// with version and schemaVersion, so LEVEL_110 must answer LevelVersion::V110 and "1.1".
struct RuleCase {
    leveltest::Edition edition;
    rules_level_100::LevelVersion version;
    const char* schemaVersion;
};

class LevelRule : public leveltest::LevelFixture, public ::testing::WithParamInterface<RuleCase> {
protected:
    LevelRule() : LevelFixture(GetParam().edition) {}

    // Looks up the module's entry function for 6019, casts it to its real signature and calls it.
    // The answer is null when there is no such function. The rule is not the caller's to delete: a
    // second call must return the same object, so it never goes into a unique_ptr as the operators
    // do.
    IRule* rule()
    {
        auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, 6019));
        return getRules ? getRules() : nullptr;
    }
};

TEST_P(LevelRule, theModuleLoadsWithItsEditionAndVersion)
{
    IRule* levelling = rule();
    ASSERT_NE(levelling, nullptr);
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, 6019));
    EXPECT_EQ(getRules(), levelling);
    EXPECT_EQ(levelling->getProductID(), PRODUCT);
    // The same object is queried again after unload(), so unload() has to leave the rule alive and
    // its edition readable.
    EXPECT_TRUE(levelling->load());
    EXPECT_TRUE(levelling->unload());
    EXPECT_EQ(levelling->createRepeatParentElement(), nullptr);
    EXPECT_EQ(levelling->createExtensionRule(1), nullptr);
    // The cast to a reference throws std::bad_cast for a rule of another class, which fails the
    // test instead of going on with a null pointer.
    auto& level = dynamic_cast<rules_level_100::LevelRule&>(*levelling);
    EXPECT_EQ(level.levelVersion(), GetParam().version);
    EXPECT_EQ(level.surveyEdition().schemaVersion, GetParam().schemaVersion);
    // The SURVEY module's rule is another one: the kind registers no controllers of its own.
    EXPECT_NE(reinterpret_cast<void*>(CoreMain::getSpecLibraryRules(PRODUCT, 6000)),
              reinterpret_cast<void*>(CoreMain::getSpecLibraryRules(PRODUCT, 6019)));
}

TEST_P(LevelRule, theRenamingFlagAnswersItsPreviousValue)
{
    auto& level = dynamic_cast<rules_level_100::LevelRule&>(*rule());
    // The rule is shared, so the flag's earlier value is unknown and the answer of this first call
    // is ignored. From false on the answers are fixed: setting true returns false, setting false
    // returns true, and the flag ends as false.
    level.setGlobalFlag(false);
    EXPECT_FALSE(level.setGlobalFlag(true));
    EXPECT_TRUE(level.getGlobalFlag());
    EXPECT_TRUE(level.setGlobalFlag(false));
    EXPECT_FALSE(level.getGlobalFlag());
}

TEST_P(LevelRule, everyOperatorIsMadeForTheRuleThatAsks)
{
    IRule* levelling = rule();
    // Takes ownership of the operator and deletes it on return. The ASSERT leaves only this
    // lambda, so a null operator is reported and the operators after it are still checked.
    const auto check = [levelling](IRuleOperator* made) {
        std::unique_ptr<IRuleOperator> owned(made);
        ASSERT_NE(owned, nullptr);
        EXPECT_EQ(owned->getIRule(), levelling);
    };
    check(levelling->createNamingRule());
    check(levelling->createRelater(first(6019)));
    check(levelling->createImageCreater());
    check(levelling->createDataChecker());
    check(levelling->createAssistFileCreater());
    check(levelling->createAssistFileReader());
    check(levelling->createComboSelectDataCreater());
    check(levelling->createPelnaSequenceOperator());
    check(levelling->createFileRegister());
    check(levelling->createFileRemover());
    check(levelling->createFileMover());
    check(levelling->createDataEditValidation());
    // A new operator is needed here, as check() has deleted the one it was given.
    std::unique_ptr<IPelnaSequenceOperator> sequence(levelling->createPelnaSequenceOperator());
    EXPECT_EQ(sequence->getSpecFolderID(), 6020u);
    // Relating is always allowed.
    std::unique_ptr<IRelate> relate(levelling->createRelater(first(6019)));
    EXPECT_TRUE(dynamic_cast<rules_level_100::Relate&>(*relate).checkCondition(first(6020)));
}

// The edition's name becomes the suffix of the test name. The version strings could not serve for
// that, since a dot is not allowed there.
INSTANTIATE_TEST_SUITE_P(Editions, LevelRule,
                         ::testing::Values(RuleCase{leveltest::LEVEL_100, rules_level_100::LevelVersion::V100, "1.0"},
                                           RuleCase{leveltest::LEVEL_110, rules_level_100::LevelVersion::V110, "1.1"},
                                           RuleCase{leveltest::LEVEL_200, rules_level_100::LevelVersion::V200, "2.0"}),
                         [](const auto& info) { return std::string(info.param.edition.name); });

}  // namespace
