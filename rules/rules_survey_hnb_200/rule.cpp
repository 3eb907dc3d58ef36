/*
 * Builds a survey edition by copying the 2.00 edition and changing what the cadastral survey
 * needs, and hands it to the shared survey rule code through Rule::surveyEdition().
 */
#include "rules/rules_survey_hnb_200/rule.h"

#include "rules/rules_survey_200/rule.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_survey_hnb_200::Rule)

namespace rules_survey_hnb_200 {

namespace {

// 2.00 with the cadastral survey, whose result kinds are every third id from 6507 to 6576;
// a document kind without a name in the class master gets none.
rules_survey_100::SurveyEdition cadastral()
{
    // This is a copy, so the 2.00 edition keeps its own values and whatever is not changed below
    // is taken over from it.
    rules_survey_100::SurveyEdition edition = rules_survey_200::EDITION;
    edition.classMasterFile = "conf/surveyclass_def_2005_4.xml";
    edition.schemaVersion = "2.01";
    edition.recordTypes.push_back(rules_survey_100::TISEKI_INFO);
    std::vector<unsigned> tiseki;
    // Both ends count: 6507, 6510 and so on up to 6576 make 24 kinds in one group.
    for (unsigned id = 6507; id <= 6576; id += 3)
        tiseki.push_back(id);
    edition.resultKindGroups.push_back(tiseki);
    edition.outsideSubdivisionKinds.insert(6579);
    edition.othrsFolders.insert(6578);
    edition.keepsUnlistedDocumentNames = false;
    edition.resultFileTypes.erase(6205);
    for (unsigned id = 6508; id <= 6577; id += 3)
        edition.resultFileTypes.insert(id);
    edition.resultFileTypes.insert({6579, 6580});
    // The entry goes in front of the last one, so the list taken over must hold at least one
    // entry.
    edition.kindFolderElements.insert(edition.kindFolderElements.end() - 1, {6500, "地籍調査成果格納用フォルダ名"});
    edition.subdivisionElement = "地籍調査細区分";
    edition.recordPathElement = "地籍調査記録フォルダパス名";
    edition.resultPathElement = "地籍調査成果フォルダパス名";
    edition.resultParentAsBase = true;
    return edition;
}

}  // namespace

const rules_survey_100::SurveyEdition EDITION = cadastral();

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return EDITION;
}

}  // namespace rules_survey_hnb_200
