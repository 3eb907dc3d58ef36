#pragma once
// Registering a BED file renews the delivery names of every BED file and the files related to it
// (renewBedDeliveryNames), as nested commands that the registration's undo takes back.

#include "core/rules/ifileregister.h"

namespace rules_boring_100 {

class FileRegister : public brisco::IFileRegister {
public:
    using brisco::IFileRegister::IFileRegister;

    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

    // Whether a reader (of an image or a project file) registers the file: the bag's first
    // "ReadImage" value; false without one. The soil-test registers ask it too.
    static bool isReadState(veltro::CommandParameter* parameter);
};

}  // namespace rules_boring_100
