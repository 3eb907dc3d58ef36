#pragma once
// The 2.00 river choice lists: those of 1.00, and a subdivision entry's OTHRS path offers the
// kind's OTHRS folder; its coded element offers nothing.

#include "rules/rules_river_100/comboselectdatacreater.h"

namespace rules_river_200 {

class ComboSelectDataCreater : public rules_river_100::ComboSelectDataCreater {
public:
    using rules_river_100::ComboSelectDataCreater::ComboSelectDataCreater;

    unsigned getSelectList(brisco::IPelna* record, const std::string& element,
                           std::list<brisco::SelectListItem>& list) override;
};

}  // namespace rules_river_200
