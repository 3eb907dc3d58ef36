/*
 * Re-letters the subdivisions of one record type and moves the folder related to a moved record.
 * Both lettering passes take their records and the total from recordsOfType, number the records
 * from 1 and leave the string work to xmlUpdate, which reads the old value, swaps its suffix and
 * hands it on for writing. The first pass writes the records themselves, the second the virtual
 * files related to them. Either pass stops at the first failure, and nothing here takes back what
 * was already written.
 */
#include "rules/rules_survey_100/surveyfilemover.h"

#include <cstdio>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveycommands.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

SurveyFileMover::SurveyFileMover(brisco::IRule* rule) : IFileMover(rule) {}

SurveyFileMover::~SurveyFileMover() = default;

const SurveyEdition& SurveyFileMover::edition()
{
    return editionOf(getIRule());
}

// Null covers three cases: no object, no relate role, and an empty relation list. The role is
// tested first because a dynamic_cast to a reference throws when it fails.
IPelna* SurveyFileMover::getSender(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    auto& relates = dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
    return relates.getRelateCount() ? relates.getRelateList().front() : nullptr;
}

// The result tells whether the command could be created, not whether the folder moved.
bool SurveyFileMover::executeFolderMoveCmd(IPelna* moved, IPelna* before)
{
    std::unique_ptr<veltro::ICommand> command(
        veltro::getManagerAs<veltro::CommandUtils>()->createCommand(FILE_MOVE_COMMAND));
    if (!command)
        return false;
    IPelna* source = getSender(moved);
    // A record related to nothing has no folder to take along.
    if (!source)
        return true;
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    IPelna* place = getSender(before);
    bag->setTarget(source);
    // An ID of 0 goes in when there is no `before` or it is related to nothing, so the command
    // gets an ObjectID in either case.
    bag->setParameter("ObjectID", new unsigned(place ? place->getID() : 0), nullptr);
    if (!veltro::getManagerAs<veltro::CommandUtils>()->runNested(command.get()))
        std::fputs("failure : SurveyFileMover::executeFileMoveCmd()\n", stderr);
    return true;
}

// The count can differ from the length of the list: a record below a location record is listed but
// not counted. It is set to 0 before the lookup, so callers have a defined total when there is no
// SURVEY folder.
std::vector<IPelna*> SurveyFileMover::recordsOfType(IPelna* record, unsigned& count)
{
    brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    const unsigned type = record->getType().pelnaID;
    count = 0;
    brisco::TreeNode* survey = getSurveyNode();
    if (!survey)
        return {};
    brisco::PelnaIDFilter filter(type, true);
    count = getIteratorCount(brisco::NodeIterator(survey, true, &filter), LOCATION_RECORD);
    return surveyObjectsOf(type);
}

// The record only supplies the type; all records of that type are rewritten, not just this one.
bool SurveyFileMover::updateSokuryoSaikubun(IPelna* record)
{
    if (!record)
        return false;
    unsigned count = 0;
    unsigned index = 1;
    for (IPelna* object : recordsOfType(record, count)) {
        if (!xmlUpdate(object, SUBDIVISION, index, count))
            return false;
        ++index;
    }
    return true;
}

bool SurveyFileMover::updateSaikubunFolderName(IPelna* record)
{
    if (!record)
        return false;
    unsigned count = 0;
    unsigned index = 1;
    for (IPelna* object : recordsOfType(record, count)) {
        // A record without the relate role ends the whole pass, whereas a related file lacking a
        // role is merely skipped.
        if (!object->hasRole(brisco::ROLE_RELATE))
            return false;
        const brisco::PelnaRelate::RelateList related =
            dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList();
        for (IPelna* file : related) {
            if (!file->hasRole(brisco::ROLE_VIRTUALFILE) || !file->hasRole(brisco::ROLE_XMLDATA))
                continue;
            if (!xmlUpdate(file, VIRTUAL_SUBDIVISION_FOLDER, index, count) ||
                !xmlUpdate(file, VIRTUAL_SUBDIVISION, index, count))
                return false;
        }
        // The letter is the entry's: every result related to it carries the same one.
        ++index;
    }
    return true;
}

bool SurveyFileMover::xmlUpdate(IPelna* object, unsigned special, unsigned index, unsigned count)
{
    if (!object)
        return false;
    std::unique_ptr<SurveyClassMasterOperator> classes = openClassMaster();
    if (!classes || !object->hasRole(brisco::ROLE_XMLDATA))
        return false;
    const std::string element = DesignCommonFunction::getXMLSpecialElement(object, special);
    std::string value = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getData(element);
    const bool resultElement = special == VIRTUAL_SUBDIVISION_FOLDER || special == VIRTUAL_SUBDIVISION;
    // A result that names no sub-folder or subdivision (a DATA or OTHRS result) has no letter to
    // follow: a lone letter would name a folder and subdivision that do not exist.
    if (resultElement && value.empty())
        return true;
    // With two or more records the old suffix goes before the new one is added: "1-B" at index 3
    // of 4 becomes "1-", then "1-?", and the class master replaces the mark by index and count.
    // With a count of 0 or 1 the value stays whole in front of the mark. One byte is dropped, so
    // the suffix has to be a single-byte character. The empty test is needed because pop_back on
    // an empty string is undefined.
    if (count >= 2 && !value.empty())
        value.pop_back();
    const std::string lettered = classes->getQuestionReplaceEx(value + "?", index, count, true);
    // A result's folder name and subdivision follow the entry it stays related to: the edit
    // follow-up would relate it to whichever entry bears that name.
    if (resultElement)
        updateXmlInProcess(object, element, lettered, true);
    else
        xmlDataUpdate(object, element, lettered);
    return true;
}

}  // namespace rules_survey_100
