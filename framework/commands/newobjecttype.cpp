/*
 * Walks the object-type master downward from a folder type's own row and returns a copy of the
 * first row the caller's predicate accepts, so row order decides between several fitting types.
 */
#include "framework/commands/newobjecttype.h"

#include "core/masters/pelnatyperows.h"

namespace veltro {

using brisco::PelnaTypeRows;

NewObjectType findNewObjectType(const PelnaTypeRows& types, unsigned folderType,
                                const std::function<bool(unsigned roles, unsigned pelnaId)>& fits)
{
    const std::size_t folderRow = types.positionOf(folderType);
    if (folderRow == PelnaTypeRows::NONE)
        return {};
    const std::vector<PelnaTypeRows::Record>& records = types.records();
    // With the folder type in row 3 the search starts at row 4; a folder type in the last row
    // finds nothing.
    for (std::size_t row = folderRow + 1; row < records.size(); ++row) {
        const auto& [pelnaId, entry] = records[row];
        if (fits(entry.roleType, pelnaId))
            return {true, pelnaId, entry.roleType, entry.name};
    }
    return {};
}

}  // namespace veltro
