#include "rules/rules_topo_100/fileremover.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/commands/restoredfile.h"
#include "framework/kernel/changerecord.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/fileremover.h"
#include "rules/rules_survey_100/followuprecords.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/topotypes.h"
#include "rules/surveykind/kindobjects.h"
#include "rules/surveykind/relationordermemento.h"
#include "rules/surveykind/resultfilenames.h"

namespace rules_topo_100 {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

namespace {

constexpr const char* CHANGE_DATA = "ChangeData";
constexpr const char* ACTION_EX_FAILED = "failure : FileRemover::ActionEx()\n";

std::list<IPelna*> relationsOf(IPelna* object)
{
    std::list<IPelna*> related;
    if (object && object->hasRole(brisco::ROLE_RELATE)) {
        for (IPelna* other : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList())
            related.push_back(other);
    }
    return related;
}

}  // namespace

FileRemover::FileRemover(brisco::IRule* rule) : SurveyFileRemover(rule) {}

FileRemover::~FileRemover() = default;

bool FileRemover::action(IPelna*, veltro::CommandParameter*)
{
    return true;
}

bool FileRemover::ActionEx(std::list<IPelna*>&, unsigned, veltro::CommandParameter*)
{
    return true;
}

// The removed objects' ids stay with the removal past its receiver's rollback; nothing else of
// what the hooks add to its bag may outlive the run, or a redo would find the first run's keys.
bool FileRemover::beforeAction(IPelna* object, veltro::CommandParameter* parameter)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    const unsigned type = object->getType().pelnaID;
    // Its undo brings the relations back one by one; their order comes back after them.
    if ((version.isRecord(type) || type == version.kind->subdivision) &&
        !surveykind::keepRelationOrder(getSurveyNode()))
        return false;
    if (version.isRecord(type)) {
        // The removal's records give the counted result kinds back: the registration its undo
        // runs counts none anew, which, counted while the record is only partly back, would
        // overwrite them.
        veltro::CommandParameter* undo = rules_survey_100::FileRemover::undoBagOf(parameter);
        if (version.oneHundred && undo) {
            undo->setParameter("Restore", new bool(true), nullptr);
            undo->transaction();
        }
        if (!surveykind::removeResultFiles(object, parameter))
            return false;
    }
    // The count follows a removed file from the file after it; the last file of its record has
    // none, so its record counts it out now.
    if (version.oneHundred && version.isFile(type)) {
        TreeNode* next = object->getTreeMainRef() ? object->getTreeMainRef()->getNextSibling() : nullptr;
        if ((!next || !next->getReference() || !version.isFile(next->getReference()->getType().pelnaID)) &&
            !updateSeikaFileCountPreRemover(object))
            return false;
    }
    if (type == version.kind->subdivision) {
        if (!updateOthrsDataSaikubunInfo(object, parameter))
            return false;
        try {
            return removeRelated(object, parameter);
        } catch (...) {
            return false;
        }
    }
    if (type == version.kind->dataRecord) {
        std::list<IPelna*> related = relationsOf(object);
        // The record leaves its subdivision folder first: the follow-up of the emptied DATA path
        // removes the DATA records still related to the folder, which must not take this one a
        // second time.
        if (!related.empty() && related.front() && related.front()->getType().pelnaID == version.kind->subdivision &&
            !surveykind::unRelateFile(related.front(), object))
            return false;
        setSeikaFolderPath(related);
    }
    return true;
}

bool FileRemover::removeRelated(IPelna* folder, veltro::CommandParameter* parameter)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    bool workNoted = false;
    bool dataNoted = false;
    for (IPelna* other : relationsOf(folder)) {
        const unsigned type = other->getType().pelnaID;
        if (type == version.kind->dataRecord || type == version.kind->othrsRecord) {
            if (!surveykind::removeNested(other, parameter))
                return false;
            continue;
        }
        if (!version.isClassFolder(type))
            continue;
        // Each side's class folders travel under the side's keys.
        const bool work = version.isWorkFolder(type);
        const char* const* keys = work ? WORK_SUBFOLDER_KEYS : DATA_SUBFOLDER_KEYS;
        // The bag holds one class folder a side. A subdivision whose class was changed has the
        // folders of both classes: those after the first come back by their own undo records.
        bool& noted = work ? workNoted : dataNoted;
        if (noted) {
            std::unique_ptr<veltro::ICommand> command = surveykind::commandFor(surveykind::REGULATION_FOLDER_REMOVE, other);
            if (command && !surveykind::runInRemoval(command.get(), parameter, ACTION_EX_FAILED))
                return false;
            continue;
        }
        // 1.00 keeps no place.
        if (!surveykind::removeSubFolder(other, parameter, keys[0], version.oneHundred ? nullptr : keys[1]))
            return false;
        noted = true;
    }
    if (workNoted && !dataNoted && !version.kind->dataFolders.empty())
        surveykind::noteWithoutSubFolder(parameter, DATA_SUBFOLDER_KEYS[0]);
    return true;
}

