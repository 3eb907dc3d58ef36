#pragma once
// Relations of the kind: every relation the framework asks for is recorded, with no test of
// types or counts. Defined here whole (no member out of line), so that every kind module that
// uses it holds the same inline copy, the topographic family too, which builds none of this
// folder's classes and shares a process with the control-point kind that does.

#include "core/rules/irelate.h"

namespace surveykind {

class Relate : public brisco::IRelate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* target) : IRelate(rule, target) {}

    bool checkCondition(brisco::IPelna*) override { return true; }
    bool typeCheck(brisco::PELNA_TYPE) override { return false; }
    bool afterUnRelateAction(brisco::IPelna*) override { return true; }

protected:
    virtual bool relateCheckSender(brisco::IPelna*) { return true; }
};

}  // namespace surveykind
