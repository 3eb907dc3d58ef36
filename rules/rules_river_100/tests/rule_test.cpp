// The river module as the core loads it: one rule on the SURVEY 1.10 edition with the KASEN
// model, its operators, and the sequence of the kind's management data in tree order.

#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "core/rules/ipelnasequenceoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "riverfixture.h"
#include "rules/rules_river_100/riverkinds.h"
#include "rules/rules_river_100/rule.h"
#include "rules/rules_survey_110/rule.h"

using namespace brisco;
using namespace rivertest;

namespace {

using Texts = std::vector<std::string>;

// Takes ownership of what a factory method returned and deletes it at once, so each line of the
// test checks for a non-null result without leaking. The type is deduced, so one template serves
// the different operator interfaces.
template <class Operator>
bool made(Operator* created)
{
    return std::unique_ptr<Operator>(created) != nullptr;
}

class RiverRule : public RiverFixture {};

TEST_F(RiverRule, theModuleLoadsFromRulesOnTheSurvey110EditionWithTheRiverModel)
{
    // The lookup is by product and kind folder. The cast has to match the signature of the
    // module's entry function exactly, since calling through any other function type is undefined.
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(controltest::PRODUCT, KASEN_FOLDER));
    ASSERT_NE(getRules, nullptr);
    IRule* rule = getRules();
    // Compares addresses: the entry function has to hand out the same singleton that the linked
    // class gives, not a second instance. The edition and the model are compared by address too.
    EXPECT_EQ(rule, rules_river_100::Rule::getInstance());
    EXPECT_EQ(&rules_survey_100::editionOf(rule), &rules_survey_110::EDITION);
    EXPECT_EQ(&surveykind::kindOf(rule), &rules_river_100::KASEN);
    EXPECT_TRUE(made(rule->createNamingRule()));
    EXPECT_TRUE(made(rule->createDataChecker()));
    EXPECT_TRUE(made(rule->createAssistFileCreater()));
    EXPECT_TRUE(made(rule->createAssistFileReader()));
    EXPECT_TRUE(made(rule->createImageCreater()));
    EXPECT_TRUE(made(rule->createComboSelectDataCreater()));
    EXPECT_TRUE(made(rule->createFileRegister()));
    EXPECT_TRUE(made(rule->createFileRemover()));
    EXPECT_TRUE(made(rule->createFileMover()));
    EXPECT_TRUE(made(rule->createDataEditValidation()));
    EXPECT_TRUE(made(rule->createRelater(first(KASEN_FOLDER))));
}

// A plain TEST is enough, as the kind models are constant data and no project is needed.
TEST(RiverKinds, eachSubFolderKindHasItsResultEntryAndFileAndTheSequenceSetHoldsNoFolder)
{
    const surveykind::KindModel& kasen = rules_river_100::KASEN;
    // The type ids run in threes: sub-folder, result entry, result file. For example, 6136 gives
    // entry 6137 and file 6138 under WORK, while 6139 gives 6140 and 6141 and is the first under
    // DATA.
    for (unsigned subFolder : {6124u, 6127u, 6130u, 6133u, 6136u, 6139u, 6142u, 6145u, 6148u, 6151u}) {
        EXPECT_TRUE(kasen.isSubFolder(subFolder)) << subFolder;
        EXPECT_TRUE(kasen.isResultEntry(subFolder + 1)) << subFolder;
        EXPECT_TRUE(kasen.isResultFile(subFolder + 2)) << subFolder;
        EXPECT_EQ(kasen.folderOf(subFolder + 2), subFolder < 6139 ? &kasen.work : &kasen.data);
    }
    EXPECT_EQ(kasen.folderOf(6155), &kasen.othrs);
    // The subdivision entry lies in none of the three folders, so its folder is null.
    EXPECT_EQ(kasen.folderOf(6123), nullptr);
    // 23 ids: the management file, an entry and a file for each of the ten sub-folder kinds, and
    // the OTHRS entry and file. The subdivision entry 6123 is left out as well as the folders.
    const std::set<unsigned> expected = {6121, 6125, 6126, 6128, 6129, 6131, 6132, 6134, 6135, 6137, 6138, 6140,
                                         6141, 6143, 6144, 6146, 6147, 6149, 6150, 6152, 6153, 6154, 6155};
    EXPECT_EQ(kasen.sequenceTypes(), expected);
    // The land kind's sixth kinds (6191, 6194) belong to it like the others.
    EXPECT_TRUE(rules_river_100::YOUCHI.isWorkSubFolder(6191));
    // 6196 is the file of sub-folder 6194, by the same step of two; 6126 belongs to KASEN and must
    // not be taken for a land file.
    EXPECT_TRUE(rules_river_100::YOUCHI.isResultFile(6196));
    EXPECT_FALSE(rules_river_100::YOUCHI.isResultFile(6126));
}

TEST_F(RiverRule, theSequenceListsTheManagementFileThenEachResultWithItsFilesInTreeOrder)
{
    IPelna* suihyo = addSubdivision("水準基標測量A");
    IPelna* judan = addSubdivision("定期縦断測量A");
    ASSERT_TRUE(suihyo && judan);
    IPelna* work = addResult(first(WORK_JUDAN), "観測手簿");
    IPelna* data = addResult(first(DATA_SUIHYO), "成果表");
    ASSERT_TRUE(work && data);
    ASSERT_NE(addFile(work, "w.pdf"), nullptr);
    ASSERT_NE(addFile(data, "d.pdf"), nullptr);
    std::unique_ptr<IPelnaSequenceOperator> sequence(rules_river_100::Rule::getInstance()->createPelnaSequenceOperator());
    ASSERT_NE(sequence, nullptr);
    // The id is that of the management file, 6121, not that of the KASEN folder, 6073.
    EXPECT_EQ(sequence->getSpecFolderID(), KASEN_XML);
    std::list<IPelna*> listed;
    // The management file, the WORK entry and its file, and the DATA entry and its file make five.
    // Sub-folders without results add nothing, which is why 6125 and 6126 are absent from the
    // types below.
    ASSERT_EQ(sequence->getSequenceList(listed), 5u);
    Texts types;
    for (IPelna* object : listed)
        types.push_back(std::to_string(object->getType().pelnaID));
    EXPECT_EQ(types, (Texts{"6121", "6128", "6129", "6140", "6141"}));
}

}  // namespace
