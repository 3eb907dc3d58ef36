#pragma once
// The relations of a report file and its original files: the core's rules as they are.

#include "core/rules/irelate.h"

namespace rules_report_100 {

class Relate : public brisco::IRelate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* object);
    ~Relate() override;
};

}  // namespace rules_report_100
