/*
 * Passes a boring's common items on to the data-sheet folders related to it, filling gaps only. A
 * null boring, or one without relations, is left alone.
 */
#include "rules/rules_boring_140/commondata.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_130/relate.h"

namespace rules_boring_140 {

void fillDataSheetFolders(brisco::IPelna* boring)
{
    if (!boring || !boring->hasRole(brisco::ROLE_RELATE))
        return;
    brisco::PelnaRelate::RelateList folders;
    dynamic_cast<brisco::PelnaRelate&>(boring->getRole(brisco::ROLE_RELATE))
        .getRelateByPelnaID(rules_boring_100::DATASHEET_FOLDER, folders);
    for (brisco::IPelna* folder : folders) {
        for (unsigned id : COMMON_DATA) {
            // An item is copied only if the folder has an element for it and that element is
            // empty, so a value already there stays.
            if (!vanto::DesignCommonFunction::getXMLSpecialElement(folder, id).empty() &&
                vanto::DesignCommonFunction::getXMLSpecialData(folder, id).empty())
                rules_boring_130::copySpecialItem(boring, folder, id);
        }
    }
}

}  // namespace rules_boring_140
