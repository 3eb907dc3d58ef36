// The survey file operators' bookkeeping that needs no record data: the location record that
// follows a removed one, result-kind groups, OTHRS folders, suffix trimming, and the moves.

#include <algorithm>
#include <memory>

#include "core/runtime/nodeiterator.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "rules/rules_survey_100/filemover.h"
#include "rules/rules_survey_100/fileremover.h"
#include "rules/rules_survey_100/rule.h"
#include "editionprobe.h"
#include "surveyfixture.h"

using namespace brisco;
using rules_survey_100::EDITION_100;
using surveytest::PRODUCT;

namespace {

class SurveyFileOperators : public surveytest::SurveyFixture {
protected:
    IRule* rule() { return rules_survey_100::Rule::getInstance(); }
    // Each call makes a new, empty bag that the caller owns, so notes left by one operation never
    // reach the next.
    std::unique_ptr<veltro::CommandParameter> bag()
    {
        return std::make_unique<veltro::CommandParameter>(veltro::COMMAND_TYPE{PRODUCT, 24684, 1});
    }
    // Runs setNextObjectID alone and reads back the "ObjectID" it notes. ~0u stands for no note at
    // all, which keeps that apart from a noted 0, meaning that no location record follows.
    unsigned nextOf(IPelna* removed)
    {
        rules_survey_100::FileRemover remover(rule());
        auto parameter = bag();
        EXPECT_TRUE(remover.setNextObjectID(parameter.get(), removed));
        const unsigned* next = veltro::getFirstParameter<unsigned>(parameter.get(), "ObjectID");
        return next ? *next : ~0u;
    }
};

TEST_F(SurveyFileOperators, theRemovalNotesTheLocationRecordThatFollowsAndRenumbersFromIt)
{
    survey();
    IPelna* areas[4];
    for (auto& area : areas)
        area = make(6003, ROLE_RELATE, survey());
    IPelna* folder = make(6004, ROLE_FOLDER, survey());
    EXPECT_EQ(nextOf(areas[1]), areas[2]->getID());
    EXPECT_EQ(nextOf(areas[3]), 0u) << "the last one has none";
    EXPECT_EQ(nextOf(folder), 0u) << "no location record";

    rules_survey_100::FileRemover remover(rule());
    auto parameter = bag();
    // The two steps talk through the bag: setNextObjectID notes the id of areas[2], and
    // getReNumberIPelnaList collects from that record on. The result is areas[2] and areas[3];
    // areas[0] keeps its number and the removed areas[1] is left out.
    ASSERT_TRUE(remover.setNextObjectID(parameter.get(), areas[1]));
    std::list<IPelna*> list;
    ASSERT_TRUE(remover.getReNumberIPelnaList(parameter.get(), list));
    EXPECT_EQ(std::vector<IPelna*>(list.begin(), list.end()), (std::vector<IPelna*>{areas[2], areas[3]}));
    EXPECT_TRUE(remover.renumber(parameter.get())) << "records without data are passed over";

    std::list<IPelna*> none;
    // The temporary bag lives until the end of the full statement, so the raw pointer stays valid
    // during the call. An empty bag has to give false, not an empty list reported as success.
    EXPECT_FALSE(remover.getReNumberIPelnaList(bag().get(), none)) << "no ObjectID";
    EXPECT_FALSE(remover.renumber(bag().get()));
}

TEST_F(SurveyFileOperators, theOneHundredEditionKnowsOnlyThreeResultKindGroupsAndItsOwnOthrsFolders)
{
    survey();
    IPelna* othrs = make(6016, ROLE_FOLDER, survey());
    // Made although 1.00 does not know it: the null expected for 6578 below then comes from the
    // edition and not from a folder missing in the tree.
    make(6578, ROLE_FOLDER, survey());
    surveytest::EditionProbe probe(rule(), EDITION_100);
    EXPECT_EQ(probe.groupOf(6040).size(), 9u);
    // A group contains the type asked for as well as its companions, and asking for any type
    // without a group, such as 6003, gives an empty set.
    EXPECT_EQ(probe.groupOf(6017), (std::set<unsigned>{6010, 6014, 6017}));
    EXPECT_TRUE(probe.groupOf(6201).empty());
    EXPECT_TRUE(probe.groupOf(6096).empty());
    EXPECT_TRUE(probe.groupOf(6003).empty());
    EXPECT_EQ(probe.getOthrsFolder(6016), othrs);
    EXPECT_EQ(probe.getOthrsFolder(6578), nullptr);
    EXPECT_EQ(probe.getOthrsFolder(6004), nullptr);
    EXPECT_FALSE(probe.isSubFolder(make(6061, 0, survey())));
    EXPECT_TRUE(probe.isSubFolder(make(6119, 0, survey()))) << "a later edition's kind";
}

TEST_F(SurveyFileOperators, customsTrimsTheLastCharacterOfShortCountsOnly)
{
    surveytest::EditionProbe probe(rule(), EDITION_100);
    // Count, text, half-width flag, expected text. With count 3 "ABC" fits and stays; with count 2
    // it becomes "AB". The count is no target length: 区分Ａ with count 1 loses one character and
    // keeps two. In full-width text the whole multi-byte character goes, not a single byte. An
    // empty text stays empty and still succeeds.
    const std::tuple<unsigned, const char*, bool, const char*> cases[] = {
        {3, "ABC", true, "ABC"}, {2, "ABC", true, "AB"},   {0, "A", true, ""},
        {1, "区分Ａ", false, "区分"}, {2, "", true, ""}, {2, "", false, ""},
    };
    for (auto [count, text, halfWidth, expected] : cases) {
        // customs edits the string it is given, so each case works on its own copy.
        std::string name = text;
        EXPECT_TRUE(probe.customs(count, name, halfWidth));
        EXPECT_EQ(name, expected) << count << " " << text;
    }
}

TEST_F(SurveyFileOperators, iteratorCountsLeaveOutWhatHangsBelowTheParentType)
{
    // Three 6007 records are made, two below the 6004 folder and one below this 6003 record.
    // Naming 6003 as the parent type leaves out the last one and gives 2; a parent type of 0
    // leaves out nothing and gives 3.
    IPelna* area = make(6003, ROLE_RELATE | ROLE_FOLDER, survey());
    IPelna* kiten = make(6004, ROLE_FOLDER, survey());
    make(6007, ROLE_RELATE, kiten);
    make(6007, ROLE_RELATE, kiten);
    make(6007, ROLE_RELATE, area);
    surveytest::EditionProbe probe(rule(), EDITION_100);
    PelnaIDFilter filter(6007, false);
    NodeIterator walk(probe.getSurveyNode(), true, &filter);
    // Remembered before the two counts, so that the check after them shows the walk still stands
    // on the same node.
    TreeNode* before = walk.getCurrentNode();
    EXPECT_EQ(probe.getIteratorCount(walk, 6003), 2u);
    EXPECT_EQ(probe.getIteratorCount(walk, 0), 3u);
    EXPECT_EQ(walk.getCurrentNode(), before) << "the caller's iterator does not move";
    // No node of type 6999 exists, so this walk has nothing to count and the result has to be 0.
    PelnaIDFilter nothing(6999, true);
    EXPECT_EQ(probe.getIteratorCount(NodeIterator(probe.getSurveyNode(), true, &nothing), 0), 0u);
}

// Raises the two inner steps of a removal to public, so they can be tested without running a whole
// removal.
class RemoverProbe : public rules_survey_100::FileRemover {
public:
    using FileRemover::FileRemover;
    using FileRemover::createXmlUpdateCommand;
    using FileRemover::transferParam;
};

// Reads the values under a key as unsigned ids, in the order they were added. The bag stores
// untyped pointers, so this fits only keys that hold unsigned values, here "InstanceRemoveObject"
// and "Target". A missing key gives an empty vector.
std::vector<unsigned> idsUnder(veltro::CommandParameter* bag, const std::string& key)
{
    std::vector<unsigned> ids;
    if (std::list<void*>* values = bag->getParameter(key))
        for (void* value : *values)
            ids.push_back(*static_cast<unsigned*>(value));
    return ids;
}

// What the outer removal command would free with the instances.
void releaseInstances(veltro::CommandParameter* bag)
{
    // The values are deleted while the list can still be walked; only then is the key dropped, so
    // no dangling pointers stay in the bag.
    if (std::list<void*>* values = bag->getParameter("InstanceRemoveObject"))
        for (void* value : *values)
            delete static_cast<unsigned*>(value);
    bag->deleteParameter("InstanceRemoveObject");
}

TEST_F(SurveyFileOperators, anInnerRemovalHandsItsInstancesAndThenItsTargetToTheOuterParameters)
{
    RemoverProbe remover(rule());
    auto inner = bag();
    auto outer = bag();
    // The outer bag starts with an entry of its own to show that the transfer appends. The order
    // becomes 3 (outer), 7 and 8 (inner), then 5, the inner target, last.
    outer->setParameter("InstanceRemoveObject", new unsigned(3), nullptr);
    inner->setParameter("InstanceRemoveObject", new unsigned(7), nullptr);
    inner->setParameter("InstanceRemoveObject", new unsigned(8), nullptr);
    inner->setTarget(new unsigned(5));
    remover.transferParam(inner.get(), outer.get());
    EXPECT_EQ(idsUnder(outer.get(), "InstanceRemoveObject"), (std::vector<unsigned>{3, 7, 8, 5}));
    // The pointers are moved, not copied. If the inner bag kept its keys, two bags would refer to
    // the same numbers, and freeing them through one would leave the other dangling.
    EXPECT_FALSE(inner->isExistParameter("InstanceRemoveObject"));
    EXPECT_FALSE(inner->isExistParameter("Target"));
    releaseInstances(outer.get());

    std::unique_ptr<veltro::ICommand> update(remover.createXmlUpdateCommand(survey(), "測量区域No", ""));
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->getType().commandId, 32771u);
    EXPECT_EQ(*veltro::getFirstParameter<std::string>(update->getParameter(), "ElementName"), "測量区域No");
    // The command refers to its node by id, not by pointer, so the id under "Target" has to be
    // that of the node passed in.
    EXPECT_EQ(idsUnder(update->getParameter(), "Target"), std::vector<unsigned>{survey()->getID()});
}

