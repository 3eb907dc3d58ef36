/*
 * Works out the names the river kind gives on delivery. A related subdivision entry is named from
 * the class found in its present name and its number among the siblings of that class, the classes
 * being the level-3 items below its WORK folder. A result file takes the survey kind's name when
 * there is one, and falls back on its stored name only below an OTHRS result related to no
 * subdivision entry.
 */
#include "rules/rules_river_100/namingrule.h"

#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_river_100 {

using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

std::string NamingRule::getSaikubunVirtualFileName(brisco::IPelna* entry)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return {};
    const std::string path = surveykind::folderPathOf(
        DesignCommonFunction::getFolderPelna(entry, surveykind::kindOf(getIRule()).work.folder));
    // hasRole stands first because the role is then taken by reference, which leaves no null to
    // test.
    if (!entry->hasRole(brisco::ROLE_RELATE) ||
        dynamic_cast<brisco::PelnaRelate&>(entry->getRole(brisco::ROLE_RELATE)).getRelateCount() == 0)
        return entry->getName();
    std::vector<brisco::MasterData> subdivisions;
    if (path.empty() || classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, subdivisions) == 0)
        return {};
    for (const brisco::MasterData& item : subdivisions) {
        const std::string className = item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
        // find places an empty text at position 0 of every name, so a class item without a name
        // would claim the entry before its real class is reached.
        if (className.empty() || entry->getName().find(className) == std::string::npos)
            continue;
        // A negative number becomes 0 before the cast, since -1 as a 32-bit unsigned would be
        // 4294967295.
        const int number = DesignCommonFunction::getSameNameSiblingNumber(entry, className);
        return classes->getQuestionReplace(className + "?", static_cast<unsigned>(number < 0 ? 0 : number), true);
    }
    // A related entry named after no class of its WORK folder keeps its name.
    return entry->getName();
}

std::string NamingRule::getSaikubunFileName(brisco::IPelna* file)
{
    std::string name = surveykind::NamingRule::getSaikubunFileName(file);
    if (!name.empty())
        return name;
    brisco::TreeNode* node = file->getTreeMainRef();
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    brisco::IPelna* result = parent ? parent->getReference() : nullptr;
    const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
    // name is empty here, and stays the answer for a file with no parent object, a result outside
    // OTHRS or one related to a subdivision entry.
    if (!result || result->getType().pelnaID != kind.othrs.entry ||
        !surveykind::relatedOfType(result, kind.subdivisionEntry).empty())
        return name;
    return DesignCommonFunction::getXMLSpecialData(file, surveykind::RESULT_FILE_NAME);
}

}  // namespace rules_river_100
