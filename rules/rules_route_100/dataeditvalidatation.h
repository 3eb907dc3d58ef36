#pragma once
// Follow-up of an edit of the route kind's records, the topographic one with class folders on both
// sides: a subdivision folder's subdivision sets its WORK and DATA folder paths (WORK only while it
// is related to one object), each path makes, renames or (emptied) removes the class folder of its
// side, and a "新規" subdivision clears both paths. The ids of the class folders made inside DATA
// travel under the DATA keys of the edit's bag as the WORK ones under theirs.

#include "rules/rules_topo_100/dataeditvalidatation.h"

namespace rules_route_100 {

class DataEditValidatation : public rules_topo_100::DataEditValidatation {
public:
    using rules_topo_100::DataEditValidatation::DataEditValidatation;

protected:
    bool actionSaikubun(brisco::IPelna* folder, const std::string& element, const std::string& value) override;
    bool SaikubunNew(brisco::IPelna* folder, const std::string& element) override;
    // The WORK path (element 1074) or, for any other element, the DATA path of the folder.
    bool actionFolderPath(brisco::IPelna* folder, const std::string& element, const std::string& value) override;
    bool actionCreateRegulationFolder(brisco::IPelna* folder, std::string name, unsigned folderType,
                                      unsigned regulationType) override;
    // The DATA path is a folder path of its own side here.
    bool actionSeikaFolderPath(brisco::IPelna* folder, const std::string& element, const std::string& value) override;
    // A record's DATA place is its class folder: nothing to write.
    bool setSeikaFolderPath(brisco::IPelna* subdivisionFolder) override;

    bool updateDatapath(brisco::IPelna* folder, const std::string& element, const std::string& path);
};

}  // namespace rules_route_100
