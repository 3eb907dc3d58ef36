/*
 * Notes a folder record that has no relation before it goes, and afterwards drops the undo of the
 * relation, which the renewed registration makes again.
 */
#include "rules/rules_cadastre_hnb_200/fileremover.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_survey_100/fileremover.h"

namespace rules_cadastre_hnb_200 {

void FileRemover::beforeResultRemoval(brisco::IPelna* record, veltro::CommandParameter* parameter)
{
    // Asked before the removal, while the record itself is still at hand.
    if (isFolderRecord(record->getType().pelnaID))
        rules_survey_100::FileRemover::noteUnrelated(record, SURVEY_INFO, parameter);
}

void FileRemover::afterResultRemoval(unsigned type, veltro::CommandParameter* parameter)
{
    if (isFolderRecord(type))
        rules_survey_100::FileRemover::dropRelationUndo(parameter);
}

}  // namespace rules_cadastre_hnb_200
