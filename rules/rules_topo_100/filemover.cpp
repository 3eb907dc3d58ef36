/*
 * Accepts a move beforehand, then follows up a moved subdivision folder alone: the folder move,
 * the subdivision update and the class folder names run in that order, and the first failure stops
 * the rest.
 */
#include "rules/rules_topo_100/filemover.h"

#include "core/runtime/ipelna.h"
#include "rules/rules_topo_100/topotypes.h"

namespace rules_topo_100 {

FileMover::FileMover(brisco::IRule* rule) : SurveyFileMover(rule) {}

FileMover::~FileMover() = default;

bool FileMover::action(brisco::IPelna*, brisco::IPelna*)
{
    return true;
}

bool FileMover::afterAction(brisco::IPelna* moved, brisco::IPelna* target)
{
    if (!moved || moved->getType().pelnaID != kindOf(getIRule()).subdivision)
        return true;
    if (!executeFolderMoveCmd(moved, target))
        return false;
    if (!updateSokuryoSaikubun(moved))
        return false;
    return updateSaikubunFolderName(moved);
}

}  // namespace rules_topo_100
