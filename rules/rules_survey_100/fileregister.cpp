/*
 * Completes the records of newly registered objects once they stand in the tree. A location record
 * is numbered by its position, the location records behind it are renumbered, and then the area
 * count is updated. In the 1.00 edition, certain result files instead get their name and folder
 * path written into their own record. The work sits in afterAction, as action only agrees.
 */
#include "rules/rules_survey_100/fileregister.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using vanto::DesignCommonFunction;

namespace {

// The element of a 1.00 route, river or land result file that holds its folder; empty for other types.
const char* resultFolderElement(unsigned type)
{
    switch (type) {
    case 6068:
    case 6070:
    case 6072: return "surv_rosen_folder";
    case 6075:
    case 6077:
    case 6079: return "surv_kasen_folder";
    case 6082:
    case 6084:
    case 6086: return "surv_youchi_folder";
    default: return "";
    }
}

}  // namespace

FileRegister::FileRegister(brisco::IRule* rule) : SurveyFileRegister(rule) {}

FileRegister::~FileRegister() = default;

bool FileRegister::action(brisco::IPelna*, veltro::CommandParameter*)
{
    return true;
}

// Its own number comes first, then those behind it: a record put in as the second of three takes
// 2, and the former second becomes 3.
bool FileRegister::numberLocationRecord(brisco::IPelna* record)
{
    xmlDataUpdate(record, DesignCommonFunction::getXMLSpecialElement(record, AREA_NUMBER),
                  std::to_string(DesignCommonFunction::getSiblingNumber(record)));
    return updateNumber(record);
}

bool FileRegister::afterAction(brisco::IPelna* object, veltro::CommandParameter*)
{
    const unsigned type = object->getType().pelnaID;
    // The count is updated only after the numbering has answered true.
    if (type == LOCATION_RECORD)
        return numberLocationRecord(object) && updateSokuryoAreaCount();
    const std::string folderElement = edition().oneHundredScheme ? resultFolderElement(type) : "";
    // An empty element ends the work for other types and for editions outside the 1.00 scheme.
    if (folderElement.empty())
        return true;
    xmlDataUpdate(object, DesignCommonFunction::getXMLSpecialElement(object, SPECIAL_NAME), object->getName());
    brisco::TreeNode* node = object->getTreeMainRef();
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    // The full path, as the project-file reader looks the folder up by it.
    if (brisco::IPelna* folder = parent ? parent->getReference() : nullptr; folder && folder->hasRole(brisco::ROLE_FOLDER)) {
        auto& place = dynamic_cast<brisco::PelnaFolder&>(folder->getRole(brisco::ROLE_FOLDER));
        xmlDataUpdate(object, folderElement, place.getPath());
    }
    return true;
}

// Records before the object keep their numbers, as their positions have not changed. Siblings of
// another type or without XML data are passed over.
bool FileRegister::updateNumber(brisco::IPelna* object)
{
    brisco::TreeNode* node = object->getTreeMainRef();
    if (!node || !node->getNextSibling())
        return true;
    const std::string element = DesignCommonFunction::getXMLSpecialElement(object, AREA_NUMBER);
    for (brisco::TreeNode* sibling = node->getNextSibling(); sibling; sibling = sibling->getNextSibling()) {
        brisco::IPelna* other = sibling->getReference();
        if (other && other->getType().pelnaID == LOCATION_RECORD && other->hasRole(brisco::ROLE_XMLDATA))
            xmlDataUpdate(other, element, std::to_string(DesignCommonFunction::getSiblingNumber(other)));
    }
    return true;
}

}  // namespace rules_survey_100
