#include "rules/rules_cadastre_hnb_200/fileremover.h"

#include <memory>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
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
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindcommands.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"
#include "rules/rules_survey_100/classmaster.h"

namespace rules_cadastre_hnb_200 {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned FILE_REMOVE_COMMAND = 24684;
constexpr const char* WORK_SUBFOLDER_KEY = "SURV_WORK_SUBFOLDER";
constexpr const char* WORK_INSERT_KEY = "SURV_WORK_INSERT_SUBFOLDER";

// The ids moved into the removal's bag stay there past the receiver's rollbacks, which would drop
// them unreleased.
void keep(veltro::CommandParameter* parameter)
{
    if (parameter)
        parameter->transaction();
}

}  // namespace

FileRemover::FileRemover(brisco::IRule* rule) : rules_survey_100::FileRemover(rule) {}

FileRemover::~FileRemover() = default;

bool FileRemover::action(IPelna*, veltro::CommandParameter*)
{
    return true;
}

bool FileRemover::ActionEx(std::list<IPelna*>&, unsigned, veltro::CommandParameter*)
{
    return true;
}

bool FileRemover::setSeikaFolderPath(std::list<IPelna*>&)
{
    return true;
}

void FileRemover::removeRelated(IPelna* record, veltro::CommandParameter* parameter)
{
    veltro::CommandParameter* undoBag = undoBagOf(parameter);
    for (IPelna* related : relatedObjects(record)) {
        const unsigned type = related->getType().pelnaID;
        if (isResultFolder(type)) {
            TreeNode* next = related->getTreeMainRef() ? related->getTreeMainRef()->getNextSibling() : nullptr;
            const unsigned nextId = next && next->getReference() ? next->getReference()->getID() : 0;
            std::unique_ptr<veltro::CommandParameter> bag(newBag(REGULATION_FOLDER_REMOVE, related));
            bag->setParameter(WORK_SUBFOLDER_KEY, new unsigned(related->getID()), nullptr);
            bag->setParameter(WORK_INSERT_KEY, new unsigned(nextId), nullptr);
            if (undoBag) {
                undoBag->setParameter(WORK_SUBFOLDER_KEY, new unsigned(related->getID()), nullptr);
                undoBag->setParameter(WORK_INSERT_KEY, new unsigned(nextId), nullptr);
                undoBag->transaction();
            }
            std::unique_ptr<veltro::ICommand> command(veltro::createCommandWithParameter(REGULATION_FOLDER_REMOVE, bag.get()));
            if (!command)
                continue;
            bag.release();
            // The folder comes back with the record's re-registration, not by itself.
            runNestedRemoval(*command, parameter, 2);
        } else if (type == OTHRS_RECORD) {
            std::unique_ptr<veltro::CommandParameter> bag(newBag(FILE_REMOVE_COMMAND, related));
            std::unique_ptr<veltro::ICommand> command(veltro::createCommandWithParameter(FILE_REMOVE_COMMAND, bag.get()));
            if (!command)
                continue;
            bag.release();
            // A failed removal leaves the record; the others are still removed.
            runNestedRemoval(*command, parameter);
        }
    }
}

bool FileRemover::beforeAction(IPelna* object, veltro::CommandParameter* parameter)
{
    const unsigned type = object->getType().pelnaID;
    if (type == SURVEY_INFO && !updateOthrsDataSaikubunInfo(object, parameter))
        return false;
    if (isFolderRecord(type))
        noteUnrelated(object, SURVEY_INFO, parameter);
    if (isResultRecord(type) && object->getTreeMainRef() && object->getTreeMainRef()->getFirstChild())
        removeEntryFiles(object, parameter);
    try {
        if (type == SURVEY_INFO)
            removeRelated(object, parameter);
        else if (isDataRecord(type)) {
            const std::vector<IPelna*> related = relatedObjects(object);
            std::list<IPelna*> copy(related.begin(), related.end());
            setSeikaFolderPath(copy);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool FileRemover::updateOthrsDataSaikubunInfo(IPelna* removed, veltro::CommandParameter* parameter)
{
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    auto changes = std::make_unique<veltro::ChangeData>();
    if (TreeNode* survey = getSurveyNode()) {
        brisco::PelnaIDFilter filter(OTHRS_RECORD, false);
        brisco::NodeIterator walk(survey, true, &filter);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* record = node->getReference();
            TreeNode* parent = node->getParentNode();
            if (!record || !record->hasRole(brisco::ROLE_XMLDATA) ||
                (parent && parent->getReference() && parent->getReference()->getType().pelnaID == SURVEY_INFO))
                continue;
            const std::string element = DesignCommonFunction::getXMLSpecialElement(record, SUBDIVISION_INFO);
            const std::string value = DesignCommonFunction::getXMLSpecialData(record, SUBDIVISION_INFO);
            const std::string changed = cp932::equalsNoCase(value, removed->getName()) ? std::string()
                                                                                        : classes->getShiftString(value, true);
            changes->push_back({record->getID(), element, changed});
        }
    }
    if (parameter) {
        parameter->setParameter("ChangeData", changes.release(), nullptr);
        keep(parameter);
    }
    return true;
}

bool FileRemover::updateOthrsDataSaikubunInfo(veltro::CommandParameter* parameter)
{
    return writeChanges(parameter);
}

bool FileRemover::afterAction(IPelna* next, unsigned removedType, veltro::CommandParameter* parameter)
{
    if (next) {
        const unsigned type = next->getType().pelnaID;
        if (type == SURVEY_INFO) {
            if (!updateSeikaFileName(next, SUBDIVISION) || !updateOthrsDataSaikubunInfo(parameter))
                return false;
        } else if (isResultFile(type) && !updateSeikaFileName(next, RESULT_FILE_NAME)) {
            return false;
        }
    }
    if (isFolderRecord(removedType))
        dropRelationUndo(parameter);
    if (removedType == SURVEY_INFO)
        updateSaikubunInfo(next, SURVEY_INFO);
    return true;
}

}  // namespace rules_cadastre_hnb_200
