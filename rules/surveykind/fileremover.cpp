#include "rules/surveykind/fileremover.h"

#include <memory>
#include <vector>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned FILE_REMOVE = 24684;
constexpr const char* CHANGE_DATA = "ChangeData";
constexpr const char* ACTION_FAILED = "failure : FileRemover::action()\n";
constexpr const char* ACTION_EX_FAILED = "failure : FileRemover::ActionEx()\n";

using ChangeList = std::list<ChangeRecord>;

// The bag offers every value it frees to each delete function it knows: take only this key's.
bool deleteChanges(std::string key, void* value)
{
    if (key != CHANGE_DATA)
        return false;
    delete static_cast<ChangeList*>(value);
    return true;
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

void FileRemover::runNested(veltro::ICommand* command, veltro::CommandParameter* parameter, const char* failure)
{
    runInRemoval(command, parameter, failure);
}

bool FileRemover::beforeAction(IPelna* object, veltro::CommandParameter* parameter)
{
    const KindModel& kind = kindOf(getIRule());
    const unsigned type = object->getType().pelnaID;
    if (kind.isResultEntry(type))
        return removeFiles(object, parameter);
    if (type == kind.subdivisionEntry) {
        if (!updateOthrsSaikubunInfo(object, parameter))
            return false;
        try {
            return removeRelated(object, parameter);
        } catch (...) {
            return false;
        }
    }
    return true;
}

bool FileRemover::removeFiles(IPelna* result, veltro::CommandParameter* parameter)
{
    TreeNode* first = result->getTreeMainRef() ? result->getTreeMainRef()->getFirstChild() : nullptr;
    if (!first)
        return true;
    std::unique_ptr<veltro::MacroCommand> macro(managerOf<veltro::CommandUtils>()->createMacroCommand(FILE_REMOVE, true));
    if (!macro)
        throw brisco::PelnaCoreException();
    macro->setParameter(new veltro::CommandParameter(macro->getType()));
    for (IPelna* file : siblingsOfType(first, result->getType().pelnaID + 1)) {
        if (file->hasRole(brisco::ROLE_REALFILE))
            macro->appendCommand(commandFor(FILE_REMOVE, file).release());
    }
    runNested(macro.get(), parameter, ACTION_FAILED);
    return true;
}

bool FileRemover::removeRelated(IPelna* entry, veltro::CommandParameter* parameter)
{
    const KindModel& kind = kindOf(getIRule());
    auto* undo = veltro::getFirstParameter<veltro::CommandParameter>(parameter, "UndoUseParameter");
    std::vector<IPelna*> related;
    if (entry->hasRole(brisco::ROLE_RELATE)) {
        for (IPelna* other : dynamic_cast<brisco::PelnaRelate&>(entry->getRole(brisco::ROLE_RELATE)).getRelateList())
            related.push_back(other);
    }
    for (IPelna* other : related) {
        const unsigned type = other->getType().pelnaID;
        if (type == kind.othrs.entry) {
            std::unique_ptr<veltro::ICommand> command = commandFor(FILE_REMOVE, other);
            if (command)
                runNested(command.get(), parameter, ACTION_EX_FAILED);
            continue;
        }
        if (!kind.isSubFolder(type))
            continue;
        const ResultFolder& pass = type == kind.work.subFolder ? kind.work : kind.data;
        TreeNode* next = other->getTreeMainRef() ? other->getTreeMainRef()->getNextSibling() : nullptr;
        const unsigned nextId = next && next->getReference() ? next->getReference()->getID() : 0;
        std::unique_ptr<veltro::ICommand> command = commandFor(REGULATION_FOLDER_REMOVE, other);
        if (!command)
            continue;
        for (veltro::CommandParameter* bag : {command->getParameter(), undo}) {
            if (!bag)
                continue;
            putId(bag, pass.subFolderKey, other->getID());
            putId(bag, pass.insertKey, nextId);
        }
        runNested(command.get(), parameter, ACTION_EX_FAILED);
    }
    return true;
}

bool FileRemover::updateOthrsSaikubunInfo(IPelna* entry, veltro::CommandParameter* parameter)
{
    managerOf<brisco::HierarchyManager>();
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const KindModel& kind = kindOf(getIRule());
    auto changes = std::make_unique<ChangeList>();
    for (IPelna* result : surveyObjectsOf(kind.othrs.entry)) {
        TreeNode* parent = result->getTreeMainRef()->getParentNode();
        if ((parent && parent->getReference() && parent->getReference()->getType().pelnaID == kind.subdivisionEntry) ||
            !result->hasRole(brisco::ROLE_XMLDATA))
            continue;
        const std::string value = DesignCommonFunction::getXMLSpecialData(result, SUBDIVISION_INFO);
        const bool named = value.size() == entry->getName().size() && cp932::equalsNoCase(value, entry->getName());
        changes->push_back({result->getID(), DesignCommonFunction::getXMLSpecialElement(result, SUBDIVISION_INFO),
                            named ? std::string() : classes->getShiftString(value, true)});
    }
    if (parameter)
        parameter->setParameter(CHANGE_DATA, changes.release(), &deleteChanges);
    return true;
}

bool FileRemover::updateOthrsSaikubunInfo(veltro::CommandParameter* parameter)
{
    const ChangeList* changes = veltro::getFirstParameter<ChangeList>(parameter, CHANGE_DATA);
    if (!changes)
        return true;
    for (const ChangeRecord& change : *changes) {
        if (IPelna* object = getIPelna(change.objectId))
            xmlDataUpdate(object, change.elementName, change.elementData);
    }
    return true;
}

bool FileRemover::afterAction(IPelna* next, unsigned type, veltro::CommandParameter* parameter)
{
    const KindModel& kind = kindOf(getIRule());
    if (next) {
        const unsigned nextType = next->getType().pelnaID;
        if (nextType == kind.subdivisionEntry) {
            if (!updateSeikaFileName(next, SUBDIVISION) || !updateOthrsSaikubunInfo(parameter)) {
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
    if (!updateSokuryoAreaCount())
        return false;
    if (type == kind.subdivisionEntry)
        updateSaikubunInfo(next, kind.subdivisionEntry);
    return true;
}

void FileRemover::listupRemoveObject(veltro::ICommand* command, veltro::CommandParameter* parameter)
{
    surveykind::listupRemoveObject(command, parameter);
}

void FileRemover::transferParam(veltro::CommandParameter* from, veltro::CommandParameter* to)
{
    surveykind::transferParam(from, to);
}

}  // namespace surveykind
