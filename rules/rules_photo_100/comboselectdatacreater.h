#pragma once
// The choices of the photo records' elements: the core's, unchanged.

#include "core/rules/icomboselectdatacreater.h"

namespace rules_photo_100 {

class ComboSelectDataCreater : public brisco::IComboSelectDataCreater {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);
    ~ComboSelectDataCreater() override;

    unsigned getSelectList(brisco::IPelna* object, const std::string& element,
                           std::list<brisco::SelectListItem>& out) override;
};

}  // namespace rules_photo_100
