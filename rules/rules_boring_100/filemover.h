#pragma once
// Moving in the BORING folder: the delivery names of the BED files follow their places (BED0001.XML
// for the first), and those of the logs and drawings follow the BED file they are related to, so a
// dragged BED file renews the names held in every BED file's record and in the records of the
// files related to it, as nested commands that the move's undo takes back. No state.

#include <string>
#include <vector>

#include "core/rules/ifilemover.h"

namespace rules_boring_100 {

// The delivery-name element of each object's record renewed from the object's place, each update
// nested in the command executing now, which takes its undo records; false without the command or
// when an update fails (what it did taken back).
bool renewDeliveryNamesOf(const std::vector<brisco::IPelna*>& objects);

// The delivery-name elements of every BED file and of the files related to it follow the tree
// order; locked files keep theirs. The numbers count the BED files in every folder, so a
// registration, removal or move shifts those of BED files the core's renewal of the files
// following it in its folder does not reach (one outside DATA, one behind a log dropped into DATA).
bool renewBedDeliveryNames();

// The name of the folder kind the object-type master gives the object's kind, when the object
// stands in a folder of another kind; empty when it stands in its own, when the master gives its
// kind none, or when the masters cannot be read. Some files keep to their kind's folder: the
// medium and the project file place a soil-test file by its kind (the soil-test list in TEST, a
// data sheet in its boring's folder), and from guideline 1.30 on a BED file's place among those
// in DATA numbers its boring's data-sheet folder.
std::string ownFolderKindIfElsewhere(brisco::IPelna* object);

// True when the object moved stands in a folder of its own kind; otherwise says so in a message
// and answers false, which refuses the move.
bool movedIntoItsFolderKind(brisco::IPelna* moved);

class FileMover : public brisco::IFileMover {
public:
    explicit FileMover(brisco::IRule* rule);
    ~FileMover() override;

    bool afterAction(brisco::IPelna* moved, brisco::IPelna* reference) override;

protected:
    // renewBedDeliveryNames for every BED file.
    bool renewDeliveryNames();
};

}  // namespace rules_boring_100
