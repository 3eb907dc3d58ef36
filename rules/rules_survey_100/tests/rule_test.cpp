// The survey rule: its factory, and what it registers at load and withdraws at unload.

#include <memory>

#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/masters/commonmastermanager.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/idataeditvalidatation.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irelate.h"
#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/controllerfactory.h"
#include "framework/kernel/controllermanager.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/rule.h"
#include "surveyfixture.h"

// The linker matches a C-linkage function by name alone, so a return type that differs from the
// definition would not be caught at build time.
extern "C" brisco::IRule* getRules();

using namespace brisco;
using surveytest::PRODUCT;

namespace {

using SurveyRuleTest = surveytest::SurveyFixture;

TEST_F(SurveyRuleTest, getRulesAnswersOneRuleWhoseOperatorsReportIt)
{
    // Both calls must give the same pointer as the singleton accessor. State set on the rule, such
    // as its product ID, therefore outlives a single test.
    IRule* rule = getRules();
    EXPECT_EQ(rule, getRules());
    EXPECT_EQ(rule, rules_survey_100::Rule::getInstance());
    // Each creator hands its operator to the caller, hence the owning pointers; the rule itself is
    // held raw and is not deleted here.
    std::unique_ptr<IPelnaSequenceOperator> sequence(rule->createPelnaSequenceOperator());
    std::unique_ptr<IRelate> relate(rule->createRelater(survey()));
    std::unique_ptr<IComboSelectDataCreater> choices(rule->createComboSelectDataCreater());
    std::unique_ptr<IDataEditValidatation> edits(rule->createDataEditValidation());
    // The element type is spelled out because the four pointers have different static types, from
    // which no common list type could be deduced.
    for (IRuleOperator* op : std::initializer_list<IRuleOperator*>{sequence.get(), relate.get(), choices.get(), edits.get()}) {
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->getIRule(), rule);
    }
    EXPECT_EQ(sequence->getSpecFolderID(), 6001u);
    EXPECT_EQ(rule->createRepeatParentElement(), nullptr);
    EXPECT_EQ(rule->createExtensionRule(1), nullptr);
}

TEST_F(SurveyRuleTest, loadRegistersBothControllersAndTheClassMasterAndUnloadWithdrawsThem)
{
    // The singleton is told its product before load, since the managers that take its
    // registrations are kept per product.
    auto* rule = rules_survey_100::Rule::getInstance();
    rule->setProductID(PRODUCT);
    EXPECT_THROW(rules_survey_100::openClassMaster(), PelnaCoreException) << "no class master before load";
    ASSERT_TRUE(rule->load());
    // Held by reference, so the expectations after unload read the registration through the same
    // name.
    const auto& registration = rule->registration();
    ASSERT_NE(registration.relateController(), nullptr);
    ASSERT_NE(registration.fileListController(), nullptr);

    auto* manager = dynamic_cast<veltro::ControllerManager*>(CoreMain::getManager({PRODUCT, 104}));
    auto* factory = dynamic_cast<veltro::ControllerFactory*>(CoreMain::getManager({PRODUCT, 107}));
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    ASSERT_NE(classes, nullptr) << "the 1.00 class master is read from the user's conf folder";
    std::vector<MasterData> routeSubdivisions;
    EXPECT_EQ(classes->getMasterData("SURVEY/ROSEN", "2", routeSubdivisions), 0u) << "1.00 has no route subdivisions";
    // The operator is closed before unload, so none is still open when the class master's
    // registration goes.
    classes.reset();

    // Copied before unload, because the registration answers null afterwards. The old addresses
    // then serve to ask each manager whether it still lists the controller.
    veltro::Controller* relateController = registration.relateController();
    veltro::Controller* listController = registration.fileListController();
    ASSERT_TRUE(rule->unload());
    EXPECT_EQ(registration.relateController(), nullptr);
    EXPECT_EQ(registration.fileListController(), nullptr);
    EXPECT_EQ(manager->removeController(relateController), nullptr) << "already withdrawn";
    EXPECT_EQ(factory->removeController(listController), nullptr) << "already withdrawn";
    EXPECT_THROW(rules_survey_100::openClassMaster(), PelnaCoreException) << "the registration is withdrawn";
    EXPECT_TRUE(rule->unload()) << "an unload with nothing registered deletes nothing";
}

TEST_F(SurveyRuleTest, missingManagersAreRaisedOutOfLoad)
{
    auto* rule = rules_survey_100::Rule::getInstance();
    rule->setProductID(PRODUCT);
    // Appending null under the factory's ID takes away the one that SetUp put there; the
    // controller manager stays. Load thus finds one of its two managers, and the null relate
    // controller afterwards shows that the failed load kept no half-made registration.
    CoreMain::appendManager({PRODUCT, veltro::ControllerFactory::MANAGER_ID}, nullptr);
    EXPECT_THROW(rule->load(), PelnaCoreException);
    EXPECT_EQ(rule->registration().relateController(), nullptr);
}

}  // namespace
