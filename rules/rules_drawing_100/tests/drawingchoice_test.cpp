// The choices a drawing record offers over the shipped masters: the work types, and the
// drawing types of the record's work type, in the list and in the input grid's answer.

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/icomboselectdatacreater.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "drawingfixture.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mement.h"
#include "framework/xmlinput/inputrulereceiver.h"
#include "rules/rules_drawing_100/comboselectdatacreater.h"
#include "rules/rules_drawing_100/rule.h"

using namespace brisco;
using namespace drawingtest;

namespace {

using Choices = std::vector<std::pair<std::string, std::string>>;
using DrawingChoices = DrawingFixture;

Choices choicesOf(IPelna* record, const std::string& element)
{
    rules_drawing_100::ComboSelectDataCreater creater(rules_drawing_100::Rule::getInstance());
    std::list<SelectListItem> items;
    const unsigned count = creater.getSelectList(record, element, items);
    Choices found;
    for (const SelectListItem& item : items)
        found.emplace_back(item.data, item.display);
    EXPECT_EQ(count, found.size());
    return found;
}

const Choices WORK_TYPES = {{"001", "道路"}, {"002", "河川"}, {"003", "橋梁"}, {"004", "トンネル"}};

TEST_F(DrawingChoices, theDrawingTypesAreThoseOfTheRecordsWorkTypeInMasterOrder)
{
    struct Case {
        const char* workType;
        Choices types;
    };
    const Case cases[] = {
        {"001", {{"LC", "位置図"}, {"PL", "平面図"}, {"PF", "縦断図"}, {"CS", "横断図"}, {"ST", "構造図"}, {"DT", "詳細図"}}},
        {"002", {{"LC", "位置図"}, {"PL", "平面図"}, {"PF", "縦断図"}, {"CS", "横断図"}, {"ST", "構造図"}, {"DT", "詳細図"}}},
        {"003", {{"LC", "位置図"}, {"PL", "平面図"}, {"GE", "一般図"}, {"ST", "構造図"}, {"DT", "詳細図"}}},
        {"004", {{"LC", "位置図"}, {"PL", "平面図"}, {"PF", "縦断図"}, {"GE", "一般図"}, {"ST", "構造図"}, {"DT", "詳細図"}}},
        // the drawing types depend on the work type: none without one, none for an unknown one
        {"", {}},
        {"999", {}},
        // a work type is matched whole, not by its start
        {"00", {}},
    };
    IPelna* drawing = registerDrawing("plan.P21");
    ASSERT_NE(drawing, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workType);
        recordOf(drawing).setData("工種", c.workType);
        EXPECT_EQ(choicesOf(drawing, "図面種類"), c.types);
        // the work type's own list does not depend on the value it holds
        EXPECT_EQ(choicesOf(drawing, "工種"), WORK_TYPES);
    }
    // an element without choices, and a record without drawing data
    EXPECT_EQ(choicesOf(drawing, "図面名"), Choices{});
    EXPECT_EQ(choicesOf(first(DRAWING_FOLDER), "図面種類"), Choices{});
}

TEST_F(DrawingChoices, theInputGridOffersTheWorkTypesAndTheDrawingTypesOfTheWorkType)
{
    IPelna* drawing = registerDrawing("plan.P21");
    ASSERT_NE(drawing, nullptr);
    recordOf(drawing).setData("工種", "003");
    auto ask = [&](const std::string& element) {
        veltro::CommandParameter bag({PRODUCT, 32788, 0});
        bag.setTarget(new unsigned(drawing->getID()));
        bag.setParameter("ElementName", new std::string(element), nullptr);
        veltro::MacroMement records;
        veltro::InputRuleReceiver receiver(&records, &bag);
        EXPECT_TRUE(receiver.action());
        const int* form = veltro::getFirstParameter<int>(&bag, "InputRuleForm");
        Choices found;
        std::list<void*>* data = bag.getParameter("InputRule");
        std::list<void*>* texts = bag.getParameter("InputRuleDisp");
        if (data && texts) {
            for (auto d = data->begin(), t = texts->begin(); d != data->end() && t != texts->end(); ++d, ++t)
                found.emplace_back(*static_cast<std::string*>(*d), *static_cast<std::string*>(*t));
        }
        return std::make_pair(form ? *form : -1, found);
    };
    // both are chosen from the list or typed, as a drawing may carry a type the list lacks
    EXPECT_EQ(ask("工種"), std::make_pair(3, WORK_TYPES));
    EXPECT_EQ(ask("図面種類"),
              std::make_pair(3, Choices{{"LC", "位置図"}, {"PL", "平面図"}, {"GE", "一般図"}, {"ST", "構造図"}, {"DT", "詳細図"}}));
}

}  // namespace
