/*
 * Copies subdivision data from a record down to virtual files, and answers two questions about a
 * registration's parameters. One writer follows the tree and reaches the record's direct children;
 * the other follows the owner's relations, wherever those files stand. Both send their values
 * through xmlDataUpdate, one element at a time. The two predicates write nothing.
 */
#include "rules/rules_survey_100/surveyfileregister.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/commands/restoredfile.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using vanto::DesignCommonFunction;

SurveyFileRegister::SurveyFileRegister(brisco::IRule* rule) : IFileRegister(rule) {}

SurveyFileRegister::~SurveyFileRegister() = default;

const SurveyEdition& SurveyFileRegister::edition()
{
    return editionOf(getIRule());
}

// A record without a main node has no children to visit, which still counts as success.
bool SurveyFileRegister::setSaikubunInfo(brisco::IPelna* record)
{
    const std::string subdivision = DesignCommonFunction::getXMLSpecialData(record, SUBDIVISION);
    brisco::TreeNode* node = record->getTreeMainRef();
    for (brisco::TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        brisco::IPelna* object = child->getReference();
        if (object && object->hasRole(brisco::ROLE_VIRTUALFILE))
            xmlDataUpdate(object, DesignCommonFunction::getXMLSpecialElement(object, VIRTUAL_SUBDIVISION), subdivision);
    }
    return true;
}

// The object only decides whether anything is done: the writes go to all virtual files related to
// the owner, which may be more than this one.
bool SurveyFileRegister::updateVirtualFileXmlElement(brisco::IPelna* object, brisco::IPelna* owner)
{
    if (!object->hasRole(brisco::ROLE_VIRTUALFILE) || !owner->hasRole(brisco::ROLE_RELATE))
        return true;
    const brisco::PelnaRelate::RelateList related =
        dynamic_cast<brisco::PelnaRelate&>(owner->getRole(brisco::ROLE_RELATE)).getRelateList();
    for (brisco::IPelna* file : related) {
        if (!file->hasRole(brisco::ROLE_VIRTUALFILE))
            continue;
        if (isSubFolder(file)) {
            const std::string path = DesignCommonFunction::getXMLSpecialData(owner, FOLDER_PATH);
            // Keeps what follows the last slash: for "a/b/C" the slash is at 3, so the text from 4
            // on, "C", is written. A path without a slash is written whole.
            xmlDataUpdate(file, DesignCommonFunction::getXMLSpecialElement(file, VIRTUAL_SUBDIVISION_FOLDER),
                          path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1));
        }
        xmlDataUpdate(file, DesignCommonFunction::getXMLSpecialElement(file, VIRTUAL_SUBDIVISION), owner->getName());
    }
    return true;
}

bool SurveyFileRegister::registersUnrelated(veltro::CommandParameter* parameter)
{
    // The key's presence decides; the number stored under it is not looked at.
    return veltro::getFirstParameter<unsigned>(parameter, UNRELATED_RESULT_KEY) != nullptr;
}

bool SurveyFileRegister::restoresUnnamed(brisco::IPelna* result, veltro::CommandParameter* parameter)
{
    // The role test stands before the read, so a result without XML data is never taken for an
    // unnamed one.
    return veltro::isRestoring(parameter) && result->hasRole(brisco::ROLE_XMLDATA) &&
           DesignCommonFunction::getXMLSpecialData(result, VIRTUAL_SUBDIVISION).empty();
}

}  // namespace rules_survey_100
