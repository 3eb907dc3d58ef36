#pragma once
// Relations of the kind: every relation the framework asks for is recorded, with no test of
// types or counts.

#include "core/rules/irelate.h"

namespace surveykind {

class Relate : public brisco::IRelate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* target);
    ~Relate() override;

    bool checkCondition(brisco::IPelna* object) override;
    bool typeCheck(brisco::PELNA_TYPE type) override;
    bool afterUnRelateAction(brisco::IPelna* object) override;

protected:
    virtual bool relateCheckSender(brisco::IPelna* object);
};

}  // namespace surveykind
