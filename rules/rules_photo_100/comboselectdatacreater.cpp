/*
 * Passes the rule and each request for an element's choices straight to the base class, whose
 * result and filled list go back to the caller as they are.
 */
#include "rules/rules_photo_100/comboselectdatacreater.h"

namespace rules_photo_100 {

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : IComboSelectDataCreater(rule) {}

ComboSelectDataCreater::~ComboSelectDataCreater() = default;

unsigned ComboSelectDataCreater::getSelectList(brisco::IPelna* object, const std::string& element,
                                               std::list<brisco::SelectListItem>& out)
{
    return IComboSelectDataCreater::getSelectList(object, element, out);
}

}  // namespace rules_photo_100
