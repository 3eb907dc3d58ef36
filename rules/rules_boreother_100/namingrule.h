#pragma once
// Delivery names of the folder of other files: the folder's and the management file's names
// from the guideline; an other file is delivered under the name its record's file-name item
// holds (which the user may type), in capitals, and under its own name while that is empty.

#include <string>

#include "core/rules/inamingrule.h"

namespace rules_boreother_100 {

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    ~NamingRule() override;

    std::string getImageFileName(brisco::IPelna* object) override;
    // Delivery names are derived, never set.
    bool setImageFileName(brisco::IPelna* object, std::string name) override;
    std::string getFixedString(brisco::IPelna* object) override;
};

}  // namespace rules_boreother_100
