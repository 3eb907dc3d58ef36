#include "rules/surveykind/namingrule.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

constexpr std::size_t KEPT_PREFIX = 5;

std::string extensionOf(IPelna* file)
{
    if (!file->hasRole(brisco::ROLE_REALFILE))
        return {};
    return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getExt();
}

}  // namespace

rules_survey_100::KindNamingRule::Named NamingRule::namedAs(unsigned type)
{
    const KindModel& kind = kindOf(getIRule());
    if (type == kind.subdivisionEntry)
        return Named::SubdivisionEntry;
    if (kind.isResultFile(type))
        return Named::ResultFile;
    return type == kind.managementFile || type == kind.managementDtd ? Named::Management : Named::Own;
}

std::string NamingRule::getSaikubunVirtualFileName(IPelna* entry)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return {};
    const std::string path =
        folderPathOf(DesignCommonFunction::getFolderPelna(entry, kindOf(getIRule()).work.folder));
    std::vector<brisco::MasterData> subdivisions;
    if (path.empty() || classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, subdivisions) == 0)
        return {};
    const std::string name = subdivisions.front().getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
    const int number = DesignCommonFunction::getSiblingNumber(entry);
    return classes->getQuestionReplace(name + "?", static_cast<unsigned>(number < 0 ? 0 : number), true);
}

std::string NamingRule::getSaikubunFileName(IPelna* file)
{
    IPelna* result = parentOf(file);
    IPelna* folder = result ? parentOf(result) : nullptr;
    if (!folder)
        return {};
    std::string prefix = folderPathOf(folder);
    if (const std::size_t underscore = prefix.find('_'); underscore != std::string::npos)
        prefix.erase(underscore);
    std::optional<std::string> regulation;
    if (!rules_survey_100::resultPatternOf(prefix, result->getName(), regulation))
        return {};
    if (leavesNewResultsUnnamed() && result->getName().find("新規") != std::string::npos)
        return {};
    std::string letter;
    const std::vector<IPelna*> owners = relatedOfType(result, kindOf(getIRule()).subdivisionEntry);
    if (!owners.empty()) {
        const std::string& owner = owners.front()->getName();
        if (owner.empty())
            throw brisco::PelnaCoreException();
        if (SurveyClassMasterOperator::getQuestionIndex(owner.back()) == 0)
            return {};
        letter = owner.substr(owner.size() - 1);
    }
    const std::string current = DesignCommonFunction::getXMLSpecialData(file, RESULT_FILE_NAME);
    if (!regulation)
        return current;
    std::string pattern = *regulation;
    if (const std::size_t question = pattern.find('?'); question != std::string::npos) {
        if (letter.empty())
            return {};
        pattern.replace(question, 1, letter);
    }
    KindModelSource& rule = kindRuleOf(getIRule());
    if (rule.getGlobalFlag())
        rule.setGlobalFlag(false);
    else if (!current.empty() && nameHead(current) != nameHead(pattern))
        return current;
    const int number = DesignCommonFunction::getSiblingNumber(file);
    return getRegulationString(pattern + "." + extensionOf(file), static_cast<unsigned>(number < 0 ? 0 : number));
}

bool NamingRule::leavesNewResultsUnnamed() const
{
    return false;
}

std::string NamingRule::nameHead(const std::string& name) const
{
    return name.substr(0, KEPT_PREFIX);
}

}  // namespace surveykind
