#pragma once
// Moving in the soil-test folder: a data sheet's delivery name counts the sheets before it in its
// folder, so a sheet moved out of a folder, into one or among its sheets renews the names held in
// the records of every data sheet and of the originals related to them, as nested commands that
// the move's undo takes back. No state.

#include <string>

#include "core/rules/ifilemover.h"

namespace rules_soiltest_100 {

// The delivery-name elements of every data sheet and of the originals related to it follow the
// tree order; locked ones keep theirs. Run nested in the command executing now (a move,
// registration or removal, and their undo and redo): a sheet dropped on a folder stands behind
// its sub-folder, where the core's renewal of the files right after the changed one misses it.
bool renewSheetDeliveryNames();

// The name of the folder kind the object-type master gives the object's kind, when the object
// stands in a folder of another kind; empty when it stands in its own, when the master gives its
// kind none, or when the masters cannot be read. The medium and the project file place a
// soil-test file by its kind (the soil-test list in TEST, a data sheet in its boring's folder), so
// one moved elsewhere would not stay there: opened again it stands in its own folder, and the
// image writes it where no reader looks for it.
std::string ownFolderKindIfElsewhere(brisco::IPelna* object);

class FileMover : public brisco::IFileMover {
public:
    explicit FileMover(brisco::IRule* rule);
    ~FileMover() override;

    // Refuses, with a message, a move into a folder of another kind than the object's own.
    bool action(brisco::IPelna* moved, brisco::IPelna* target) override;
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override;
};

}  // namespace rules_soiltest_100
