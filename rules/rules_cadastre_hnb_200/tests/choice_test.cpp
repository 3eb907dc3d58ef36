// Choice lists of the cadastral records, offered from the class master and the tree.

#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "cadastrefixture.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/runtime/ipelna.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/rule.h"

using namespace brisco;
using namespace rules_cadastre_hnb_200;

namespace {

// Compares the exact values, texts and order that the rule's choice list gives for elements of
// survey-info, result and OTHRS records. Each test grows the project through the fixture, then
// asks choices() for one element of one record. That helper takes a new list creater from the
// loaded rule on every call, so an answer reflects the tree and the element values of that moment.
// The tests lean on this: they ask, edit a value or add a record, and ask again.
class CadastreChoices : public cadastretest::CadastreFixture {
protected:
    // The choices as "value=shown".
    std::vector<std::string> choices(IPelna* object, const std::string& element)
    {
        std::unique_ptr<IComboSelectDataCreater> creater(cadastral()->createComboSelectDataCreater());
        // The list goes in with an entry already in it. The exact comparisons in the tests would
        // show "stale=stale" if getSelectList added to the list instead of replacing its content.
        std::list<SelectListItem> list = {{"stale", "stale"}};
        const unsigned count = creater->getSelectList(object, element, list);
        EXPECT_EQ(count, list.size());
        std::vector<std::string> texts;
        for (const SelectListItem& item : list)
            texts.push_back(item.data + "=" + item.display);
        return texts;
    }
};

TEST_F(CadastreChoices, aRecordWithoutFoldersChoosesItsClassWithTheLetterOfItsPlace)
{
    IPelna* fresh = addRecord(first(KIND_FOLDER));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(choices(fresh, "地籍調査細区分"), (std::vector<std::string>{"一筆地調査A=一筆地調査A", "地籍測量A=地籍測量A"}));
    ASSERT_TRUE(edit(fresh, "地籍調査細区分", "一筆地調査A"));
    EXPECT_EQ(choices(fresh, "地籍調査細区分"), std::vector<std::string>{}) << "its paths are set";
    IPelna* second = addRecord(first(KIND_FOLDER));
    // The letter is counted per class: 一筆地調査 has its A from the first record, so B is offered,
    // while 地籍測量 has no record yet and still starts at A.
    EXPECT_EQ(choices(second, "地籍調査細区分"), (std::vector<std::string>{"一筆地調査B=一筆地調査B", "地籍測量A=地籍測量A"}))
        << "the next letter of a class already given";
}

TEST_F(CadastreChoices, pathsAreOfferedWithTheEmptyChoiceAndTheGradeHasNone)
{
    ASSERT_NO_FATAL_FAILURE(buildKind());
    IPelna* info = first(SURVEY_INFO);
    EXPECT_EQ(choices(info, "地籍調査成果フォルダパス名"),
              (std::vector<std::string>{"SURVEY/TISEKI/DATA/ITPITU_A=SURVEY/TISEKI/DATA/ITPITU_A", "=設定無し"}));
    EXPECT_EQ(choices(info, "その他データフォルダパス名"),
              (std::vector<std::string>{"SURVEY/TISEKI/OTHRS=SURVEY/TISEKI/OTHRS", "=設定無し"}));
    EXPECT_EQ(choices(info, "等級"), std::vector<std::string>{});
    EXPECT_EQ(choices(info, "測量区域No"), std::vector<std::string>{"1=1"}) << "the location records' numbers";
    // The DATA choice follows the WORK path, so clearing that path leaves no choice at all, not
    // even the empty one 設定無し.
    edit(info, "地籍調査記録フォルダパス名", "");
    EXPECT_EQ(choices(info, "地籍調査成果フォルダパス名"), std::vector<std::string>{}) << "no WORK path to follow";
}

TEST_F(CadastreChoices, resultRecordsChooseTheirClassesAndSubdivisions)
{
    ASSERT_NO_FATAL_FAILURE(buildKind());
    EXPECT_EQ(choices(first(resultRecordOf(0)), "地籍調査成果名称"),
              (std::vector<std::string>{"調査図素図=調査図素図", "地籍調査票=地籍調査票"}))
        << "the classes of the folder ITPITU_A, cut before its '_'";
    EXPECT_EQ(choices(first(resultRecordOf(0)), "地籍調査細区分情報"), std::vector<std::string>{"一筆地調査A=一筆地調査A"})
        << "fixed by its place";
    // 地籍 is the name of no subdivision class. The record is there to show that such a survey-info
    // record is left out of the choices below.
    addRecord(first(KIND_FOLDER), "地籍");
    EXPECT_EQ(choices(first(OTHRS_RECORD), "地籍調査細区分情報"), std::vector<std::string>{"一筆地調査A=一筆地調査A"})
        << "the survey-info records of a subdivision class";
    EXPECT_EQ(choices(first(OTHRS_RECORD), "地籍調査成果名称"),
              (std::vector<std::string>{"一筆地調査写真=一筆地調査写真", "作業記録簿=作業記録簿"}));
}

}  // namespace
