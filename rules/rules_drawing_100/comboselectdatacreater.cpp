/*
 * Builds the drawing type choices in two lookups: the schema row of the element names one or more
 * special keys, and each key together with the record's work type selects entries of the code
 * master. Other elements are left to the base class. The return value is the number of choices,
 * and a lookup that cannot be made gives 0 with an empty list.
 */
#include "rules/rules_drawing_100/comboselectdatacreater.h"

#include <vector>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/pelnaxmldata.h"

namespace rules_drawing_100 {

namespace {

constexpr const char* DRAWING_TYPE = "図面種類";
constexpr const char* WORK_TYPE = "工種";

}  // namespace

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : IComboSelectDataCreater(rule) {}

ComboSelectDataCreater::~ComboSelectDataCreater() = default;

unsigned ComboSelectDataCreater::getSelectList(brisco::IPelna* object, const std::string& element,
                                               std::list<brisco::SelectListItem>& out)
{
    // Cleared first, so that the early returns below cannot leave choices of an earlier call.
    out.clear();
    if (element != DRAWING_TYPE)
        return IComboSelectDataCreater::getSelectList(object, element, out);
    brisco::PelnaXmlData* data = brisco::checker::xmlDataOf(object);
    if (!data)
        return 0;
    auto schema = brisco::checker::openSchema(data->getSchemaMaster());
    brisco::IMaster* master = brisco::checker::activeCommonMaster(brisco::MT_CODE);
    if (!schema || !master)
        return 0;
    brisco::CommonMasterOperator codes(master, false);
    if (!codes.initData())
        return 0;
    brisco::MasterData row = schema->getElement(element);
    if (row.isNull())
        return 0;
    std::list<brisco::MasterItem> specials;
    row.getParam(brisco::SchemaMasterOperator::SCM_SPECIAL, specials);
    const std::string workType = data->getData(WORK_TYPE);
    if (workType.empty())
        return 0;
    // Entries are appended key by key in the order of the schema row, without removing duplicates:
    // keys with 3 and 2 entries give 5 choices, each a stored value and its display text.
    for (const brisco::MasterItem& special : specials) {
        std::vector<brisco::MasterData> entries;
        codes.getData(entries, special.toString(), workType);
        for (const brisco::MasterData& entry : entries)
            out.push_back({entry.getParam(brisco::CommonMasterOperator::PRT_DATA).toString(),
                           entry.getParam(brisco::CommonMasterOperator::PRT_DISP).toString()});
    }
    return static_cast<unsigned>(out.size());
}

}  // namespace rules_drawing_100
