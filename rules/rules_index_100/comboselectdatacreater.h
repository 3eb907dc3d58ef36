#pragma once
#include "core/rules/icomboselectdatacreater.h"

namespace rules_index_100 {

// The index items take the core's choice lists as they are.
class ComboSelectDataCreater : public brisco::IComboSelectDataCreater {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);
    ~ComboSelectDataCreater() override;
};

}  // namespace rules_index_100
