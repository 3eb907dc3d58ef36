/*
 * Sends both halves of a removal, the one before and the one after it, down the same path: the
 * counted removal for 1.00, the survey kinds' removal otherwise. Both halves must choose alike,
 * since they belong to one removal.
 */
#include "rules/rules_level_100/fileremover.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_survey_100/fileremover.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_level_100 {

using brisco::IPelna;

bool FileRemover::beforeAction(IPelna* object, veltro::CommandParameter* parameter)
{
    if (levelVersionOf(getIRule()) == LevelVersion::V100)
        return beforeCountedRemoval(object, parameter);
    return surveykind::FileRemover::beforeAction(object, parameter);
}

bool FileRemover::afterAction(IPelna* next, unsigned type, veltro::CommandParameter* parameter)
{
    if (levelVersionOf(getIRule()) == LevelVersion::V100)
        return afterCountedRemoval(next, type, parameter);
    return surveykind::FileRemover::afterAction(next, type, parameter);
}

void FileRemover::fitShiftedInfo(std::string& info)
{
    if (levelVersionOf(getIRule()) != LevelVersion::V100)
        return;
    // The OTHRS results counted are those in the OTHRS folder itself.
    const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
    unsigned counted = 0;
    for (IPelna* result : surveyObjectsOf(kind.othrs.entry)) {
        // A result without a parent node, or whose parent carries no object, is counted too. With
        // three OTHRS results, one of them below a subdivision entry, counted ends at 2.
        brisco::TreeNode* parent = result->getTreeMainRef()->getParentNode();
        if (!parent || !parent->getReference() || parent->getReference()->getType().pelnaID != kind.subdivisionEntry)
            ++counted;
    }
    customs(counted, info, true);
}

}  // namespace rules_level_100
