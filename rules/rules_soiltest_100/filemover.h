#pragma once
// Moving in the soil-test folder: a data sheet's delivery name counts the sheets before it in its
// folder, so a sheet moved out of a folder, into one or among its sheets renews the names held in
// the records of every data sheet and of the originals related to them, as nested commands that
// the move's undo takes back. No state.

#include <vector>

#include "core/rules/ifilemover.h"

namespace rules_soiltest_100 {

// The data sheets of the tree that are not locked, in the tree's order.
std::vector<brisco::IPelna*> unlockedSheets();

// The delivery-name elements of every data sheet and of the originals related to it follow the
// tree order; locked ones keep theirs. Run nested in the command executing now (a move,
// registration or removal, and their undo and redo): a sheet dropped on a folder stands behind
// its sub-folder, where the core's renewal of the files right after the changed one misses it.
bool renewSheetDeliveryNames();

class FileMover : public brisco::IFileMover {
public:
    explicit FileMover(brisco::IRule* rule);
    ~FileMover() override;

    // A soil-test file stays in a folder of its own kind: the medium and the project file place it
    // by its kind (the soil-test list in TEST, a data sheet in its boring's folder).
    bool action(brisco::IPelna* moved, brisco::IPelna* target) override;
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override;
};

}  // namespace rules_soiltest_100
