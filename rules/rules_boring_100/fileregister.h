#pragma once
// Registering a BED file renews the delivery names of every BED file and the files related to it
// (renewBedDeliveryNames), as nested commands that the registration's undo takes back.

#include "core/rules/ifileregister.h"

namespace rules_boring_100 {

class FileRegister : public brisco::IFileRegister {
public:
    using brisco::IFileRegister::IFileRegister;

    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
};

}  // namespace rules_boring_100
