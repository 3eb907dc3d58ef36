#pragma once
// Relations inside the kind folder: any object may be related, limited only by the core's other
// rules.

#include "core/rules/irelate.h"

namespace rules_topo_100 {

class Relate : public brisco::IRelate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* target);
    ~Relate() override;

    bool checkCondition(brisco::IPelna* object) override;
    bool typeCheck(brisco::PELNA_TYPE type) override;
    bool afterUnRelateAction(brisco::IPelna* object) override;
    virtual bool relateCheckSender(brisco::IPelna* object);
};

}  // namespace rules_topo_100
