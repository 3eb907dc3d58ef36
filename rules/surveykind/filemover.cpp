/*
 * After a subdivision entry has moved, runs the folder move, the subdivision update and the folder
 * name update in that order, stopping with false at the first failure; a null or other object
 * passes untouched.
 */
#include "rules/surveykind/filemover.h"

#include "core/runtime/ipelna.h"
#include "rules/surveykind/kindmodel.h"

namespace surveykind {

FileMover::FileMover(brisco::IRule* rule) : SurveyFileMover(rule) {}

FileMover::~FileMover() = default;

bool FileMover::action(brisco::IPelna*, brisco::IPelna*)
{
    return true;
}

bool FileMover::afterAction(brisco::IPelna* moved, brisco::IPelna* target)
{
    if (!moved || moved->getType().pelnaID != kindOf(getIRule()).subdivisionEntry)
        return true;
    if (!executeFolderMoveCmd(moved, target))
        return false;
    if (!updateSokuryoSaikubun(moved))
        return false;
    return updateSaikubunFolderName(moved);
}

}  // namespace surveykind
