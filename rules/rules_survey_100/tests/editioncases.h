#pragma once
// What each survey module's edition must show; each module's tests define `expectation()` and
// the shared cases of editioncases.cpp check it.

#include <string>
#include <vector>

namespace brisco {
class IRule;
}

namespace rules_survey_100 {
struct SurveyEdition;
}

namespace surveytest {

struct EditionExpectation {
    brisco::IRule* rule;
    const rules_survey_100::SurveyEdition* edition;
    std::string schemaVersion;
    // The survey-info types the sequence lists, of 6007, 6094, 6123, 6158, 6505 in that order.
    std::vector<unsigned> listedInfoTypes;
    // Result kinds in the group of 6040 (topography), 6201 (photo map), 6096 (route), 6507 (cadastre).
    unsigned topography, photoMap, route, cadastre;
    bool cadastralOthrs;
    // The file list locks folders up to this type.
    unsigned lockedLast;
    // The last survey class of the class master before the documents.
    std::string lastSurveyClass;
    // What the image lists of a SURVEY folder without any result file.
    std::vector<unsigned> listedWithoutResults;
    // The folder types whose storage-folder elements a medium's SURVEY.XML keeps or drops.
    std::vector<unsigned> folderElementTypes;
    // A management record counting no location record delivers none.
    bool dropsUncountedAreas;
};

const EditionExpectation& expectation();

}  // namespace surveytest
