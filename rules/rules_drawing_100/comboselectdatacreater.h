#pragma once
// The choices of a drawing record's elements: the drawing types ("図面種類") are those the
// code master offers for the record's work type; every other element has the core's choices.

#include "core/rules/icomboselectdatacreater.h"

namespace rules_drawing_100 {

class ComboSelectDataCreater : public brisco::IComboSelectDataCreater {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);
    ~ComboSelectDataCreater() override;

    // No drawing types while the work type ("工種") is empty.
    unsigned getSelectList(brisco::IPelna* object, const std::string& element,
                           std::list<brisco::SelectListItem>& out) override;
};

}  // namespace rules_drawing_100
