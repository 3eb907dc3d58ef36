/*
 * Steers the survey kinds' edit follow-up by the version of the rule, which is asked anew in each
 * method that depends on it. The overrides settle the levelling cases themselves and leave the
 * rest to surveykind::DataEditValidatation, whose answer they pass on or, for 1.00, override. The
 * OTHRS path of 2.00 runs through two of them: emptying it leads to actionDeleteRegulationFolder,
 * and choosing a subdivision for an OTHRS entry writes it in afterSubdivisionChosen.
 */
#include "rules/rules_level_100/dataeditvalidatation.h"

#include <utility>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_level_100 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

bool DataEditValidatation::actionSubdivisionEntry(IPelna* entry, const std::string& element, const std::string& value)
{
    const auto special = [entry](unsigned id) { return DesignCommonFunction::getXMLSpecialElement(entry, id); };
    if (element == special(surveykind::WORK_PATH) || element == special(surveykind::DATA_PATH)) {
        actionFolderPath(entry, element, value);
        return true;
    }
    if (element == special(surveykind::AREA_NUMBER)) {
        actionKuikiNo(entry, element, value);
        return true;
    }
    // In 2.00 a filled OTHRS path is accepted at once and does not reach the base; in 1.00 and
    // 1.10 this element falls through to the base.
    if (levelVersionOf(getIRule()) == LevelVersion::V200 && element == special(surveykind::OTHRS_PATH))
        return value.empty() ? actionDeleteRegulationFolder(entry, surveykind::kindOf(getIRule()).othrs.entry) : true;
    return surveykind::DataEditValidatation::actionSubdivisionEntry(entry, element, value);
}

bool DataEditValidatation::actionSeikaName(IPelna* result, const std::string& element, const std::string& value)
{
    // The answer is held so that the flag can be cleared once the naming is over, whether it
    // succeeded or not.
    const bool named = surveykind::DataEditValidatation::actionSeikaName(result, element, value);
    // A file whose naming left the flag unused hands it on to no other naming.
    surveykind::kindRuleOf(getIRule()).setGlobalFlag(false);
    return named;
}

bool DataEditValidatation::createRegulationRegisterFolder(IPelna* entry, const surveykind::ResultFolder& pass,
                                                          std::string name, unsigned& objectId, unsigned& insertId)
{
    // The creation runs in every version and only its answer is overridden, so objectId and
    // insertId are left as the base set them.
    const bool made =
        surveykind::DataEditValidatation::createRegulationRegisterFolder(entry, pass, name, objectId, insertId);
    // 1.00 carries on whatever the creation answered.
    return made || levelVersionOf(getIRule()) == LevelVersion::V100;
}

bool DataEditValidatation::afterSubdivisionChosen(IPelna* result, IPelna* entry)
{
    const unsigned type = result->getType().pelnaID;
    switch (levelVersionOf(getIRule())) {
    case LevelVersion::V100: return updateSeikaKindCount(type);
    case LevelVersion::V110: return true;
    case LevelVersion::V200: break;
    }
    if (type == surveykind::kindOf(getIRule()).othrs.entry) {
        // The path is stored without its first character: one of ten characters is written as its
        // last nine. The test for empty is needed because substr(1) on an empty string throws.
        const std::string path = surveykind::folderPathOf(
            DesignCommonFunction::getFolderPelna(entry, surveykind::kindOf(getIRule()).othrs.folder));
        xmlDataUpdate(entry, DesignCommonFunction::getXMLSpecialElement(entry, surveykind::OTHRS_PATH),
                      path.empty() ? path : path.substr(1));
    }
    return true;
}

bool DataEditValidatation::actionDeleteRegulationFolder(IPelna* entry, unsigned type)
{
    // Without related objects of the type the base is not called in 2.00; 1.00 and 1.10 call it in
    // either case.
    if (levelVersionOf(getIRule()) == LevelVersion::V200 && surveykind::relatedOfType(entry, type).empty())
        return true;
    return surveykind::DataEditValidatation::actionDeleteRegulationFolder(entry, type);
}

bool DataEditValidatation::IsNoneSeikaName(IPelna* result, std::string info, std::string name)
{
    if (levelVersionOf(getIRule()) == LevelVersion::V100)
        return true;
    return surveykind::DataEditValidatation::IsNoneSeikaName(result, std::move(info), std::move(name));
}

}  // namespace rules_level_100
