/*
 * Gives the inherited sequence operator the PHOTO folder's type number and adds no ordering of its
 * own.
 */
#include "rules/rules_photo_100/sequenceoperator.h"

#include "rules/rules_photo_100/phototypes.h"

namespace rules_photo_100 {

SequenceOperator::SequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

unsigned SequenceOperator::getSpecFolderID()
{
    return PHOTO_FOLDER;
}

}  // namespace rules_photo_100
