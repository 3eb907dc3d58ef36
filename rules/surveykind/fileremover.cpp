/*
 * Works in the steps around a removal; the action itself does nothing. While the object is still
 * in the tree, beforeAction works out the values that depend on its place and takes its dependants
 * along by nested removals, whose undo records transferParam moves into the removal's bag. The new
 * values wait in that bag as ChangeData until the follow-up writes and drops them, so both steps
 * need the same bag. The counted variants put the file and kind counts around these two steps, and
 * RelatedResultRemover changes how relations of WORK and DATA results are treated.
 */
#include "rules/surveykind/fileremover.h"

#include <algorithm>
#include <cstddef>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/commands/regulationfolderremovereciver.h"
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
#include "rules/rules_survey_100/surveycommands.h"
#include "rules/rules_survey_100/followuprecords.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"
#include "rules/surveykind/relationordermemento.h"
#include "rules/surveykind/resultfilenames.h"

namespace surveykind {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

namespace {

// Bag keys shared by the two steps: the first holds subdivision changes waiting to be written, the
// second the ids that nested removals took out.
constexpr const char* CHANGE_DATA = "ChangeData";
constexpr const char* REMOVED = "InstanceRemoveObject";

// The ids this operator collects in the removal's bag.
bool deleteRemovedId(std::string key, void* value)
{
    // True tells the caller that the value was freed here. A value under another key is left
    // untouched, as its type is not known to be an unsigned.
    if (key != REMOVED)
        return false;
    delete static_cast<unsigned*>(value);
    return true;
}

}  // namespace

FileRemover::FileRemover(brisco::IRule* rule) : SurveyFileRemover(rule) {}

FileRemover::~FileRemover() = default;

// Has nothing left to do: the dependants went in beforeAction, and the names and counts follow in
// afterAction.
bool FileRemover::action(IPelna*, veltro::CommandParameter*)
{
    return true;
}

bool FileRemover::ActionEx(std::list<IPelna*>&, unsigned, veltro::CommandParameter*)
{
    return true;
}

bool FileRemover::beforeAction(IPelna* object, veltro::CommandParameter* parameter)
{
    const KindModel& kind = kindOf(getIRule());
    const unsigned type = object->getType().pelnaID;
    // Its undo brings the relations back one by one; their order comes back after them.
    if ((kind.isResultEntry(type) || type == kind.subdivisionEntry) && !keepRelationOrder(getSurveyNode()))
        return false;
    if (kind.isResultEntry(type)) {
        beforeResultRemoval(object, parameter);
        return removeResultFiles(object, parameter, &FileRemover::transferParam);
    }
    if (type == kind.subdivisionEntry) {
        // Comes before removeRelated, since the shift is judged by the entry's position among its
        // siblings and by OTHRS results that the next step may remove.
        if (!updateOthrsSaikubunInfo(object, parameter))
            return false;
        try {
            // An exception, such as a failed role cast in removeRelated, becomes a failed step,
            // which stops the removal.
            return removeRelated(object, parameter);
        } catch (...) {
            return false;
        }
    }
    return true;
}

bool FileRemover::removeRelated(IPelna* entry, veltro::CommandParameter* parameter)
{
    const KindModel& kind = kindOf(getIRule());
    // Relations are copied first, because the nested removals below change them while the loop
    // runs.
    std::vector<IPelna*> related;
    if (entry->hasRole(brisco::ROLE_RELATE)) {
        for (IPelna* other : dynamic_cast<brisco::PelnaRelate&>(entry->getRole(brisco::ROLE_RELATE)).getRelateList())
            related.push_back(other);
    }
    bool work = false;
    bool data = false;
    for (IPelna* other : related) {
        const unsigned type = other->getType().pelnaID;
        // OTHRS results go with the entry, as do its sub-folders. Other related objects, such as
        // WORK and DATA results, are passed over here.
        if (type == kind.othrs.entry) {
            if (!removeNested(other, parameter, &FileRemover::transferParam))
                return false;
            continue;
        }
        if (!kind.isSubFolder(type))
            continue;
        const ResultFolder& pass = kind.isWorkSubFolder(type) ? kind.work : kind.data;
        (&pass == &kind.work ? work : data) = true;
        if (!removeSubFolder(other, parameter, pass.subFolderKey, pass.insertKey, &FileRemover::transferParam))
            return false;
    }
    // With a WORK sub-folder but no DATA one, the bag gets a note under the DATA key, so the
    // missing half of the pair is on record.
    if (work && !data)
        noteWithoutSubFolder(parameter, kind.data.subFolderKey);
    return true;
}

bool FileRemover::updateOthrsSaikubunInfo(IPelna* entry, veltro::CommandParameter* parameter)
{
    managerOf<brisco::HierarchyManager>();
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const KindModel& kind = kindOf(getIRule());
    const auto names = [](const std::string& value, IPelna* named) {
        return value.size() == named->getName().size() && cp932::equalsNoCase(value, named->getName());
    };
    // Only the entries after the removed one move up a letter: a result naming an earlier entry,
    // or none, keeps its value.
    const std::vector<IPelna*> entries = surveyObjectsOf(kind.subdivisionEntry);
    // An entry not found in the list gives end(), and the test of this below keeps removed + 1
    // from stepping past it; then just the results naming the entry itself change.
    const auto removed = std::find(entries.begin(), entries.end(), entry);
    auto changes = std::make_unique<veltro::ChangeData>();
    for (IPelna* result : surveyObjectsOf(kind.othrs.entry)) {
        TreeNode* parent = result->getTreeMainRef()->getParentNode();
        if ((parent && parent->getReference() && parent->getReference()->getType().pelnaID == kind.subdivisionEntry) ||
            !result->hasRole(brisco::ROLE_XMLDATA))
            continue;
        const std::string value = DesignCommonFunction::getXMLSpecialData(result, SUBDIVISION_INFO);
        std::string changed;
        // With entries A, B and C and B being removed, a result naming B gets the empty string,
        // one naming C is shifted to B, and one naming A is skipped by the continue.
        if (!names(value, entry)) {
            const bool later = removed != entries.end() &&
                               std::any_of(removed + 1, entries.end(), [&](IPelna* other) { return names(value, other); });
            if (!later)
                continue;
            changed = classes->getShiftString(value, true);
        }
        fitShiftedInfo(changed);
        // Holds the id and not the pointer: the list is written after the removal, when a result
        // listed here may be gone together with the entry.
        changes->push_back({result->getID(), DesignCommonFunction::getXMLSpecialElement(result, SUBDIVISION_INFO), changed});
    }
    // The bag takes the list over; without a bag it is freed on return and no change is passed on.
    if (parameter)
        parameter->setParameter(CHANGE_DATA, changes.release(), nullptr);
    return true;
}

bool FileRemover::updateOthrsSaikubunInfo(veltro::CommandParameter* parameter)
{
    return writeChanges(parameter);
}

bool FileRemover::afterAction(IPelna* next, unsigned type, veltro::CommandParameter* parameter)
{
    // Set up before the follow-up, so that it spans the updates made there. In the return below,
    // keep() stands first on purpose: the other way round, a failed follow-up would skip it.
    rules_survey_100::FollowUpRecords followUps;
    const bool done = followUp(next, type, parameter);
    return followUps.keep() && done;
}

bool FileRemover::followUp(IPelna* next, unsigned type, veltro::CommandParameter* parameter)
{
    // The receiver's rollback unlinks what the nested removals listed without freeing it.
    if (parameter)
        parameter->deleteParameter(REMOVED);
    const KindModel& kind = kindOf(getIRule());
    if (next) {
        const unsigned nextType = next->getType().pelnaID;
        if (nextType == kind.subdivisionEntry) {
            if (!updateSeikaFileName(next, SUBDIVISION) || !updateOthrsSaikubunInfo(parameter)) {
                // This return bypasses the drop further down, so the list is freed here as well.
                if (parameter)
                    parameter->deleteParameter(CHANGE_DATA);
                return false;
            }
        } else if (kind.isResultFile(nextType) && !updateSeikaFileName(next, RESULT_FILE_NAME)) {
            return false;
        }
    }
    // The receiver's rollback would drop the list without freeing it.
    if (parameter)
        parameter->deleteParameter(CHANGE_DATA);
    if (kind.isResultEntry(type))
        afterResultRemoval(type, parameter);
    if (!updateSokuryoAreaCount())
        return false;
    if (type == kind.subdivisionEntry) {
        // The undo of a registration leaves the letters and names to the registration's records:
        // the subdivision information written again, even unchanged, would name the files of the
        // results anew by their places, which a move in the file list leaves as they were.
        if (veltro::isRestoring(parameter))
            return true;
        updateSaikubunInfo(next, kind.subdivisionEntry);
        // The re-lettered entries relate their results anew: each lists them as their folders hold
        // them, as the project file read again does.
        bool moved = false;
        // The call stands left of the ||, so the order is restored for every result type; with
        // moved first, the loop would stop calling after the first change.
        for (unsigned result : kind.resultEntries())
            moved = followTreeOrder(surveyObjectsOf(result)) || moved;
        if (moved)
            showTreeAnew();
        // Comes last, when the entries have their new letters.
        return renameResultFiles(getIRule(), surveyObjectsOf(kind.subdivisionEntry));
    }
    return true;
}

bool FileRemover::afterCountedRemoval(IPelna* next, unsigned type, veltro::CommandParameter* parameter)
{
    rules_survey_100::FollowUpRecords followUps;
    // Calls the follow-up body and not afterAction, so one set of records covers the counts and
    // the shared steps together.
    const bool done = countedFollowUp(next, type, parameter);
    return followUps.keep() && done;
}

bool FileRemover::countedFollowUp(IPelna* next, unsigned type, veltro::CommandParameter* parameter)
{
    const KindModel& kind = kindOf(getIRule());
    // Covers a removed file that had another behind it. When none follows, beforeCountedRemoval
    // has already lowered the count.
    if (next && kind.isResultFile(next->getType().pelnaID) && !updateSeikaFileCount(next))
        return false;
    if (!followUp(next, type, parameter))
        return false;
    if (kind.isResultEntry(type) && !updateSeikaKindCount(type))
        return false;
    if ((type == kind.subdivisionEntry || kind.isResultEntry(type)) && !updateSokuryoKindCount())
        return false;
    return true;
}

namespace {

// A result entry of a sub-folder kind of WORK or DATA, not of OTHRS.
bool inSubFolderKind(const KindModel& kind, unsigned type)
{
    return kind.isResultEntry(type) && type != kind.othrs.entry;
}

}  // namespace

bool FileRemover::beforeCountedRemoval(IPelna* object, veltro::CommandParameter* parameter)
{
    const KindModel& kind = kindOf(getIRule());
    // The undo of a registration gives the count back from the registration's records.
    if (kind.isResultFile(object->getType().pelnaID) && !veltro::isRestoring(parameter)) {
        TreeNode* next = object->getTreeMainRef() ? object->getTreeMainRef()->getNextSibling() : nullptr;
        IPelna* following = next ? next->getReference() : nullptr;
        // With files 1, 2 and 3 under a result, removing 1 or 2 leaves a following file from which
        // the follow-up counts. Removing 3 leaves none, so the count is lowered now, while the
        // file can still lead to its result.
        if ((!following || !kind.isResultFile(following->getType().pelnaID)) && !updateSeikaFileCountPreRemover(object))
            return false;
    }
    // The qualified name bypasses virtual dispatch: a derived class may override beforeAction and
    // call this method from it without recursing.
    return FileRemover::beforeAction(object, parameter);
}

void FileRemover::beforeResultRemoval(IPelna* entry, veltro::CommandParameter* parameter)
{
    // The undo's registration would take the subdivision of the result's folder, and with it a
    // relation the result did not have.
    const KindModel& kind = kindOf(getIRule());
    if (inSubFolderKind(kind, entry->getType().pelnaID))
        rules_survey_100::FileRemover::noteUnrelated(entry, kind.subdivisionEntry, parameter);
}

// By default nothing follows. The type is passed because the entry itself is already gone.
void FileRemover::afterResultRemoval(unsigned, veltro::CommandParameter*) {}

void RelatedResultRemover::afterResultRemoval(unsigned type, veltro::CommandParameter* parameter)
{
    if (inSubFolderKind(kindOf(getIRule()), type))
        rules_survey_100::FileRemover::dropRelationUndo(parameter);
}

bool RelatedResultRemover::setSaikubunInfo(IPelna* record)
{
    if (record && record->getType().pelnaID == kindOf(getIRule()).subdivisionEntry) {
        const std::string subdivision = vanto::DesignCommonFunction::getXMLSpecialData(record, SUBDIVISION);
        const std::list<IPelna*> related =
            record->hasRole(brisco::ROLE_RELATE)
                ? dynamic_cast<brisco::PelnaRelate&>(record->getRole(brisco::ROLE_RELATE)).getRelateList()
                : std::list<IPelna*>();
        // Walks a copy of the relation list, so an update that changes relations cannot disturb
        // the loop.
        for (IPelna* result : related) {
            if (!result || !result->hasRole(brisco::ROLE_VIRTUALFILE) || !result->hasRole(brisco::ROLE_XMLDATA))
                continue;
            const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(result, SUBDIVISION_INFO);
            const std::string value = vanto::DesignCommonFunction::getXMLSpecialData(result, SUBDIVISION_INFO);
            // An empty value means that the result names no subdivision, and it stays so. Equal
            // values are skipped, which spares an update and its undo record.
            if (!element.empty() && !value.empty() && value != subdivision)
                rules_survey_100::updateXmlInProcess(result, element, subdivision, true);
        }
    }
    return FileRemover::setSaikubunInfo(record);
}

void FileRemover::transferParam(veltro::CommandParameter* from, veltro::CommandParameter* to)
{
    if (!from || !to)
        return;
    // The target stays with the nested bag, which frees it.
    veltro::handOverRemoved(*from, *to, &deleteRemovedId);
}

}  // namespace surveykind
