// The river kind's choice lists: each subdivision class lettered within the sub-folder kind it
// uses, the DATA sub-folder named after the WORK one, and in OTHRS only the entries named after a
// class of the kind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "riverfixture.h"

using namespace brisco;
using namespace rivertest;

namespace {

using Texts = std::vector<std::string>;

class RiverChoices : public RiverFixture {
protected:
    static Texts pairs(const Texts& texts)
    {
        Texts out;
        for (const std::string& text : texts)
            out.push_back(text + "|" + text);
        return out;
    }
};

TEST_F(RiverChoices, eachClassIsLetteredAmongTheEntriesOfItsOwnSubFolderKind)
{
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    ASSERT_NE(addSubdivision("水準基標測量B"), nullptr);
    ASSERT_NE(addSubdivision("定期縦断測量A"), nullptr);
    IPelna* fresh = addEntry();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(offered(fresh, 1073),
              pairs({"水準基標測量C", "定期縦断測量B", "定期横断測量A", "深浅測量A", "法線測量A"}));
    // Once the entry has its WORK sub-folder it is offered no subdivision.
    EXPECT_EQ(offered(all(ENTRY).front(), 1073), Texts{});
}

TEST_F(RiverChoices, theDataSubFolderIsNamedAfterTheWorkSubFolderAndNeedsOne)
{
    IPelna* entry = addSubdivision("定期横断測量A");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(offered(entry, 1075), (Texts{"SURVEY/KASEN/DATA/ODAN_A|SURVEY/KASEN/DATA/ODAN_A", "|設定無し"}));
    IPelna* bare = addEntry();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(offered(bare, 1075), Texts{}) << "no WORK sub-folder path, no choice";
}

TEST_F(RiverChoices, anOthrsResultIsOfferedOnlyTheEntriesNamedAfterAClassOfTheKind)
{
    ASSERT_NE(addSubdivision("深浅測量A"), nullptr);
    ASSERT_NE(addEntry("予備の区分"), nullptr);
    ASSERT_NE(addSubdivision("法線測量A"), nullptr);
    IPelna* other = addResult(first(OTHRS), "精度管理表");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(offered(other, 1091), pairs({"深浅測量A", "法線測量A"}));
    EXPECT_EQ(offered(other, 1089), pairs({"精度管理表", "河川測量網図"}));
    IPelna* work = addResult(first(6133), "観測手簿");
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(offered(work, 1089), pairs({"観測手簿"}));
    EXPECT_EQ(offered(work, 1091), pairs({"深浅測量A"})) << "a sub-folder's result keeps its subdivision";
}

}  // namespace
