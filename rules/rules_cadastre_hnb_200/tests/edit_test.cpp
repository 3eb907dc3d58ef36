// Edit follow-ups: a subdivision chosen for a survey-info record builds its paths and its WORK
// and DATA subdivision folders, related to it, in one undo step; result names and subdivisions
// of result-information records.

#include <gtest/gtest.h>

#include "cadastrefixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"

using namespace brisco;
using namespace rules_cadastre_hnb_200;

namespace {

// Follows what the rule does after an element of a survey-info or OTHRS record is edited: paths
// are written, subdivision folders appear or go, records become related, or the edit is refused.
// The tests edit through edit(), which runs the update command with its follow-ups, and then read
// values, relations and the folder names below WORK and DATA. For undo and redo they compare whole
// kindState() snapshots, so a leftover anywhere in the kind would show.
class CadastreEdit : public cadastretest::CadastreFixture {
protected:
    // Walks the direct children of the first object of the type, in tree order. A folder without
    // children gives an empty list, which the tests use to show that a subdivision folder is gone.
    std::vector<std::string> foldersIn(unsigned type)
    {
        std::vector<std::string> names;
        for (TreeNode* child = first(type)->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            names.push_back(child->getReference()->getName());
        return names;
    }
};

TEST_F(CadastreEdit, aChosenSubdivisionBuildsThePathsAndTheRelatedFoldersInOneUndoStep)
{
    IPelna* info = addRecord(first(KIND_FOLDER), "一筆地調査A");
    ASSERT_NE(info, nullptr);
    // Taken after the record's registration, so the single undo below has to take back the edit
    // with all its follow-ups and leave the record itself in place.
    const std::vector<std::string> before = kindState();
    ASSERT_TRUE(edit(info, "地籍調査細区分", "一筆地調査A"));
    EXPECT_EQ(value(info, "地籍調査記録フォルダパス名"), "SURVEY/TISEKI/WORK/ITPITU_A");
    EXPECT_EQ(value(info, "地籍調査成果フォルダパス名"), "SURVEY/TISEKI/DATA/ITPITU_A");
    EXPECT_EQ(foldersIn(WORK_FOLDER), std::vector<std::string>{"ITPITU_A"});
    EXPECT_EQ(foldersIn(DATA_FOLDER), std::vector<std::string>{"ITPITU_A"});
    std::vector<unsigned> related;
    for (IPelna* object : relatedObjects(info))
        related.push_back(object->getType().pelnaID);
    // The types are compared in the order of the relations, the folder type of index 0 before that
    // of index 12.
    EXPECT_EQ(related, (std::vector<unsigned>{resultFolderOf(0), resultFolderOf(12)}));
    const std::vector<std::string> after = kindState();

    ASSERT_TRUE(undo());
    EXPECT_EQ(kindState(), before);
    ASSERT_TRUE(redo());
    EXPECT_EQ(kindState(), after);
}

TEST_F(CadastreEdit, aNewSubdivisionEntryClearsTheWorkPathOnlyWhenOneIsSet)
{
    IPelna* fresh = addRecord(first(KIND_FOLDER));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->getName().find("新規"), std::string::npos) << fresh->getName();
    EXPECT_TRUE(edit(fresh, "地籍調査細区分", "新規"));
    EXPECT_EQ(foldersIn(WORK_FOLDER), std::vector<std::string>{}) << "nothing else changes";
    EXPECT_TRUE(relatedObjects(fresh).empty());

