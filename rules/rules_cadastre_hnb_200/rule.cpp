#include "rules/rules_cadastre_hnb_200/rule.h"

#include <vector>

#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindsection.h"
#include "rules/rules_survey_hnb_200/rule.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_cadastre_hnb_200::Rule)

namespace rules_cadastre_hnb_200 {

namespace {

// The result folders of the kinds after the first of a folder, up to `last`.
std::vector<unsigned> furtherSubFolders(unsigned first, unsigned last)
{
    std::vector<unsigned> folders;
    for (unsigned k = first + 1; k <= last; ++k)
        folders.push_back(resultFolderOf(k));
    return folders;
}

surveykind::KindModel tiseki()
{
    // No kind folder ends its stretch: its objects are those below its own folder.
    surveykind::KindModel kind = surveykind::layoutOf110(
        KIND_FOLDER_NAME, KIND_FOLDER, KIND_XML, {WORK_FOLDER, resultFolderOf(0)}, {DATA_FOLDER, resultFolderOf(12)},
        {OTHRS_FOLDER, OTHRS_RECORD}, 0, KIND_SCHEMA, furtherSubFolders(0, 11), furtherSubFolders(12, 23));
    kind.resultElement = section::ENTRY;
    kind.resultFileElement = section::FILE_ENTRY;
    return kind;
}

}  // namespace

const surveykind::KindModel TISEKI = tiseki();

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_hnb_200::EDITION;
}

const surveykind::KindModel& Rule::kindModel() const
{
    return TISEKI;
}

Rule* cadastralRule(brisco::IRule* rule)
{
    return dynamic_cast<Rule*>(rule);
}

}  // namespace rules_cadastre_hnb_200
