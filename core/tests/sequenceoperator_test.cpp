// Delivery order of a guideline folder's records and the relation rules it follows.

#include <gtest/gtest.h>

#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/relatemasteroperator.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "deliveryfixture.h"

using namespace brisco;
using namespace deliverytest;

namespace {

// Builds a small project, asks the rules factory for the report folder's sequence operator, and
// compares the list it fills with the order in which the records must be delivered. The fixture
// selects the REPORT 2.00 guideline before a test adds its records. Relations are entered by hand,
// so a test decides which original file belongs to which report file. The last test puts its
// questions to the type master's relation rules directly, without a sequence.
constexpr unsigned OWNER = 2003;
constexpr unsigned SUB = 2005;

// In REPORT 2.00 report files (2003) own original files (2005), at most 359 each.
class SequenceOrder : public DeliveryFixture {
protected:
    void SetUp() override
    {
        DeliveryFixture::SetUp();
        selectGuidelines(REPORT_200);
    }
    // A relation is entered on both records, each naming the other.
    static void relate(IPelna* a, IPelna* b)
    {
        dynamic_cast<PelnaRelate&>(a->getRole(ROLE_RELATE)).addRelate(b);
        dynamic_cast<PelnaRelate&>(b->getRole(ROLE_RELATE)).addRelate(a);
    }
    std::list<IPelna*> sequence(unsigned* count = nullptr)
    {
        auto* rules = dynamic_cast<RulesFactory*>(CoreMain::getManager({PRODUCT, RulesFactory::MANAGER_ID}));
        std::unique_ptr<IPelnaSequenceOperator> op(rules->createPelnaSequenceOperator(REPORT_FOLDER));
        // The list starts with a null entry, so a getSequenceList that appended to what it was
        // given would show in the comparison.
        std::list<IPelna*> out{nullptr};
        const unsigned answer = op->getSequenceList(out);
        if (count != nullptr)
            *count = answer;
        else
            EXPECT_EQ(answer, out.size());
        return out;
    }
};

TEST_F(SequenceOrder, OwnersAreFollowedByTheirSubsAndUnrelatedSubsComeInTheirTurn)
{
    buildProject({1, 2});
    IPelna* a1 = files[0];
    IPelna* a2 = files[1];
    IPelna* org = create(2004, reportFolderNode());
    IPelna* b1 = create(SUB, org->getTreeMainRef());
    IPelna* b2 = create(SUB, org->getTreeMainRef());
    relate(a1, b2);
    IPelna* control = reportFolderNode()->getFirstChild()->getReference();
    // b2 moves up behind its owner a1 although b1 was made first; b1 has no owner and waits until
    // both report files are out.
    EXPECT_EQ(sequence(), (std::list<IPelna*>{control, a1, b2, a2, b1}));
}

TEST_F(SequenceOrder, AFolderWithoutRecordsGivesOnlyItsManagementFile)
{
    buildProject({});
    create(2004, reportFolderNode());
    IPelna* control = reportFolderNode()->getFirstChild()->getReference();
    EXPECT_EQ(sequence(), std::list<IPelna*>{control});
}

TEST_F(SequenceOrder, AMissingParentObjectEndsTheList)
{
    // The original files' folder (2004) is not in the tree.
    buildProject({1});
    unsigned count = 1;
    const std::list<IPelna*> gathered = sequence(&count);
    // An answer of 0 does not mean an empty list here: two entries stay in it.
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(gathered.size(), 2u);
}

TEST_F(SequenceOrder, RelationRulesOfTheTypeMaster)
{
    RelateMasterOperator relations(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_PELNATYPE}));
    ASSERT_TRUE(relations.initData());
    EXPECT_EQ(relations.isOwner(OWNER), RelateMasterOperator::RELATE_OWNER);
    EXPECT_EQ(relations.isOwner(SUB), RelateMasterOperator::RELATE_SUB);
    EXPECT_EQ(relations.isOwner(2001), RelateMasterOperator::RELATE_NONE);
    // The answer is the role of the second type towards the first: for (2005, 2003) it is owner,
    // because 2003 owns 2005.
    EXPECT_EQ(relations.isOwnerOrSub(SUB, OWNER), RelateMasterOperator::RELATE_OWNER);
    EXPECT_EQ(relations.isOwnerOrSub(OWNER, SUB), RelateMasterOperator::RELATE_SUB);
    EXPECT_EQ(relations.getRelateMax(OWNER, SUB), 359u);
    EXPECT_EQ(relations.getRelateMax(SUB, OWNER), 0u);
    std::vector<unsigned> owners;
    EXPECT_EQ(relations.getRelateList(SUB, RelateMasterOperator::RELATE_SUB, owners), 1u);
    EXPECT_EQ(owners, std::vector<unsigned>{OWNER});
}

}  // namespace
