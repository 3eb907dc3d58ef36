/*
 * Supplies choices for two elements of a subdivision entry and tells the caller whether the
 * element was handled here. The folder choice is built from the kind's OTHRS folder, the coded one
 * from the active product's code master.
 */
#include "rules/rules_control_200/comboselectdatacreater.h"

#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_control_200 {

namespace {

// Serves both as the special element number and, turned into text, as the lookup key in the code
// master.
constexpr unsigned CODED_ELEMENT = 1094;

}  // namespace

bool ComboSelectDataCreater::entryList(brisco::IPelna* record, const std::string& element,
                                       std::list<brisco::SelectListItem>& list)
{
    using vanto::DesignCommonFunction;
    if (element == DesignCommonFunction::getXMLSpecialElement(record, surveykind::OTHRS_PATH)) {
        setComboDataFolder(record, element, list, surveykind::kindOf(getIRule()).othrs.folder);
        return true;
    }
    // False means the element is not one of these two and the list is untouched.
    if (element != DesignCommonFunction::getXMLSpecialElement(record, CODED_ELEMENT))
        return false;
    const unsigned product = brisco::CoreMain::getActiveProductID();
    brisco::CommonMasterManager* masters = brisco::CoreMain::getCommonMasterManager(product);
    // Without a master the element still counts as handled, with nothing added to the list.
    if (!masters)
        return true;
    brisco::CommonMasterOperator codes(masters->getMaster({product, brisco::MT_CODE}), false);
    if (!codes.initData())
        return true;
    std::vector<brisco::MasterData> items;
    // Codes are selected by "1094" and the record's own type id.
    codes.getData(items, std::to_string(CODED_ELEMENT), std::to_string(record->getType().pelnaID));
    for (const brisco::MasterData& item : items)
        list.push_back({item.getParam(brisco::CommonMasterOperator::PRT_DATA).toString(),
                        item.getParam(brisco::CommonMasterOperator::PRT_DISP).toString()});
    return true;
}

}  // namespace rules_control_200