TEST_F(SurveyFileOperators, erasingChildrenRemovesTheListedVirtualFilesAndKeepsTheRest)
{
    IPelna* doc = make(6087, ROLE_FOLDER, survey(), "DOC");
    IPelna* first = make(6088, ROLE_VIRTUALFILE, doc);
    IPelna* second = make(6088, ROLE_VIRTUALFILE, doc);
    IPelna* kept = make(6088, ROLE_VIRTUALFILE, doc);
    rules_survey_100::FileRemover remover(rule());
    auto outer = bag();
    // The ids are taken before the erase, because the two nodes must not be touched after it.
    const unsigned firstId = first->getID();
    const unsigned secondId = second->getID();
    // The folder stands between the two files, so passing over it must not end the work early: the
    // file behind it has to go too. The third file is not listed and shows that siblings of the
    // same type are left alone.
    ASSERT_TRUE(remover.eraseChildes({first, doc, second}, outer.get()));
    EXPECT_EQ(all(6088), std::vector<IPelna*>{kept}) << "the folder is no guideline folder and stays";
    EXPECT_EQ(all(6087), std::vector<IPelna*>{doc});
    // The ids of the erased files arrive in the outer bag, where this test has to free them. Only
    // their presence is checked, not their order.
    const std::vector<unsigned> owned = idsUnder(outer.get(), "InstanceRemoveObject");
    EXPECT_NE(std::find(owned.begin(), owned.end(), firstId), owned.end());
    EXPECT_NE(std::find(owned.begin(), owned.end(), secondId), owned.end());
    releaseInstances(outer.get());
}

TEST_F(SurveyFileOperators, theModuleMoverAcceptsEveryMove)
{
    // The mover agrees to every step, with a null parameter bag as well, so it adds no condition
    // of its own to a move.
    rules_survey_100::FileMover mover(rule());
    IPelna* a = make(6007, 0, survey());
    IPelna* b = make(6007, 0, survey());
    EXPECT_TRUE(mover.action(a, b));
    EXPECT_TRUE(mover.actionParam(a, b, nullptr));
    EXPECT_TRUE(mover.afterAction(a, b));
    EXPECT_TRUE(mover.afterActionParam(a, b, nullptr));
}

}  // namespace
