#include "rules/rules_survey_200/rule.h"

#include "rules/rules_survey_110/rule.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_survey_200::Rule)

namespace rules_survey_200 {

namespace {

// 1.10 with the topographic photo-map result kind, the file list locked over the whole range and
// the document records gathered as they stand.
rules_survey_100::SurveyEdition twoHundred()
{
    rules_survey_100::SurveyEdition edition = rules_survey_110::EDITION;
    edition.classMasterFile = "conf/surveyclass_def_2004_6.xml";
    edition.schemaVersion = "2.0";
    edition.resultKindGroups[2].push_back(6201);
    edition.lockedLast = 6999;
    edition.versionsAppendedRecords = false;
    edition.resultFileTypes.insert({6202, 6205});
    edition.twoHundredScheme = true;
    edition.kindFolderElements = {{6004, "基準点測量成果格納用フォルダ名"}, {6019, "水準測量成果格納用フォルダ名"},
                                  {6034, "地形測量成果格納用フォルダ名"},   {6066, "路線測量成果格納用フォルダ名"},
                                  {6073, "河川測量成果格納用フォルダ名"},   {6080, "用地測量成果格納用フォルダ名"},
                                  {rules_survey_100::DOC_FOLDER, "ドキュメント格納用フォルダ名"}};
    return edition;
}

}  // namespace

const rules_survey_100::SurveyEdition EDITION = twoHundred();

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return EDITION;
}

}  // namespace rules_survey_200
