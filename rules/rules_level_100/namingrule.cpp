#include "rules/rules_level_100/namingrule.h"

#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/rules_survey_100/classmaster.h"

namespace rules_level_100 {

using brisco::IPelna;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

std::string extensionOf(IPelna* object)
{
    if (!object->hasRole(brisco::ROLE_REALFILE))
        return {};
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getExt();
}

// The first five characters (CP932 characters, not bytes).
std::string headOf(const std::string& text)
{
    std::string head;
    const auto characters = cp932::characters(text);
    for (std::size_t i = 0; i < characters.size() && i < 5; ++i)
        head += characters[i];
    return head;
}

}  // namespace

rules_survey_100::KindNamingRule::Named NamingRule::namedAs(unsigned type)
{
    if (type == MANAGEMENT_FILE || type == MANAGEMENT_DTD)
        return Named::Management;
    if (type == SUBDIVISION_FILE)
        return Named::SubdivisionEntry;
    return isResultFile(type) ? Named::ResultFile : Named::Own;
}

std::string NamingRule::getSaikubunVirtualFileName(IPelna* record)
{
    auto classes = rules_survey_100::openClassMaster();
    if (!classes)
        return {};
    IPelna* work = DesignCommonFunction::getFolderPelna(record, WORK_FOLDER);
    if (!work)
        return {};
    std::vector<brisco::MasterData> items;
    classes->getMasterData(folderPathOf(work), SurveyClassMasterOperator::SVY_LEVEL_3, items);
    if (items.empty())
        return {};
    const std::string className = items.front().getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
    const int number = DesignCommonFunction::getSiblingNumber(record);
    if (number <= 0)
        return {};
    return classes->getQuestionReplace(className + "?", static_cast<unsigned>(number), true);
}

std::string NamingRule::getSaikubunFileName(IPelna* file)
{
    auto classes = rules_survey_100::openClassMaster();
    if (!classes)
        return {};
    IPelna* entry = parentOf(file);
    IPelna* holder = parentOf(entry);
    if (!entry || !holder)
        return {};
    if (levelVersionOf(getIRule()) != LevelVersion::V110 && entry->getName().find("新規") != std::string::npos)
        return {};
    std::string key = folderPathOf(holder);
    if (const auto underscore = key.find('_'); underscore != std::string::npos)
        key.erase(underscore);

    std::string code;
    const std::vector<IPelna*> subdivisions = relatedOfType(entry, SUBDIVISION_FILE);
    if (!subdivisions.empty()) {
        const std::string& name = subdivisions.front()->getName();
        if (name.empty() || SurveyClassMasterOperator::getQuestionIndex(name.back()) == 0)
            return {};
        code = name.substr(name.size() - 1);
    }

    const std::string current = DesignCommonFunction::getXMLSpecialData(file, RESULT_FILE_NAME);
    std::vector<brisco::MasterData> items;
    classes->getMasterData(key, SurveyClassMasterOperator::SVY_LEVEL_4, items);
    const brisco::MasterData* row = nullptr;
    for (const brisco::MasterData& item : items) {
        if (item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() == entry->getName()) {
            row = &item;
            break;
        }
    }
    if (!row)
        return current;
    std::string pattern = row->getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
    if (const auto question = pattern.find('?'); question != std::string::npos) {
        if (code.empty())
            return {};
        pattern.replace(question, 1, code);
    }

    LevelRule& rule = levelRuleOf(getIRule());
    if (rule.getGlobalFlag())
        rule.setGlobalFlag(false);
    else if (!current.empty() && headOf(current) != headOf(pattern))
        return current;
    const int number = DesignCommonFunction::getSiblingNumber(file);
    return getRegulationString(pattern + "." + extensionOf(file), number > 0 ? static_cast<unsigned>(number) : 0);
}

}  // namespace rules_level_100
