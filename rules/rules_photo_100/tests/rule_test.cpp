// What the photo 1.00 rule object hands out, its relations and its sequence of records.

#include <list>
#include <memory>
#include <vector>

#include "core/rules/idataeditvalidatation.h"
#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "photofixture.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_photo_100/relate.h"
#include "rules/rules_photo_100/rule.h"

using namespace brisco;
using namespace phototest;

namespace {

using PhotoRule = PhotoFixture;

// Keeps the order of the relation list, which the comparisons below rely on.
std::vector<IPelna*> ruleRelatedOf(IPelna* object)
{
    auto& relate = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE));
    return {relate.getRelateList().begin(), relate.getRelateList().end()};
}

// Exact types are compared, not just non-null pointers: a class derived from the core's operators
// would be returned without complaint but fail here.
TEST_F(PhotoRule, handsOutTheCoresPlainFileOperatorsAndNoEditCheck)
{
    auto* rule = rules_photo_100::Rule::getInstance();
    EXPECT_EQ(std::unique_ptr<IDataEditValidatation>(rule->createDataEditValidation()), nullptr);
    std::unique_ptr<IFileRegister> reg(rule->createFileRegister());
    std::unique_ptr<IFileRemover> remover(rule->createFileRemover());
    std::unique_ptr<IFileMover> mover(rule->createFileMover());
    ASSERT_NE(reg, nullptr);
    ASSERT_NE(remover, nullptr);
    ASSERT_NE(mover, nullptr);
    // Through a reference to a polymorphic class typeid gives the type of the object itself;
    // applied to the pointer it would give only the declared type.
    const IFileRegister& registers = *reg;
    const IFileRemover& removes = *remover;
    const IFileMover& moves = *mover;
    EXPECT_EQ(typeid(registers), typeid(IFileRegister));
    EXPECT_EQ(typeid(removes), typeid(IFileRemover));
    EXPECT_EQ(typeid(moves), typeid(IFileMover));
    std::unique_ptr<IImageReadChecker> reads(rule->createImageReadChecker());
    ASSERT_NE(reads, nullptr);
    EXPECT_FALSE(reads->copyRegulationFile("/any/PHOTO.XML", "/any"));
}

// Covers both sides of the relation. The plan collects a and b in the order they were related,
// while the repeated pair is refused and leaves the list as it was.
TEST_F(PhotoRule, aDrawingServesAnyNumberOfPhotosButEachPhotoOnceAndAtMostThree)
{
    IPelna* a = addPhoto("a.jpg");
    IPelna* b = addPhoto("b.jpg");
    IPelna* plan = addDrawing("plan.jpg");
    ASSERT_TRUE(a && b && plan);
    EXPECT_TRUE(relate(a, plan));
    // the core's own rule would refuse a drawing that already has a relation
    EXPECT_TRUE(relate(b, plan));
    EXPECT_FALSE(relate(a, plan));
    EXPECT_EQ(ruleRelatedOf(plan), (std::vector<IPelna*>{a, b}));
    // With the plan already related, these two bring photo a to its limit of three, which the
    // fourth drawing then meets.
    for (const char* name : {"d2.jpg", "d3.jpg"})
        EXPECT_TRUE(relate(a, addDrawing(name))) << name;
    // a fourth drawing is refused with the limit's message (the command itself ends normally)
    IPelna* fourth = addDrawing("d4.jpg");
    ASSERT_NE(fourth, nullptr);
    std::vector<std::string> told;
    {
        // The boxes live only in this block, so the collected texts come from these two attempts
        // and from no earlier command.
        pelna::ScriptedMessageBox boxes;
        relate(a, fourth);
        // a photo is no drawing
        relate(a, b);
        for (const auto& shown : boxes.shown())
            told.push_back(shown.text);
    }
    // The number in the message depends on the kind of object offered: three for a drawing, zero
    // for another photo.
    EXPECT_EQ(told, (std::vector<std::string>{"写真ファイルの関連付け最大数は3個です。",
                                              "写真ファイルの関連付け最大数は0個です。"}));
    // Neither refused attempt left a trace on any side: a keeps three relations, the fourth
    // drawing has none, and b still has only the plan.
    EXPECT_EQ(ruleRelatedOf(a).size(), 3u);
    EXPECT_TRUE(ruleRelatedOf(fourth).empty());
    EXPECT_EQ(ruleRelatedOf(b), std::vector<IPelna*>{plan});
}

// The loose drawing is registered before the plan on purpose. The plan still comes first, because
// related drawings follow their photo and the unrelated ones close the list: record, a, b, plan,
// loose.
TEST_F(PhotoRule, theSequenceHasTheManagementRecordThenEachPhotoWithItsDrawingsThenTheUnrelatedOnes)
{
    IPelna* a = addPhoto("a.jpg");
    IPelna* b = addPhoto("b.jpg");
    IPelna* loose = addDrawing("loose.jpg");
    IPelna* plan = addDrawing("plan.jpg");
    ASSERT_TRUE(a && b && loose && plan);
    ASSERT_TRUE(relate(b, plan));
    std::unique_ptr<IPelnaSequenceOperator> sequence(rules_photo_100::Rule::getInstance()->createPelnaSequenceOperator());
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->getSpecFolderID(), PHOTO_FOLDER);
    std::list<IPelna*> order;
    sequence->getSequenceList(order);
    EXPECT_EQ(std::vector<IPelna*>(order.begin(), order.end()),
              (std::vector<IPelna*>{first(PHOTO_XML), a, b, plan, loose}));
}

}  // namespace
