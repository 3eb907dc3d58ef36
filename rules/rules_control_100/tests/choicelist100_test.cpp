// The 1.00 subdivision choice is offered whatever the entry's WORK sub-folder path: with one
// subdivision class it is the entry's own value.

#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_control_110/tests/controlfixture.h"

using namespace brisco;
using namespace controltest;

namespace {

class Control100Choices : public ControlFixture {
protected:
    Control100Choices() : ControlFixture("DEF_2002_7") {}
};

TEST_F(Control100Choices, theSubdivisionOfAnEntryWithItsWorkFolderIsStillOffered)
{
    IPelna* entry = addEntry("基準点測量細区分A");
    ASSERT_NE(entry, nullptr);
    // The element must be filled before the list is asked for: an entry without its sub-folder
    // path would not exercise the case this test is about.
    ASSERT_FALSE(special(entry, 1074).empty());
    auto* rules = dynamic_cast<RulesFactory*>(CoreMain::getManager({PRODUCT, RulesFactory::MANAGER_ID}));
    std::unique_ptr<IComboSelectDataCreater> lists(rules->createComboSelectDataCreater(KITEN_FOLDER));
    ASSERT_NE(lists, nullptr);
    std::list<SelectListItem> items;
    // The return value and the list length are checked apart, because the creater reports its
    // count separately from the items it puts in the list.
    EXPECT_EQ(lists->getSelectList(entry, vanto::DesignCommonFunction::getXMLSpecialElement(entry, 1073), items), 1u);
    ASSERT_EQ(items.size(), 1u);
    // The single item is compared with the value stored in the entry, not with a fixed text, so it
    // holds whatever name the registration gave.
    EXPECT_EQ(items.front().data, special(entry, 1073));
}

}  // namespace
