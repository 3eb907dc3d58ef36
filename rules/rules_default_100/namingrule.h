#pragma once
// Names user files in the delivery image: by their stored delivery name, else by their name.

#include "core/rules/inamingrule.h"

namespace rules_default_100 {

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    ~NamingRule() override;

    std::string getImageFileName(brisco::IPelna* object) override;
    // User files keep the name they were given.
    bool setImageFileName(brisco::IPelna* object, std::string name) override;
};

}  // namespace rules_default_100
