#pragma once
// Delivery names of the PHOTO folder in 3.00: a photo or reference drawing keeps the name its
// record holds; a new one continues the number of the file in front of it, or is numbered by
// its place among its kind ("P0000003.JPG").

#include <string>

#include "core/rules/inamingrule.h"

namespace rules_photo_300 {

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule) : INamingRule(rule) {}

    std::string getImageFileName(brisco::IPelna* object) override;
    bool setImageFileName(brisco::IPelna* object, std::string name) override;
    // The serial number of a file after one whose serial became `value`: one more.
    bool getSpecialImageName(brisco::IPelna* object, std::string element, std::string& value) override;
    // Empty when no name of at most 12 characters can be built.
    std::string updateImageFileName(brisco::IPelna* object) override;

    // The record element that holds the object's file name.
    virtual std::string getNameType(brisco::IPelna* object);
    virtual std::string getNameTypeData(brisco::IPelna* object);

    // A file name's base split into the head and the run of digits that ends it.
    static void divideName(const std::string& name, std::string& head, std::string& number);

protected:
    // Photos count among all photos, reference drawings among all reference drawings; 0 elsewhere.
    unsigned getParentIndex(brisco::IPelna* object) override;
    std::string getParentIndexString(brisco::IPelna* object) override;
    std::string getFixedString(brisco::IPelna* object) override;

private:
    std::string extensionOf(brisco::IPelna* object);
};

}  // namespace rules_photo_300
