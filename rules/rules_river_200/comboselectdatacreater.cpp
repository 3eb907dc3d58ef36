/*
 * Answers two elements of a subdivision entry itself and passes other requests on to the 1.00
 * river lists.
 */
#include "rules/rules_river_200/comboselectdatacreater.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_river_200 {

namespace {

constexpr unsigned RIVER_CODED_ELEMENT = 1094;

}  // namespace

unsigned ComboSelectDataCreater::getSelectList(brisco::IPelna* record, const std::string& element,
                                               std::list<brisco::SelectListItem>& list)
{
    using vanto::DesignCommonFunction;
    const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
    // A null record skips this block and goes to the 1.00 lists with its element name.
    if (record && record->getType().pelnaID == kind.subdivisionEntry) {
        if (element == DesignCommonFunction::getXMLSpecialElement(record, surveykind::OTHRS_PATH)) {
            list.clear();
            return surveykind::ComboSelectDataCreater::setComboDataFolder(record, element, list, kind.othrs.folder);
        }
        if (element == DesignCommonFunction::getXMLSpecialElement(record, RIVER_CODED_ELEMENT)) {
            list.clear();
            // Returning here, with the list emptied, keeps the 1.00 lists from offering choices
            // for this element.
            return 0;
        }
    }
    return rules_river_100::ComboSelectDataCreater::getSelectList(record, element, list);
}

}  // namespace rules_river_200
