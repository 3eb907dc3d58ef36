/*
 * Builds an element's choice list in two lookups: its schema row gives special codes, and each
 * code selects entries of the code master. Every early exit answers 0 with the list empty, so a
 * caller cannot tell a failed lookup from an element without choices.
 */
#include "core/rules/icomboselectdatacreater.h"

#include <vector>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco {

IComboSelectDataCreater::IComboSelectDataCreater(IRule* rule) : IRuleOperator(rule) {}

IComboSelectDataCreater::~IComboSelectDataCreater() = default;

unsigned IComboSelectDataCreater::getSelectList(IPelna* object, const std::string& element,
                                                std::list<SelectListItem>& out)
{
    // Cleared before the first check, so choices from an earlier call do not survive a failure.
    out.clear();
    PelnaXmlData* data = checker::xmlDataOf(object);
    if (!data)
        return 0;
    auto schema = checker::openSchema(data->getSchemaMaster());
    if (!schema)
        return 0;
    IMaster* master = checker::activeCommonMaster(MT_CODE);
    if (!master)
        return 0;
    CommonMasterOperator codes(master, false);
    if (!codes.initData())
        return 0;
    MasterData row = schema->getElement(element);
    if (row.isNull())
        return 0;
    std::list<MasterItem> specials;
    row.getParam(SchemaMasterOperator::SCM_SPECIAL, specials);
    // Entries are appended code by code with duplicates kept: two codes with 3 and 2 entries give
    // 5 choices.
    for (const MasterItem& special : specials) {
        std::vector<MasterData> entries;
        codes.getData(entries, special.toString(), "");
        for (const MasterData& entry : entries)
            out.push_back({entry.getParam(CommonMasterOperator::PRT_DATA).toString(),
                           entry.getParam(CommonMasterOperator::PRT_DISP).toString()});
    }
    return static_cast<unsigned>(out.size());
}

} // namespace brisco
