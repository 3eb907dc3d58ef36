// The skeleton that every rule module is built on, through a module of an older guideline version
// and a newer one that links it, loaded as the core loads rule modules.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/rules/ifileregister.h"
#include "core/rules/inamingrule.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/iruleoperator.h"
#include "newerrules.h"
#include "olderrules.h"
#include "platform/win/module.h"

using brisco::IRule;

// The class serving a kind, and a newer list keeping the older classes it does not replace.
static_assert(std::is_same_v<skeleton_older::Operators::For<brisco::INamingRule>, skeleton_older::Naming>);
// No listed class derives from IRelate, so the search through the list ends at void, which the
// rule turns into a null operator.
static_assert(std::is_same_v<skeleton_older::Operators::For<brisco::IRelate>, void>);
static_assert(std::is_same_v<skeleton_newer::Operators::For<brisco::IPelnaSequenceOperator>, skeleton_newer::Sequence>);
// Replacing starts from the new class and walks the older list: Naming is appended, the older
// Sequence is dropped because both serve the sequence kind, and IFileRegister is appended. The
// replacing classes therefore come first.
static_assert(std::is_same_v<skeleton_newer::Operators, rules_skeleton::Creates<skeleton_newer::Sequence,
                                                                                 skeleton_older::Naming,
                                                                                 brisco::IFileRegister>>);

