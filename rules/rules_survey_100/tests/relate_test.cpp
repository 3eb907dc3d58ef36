// Relations inside the SURVEY folder, and the controllers that keep commands off its tree.

#include <memory>

#include "core/rules/irule.h"
#include "core/rules/irelate.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "platform/mfc/ccmdtarget.h"
#include "rules/rules_survey_100/filelistmovecontroller.h"
#include "rules/rules_survey_100/relatecontroller.h"
#include "rules/rules_survey_100/rule.h"
#include "surveyfixture.h"

using namespace brisco;
using surveytest::PRODUCT;

namespace {

// Builds objects directly with chosen types and roles and works on them through the relater that
// the rule creates for one target.
class SurveyRelateTest : public surveytest::SurveyFixture {
protected:
    std::unique_ptr<IRelate> relaterOf(IPelna* target)
    {
        // The rule returns a raw pointer; the test takes ownership of it here.
        return std::unique_ptr<IRelate>(rules_survey_100::Rule::getInstance()->createRelater(target));
    }
    // Casts to a reference, so an object made without ROLE_RELATE can't pass unnoticed as an empty
    // list.
    PelnaRelate& relatesOf(IPelna* object) { return dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)); }
    std::vector<IPelna*> listOf(IPelna* object)
    {
        // Copies the list, so a later change to the relations doesn't alter a result already
        // taken.
        auto& list = relatesOf(object).getRelateList();
        return {list.begin(), list.end()};
    }
};

TEST_F(SurveyRelateTest, relatedObjectsStayOrderedByTypeAndEveryRelationIsAccepted)
{
    IPelna* info = make(6007, ROLE_RELATE, survey());
    IPelna* firstKind = make(6014, ROLE_RELATE, survey());
    IPelna* secondKind = make(6014, ROLE_RELATE, survey());
    IPelna* lower = make(6010, ROLE_RELATE, survey());
    IPelna* higher = make(6017, ROLE_RELATE, survey());
    auto relate = relaterOf(info);
    // Related in the order 6014, 6017, 6014, 6010 and expected as 6010, 6014, 6014, 6017. The two
    // of equal type keep the order in which they were related.
    for (IPelna* other : {firstKind, higher, secondKind, lower}) {
        EXPECT_TRUE(relate->checkCondition(other));
        // typeCheck answers false for every one of these types, yet doRelate accepts them, so its
        // result must not be read as a veto.
        EXPECT_FALSE(relate->typeCheck(other->getType()));
        ASSERT_TRUE(relate->doRelate(other));
    }
    EXPECT_EQ(listOf(info), (std::vector<IPelna*>{lower, firstKind, secondKind, higher}));
    EXPECT_EQ(listOf(lower), std::vector<IPelna*>{info}) << "the sender knows the acceptor";
}

TEST_F(SurveyRelateTest, anUnrelatedLocationRecordLeavesTheTreeAndOtherTypesStay)
{
    IPelna* info = make(6007, ROLE_RELATE, survey());
    // Location records are virtual files, as their registration makes them.
    IPelna* area = make(6003, ROLE_VIRTUALFILE | ROLE_RELATE, survey());
    // Has the same roles as the area and differs only in type, so the type alone decides which of
    // the two is removed.
    IPelna* other = make(6010, ROLE_VIRTUALFILE | ROLE_RELATE, survey());
    auto relate = relaterOf(info);
    ASSERT_TRUE(relate->doRelate(area));
    ASSERT_TRUE(relate->doRelate(other));

    // Ending a relation takes two calls, unRelate and then afterUnRelateAction; the tree is
    // checked only after the second.
    ASSERT_TRUE(relate->unRelate(other));
    EXPECT_TRUE(relate->afterUnRelateAction(other));
    EXPECT_NE(other->getTreeMainRef(), nullptr) << "only location records are removed";

    ASSERT_TRUE(relate->unRelate(area));
    EXPECT_TRUE(relate->afterUnRelateAction(area));
    // The area is gone from the project as a whole, not merely from the list of the object it was
    // related to.
    EXPECT_TRUE(all(6003).empty()) << "removed from the tree";
    EXPECT_EQ(all(6010), std::vector<IPelna*>{other});
    EXPECT_TRUE(listOf(info).empty());
}

TEST_F(SurveyRelateTest, theRelateCommandIsLeftAloneWithoutASurveySelection)
{
    rules_survey_100::RelateController controller(PRODUCT);
    // Built by hand with only the command id set, so the handler has no menu or button behind it.
    CCmdUI relate;
    relate.m_nID = 24687;
    EXPECT_EQ(controller.OnUpdateCmdUI(&relate), 0) << "no tree is open, nothing is selected";
    CCmdUI other;
    other.m_nID = 24682;
    EXPECT_EQ(controller.OnUpdateCmdUI(&other), 0);
    EXPECT_EQ(controller.OnCommand(24687, nullptr), 0);
    std::unique_ptr<veltro::Controller> copy(controller.clone());
    // The clone comes back as a base pointer; the cast proves that it kept the derived class.
    EXPECT_NE(dynamic_cast<rules_survey_100::RelateController*>(copy.get()), nullptr);
}

TEST_F(SurveyRelateTest, theOneHundredFileListKeepsOnlyItsListedSurveyFoldersInPlace)
{
    rules_survey_100::FileListMoveController controller(PRODUCT, rules_survey_100::EDITION_100);
    // Locking goes by listed types, not by a range: 6000, 6004 and 6065 stay in place, while 6064
    // and 6066 on either side of 6065 may move.
    const std::pair<unsigned, bool> cases[] = {{6000, true},  {6004, true},  {6008, false}, {6017, false},
                                               {6064, false}, {6065, true},  {6066, false}, {6087, false},
                                               {5999, false}, {2000, false}};
    for (auto [type, locked] : cases) {
        // Every folder is made below SURVEY, even those of types 5999 and 2000, so position can't
        // be what decides.
        IPelna* folder = make(type, ROLE_FOLDER, survey());
        EXPECT_EQ(controller.isLockedFolder(folder), locked) << type;
    }
    std::unique_ptr<veltro::Controller> copy(controller.clone());
    EXPECT_NE(dynamic_cast<rules_survey_100::FileListMoveController*>(copy.get()), nullptr);
}

}  // namespace
