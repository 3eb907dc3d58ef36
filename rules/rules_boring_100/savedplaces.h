#pragma once
// The BED files, logs and drawings of a BORING section with their places among their folder's
// children ("place" on their entries) and, for one that stood in another of the BORING folder's
// own folders than its kind's, that folder ("folder"): the readers register each into its kind's
// folder, keep it here and, once the whole section is read, put every one at its place, in the
// order of the places, so that each folder's files stand as they stood.

#include <functional>
#include <vector>

#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {
class HierarchyManager;
class IPelna;
}  // namespace brisco

namespace rules_boring_100 {

class SavedPlaces {
public:
    // The file registered from the entry, when the entry names its place; an entry without it
    // (every older file's) leaves the file where it was registered.
    void keep(const XcsXmlNode& entry, unsigned fileId);
    // Every file kept into the folder `folderOfType` finds for its type, at its place (at the end
    // when the folder has fewer children).
    void placeAll(brisco::HierarchyManager* hierarchy, const std::function<brisco::IPelna*(unsigned)>& folderOfType);

private:
    struct Saved {
        unsigned fileId;
        unsigned folderType;
        unsigned long place;
    };
    std::vector<Saved> saved;
};

}  // namespace rules_boring_100
