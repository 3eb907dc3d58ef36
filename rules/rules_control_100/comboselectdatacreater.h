#pragma once
// The 1.00 control-point choice lists: the subdivision is offered whatever the entry's WORK
// sub-folder path.

#include "rules/surveykind/comboselectdatacreater.h"

namespace rules_control_100 {

class ComboSelectDataCreater : public surveykind::ComboSelectDataCreater {
public:
    using surveykind::ComboSelectDataCreater::ComboSelectDataCreater;

protected:
    bool withholdsSubdivisionWithWorkPath() const override { return false; }
};

}  // namespace rules_control_100
