#pragma once
// Delivery names of the PHOTO 1.00 folder: photos and reference drawings keep the file names their
// records hold (the object's own name while that is empty); the folders, PHOTO.XML and its DTD
// keep the names of their object types.

#include "core/rules/inamingrule.h"

namespace rules_photo_100 {

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    NamingRule(const NamingRule&) = default;
    NamingRule& operator=(const NamingRule&) = default;
    ~NamingRule() override;

    // Empty for an object the guideline does not name, and on any failure.
    std::string getImageFileName(brisco::IPelna* object) override;
    // The name lives in the record: nothing to keep.
    bool setImageFileName(brisco::IPelna* object, std::string name) override;
};

}  // namespace rules_photo_100
