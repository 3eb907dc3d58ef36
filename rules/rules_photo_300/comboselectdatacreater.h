#pragma once
// Choice lists of the photo records in 3.00: the photo categories are offered only to a photo
// of construction ("工事"); every other list is the master's.

#include "core/rules/icomboselectdatacreater.h"

namespace rules_photo_300 {

class ComboSelectDataCreater : public brisco::IComboSelectDataCreater {
public:
    using brisco::IComboSelectDataCreater::IComboSelectDataCreater;

    unsigned getSelectList(brisco::IPelna* object, const std::string& element,
                           std::list<brisco::SelectListItem>& out) override;
};

}  // namespace rules_photo_300
