// The choice lists of the control-point records: the subdivision and DATA sub-folder of a
// subdivision entry from the class master, its area number from the survey's location records,
// a result entry's subdivision and result name; other elements get the schema's codes.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "controlfixture.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_control_110/rule.h"

using namespace brisco;
using namespace controltest;

namespace {

using Texts = std::vector<std::string>;

// Calls the core's default list, as the kind's creater does for elements it does not answer.
class DefaultLists : public IComboSelectDataCreater {
public:
    // The base needs a rule to work for, and the singleton serves. Nothing is overridden, so
    // getSelectList on this class gives the core's own answer.
    DefaultLists() : IComboSelectDataCreater(rules_control_110::Rule::getInstance()) {}
};

class ControlChoices : public ControlFixture {
protected:
    ControlChoices() : ControlFixture("DEF_2003_3") {}
};

TEST_F(ControlChoices, aSubdivisionEntryOffersItsAreaNumbersAndDataSubFolderButNoSubdivisionOnceItHasWork)
{
    // Two areas get the same number on purpose: the list checked below shows "01" twice, so equal
    // numbers are not merged into one choice.
    ASSERT_NE(addArea("01"), nullptr);
    ASSERT_NE(addArea("01"), nullptr);
    ASSERT_NE(addArea("02"), nullptr);
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    IPelna* second = addEntry("基準点測量細区分B");
    ASSERT_NE(second, nullptr);
    ASSERT_FALSE(special(second, 1074).empty());

    EXPECT_EQ(offered(second, 1073), Texts{}) << "the entry has its WORK sub-folder";
    EXPECT_EQ(offered(second, 1076), (Texts{"01|01", "01|01", "02|02"}));
    // Each text is the stored value, a bar and the displayed one. The second entry is offered the
    // folder ending in B, and the last choice stores an empty value under a label that says
    // nothing is set.
    EXPECT_EQ(offered(second, 1075), (Texts{"SURVEY/KITEN/DATA/KITEN_B|SURVEY/KITEN/DATA/KITEN_B", "|設定無し"}));
}

TEST_F(ControlChoices, aResultEntryOffersTheResultNamesOfItsFolderAndInOthrsTheSubdivisionEntries)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    ASSERT_NE(addEntry("基準点測量細区分B"), nullptr);
    // The result goes into the last WORK sub-folder and the other one into OTHRS, so the two name
    // lists below differ by folder.
    IPelna* work = addResult(all(WORK_SUB).back(), "観測手簿");
    IPelna* othrs = addResult(first(OTHRS), "精度管理表");
    ASSERT_TRUE(work && othrs);

    EXPECT_EQ(offered(work, 1089), (Texts{"観測手簿|観測手簿", "観測記簿|観測記簿", "計算簿|計算簿"}));
    EXPECT_EQ(offered(othrs, 1089), (Texts{"精度管理表|精度管理表", "基準点網図|基準点網図"}));
    // The result's own value is read first and must be its only choice, while the OTHRS result
    // below may choose between both entries.
    const std::string own = special(work, 1091);
    EXPECT_EQ(offered(work, 1091), (Texts{own + "|" + own})) << "a sub-folder's result keeps its subdivision";
    EXPECT_EQ(offered(othrs, 1091), (Texts{"基準点測量細区分A|基準点測量細区分A", "基準点測量細区分B|基準点測量細区分B"}));
}

TEST_F(ControlChoices, otherRecordsAndElementsGetTheSchemaDefault)
{
    IPelna* entry = addEntry("基準点測量細区分A");
    ASSERT_NE(entry, nullptr);
    IPelna* management = first(KITEN_XML);
    ASSERT_NE(management, nullptr);
    DefaultLists fallback;
    // Two ways to reach the default: a record that is no subdivision entry, and an entry asked for
    // an element the kind has no list for.
    for (auto [record, element] : {std::pair{management, std::string("DTD_version")},
                                   std::pair{entry, vanto::DesignCommonFunction::getXMLSpecialElement(entry, 1072)}}) {
        std::list<SelectListItem> expected;
        fallback.getSelectList(record, element, expected);
        Texts want;
        for (const SelectListItem& item : expected)
            want.push_back(item.data + "|" + item.display);
        // The 0 goes unused, because offered takes the element from its third argument when that
        // is not empty. The expected texts are joined with a bar just as offered joins them.
        EXPECT_EQ(offered(record, 0, element), want) << element;
    }
}

}  // namespace
