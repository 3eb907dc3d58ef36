/*
 * Lets a move itself pass without work and, once a survey-info record has moved, runs folder move,
 * record update and folder-name update in that order, stopping at the first failure; other objects
 * need nothing.
 */
#include "rules/rules_cadastre_hnb_200/filemover.h"

#include "core/runtime/ipelna.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"

namespace rules_cadastre_hnb_200 {

FileMover::FileMover(brisco::IRule* rule) : SurveyFileMover(rule) {}

FileMover::~FileMover() = default;

bool FileMover::action(brisco::IPelna*, brisco::IPelna*)
{
    return true;
}

bool FileMover::afterAction(brisco::IPelna* moved, brisco::IPelna* target)
{
    if (!moved || moved->getType().pelnaID != SURVEY_INFO)
        return true;
    return executeFolderMoveCmd(moved, target) && updateSokuryoSaikubun(moved) && updateSaikubunFolderName(moved);
}

}  // namespace rules_cadastre_hnb_200
