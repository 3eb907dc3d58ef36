#include "framework/commands/newobjecttype.h"

#include "core/masters/pelnatypemasteroperator.h"

namespace veltro {

using brisco::MasterData;
using brisco::PelnaTypeMasterOperator;

NewObjectType findNewObjectType(PelnaTypeMasterOperator& types, unsigned folderType,
                                const std::function<bool(unsigned roles, unsigned pelnaId)>& fits)
{
    const unsigned count = types.getCount();
    const unsigned folderRow = types.indexOfType(folderType);
    if (folderRow == 0)
        return {};
    for (unsigned row = folderRow + 1; row <= count; ++row) {
        MasterData entry = types.indexOf(row);
        const unsigned roles = entry.getParam(PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt();
        const unsigned pelnaId = entry.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
        if (fits(roles, pelnaId))
            return {true, pelnaId, roles, entry.getParam(PelnaTypeMasterOperator::PRT_NAME).toString()};
    }
    return {};
}

}  // namespace veltro
