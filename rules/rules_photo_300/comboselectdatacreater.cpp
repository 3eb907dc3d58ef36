/*
 * Answers 写真区分 with an empty list and 0 unless the object's major class reads exactly 工事, and
 * hands every other request to the base class with its arguments unchanged.
 */
#include "rules/rules_photo_300/comboselectdatacreater.h"

#include "rules/designbase/designcommonfunction.h"

namespace rules_photo_300 {

namespace {

constexpr unsigned SPECIAL_MAJOR_CLASS = 1206;

}  // namespace

unsigned ComboSelectDataCreater::getSelectList(brisco::IPelna* object, const std::string& element,
                                               std::list<brisco::SelectListItem>& out)
{
    if (element == "写真区分" && vanto::DesignCommonFunction::getXMLSpecialData(object, SPECIAL_MAJOR_CLASS) != "工事") {
        out.clear();
        return 0;
    }
    return IComboSelectDataCreater::getSelectList(object, element, out);
}

}  // namespace rules_photo_300