bool FileRemover::updateOthrsDataSaikubunInfo(IPelna* removedFolder, veltro::CommandParameter* parameter)
{
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const TopoKind& kind = kindOf(getIRule());
    auto changes = std::make_unique<veltro::ChangeData>();
    std::vector<IPelna*> records;
    for (unsigned type : {kind.dataRecord, kind.othrsRecord}) {
        if (type == 0)
            continue;
        const std::vector<IPelna*> found = surveyObjectsOf(type);
        records.insert(records.end(), found.begin(), found.end());
    }
    for (IPelna* record : records) {
        TreeNode* parent = record->getTreeMainRef()->getParentNode();
        if ((parent && parent->getReference() && parent->getReference()->getType().pelnaID == kind.subdivision) ||
            !record->hasRole(brisco::ROLE_XMLDATA))
            continue;
        const std::string value = DesignCommonFunction::getXMLSpecialData(record, rules_survey_100::VIRTUAL_SUBDIVISION);
        const std::string& removed = removedFolder->getName();
        const bool named = value.size() == removed.size() && cp932::equalsNoCase(value, removed);
        changes->push_back({record->getID(),
                            DesignCommonFunction::getXMLSpecialElement(record, rules_survey_100::VIRTUAL_SUBDIVISION),
                            named ? std::string() : classes->getShiftString(value, true)});
    }
    if (parameter)
        parameter->setParameter(CHANGE_DATA, changes.release(), nullptr);
    return true;
}

bool FileRemover::updateOthrsDataSaikubunInfo(veltro::CommandParameter* parameter)
{
    return writeChanges(parameter);
}

void FileRemover::setSeikaFolderPath(std::list<IPelna*>& related)
{
    const TopoKind& kind = kindOf(getIRule());
    if (related.empty() || !related.front() || related.front()->getType().pelnaID != kind.subdivision)
        return;
    IPelna* folder = related.front();
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getReference() && child->getReference()->getType().pelnaID == kind.dataRecord)
            return;
    }
    xmlDataUpdate(folder, DesignCommonFunction::getXMLSpecialElement(folder, rules_survey_100::RESULT_FOLDER_PATH), "");
}

bool FileRemover::afterAction(IPelna* object, unsigned typeId, veltro::CommandParameter* parameter)
{
    rules_survey_100::FollowUpRecords followUps;
    const bool done = followUp(object, typeId, parameter);
    return followUps.keep() && done;
}

bool FileRemover::followUp(IPelna* object, unsigned typeId, veltro::CommandParameter* parameter)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    const unsigned subdivision = version.kind->subdivision;
    bool done = true;
    if (object) {
        const unsigned type = object->getType().pelnaID;
        if (type == subdivision) {
            done = updateSeikaFileName(object, rules_survey_100::SUBDIVISION) && updateOthrsDataSaikubunInfo(parameter);
        } else if (version.isFile(type)) {
            done = (!version.oneHundred || updateSeikaFileCount(object)) && updateSeikaFileName(object, RESULT_FILE_NAME);
        }
    }
    // The receiver's rollback would drop the list without freeing it.
    if (parameter)
        parameter->deleteParameter(CHANGE_DATA);
    if (!done)
        return false;
    if (version.oneHundred) {
        if (version.isRecord(typeId) && !updateSeikaKindCount(typeId))
            return false;
        if ((typeId == subdivision || version.isRecord(typeId)) && !updateSokuryoKindCount())
            return false;
    }
    if (typeId == subdivision) {
        // The undo of a registration leaves the letters and names to the registration's records.
        if (veltro::isRestoring(parameter))
            return true;
        updateSaikubunInfo(object, subdivision);
        return surveykind::renameResultFiles(getIRule(), surveyObjectsOf(subdivision));
    }
    return true;
}

}  // namespace rules_topo_100
