#pragma once
// The 2.00 control-point choice lists: a subdivision entry also offers its OTHRS folder path and
// the codes of the common code master for element 1094.

#include "rules/surveykind/comboselectdatacreater.h"

namespace rules_control_200 {

class ComboSelectDataCreater : public surveykind::ComboSelectDataCreater {
public:
    using surveykind::ComboSelectDataCreater::ComboSelectDataCreater;

protected:
    bool entryList(brisco::IPelna* record, const std::string& element, std::list<brisco::SelectListItem>& list) override
    {
        return entryListOf200(record, element, list);
    }
};

}  // namespace rules_control_200
