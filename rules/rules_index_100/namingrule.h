#pragma once
#include "core/rules/inamingrule.h"

namespace rules_index_100 {

// The index file keeps the name its object type fixes (INDEX_D.XML).
class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    ~NamingRule() override;

    std::string getImageFileName(brisco::IPelna* object) override;
    bool setImageFileName(brisco::IPelna* object, std::string name) override;
};

}  // namespace rules_index_100
