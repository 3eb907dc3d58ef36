#pragma once
// What distinguishes the editions of the survey guideline for the survey base classes. Each
// survey module's rule names its edition, and the base classes made for that rule follow it, so
// a newer module keeps the older classes and states only its data and the classes that differ.

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace brisco {
class IRule;
}

namespace rules_survey_100 {

struct SurveyEdition {
    // The class master below the product's master folder, and the schema version of SURVEY.XML.
    std::string classMasterFile;
    std::string schemaVersion;
    // The record types listed after SURVEY.XML, in order.
    std::vector<unsigned> recordTypes;
    // The result-kind records of each survey kind.
    std::vector<std::vector<unsigned>> resultKindGroups;
    // Result kinds outside the subdivision folders.
    std::set<unsigned> outsideSubdivisionKinds;
    // The OTHRS folders of the kinds.
    std::set<unsigned> othrsFolders;
    // The special-data id of a document's kind element in the choice list and the naming.
    unsigned documentKindSpecial = 0;
    // 1.00: the SURVEY management record counts its location and survey-info records, the route,
    // river and land kinds are sub-folders of this module with result files it names, and a
    // result kind outside the subdivision folders is tested against the class master.
    bool oneHundredScheme = false;
    // A document regulation holding "?" is used as it stands (else the document gets no name),
    // and a document whose kind the class master does not list keeps its stored name.
    bool keepsUnlistedDocumentNames = false;
    // The file list keeps the items of folders of these types in place (a folder role needed
    // when `lockNeedsFolderRole`), DOC and the listed exceptions excepted.
    unsigned lockedFirst = 0;
    unsigned lockedLast = 0;
    bool lockNeedsFolderRole = false;
    std::set<unsigned> reorderableFolders;
    // The project-file section stamps the program's version on the document records it gathers.
    bool versionsAppendedRecords = true;

    // The delivered SURVEY.XML and the image.
    // Result files: a folder holding one counts as a survey result.
    std::set<unsigned> resultFileTypes = {};
    // 2.00 on: SURVEY.XML is written again for each medium, naming only the kind folders on it
    // (element per folder type, in this order); the survey-info records are tested and lettered
    // and each medium carries its own management file.
    bool twoHundredScheme = false;
    std::vector<std::pair<unsigned, std::string>> kindFolderElements = {};
    // The survey-info record's elements that the pruning reads.
    std::string subdivisionElement = "測量細区分";
    std::string recordPathElement = "測量記録フォルダパス名";
    std::string resultPathElement = "測量成果フォルダパス名";
    // The record-folder parent stands in for a missing result-folder parent as the base of the
    // default other-data path, and the result path must be there for the lettering.
    bool resultParentAsBase = false;
};

// The edition a survey rule names.
class SurveyEditionSource {
public:
    virtual ~SurveyEditionSource() = default;
    virtual const SurveyEdition& surveyEdition() const = 0;
};

extern const SurveyEdition EDITION_100;

// The edition of the rule; std::logic_error for a rule that names none.
const SurveyEdition& editionOf(brisco::IRule* rule);

}  // namespace rules_survey_100