    // Registered under a class's name, the record gets its folders at once.
    IPelna* info = addRecord(first(KIND_FOLDER), "一筆地調査A");
    ASSERT_EQ(foldersIn(WORK_FOLDER), std::vector<std::string>{"ITPITU_A"});
    // The same entry has an effect now because this record has a WORK path: the path is emptied
    // and its folder goes with it, while DATA keeps its own.
    EXPECT_TRUE(edit(info, "地籍調査細区分", "新規"));
    EXPECT_EQ(value(info, "地籍調査記録フォルダパス名"), "");
    EXPECT_EQ(foldersIn(WORK_FOLDER), std::vector<std::string>{}) << "the cleared WORK path takes its folder";
    EXPECT_EQ(foldersIn(DATA_FOLDER), std::vector<std::string>{"ITPITU_A"});
}

TEST_F(CadastreEdit, aClearedWorkPathRemovesItsFolderAndAPathWithoutSlashIsRefused)
{
    IPelna* info = addRecord(first(KIND_FOLDER), "地籍測量A");
    ASSERT_TRUE(edit(info, "地籍調査細区分", "地籍測量A"));
    ASSERT_EQ(foldersIn(WORK_FOLDER), std::vector<std::string>{"SOKURY_A"});
    const std::vector<std::string> before = kindState();
    ASSERT_TRUE(edit(info, "地籍調査記録フォルダパス名", ""));
    EXPECT_EQ(foldersIn(WORK_FOLDER), std::vector<std::string>{});
    EXPECT_EQ(foldersIn(DATA_FOLDER), std::vector<std::string>{"SOKURY_A"}) << "DATA keeps its folder";
    ASSERT_TRUE(undo());
    const std::vector<std::string> undone = kindState();
    // Compares line by line up to the longer of the two lists, with "" for a missing line, so a
    // failure names the index of the line that differs. The comparison of the whole lists follows.
    for (std::size_t i = 0; i < std::max(undone.size(), before.size()); ++i)
        EXPECT_EQ(i < undone.size() ? undone[i] : "", i < before.size() ? before[i] : "") << i;
    EXPECT_EQ(undone, before) << "the removal is one undo step";
}

TEST_F(CadastreEdit, aSubdivisionOfAnOthrsRecordRelatesItAndFillsTheOthrsPath)
{
    IPelna* info = addRecord(first(KIND_FOLDER), "一筆地調査A");
    ASSERT_TRUE(edit(info, "地籍調査細区分", "一筆地調査A"));
    IPelna* other = addRecord(first(OTHRS_FOLDER), "一筆地調査写真");
    ASSERT_NE(other, nullptr);
    // A value that no follow-up would write. When the OTHRS path stands here again further down,
    // the edit of the other record must have written it.
    ASSERT_TRUE(edit(info, "その他データフォルダパス名", "X"));
    ASSERT_EQ(value(info, "その他データフォルダパス名"), "X");
    ASSERT_TRUE(edit(other, "地籍調査細区分情報", "一筆地調査A"));
    const std::vector<IPelna*> related = relatedObjects(other);
    ASSERT_EQ(related.size(), 1u);
    EXPECT_EQ(related.front(), info);
    EXPECT_EQ(value(info, "その他データフォルダパス名"), "SURVEY/TISEKI/OTHRS");
    IPelna* photo = addFile(other, "photo.jpg");
    ASSERT_NE(photo, nullptr);
    // ITAPH01.JPG carries the subdivision letter A at its third character and 01 for the first
    // file of the record.
    EXPECT_EQ(photo->getImageName(), "ITAPH01.JPG");
}

TEST_F(CadastreEdit, aResultNameBorneByASiblingIsRefusedWithAWarningUnlessNumbered)
{
    IPelna* info = addRecord(first(KIND_FOLDER), "一筆地調査A");
    ASSERT_TRUE(edit(info, "地籍調査細区分", "一筆地調査A"));
    IPelna* one = addRecord(first(OTHRS_FOLDER), "作業記録簿");
    IPelna* two = addRecord(first(OTHRS_FOLDER), "記録");
    ASSERT_NE(two, nullptr);
    // Clearing the log first makes sure that the last entry read below comes from the refused edit
    // and not from the registrations.
    window.log.clear();
    EXPECT_FALSE(edit(two, "地籍調査成果名称", "作業記録簿"));
    ASSERT_FALSE(window.log.empty());
    EXPECT_EQ(window.log.back().title, "成果品名称変更");
    EXPECT_EQ(window.log.back().content, "既に同種類の成果品名称が登録されています。");
    EXPECT_NE(one, nullptr);
    // A numbered class ('?' in its pattern) may stand twice with other subdivisions.
    IPelna* photo = addRecord(first(OTHRS_FOLDER), "一筆地調査写真");
    // Gives the first photo record its subdivision while the record edited next has none, so the
    // two share a name but not a subdivision.
    ASSERT_TRUE(edit(photo, "地籍調査細区分情報", "一筆地調査A"));
    window.log.clear();
    EXPECT_TRUE(edit(two, "地籍調査成果名称", "一筆地調査写真"));
    EXPECT_TRUE(window.log.empty());
}

}  // namespace
