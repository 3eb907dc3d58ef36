/*
 * Lets every move through beforehand and does its work afterwards, for subdivision records only.
 */
#include "rules/rules_level_100/filemover.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_level_100/leveltypes.h"

namespace rules_level_100 {

FileMover::FileMover(brisco::IRule* rule) : SurveyFileMover(rule) {}

FileMover::~FileMover() = default;

bool FileMover::action(brisco::IPelna*, brisco::IPelna*)
{
    return true;
}

bool FileMover::afterAction(brisco::IPelna* moved, brisco::IPelna* target)
{
    if (moved->getType().pelnaID != SUBDIVISION_FILE)
        return true;
    // Folder first, then the subdivisions, then their folder names: a step that fails ends the
    // chain, and the steps before it are not taken back here.
    if (!executeFolderMoveCmd(moved, target))
        return false;
    if (!updateSokuryoSaikubun(moved))
        return false;
    return updateSaikubunFolderName(moved);
}

}  // namespace rules_level_100
