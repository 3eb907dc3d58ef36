// Delivery names, the order of the kind's objects and the register follow-ups, on a project
// whose survey-info record owns a WORK subdivision folder with a result record and two files.

#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "cadastrefixture.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"
#include "rules/rules_cadastre_hnb_200/namingrule.h"
#include "rules/rules_cadastre_hnb_200/rule.h"

using namespace brisco;
using namespace rules_cadastre_hnb_200;

namespace {

using cadastretest::PRODUCT;

// Checks the names the rule derives for records and files, the order in which it lists the kind's
// objects, and what registering writes into them. A derived name rests on the tree and the
// relations: a result file takes its pattern from its record's name, its letter from the related
// survey-info record and its number from its place. The fixture therefore sets up that chain
// first, and the tests change one link of it at a time. This class republishes the constructors of
// NamingRule, so a test can make one from the loaded rule and call it directly.
class NamingProbe : public NamingRule {
public:
    using NamingRule::NamingRule;
};

class CadastreNaming : public cadastretest::CadastreFixture {
protected:
    // A survey-info record "一筆地調査A", registered under its class's name, which gives it its
    // WORK and DATA folders ITPITU_A; the WORK one holds a result record "調査図素図", which its
    // registration relates to the survey-info record.
    void SetUp() override
    {
        // The base has to run first, since it makes the project and the kind folder into which the
        // records below are registered.
        CadastreFixture::SetUp();
        info = addRecord(first(KIND_FOLDER), "一筆地調査A");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(value(info, "測量区分"), "地籍調査") << "the registration's survey class";
        // No test code makes this folder. It is there because the record was registered under the
        // name of a class.
        subfolder = first(resultFolderOf(0));
        ASSERT_NE(subfolder, nullptr);
        record = addRecord(subfolder, "調査図素図");
        ASSERT_NE(record, nullptr);
        // The letter of the files' names comes from this related record, so the fixture insists
        // that it is the only relation.
        ASSERT_EQ(relatedObjects(record), std::vector<IPelna*>{info});
    }

