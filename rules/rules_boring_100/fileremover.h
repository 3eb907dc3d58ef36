#pragma once
// Removing a BED file renews the delivery names of every BED file left and the files related to
// it (renewBedDeliveryNames), as nested commands that the removal's undo takes back.

#include "core/rules/ifileremover.h"

namespace rules_boring_100 {

class FileRemover : public brisco::IFileRemover {
public:
    using brisco::IFileRemover::IFileRemover;

    bool afterAction(brisco::IPelna* next, unsigned kind, veltro::CommandParameter* parameter) override;
};

}  // namespace rules_boring_100
