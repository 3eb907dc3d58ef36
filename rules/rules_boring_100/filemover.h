#pragma once
// Moving in the BORING folder: the delivery names of the BED files follow their places (BED0001.XML
// for the first), and those of the logs and drawings follow the BED file they are related to, so a
// dragged BED file renews the names held in every BED file's record and in the records of the
// files related to it, as nested commands that the move's undo takes back. No state.

#include <vector>

#include "core/rules/ifilemover.h"

namespace rules_boring_100 {

// The delivery-name element of each object's record renewed from the object's place, each update
// nested in the command executing now, which takes its undo records; false without the command.
bool renewDeliveryNamesOf(const std::vector<brisco::IPelna*>& objects);

class FileMover : public brisco::IFileMover {
public:
    explicit FileMover(brisco::IRule* rule);
    ~FileMover() override;

    bool afterAction(brisco::IPelna* moved, brisco::IPelna* reference) override;

protected:
    // The delivery-name elements of every BED file and of the files related to it follow the tree
    // order, as a registration's do; locked files keep theirs.
    bool renewDeliveryNames();
};

}  // namespace rules_boring_100
