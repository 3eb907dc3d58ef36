#include "rules/rules_survey_100/surveyfileremover.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/changerecord.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/globalflagsource.h"
#include "rules/rules_survey_100/surveycommands.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

std::string afterLastSlash(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The object's main node and its following siblings of the same type.
std::vector<IPelna*> fromOnward(IPelna* start)
{
    std::vector<IPelna*> found;
    const unsigned type = start->getType().pelnaID;
    for (brisco::TreeNode* node = start->getTreeMainRef(); node; node = node->getNextSibling()) {
        IPelna* object = node->getReference();
        if (object && object->getType().pelnaID == type && object->getTreeMainRef() == node)
            found.push_back(object);
    }
    return found;
}

}  // namespace

SurveyFileRemover::SurveyFileRemover(brisco::IRule* rule) : IFileRemover(rule) {}

SurveyFileRemover::~SurveyFileRemover() = default;

const SurveyEdition& SurveyFileRemover::edition()
{
    return editionOf(getIRule());
}

IPelna* SurveyFileRemover::getOthrsFolder(unsigned type)
{
    if (!edition().othrsFolders.count(type))
        return nullptr;
    const std::vector<IPelna*> folders = surveyObjectsOf(type);
    return folders.empty() ? nullptr : folders.front();
}

bool SurveyFileRemover::customs(unsigned count, std::string& name, bool halfWidth)
{
    if (count > 2 || name.empty())
        return true;
    if (halfWidth) {
        name.pop_back();
    } else {
        const auto characters = cp932::characters(name);
        name.resize(name.size() - characters.back().size());
    }
    return true;
}

bool SurveyFileRemover::writeFileCount(IPelna* object, int less)
{
    try {
        brisco::TreeNode* node = object->getTreeMainRef();
        brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
        IPelna* record = parent ? parent->getReference() : nullptr;
        if (!record)
            return false;
        const int count = std::max(0, DesignCommonFunction::getSiblingMax(object) - less);
        xmlDataUpdate(record, DesignCommonFunction::getXMLSpecialElement(record, RESULT_FILE_COUNT),
                      std::to_string(count));
        return true;
    } catch (...) {
        return false;
    }
}

bool SurveyFileRemover::updateSeikaFileCount(IPelna* object)
{
    return writeFileCount(object, 0);
}

bool SurveyFileRemover::updateSeikaFileCountPreRemover(IPelna* object)
{
    return writeFileCount(object, 1);
}

bool SurveyFileRemover::updateSeikaFileName(IPelna* object, unsigned special)
{
    // The result files after a removed one move up a number: each name is built afresh, or the
    // next file registered would take the name the last one keeps.
    auto* flag = special == RESULT_FILE_NAME ? dynamic_cast<GlobalFlagSource*>(getIRule()) : nullptr;
    try {
        for (IPelna* file : fromOnward(object)) {
            const std::string name = flag ? flag->imageNameAfresh(file) : file->getImageName();
            xmlDataUpdate(file, DesignCommonFunction::getXMLSpecialElement(file, special), name);
        }
        return true;
    } catch (...) {
        if (flag)
            flag->setGlobalFlag(false);
        return false;
    }
}

bool SurveyFileRemover::updateSaikubun(IPelna* record)
{
    xmlDataUpdate(record, DesignCommonFunction::getXMLSpecialElement(record, SUBDIVISION), record->getImageName());
    return true;
}

bool SurveyFileRemover::updateSaikubunInfo(IPelna* start, unsigned type)
{
    std::vector<IPelna*> records;
    if (edition().oneHundredScheme)
        records = surveyObjectsOf(type);
    else if (start)
        records = fromOnward(start);
    for (IPelna* record : records) {
        if (record->getType().pelnaID != type)
            continue;
        updateSaikubun(record);
        setSaikubunInfo(record);
    }
    return true;
}

bool SurveyFileRemover::setSaikubunInfo(IPelna* record)
{
    const std::string subdivision = DesignCommonFunction::getXMLSpecialData(record, SUBDIVISION);
    brisco::TreeNode* node = record->getTreeMainRef();
    // The updates may relate and unrelate, which changes the nodes below the record: the
    // children are taken first.
    std::vector<IPelna*> children;
    for (brisco::TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling())
        children.push_back(child->getReference());
    for (IPelna* file : children) {
        if (!file || !file->hasRole(brisco::ROLE_VIRTUALFILE))
            continue;
        const std::string element = DesignCommonFunction::getXMLSpecialElement(file, VIRTUAL_SUBDIVISION);
        // A result below the record stays related to it: where it names the record's former
        // subdivision, the edit follow-up, which would move the relation to the entry of that name,
        // takes the new one as it stands, as a move's lettering has it.
        const std::string value = DesignCommonFunction::getXMLSpecialData(file, VIRTUAL_SUBDIVISION);
        if (!element.empty() && !value.empty() && value != subdivision)
            updateXmlInProcess(file, element, subdivision, true);
        else
            xmlDataUpdate(file, element, subdivision);
        // The folder name follows the letter too, or the management file would name a folder the
        // re-lettered entry no longer has.
        if (isSubFolder(file))
            xmlDataUpdate(file, DesignCommonFunction::getXMLSpecialElement(file, VIRTUAL_SUBDIVISION_FOLDER),
                          afterLastSlash(DesignCommonFunction::getXMLSpecialData(record, FOLDER_PATH)));
    }
    // The results related to the record that stand elsewhere (in its sub-folders) follow its new
    // subdivision too, as a move's lettering has them follow; one naming no subdivision keeps
    // naming none. The one related stays related, so the follow-up takes the value as it stands.
    if (!record->hasRole(brisco::ROLE_RELATE))
        return true;
    const brisco::PelnaRelate::RelateList related =
        dynamic_cast<brisco::PelnaRelate&>(record->getRole(brisco::ROLE_RELATE)).getRelateList();
    for (IPelna* result : related) {
        if (!result || !result->hasRole(brisco::ROLE_VIRTUALFILE) || !result->hasRole(brisco::ROLE_XMLDATA))
            continue;
        const std::string element = DesignCommonFunction::getXMLSpecialElement(result, VIRTUAL_SUBDIVISION);
        const std::string value = DesignCommonFunction::getXMLSpecialData(result, VIRTUAL_SUBDIVISION);
        if (element.empty() || value.empty() || value == subdivision)
            continue;
        updateXmlInProcess(result, element, subdivision, true);
    }
    return true;
}

bool SurveyFileRemover::writeChanges(veltro::CommandParameter* parameter)
{
    const auto* changes = veltro::getFirstParameter<veltro::ChangeData>(parameter, "ChangeData");
    if (!changes)
        return true;
    for (const veltro::ChangeRecord& change : *changes) {
        if (brisco::IPelna* record = getIPelna(change.objectId))
            xmlDataUpdate(record, change.elementName, change.elementData);
    }
    return true;
}

}  // namespace rules_survey_100
