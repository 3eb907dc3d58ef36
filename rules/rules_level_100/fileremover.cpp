#include "rules/rules_level_100/fileremover.h"

#include <cstdio>
#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/changerecord.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_level_100 {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

FileRemover::FileRemover(brisco::IRule* rule) : rules_survey_100::FileRemover(rule) {}

FileRemover::~FileRemover() = default;

bool FileRemover::beforeAction(IPelna* object, veltro::CommandParameter* parameter)
{
    const bool done = removeFollowers(object, parameter);
    // What was added for the removal stays with it: the removed objects go with the command.
    if (parameter)
        parameter->transaction();
    return done;
}

bool FileRemover::removeFollowers(IPelna* object, veltro::CommandParameter* parameter)
{
    const unsigned type = object->getType().pelnaID;
    if (isResultEntry(type)) {
        if (type == WORK_ENTRY || type == DATA_ENTRY)
            noteUnrelated(object, SUBDIVISION_FILE, parameter);
        if (object->getTreeMainRef() && object->getTreeMainRef()->getFirstChild())
            if (!removeEntryFiles(object, parameter))
                std::fputs("failure : FileRemover::action()\n", stderr);
        return true;
    }
    if (type != SUBDIVISION_FILE)
        return true;
    if (!updateOthrsSaikubunInfo(object, parameter))
        return false;
    try {
        if (object->hasRole(brisco::ROLE_RELATE)) {
            const brisco::PelnaRelate::RelateList related =
                dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList();
            for (IPelna* other : related)
                removeRelated(other, parameter);
        }
    } catch (...) {
        return false;
    }
    return true;
}

void FileRemover::removeRelated(IPelna* related, veltro::CommandParameter* parameter)
{
    const unsigned type = related->getType().pelnaID;
    if (type == WORK_SUBFOLDER || type == DATA_SUBFOLDER) {
        const bool work = type == WORK_SUBFOLDER;
        const bool withInsert = levelVersionOf(getIRule()) != LevelVersion::V100;
        veltro::CommandParameter* bag = newBag(FOLDER_REMOVE_COMMAND, related);
        veltro::CommandParameter* undo = undoBagOf(parameter);
        TreeNode* next = related->getTreeMainRef() ? related->getTreeMainRef()->getNextSibling() : nullptr;
        const unsigned nextId = next && next->getReference() ? next->getReference()->getID() : 0;
        for (veltro::CommandParameter* target : {bag, undo}) {
            if (!target)
                continue;
            storeId(target, work ? WORK_SUBFOLDER_KEY : DATA_SUBFOLDER_KEY, related->getID());
            if (withInsert)
                storeId(target, work ? WORK_INSERT_KEY : DATA_INSERT_KEY, nextId);
        }
        std::unique_ptr<veltro::ICommand> command = makeCommand(FOLDER_REMOVE_COMMAND, bag);
        if (!command)
            return;
        // The re-registration of the subdivision record on undo makes its folders again with
        // the ids above: the folder's own last two records would restore them twice.
        if (!runNestedRemoval(*command, parameter, 2))
            std::fputs("failure : FileRemover::ActionEx()\n", stderr);
        return;
    }
    if (type == OTHRS_ENTRY) {
        std::unique_ptr<veltro::ICommand> command = makeCommand(FILE_REMOVE_COMMAND, newBag(FILE_REMOVE_COMMAND, related));
        if (!command)
            return;
        if (!runNestedRemoval(*command, parameter))
            std::fputs("failure : FileRemover::ActionEx()\n", stderr);
    }
}

bool FileRemover::updateOthrsSaikubunInfo(IPelna* subdivision, veltro::CommandParameter* parameter)
{
    auto classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    auto changes = std::make_unique<veltro::ChangeData>();
    IPelna* othrs = getOthrsFolder(OTHRS_FOLDER);
    if (othrs && othrs->getTreeMainRef()) {
        brisco::PelnaIDFilter entries(OTHRS_ENTRY, true);
        const brisco::NodeIterator walk(othrs->getTreeMainRef(), true, &entries);
        const unsigned counted = getIteratorCount(walk, SUBDIVISION_FILE);
        const bool oneHundred = levelVersionOf(getIRule()) == LevelVersion::V100;
        brisco::NodeIterator entryWalk = walk;
        for (TreeNode* node = entryWalk.getNext(); node; node = entryWalk.getNext()) {
            IPelna* entry = node->getReference();
            TreeNode* parent = node->getParentNode();
            if ((parent && parent->getReference() && parent->getReference()->getType().pelnaID == SUBDIVISION_FILE) ||
                !recordOf(entry))
                continue;
            const std::string element = DesignCommonFunction::getXMLSpecialElement(entry, SUBDIVISION_INFO);
            const std::string current = dataOf(entry, element);
            std::string value;
            if (current.size() != subdivision->getName().size() ||
                !cp932::equalsNoCase(current, subdivision->getName()))
                value = classes->getShiftString(current, true);
            if (oneHundred)
                customs(counted, value, true);
            changes->push_back({entry->getID(), element, value});
        }
    }
    parameter->setParameter("ChangeData", changes.release(), nullptr);
    return true;
}

bool FileRemover::updateOthrsSaikubunInfo(veltro::CommandParameter* parameter)
{
    return writeChanges(parameter);
}

bool FileRemover::afterAction(IPelna* object, unsigned type, veltro::CommandParameter* parameter)
{
    const bool oneHundred = levelVersionOf(getIRule()) == LevelVersion::V100;
    if (object) {
        const unsigned objectType = object->getType().pelnaID;
        if (objectType == SUBDIVISION_FILE || isResultFile(objectType)) {
            if (oneHundred && isResultFile(objectType) && !updateSeikaFileCount(object))
                return false;
            const unsigned special =
                objectType == SUBDIVISION_FILE ? unsigned{rules_survey_100::SUBDIVISION} : unsigned{RESULT_FILE_NAME};
            if (!updateSeikaFileName(object, special))
                return false;
            if (objectType == SUBDIVISION_FILE && !updateOthrsSaikubunInfo(parameter))
                return false;
        }
    }
    if (type == WORK_ENTRY || type == DATA_ENTRY)
        dropRelationUndo(parameter);
    if (oneHundred) {
        if (isResultEntry(type) && !updateSeikaKindCount(type))
            return false;
        if ((type == SUBDIVISION_FILE || isResultEntry(type)) && !updateSokuryoKindCount())
            return false;
        if (type == SUBDIVISION_FILE)
            updateSaikubunInfo(nullptr, SUBDIVISION_FILE);
    } else if (type == SUBDIVISION_FILE) {
        updateSaikubunInfo(object, SUBDIVISION_FILE);
    }
    // The removal takes back what its hooks added without releasing it.
    if (parameter)
        parameter->deleteParameter("ChangeData");
    return updateSokuryoAreaCount();
}

}  // namespace rules_level_100
