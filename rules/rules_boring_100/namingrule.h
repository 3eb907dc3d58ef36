#pragma once
// Delivery names of the BORING folder: BED0001.XML for the first boring exchange data file, and
// BRG0001 plus its extension for the logs and drawings related to it; folders and DTDs keep the
// regulation names of their types.

#include "core/rules/inamingrule.h"

namespace rules_boring_100 {

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    ~NamingRule() override;

    // Empty for an object without a name of its own, or on any failure.
    std::string getImageFileName(brisco::IPelna* object) override;
    // Names are always computed: nothing is kept.
    bool setImageFileName(brisco::IPelna* object, std::string name) override;

protected:
    std::string getParentIndexString(brisco::IPelna* object) override;
    std::string getFixedString(brisco::IPelna* object) override;

private:
    std::string imageFileName(brisco::IPelna* object);
};

}  // namespace rules_boring_100
