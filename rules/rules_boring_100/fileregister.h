#pragma once
// Registering a BED file renews the delivery names of every BED file and the files related to it
// (renewBedDeliveryNames), as nested commands that the registration's undo takes back. The undo of
// a BED file's removal whose file has gone since asks whether it stays registered.

#include "core/rules/ifileregister.h"

namespace rules_boring_100 {

class FileRegister : public brisco::IFileRegister {
public:
    using brisco::IFileRegister::IFileRegister;

    // The BED file's data taken (takeBoringData) before the views show it.
    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

    // Whether a reader (of an image or a project file) registers the file: the bag's first
    // "ReadImage" value; false without one. The soil-test registers ask it too.
    static bool isReadState(veltro::CommandParameter* parameter);

protected:
    // What the BED file gives its record, in the action: nothing in 1.00, which does
    // not read it; the undo of its removal ("Restore") asks about a file gone away. False when the
    // user chose not to register the file.
    virtual bool takeBoringData(brisco::IPelna* object, veltro::CommandParameter* parameter);
};

}  // namespace rules_boring_100
