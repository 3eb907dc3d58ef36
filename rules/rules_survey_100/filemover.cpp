/*
 * Accepts each move by answering true, without looking at either object it is given.
 */
#include "rules/rules_survey_100/filemover.h"

namespace rules_survey_100 {

FileMover::FileMover(brisco::IRule* rule) : IFileMover(rule) {}

FileMover::~FileMover() = default;

bool FileMover::action(brisco::IPelna*, brisco::IPelna*)
{
    return true;
}

}  // namespace rules_survey_100
