#include "rules/rules_control_100/counts.h"

#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_control_100 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned RESULT_FILE_COUNT = 1097;

IPelna* parentOfFile(IPelna* file)
{
    brisco::TreeNode* parent = file->getTreeMainRef() ? file->getTreeMainRef()->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

}  // namespace

bool FileRegister::afterAction(IPelna* object, veltro::CommandParameter* parameter)
{
    surveykind::FileRegister::afterAction(object, parameter);
    return updateSeikaKindCount(object->getType().pelnaID);
}

bool FileRegister::actionFileRegister(IPelna* file)
{
    IPelna* result = parentOfFile(file);
    if (!result)
        return true;
    xmlDataUpdate(result, DesignCommonFunction::getXMLSpecialElement(result, RESULT_FILE_COUNT),
                  std::to_string(DesignCommonFunction::getSiblingMax(file)));
    if (file->getType().pelnaID == surveykind::kindOf(getIRule()).othrs.file)
        return updateSeikaKindCount(result->getType().pelnaID);
    return true;
}

bool FileRegister::refreshSiblings(IPelna* entry)
{
    const int siblings = DesignCommonFunction::getSiblingMax(entry);
    std::vector<IPelna*> refreshed;
    if (siblings == 2) {
        // The one other entry, before the new one or after it.
        brisco::TreeNode* node = entry->getTreeMainRef();
        const unsigned type = entry->getType().pelnaID;
        for (brisco::TreeNode* other : {node->getPreviousSibling(), node->getNextSibling()}) {
            if (other && other->getReference() && other->getReference()->getType().pelnaID == type) {
                refreshed.push_back(other->getReference());
                break;
            }
        }
    } else if (siblings > 2) {
        refreshed = followingEntries(entry);
    }
    for (IPelna* sibling : refreshed)
        xmlDataUpdate(sibling, DesignCommonFunction::getXMLSpecialElement(sibling, surveykind::SUBDIVISION),
                      sibling->getImageName());
    return updateSokuryoKindCount();
}

bool FileRemover::afterAction(IPelna* next, unsigned type, veltro::CommandParameter* parameter)
{
    const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
    if (next && kind.isResultFile(next->getType().pelnaID) && !updateSeikaFileCount(next))
        return false;
    if (!surveykind::FileRemover::afterAction(next, type, parameter))
        return false;
    if (kind.isResultEntry(type) && !updateSeikaKindCount(type))
        return false;
    if ((type == kind.subdivisionEntry || kind.isResultEntry(type)) && !updateSokuryoKindCount())
        return false;
    return true;
}

bool DataChecker::checkObject(IPelna* object)
{
    const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
    if (object->getType().pelnaID == kind.managementFile)
        checkSolutionCount(object, kind.subdivisionEntry);
    return surveykind::DataChecker::checkObject(object);
}

}  // namespace rules_control_100