    // These three point to objects in the project's tree. The tests read and rename them but never
    // delete them.
    IPelna* info = nullptr;
    IPelna* subfolder = nullptr;
    IPelna* record = nullptr;
};

TEST_F(CadastreNaming, aNumberFillsTheRunOfHashesToItsLength)
{
    NamingProbe naming(cadastral());
    const struct {
        const char* pattern;
        unsigned number;
        const char* name;
    } cases[] = {
        {"IT#Z##.PDF", 7, "IT0007.PDF"}, {"ITAZU##.PDF", 7, "ITAZU07.PDF"}, {"ABC###", 7, "ABC007"}, {"X##Y", 123, "X123Y"},
        {"NOHASH", 3, ""}, {"#", 0, "0"},
    };
    // The run reaches from the first hash to the last and takes in what stands between: in
    // "IT#Z##.PDF" it is "#Z##", four characters, so 7 becomes 0007. A number longer than the run
    // is written in full, as 123 in "X##Y", and a pattern without a hash gives an empty name.
    for (const auto& c : cases)
        EXPECT_EQ(naming.getRegulationString(c.pattern, c.number), c.name) << c.pattern;
}

TEST_F(CadastreNaming, aSurveyInfoRecordIsLetteredByItsPlaceAmongItsClassOnceRelated)
{
    NamingProbe naming(cadastral());
    EXPECT_EQ(naming.getImageFileName(info), "一筆地調査A") << "the class and the letter of its place";
    IPelna* second = addRecord(first(KIND_FOLDER), "一筆地調査B");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(naming.getImageFileName(second), "一筆地調査B") << "the second record of its class";
    EXPECT_EQ(first(WORK_FOLDER)->getTreeMainRef()->getLastChild()->getReference()->getName(), "ITPITU_B");
    IPelna* loose = addRecord(first(KIND_FOLDER), "地籍");
    ASSERT_NE(loose, nullptr);
    EXPECT_TRUE(relatedObjects(loose).empty()) << "no class: no folders";
    EXPECT_EQ(naming.getImageFileName(loose), "地籍") << "related to nothing: its own name";
    // getName() returns a reference, so this changes the name alone and starts no follow-up. The
    // relations stay, and that is the case wanted: related, but without a class.
    info->getName() = "調査";
    EXPECT_EQ(naming.getImageFileName(info), "") << "related, but no class in its name";
}

// A record of a class that is related to nothing yet, as one whose removal is being undone, is
// lettered by its place too: its name may bear the letter it had before a drag.
TEST_F(CadastreNaming, aSurveyInfoRecordRelatedToNothingYetIsLetteredByItsPlace)
{
    NamingProbe naming(cadastral());
    // make() places the record without registering it, so no folders and no relations arise. It
    // stands after the fixture's record of the same class and is lettered B, although its name
    // ends in A.
    IPelna* back = make(SURVEY_INFO, ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE, first(KIND_FOLDER), "一筆地調査A");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(relatedObjects(back).empty());
    EXPECT_EQ(naming.getImageFileName(back), "一筆地調査B") << "the second of its class";
}

TEST_F(CadastreNaming, aResultFileFollowsItsClassPatternWithTheSubdivisionLetterAndItsPlace)
{
    IPelna* one = addFile(record, "one.pdf");
    IPelna* two = addFile(record, "two.pdf");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    NamingProbe naming(cadastral());
    EXPECT_EQ(naming.getImageFileName(one), "ITAZU01.pdf") << "the pattern with the file's own extension";
    EXPECT_EQ(naming.getImageFileName(two), "ITAZU02.pdf");
    // The derived name keeps the extension as the source file has it, .pdf, while the registered
    // element holds it in capitals.
    EXPECT_EQ(value(two, "地籍調査成果ファイル名"), "ITAZU02.PDF") << "the registration wrote its name";

    // A name the user typed that does not follow the pattern stays, until the flag forces it.
    edit(two, "地籍調査成果ファイル名", "MYNAME.PDF");
    EXPECT_EQ(naming.getImageFileName(two), "MYNAME.PDF");
    // The flag counts for one call: getImageFileName reads and resets it. The forced name is only
    // returned, not stored, so the next call gives MYNAME.PDF again.
    cadastral()->setGlobalFlag(true);
    EXPECT_EQ(naming.getImageFileName(two), "ITAZU02.pdf") << "the pattern with the file's own extension";
    EXPECT_FALSE(cadastral()->getGlobalFlag()) << "read once";
    EXPECT_EQ(naming.getImageFileName(two), "MYNAME.PDF");
}

TEST_F(CadastreNaming, aResultFileWithoutNameableRecordGetsNone)
{
    IPelna* file = addFile(record, "one.pdf");
    ASSERT_NE(file, nullptr);
    NamingProbe naming(cadastral());
    record->getName() = "新規地籍調査成果情報";
    EXPECT_EQ(naming.getImageFileName(file), "") << "a record not named yet";
    record->getName() = "調査図素図";
    // The record has its class name back, so only the letter is lacking now. It is taken from the
    // end of the survey-info record's name, which here ends in 査.
    info->getName() = "一筆地調査";
    EXPECT_EQ(naming.getImageFileName(file), "") << "no letter at the end of the subdivision";
    info->getName() = "一筆地調査A";
    record->getName() = "名称外";
    // With the subdivision restored and the record's name in no class, there is no pattern to
    // follow, and the name falls back to what the element holds.
    edit(file, "地籍調査成果ファイル名", "KEPT.PDF");
    EXPECT_EQ(naming.getImageFileName(file), "KEPT.PDF") << "no class of that name: the element's value";
    EXPECT_EQ(naming.getImageFileName(first(KIND_XML)), "TISEKI.XML");
}

TEST_F(CadastreNaming, theSequenceListsTheKindsObjectsOnceInTreeOrder)
{
    IPelna* one = addFile(record, "one.pdf");
    IPelna* other = addRecord(first(OTHRS_FOLDER), "作業記録簿");
    ASSERT_NE(other, nullptr);
    IPelna* otherFile = addFile(other, "log.pdf");
    std::unique_ptr<IPelnaSequenceOperator> sequence(cadastral()->createPelnaSequenceOperator());
    std::list<IPelna*> objects;
    // The five are the management file, two records and one file of each. The folders and the
    // survey-info record are not in the list.
    EXPECT_EQ(sequence->getSequenceList(objects), 5u);
    EXPECT_EQ(std::vector<IPelna*>(objects.begin(), objects.end()),
              (std::vector<IPelna*>{first(KIND_XML), record, one, other, otherFile}))
        << "the record's entry below its survey-info record is not listed again";
    EXPECT_EQ(sequence->getSpecFolderID(), KIND_XML);
}

TEST_F(CadastreNaming, registeringAFolderAndRecordsFillsTheirFolderNamesAndRelations)
{
    // The three folder names mirror the record's place in the tree, from the kind folder TISEKI
    // over WORK down to the subdivision folder.
    EXPECT_EQ(value(record, "地籍調査区分フォルダ名"), "TISEKI");
    EXPECT_EQ(value(record, "地籍調査成果区分フォルダ名"), "WORK");
    EXPECT_EQ(value(record, "地籍調査細区分フォルダ名"), "ITPITU_A");
    EXPECT_EQ(value(record, "地籍調査細区分情報"), "一筆地調査A") << "its folder is the record's first entry";
    IPelna* other = addRecord(first(OTHRS_FOLDER), "作業記録簿");
    // Records of OTHRS stand directly below that folder, so the subdivision name stays empty, and
    // with it the subdivision itself until somebody chooses one.
    EXPECT_EQ(value(other, "地籍調査成果区分フォルダ名"), "OTHRS");
    EXPECT_EQ(value(other, "地籍調査細区分フォルダ名"), "") << "no subdivision level";
    EXPECT_EQ(value(other, "地籍調査細区分情報"), "");
}

TEST_F(CadastreNaming, aFileRegisteredBeforeOthersRenumbersTheFollowersOnly)
{
    IPelna* one = addFile(record, "one.pdf");
    IPelna* two = addFile(record, "two.pdf");
    ASSERT_NE(two, nullptr);
    // Both values are emptied so that a name found afterwards must have been written by the
    // follow-up called below.
    edit(one, "地籍調査成果ファイル名", "");
    edit(two, "地籍調査成果ファイル名", "");
    // The follow-up of the first file renews what follows it, not the file itself.
    std::unique_ptr<IFileRegister> registration(cadastral()->createFileRegister());
    // Called by hand for the first file, to see this step alone without a registration around it.
    // It must fill the value of the second file and leave the first one empty.
    ASSERT_TRUE(registration->afterAction(one, nullptr));
    EXPECT_EQ(value(one, "地籍調査成果ファイル名"), "");
    EXPECT_EQ(value(two, "地籍調査成果ファイル名"), two->getImageName());
    // The first seven characters hold the pattern and the number 02; the extension is left out of
    // this comparison.
    EXPECT_EQ(value(two, "地籍調査成果ファイル名").substr(0, 7), "ITAZU02");
}

}  // namespace
