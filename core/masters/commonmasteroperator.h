#pragma once
// Any common master built of "masteritem" entries: choice lists and key/value tables.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/masters/imasteroperator.h"

namespace brisco {

class CommonMasterOperator : public IMasterOperator {
public:
    static const char* const PRT_TARGET;
    static const char* const PRT_CONDITION;
    static const char* const PRT_DATA;
    static const char* const PRT_DISP;

    CommonMasterOperator(IMaster* master, bool editable);

    // Appends the entries of the target (and condition, when given); the vector is not cleared.
    unsigned getData(std::vector<MasterData>& out, std::string target, std::string condition);

private:
    // The positions of each target's entries, in order, for a master revision with that many records.
    struct TargetIndex {
        unsigned count = 0;
        std::unordered_map<std::string, std::vector<unsigned>> positions;
    };
    // Kept for the master's revision; null for a master without one.
    const TargetIndex* targets();
};

}  // namespace brisco