namespace {

const std::string MODULES = std::string(PELNA_TEST_BINARY_DIR) + "/modules/";

// Looks the export up through the module handle, as both libraries export the same name. A library
// without it gives null instead of a call through a null pointer.
IRule* rulesOf(HMODULE module)
{
    auto entry = reinterpret_cast<brisco::GetRulesFunc>(GetProcAddress(module, "getRules"));
    return entry ? entry() : nullptr;
}

// Loads both libraries for each test and frees the newer one first, because it links the older
// one. A test that frees a library itself must leave its handle member loadable or null for
// TearDown.
class ModulePair : public ::testing::Test {
protected:
    void SetUp() override
    {
        older = LoadLibrary((MODULES + "skeleton_older.so").c_str());
        newer = LoadLibrary((MODULES + "skeleton_newer.so").c_str());
        ASSERT_NE(older, nullptr);
        ASSERT_NE(newer, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion in SetUp has failed, so either handle may still be
        // null here.
        if (newer)
            FreeLibrary(newer);
        if (older)
            FreeLibrary(older);
    }

    HMODULE older = nullptr;
    HMODULE newer = nullptr;
};

TEST_F(ModulePair, eachModuleHandsOutOneRuleThatNamesItsOwnLibrary)
{
    IRule* rule = rulesOf(newer);
    ASSERT_NE(rule, nullptr);
    // The second request must answer the same pointer, since getInstance creates the rule only
    // while m_pInstance is null.
    EXPECT_EQ(rulesOf(newer), rule);
    EXPECT_EQ(rule->getModuleHandle(), newer);
    // The test names the older Rule directly, so this holds only when the symbol it links and the
    // library it loaded share one m_pInstance.
    EXPECT_EQ(rulesOf(older), skeleton_older::Rule::getInstance());
    EXPECT_EQ(rulesOf(older)->getModuleHandle(), older);
    EXPECT_NE(rulesOf(older), rule);
}

TEST_F(ModulePair, aNewerModuleMakesTheOlderClassesForItsOwnRuleAndItsOwnClassInstead)
{
    IRule* rule = rulesOf(newer);
    IRule* olderRule = rulesOf(older);
    // Different ids on the two rules let the checks below tell which rule an operator was made
    // for.
    ASSERT_TRUE(rule->setProductID(1009));
    ASSERT_TRUE(olderRule->setProductID(7));

    std::unique_ptr<brisco::INamingRule> naming(rule->createNamingRule());
    std::unique_ptr<brisco::INamingRule> another(rule->createNamingRule());
    ASSERT_NE(naming, nullptr);
    EXPECT_NE(naming, another) << "a new operator per request";
    // typeid needs the object itself: on a reference to a polymorphic class it gives the dynamic
    // type, while on the unique_ptr it would give the type of the pointer.
    const brisco::INamingRule& made = *naming;
    EXPECT_EQ(typeid(made), typeid(skeleton_older::Naming));
    EXPECT_EQ(naming->getIRule(), rule);
    EXPECT_EQ(naming->getIRule()->getProductID(), 1009u);

    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(rule->createPelnaSequenceOperator());
    std::unique_ptr<brisco::IPelnaSequenceOperator> olderSequence(olderRule->createPelnaSequenceOperator());
    ASSERT_NE(sequence, nullptr);
    ASSERT_NE(olderSequence, nullptr);
    EXPECT_EQ(sequence->getSpecFolderID(), 20u);
    // The replacing class still derives from the older one, so the cast succeeds although the
    // override answers 20 instead of 10.
    EXPECT_NE(dynamic_cast<skeleton_older::Sequence*>(sequence.get()), nullptr);
    EXPECT_EQ(olderSequence->getSpecFolderID(), 10u);
    EXPECT_EQ(olderSequence->getIRule()->getProductID(), 7u);
}

TEST_F(ModulePair, kindsThatNoListedClassServesGiveNullAndTheLastOperationsKeepTheCoresDefaults)
{
    IRule* rule = rulesOf(newer);
    // IRule does not declare createImageReadChecker, so the rule is cast to the interface that
    // adds it. The cast is valid only because the newer Rule is built on ReadCheckingRule with
    // exactly this operator list.
    auto* readChecking = static_cast<rules_skeleton::ReadCheckingRule<skeleton_newer::Operators>*>(rule);
    std::unique_ptr<brisco::IFileRegister> registering(rule->createFileRegister());
    ASSERT_NE(registering, nullptr);
    const brisco::IFileRegister& made = *registering;
    EXPECT_EQ(typeid(made), typeid(brisco::IFileRegister));
    EXPECT_EQ(registering->getIRule(), rule);

    // Null is expected from each call, so the raw pointers need no owner. Most go through
    // makeOperator with a void class; createRepeatParentElement and createExtensionRule reach the
    // core's defaults instead.
    const std::pair<const char*, void*> none[] = {
        {"createRelater", rule->createRelater(nullptr)},
        {"createImageCreater", rule->createImageCreater()},
        {"createImageReader", rule->createImageReader()},
        {"createDataChecker", rule->createDataChecker()},
        {"createAssistFileCreater", rule->createAssistFileCreater()},
        {"createAssistFileReader", rule->createAssistFileReader()},
        {"createComboSelectDataCreater", rule->createComboSelectDataCreater()},
        {"createFileRemover", rule->createFileRemover()},
        {"createFileMover", rule->createFileMover()},
        {"createDataEditValidation", rule->createDataEditValidation()},
        {"createRepeatParentElement", rule->createRepeatParentElement()},
        {"createExtensionRule", rule->createExtensionRule(1)},
        {"createImageReadChecker", readChecking->createImageReadChecker()},
    };
    for (const auto& [operation, made] : none)
        EXPECT_EQ(made, nullptr) << operation;
    // The module overrides neither operation, so these answers come from the core's defaults.
    EXPECT_TRUE(rule->load());
    EXPECT_TRUE(rule->unload());
}

TEST_F(ModulePair, aModuleLoadedAgainAfterItWasFreedMakesANewRule)
{
    // The id marks the first rule. Freeing the library destroys its module entry, which deletes
    // the singleton, so a rule that still answered 1009 after the reload would be the old object.
    ASSERT_TRUE(rulesOf(newer)->setProductID(1009));
    ASSERT_TRUE(FreeLibrary(newer));
    // The member is assigned again so that TearDown frees the new handle and not the one already
    // released.
    newer = LoadLibrary((MODULES + "skeleton_newer.so").c_str());
    ASSERT_NE(newer, nullptr);
    EXPECT_EQ(rulesOf(newer)->getProductID(), 0u) << "the first rule went with the library";
    EXPECT_EQ(rulesOf(older)->getModuleHandle(), older) << "the older module stays loaded";
}

}  // namespace
