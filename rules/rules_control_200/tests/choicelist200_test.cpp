// The 2.00 subdivision entry also offers its OTHRS folder path, or none.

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

class Control200Choices : public ControlFixture {
protected:
    Control200Choices() : ControlFixture("DEF_2004_6") {}
};

// No OTHRS result is added, so the offer must not depend on one. The path comes first and the
// empty choice last.
TEST_F(Control200Choices, anEntryOffersItsOthrsFolderPathOrNone)
{
    IPelna* entry = addEntry("基準点測量細区分A");
    ASSERT_NE(entry, nullptr);
    auto* rules = dynamic_cast<RulesFactory*>(CoreMain::getManager({PRODUCT, RulesFactory::MANAGER_ID}));
    std::unique_ptr<IComboSelectDataCreater> lists(rules->createComboSelectDataCreater(KITEN_FOLDER));
    ASSERT_NE(lists, nullptr);
    std::list<SelectListItem> items;
    // The returned count must agree with the two items checked below.
    ASSERT_EQ(lists->getSelectList(entry, vanto::DesignCommonFunction::getXMLSpecialElement(entry, 1103), items), 2u);
    EXPECT_EQ(items.front().data, "SURVEY/KITEN/OTHRS");
    EXPECT_EQ(items.back().data, "");
    // The empty choice carries a display text but no data, so picking it hands an empty value to
    // the edit follow-up, which takes that as a request to clear the path.
    EXPECT_EQ(items.back().display, "設定無し");
}

}  // namespace
