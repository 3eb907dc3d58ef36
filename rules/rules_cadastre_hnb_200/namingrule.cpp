/*
 * Computes the delivery names of survey-info records and result files from the survey class
 * master. A record is matched to a class by its name and lettered by its place; a result file
 * takes that letter from the survey-info record its own parent record is related to. File names
 * therefore depend on the record names being set first. Both methods open the class master anew
 * and give an empty name without one.
 */
#include "rules/rules_cadastre_hnb_200/namingrule.h"

#include <vector>

#include "core/masters/masterdata.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"
#include "rules/rules_cadastre_hnb_200/rule.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_cadastre_hnb_200 {

using brisco::IPelna;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

// The folder path up to its first "_": a subdivision folder "ITPITU_A" stands for its class.
std::string withoutSubdivisionLetter(std::string path)
{
    const auto underscore = path.find('_');
    if (underscore != std::string::npos)
        path.resize(underscore);
    return path;
}

}  // namespace

// The first class whose name occurs anywhere in the record's name wins, with the WORK folder's
// classes tried before the DATA folder's. The class name plus "?" is then the pattern that the
// place among same-named siblings fills in.
std::string NamingRule::getSaikubunVirtualFileName(IPelna* record)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return {};
    // A record of a class is lettered by its place, related or not yet (as when its removal is
    // undone, its name may bear the letter it had before a drag); one of no class keeps its own
    // name until it is related.
    for (unsigned folderType : {WORK_FOLDER, DATA_FOLDER}) {
        std::vector<brisco::MasterData> items;
        classes->getMasterData(surveykind::folderPathOf(kindFolderOf(record, folderType)),
                               SurveyClassMasterOperator::SVY_LEVEL_3, items);
        for (const brisco::MasterData& item : items) {
            const std::string name = itemText(item, SurveyClassMasterOperator::SVY_CLASSNAME);
            if (record->getName().find(name) == std::string::npos)
                continue;
            const int position = DesignCommonFunction::getSameNameSiblingNumber(record, name);
            return classes->getQuestionReplace(name + "?", static_cast<unsigned>(position), true);
        }
    }
    // An empty result here means that a related record matched no class.
    return relatedObjects(record).empty() ? record->getName() : std::string();
}

std::string NamingRule::getSaikubunFileName(IPelna* file)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return {};
    // The file's parent is its record and the record's parent its result folder; the folder path
    // picks the classes to search.
    IPelna* record = parentObject(file);
    IPelna* folder = parentObject(record);
    if (!record || !folder || record->getName().find("新規") != std::string::npos)
        return {};
    const std::string classPath = withoutSubdivisionLetter(surveykind::folderPathOf(folder));
    // The letter is the last byte of the first related survey-info record's name: "一筆地調査A" gives
    // "A". Later survey-info relations are not looked at.
    std::string letter;
    for (IPelna* related : relatedObjects(record)) {
        if (related->getType().pelnaID == SURVEY_INFO) {
            if (!related->getName().empty())
                letter = related->getName().substr(related->getName().size() - 1);
            break;
        }
    }
    // Without a valid subdivision letter the pattern cannot be filled, so no name is given.
    if (letter.empty() || SurveyClassMasterOperator::getQuestionIndex(letter[0]) == 0)
        return {};
    std::vector<brisco::MasterData> items;
    classes->getMasterData(classPath, SurveyClassMasterOperator::SVY_LEVEL_4, items);
    const int number = DesignCommonFunction::getSiblingNumber(file);
    const std::string stored = DesignCommonFunction::getXMLSpecialData(file, RESULT_FILE_NAME);
    for (const brisco::MasterData& item : items) {
        if (itemText(item, SurveyClassMasterOperator::SVY_CLASSNAME) != record->getName())
            continue;
        std::string pattern = itemText(item, SurveyClassMasterOperator::SVY_REGULATION);
        // Only the first "?" takes the letter; the rest of the pattern is left for the numbering
        // below.
        if (const auto question = pattern.find('?'); question != std::string::npos)
            pattern.replace(question, 1, letter);
        // A set flag is used up here and forces the name to be built from the pattern. Otherwise a
        // stored name whose first five bytes differ from the lettered pattern is kept, while one
        // that agrees is numbered again by the file's present place.
        Rule* rule = cadastralRule(getIRule());
        if (rule && rule->getGlobalFlag())
            rule->setGlobalFlag(false);
        else if (!stored.empty() && stored.substr(0, 5) != pattern.substr(0, 5))
            return stored;
        pattern += "." + getExtString(file);
        return getRegulationString(pattern, static_cast<unsigned>(number));
    }
    // No class bears the record's name, so the file keeps the name stored in its record, which may
    // be empty.
    return stored;
}

}  // namespace rules_cadastre_hnb_200
