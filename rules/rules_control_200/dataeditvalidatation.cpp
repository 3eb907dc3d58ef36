/*
 * Reacts to edits of a subdivision entry and keeps its OTHRS folder path in step with its results.
 * Changes to the four elements known to surveykind go to the base class; clearing the OTHRS path
 * leads to the folder deletion step. Choosing a subdivision for an OTHRS result writes the path
 * back into the entry.
 */
#include "rules/rules_control_200/dataeditvalidatation.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_control_200 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

bool DataEditValidatation::actionSubdivisionEntry(IPelna* entry, const std::string& element, const std::string& value)
{
    const std::string othrsPath = DesignCommonFunction::getXMLSpecialElement(entry, surveykind::OTHRS_PATH);
    const std::string subdivision = DesignCommonFunction::getXMLSpecialElement(entry, surveykind::SUBDIVISION);
    const std::string workPath = DesignCommonFunction::getXMLSpecialElement(entry, surveykind::WORK_PATH);
    const std::string dataPath = DesignCommonFunction::getXMLSpecialElement(entry, surveykind::DATA_PATH);
    const std::string area = DesignCommonFunction::getXMLSpecialElement(entry, surveykind::AREA_NUMBER);
    if (element == subdivision || element == workPath || element == dataPath || element == area)
        return surveykind::DataEditValidatation::actionSubdivisionEntry(entry, element, value);
    // Only emptying the path asks for deletion; a non-empty value is accepted as it is.
    if (element == othrsPath && value.empty())
        return actionDeleteRegulationFolder(entry, surveykind::kindOf(getIRule()).othrs.entry);
    return true;
}

bool DataEditValidatation::actionDeleteRegulationFolder(IPelna* entry, unsigned type)
{
    // With no related result of this type there is nothing to delete, so the edit is accepted
    // without calling the base class.
    if (surveykind::relatedOfType(entry, type).empty())
        return true;
    return surveykind::DataEditValidatation::actionDeleteRegulationFolder(entry, type);
}

bool DataEditValidatation::afterSubdivisionChosen(IPelna* result, IPelna* entry)
{
    if (result->getType().pelnaID == surveykind::kindOf(getIRule()).othrs.entry)
        setSeikaFolderPath(entry);
    return true;
}

bool DataEditValidatation::setSeikaFolderPath(IPelna* entry)
{
    const std::string path = surveykind::folderPathOf(
        DesignCommonFunction::getFolderPelna(entry, surveykind::kindOf(getIRule()).othrs.folder));
    surveykind::updateElement(entry, DesignCommonFunction::getXMLSpecialElement(entry, surveykind::OTHRS_PATH),
                              path.empty() ? path : path.substr(1), outer());
    return true;
}

}  // namespace rules_control_200
