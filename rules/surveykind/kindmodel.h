#pragma once
// The folder model of a survey kind below SURVEY: the kind folder with its management file, its
// subdivision entries (the survey-info records) and the WORK, DATA and OTHRS folders, whose
// sub-folders hold the result entries (virtual records) and their result files. Each kind module's
// rule names its model, and the kind operators made for that rule follow it.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/rules_survey_100/globalflagsource.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace brisco {
class IRule;
}

namespace surveykind {

// One of the kind's result folders with the sub-folder type made for a subdivision (0 in OTHRS)
// and its result entries and files.
struct ResultFolder {
    unsigned folder = 0;
    unsigned subFolder = 0;
    unsigned entry = 0;
    unsigned file = 0;
    // The parameter-bag keys of the sub-folder made for a subdivision entry and of the object it
    // goes before (WORK and DATA only).
    const char* subFolderKey = nullptr;
    const char* insertKey = nullptr;
    // The entry's element holding the path of that sub-folder (special-data id).
    unsigned pathSpecial = 0;
};

struct KindModel {
    std::string folderName;
    unsigned kindFolder = 0;
    unsigned managementFile = 0;
    unsigned managementDtd = 0;
    unsigned subdivisionEntry = 0;
    ResultFolder work;
    ResultFolder data;
    ResultFolder othrs;
    // The kind folder that follows this one in the tree: the end of the kind's stretch.
    unsigned nextKindFolder = 0;
    unsigned schemaType = 0;
    // The root of the kind's project-file section and management file, and the roots of a result
    // entry's record and of a result file's record.
    std::string sectionRoot;
    std::string resultElement;
    std::string resultFileElement;
    // Kinds with several sub-folder kinds (river, land): the further sub-folder types of WORK and
    // DATA, each followed by the ids of its result entry and result file.
    std::vector<unsigned> moreWorkSubFolders = {};
    std::vector<unsigned> moreDataSubFolders = {};
    // The shape of 1.00: the element of the management record holding the results with the count
    // of result kinds, each result with its count of files; empty where the results stand before
    // "その他".
    std::string resultContainer = {};

    bool isResultEntry(unsigned type) const;
    bool isResultFile(unsigned type) const;
    bool isSubFolder(unsigned type) const { return isWorkSubFolder(type) || isDataSubFolder(type); }
    bool isWorkSubFolder(unsigned type) const;
    bool isDataSubFolder(unsigned type) const;
    // The folder of a sub-folder, result-entry or result-file type: WORK or DATA with that
    // sub-folder kind's ids, or OTHRS; null for any other type.
    const ResultFolder* folderOf(unsigned type) const;
    // The WORK or DATA folder with the ids of one of its sub-folder kinds.
    ResultFolder withSubFolder(const ResultFolder& folder, unsigned subFolderType) const;
    // The result-entry and result-file types of every folder and sub-folder kind.
    std::set<unsigned> resultEntries() const;
    std::set<unsigned> resultFiles() const;
    // The types of the kind's management data, in the order of the sequence list's filter.
    std::set<unsigned> sequenceTypes() const;
};

// A folder's type with the type that follows it in the layout: WORK and DATA with their first
// sub-folder type, OTHRS with its result-entry type.
using FolderTypes = std::pair<unsigned, unsigned>;

// A kind laid out as the control-point kind of 1.10: the management file followed by its DTD and
// the subdivision entry, each sub-folder type of WORK and DATA by its result entry and result file,
// the OTHRS result entry by its file; the bag keys that keep a new sub-folder's place; the section
// "SURV_DATA" with the records "測量成果情報" and "成果ファイル情報".
KindModel layoutOf110(std::string folderName, unsigned kindFolder, unsigned managementFile, FolderTypes work,
                      FolderTypes data, FolderTypes othrs, unsigned nextKindFolder, unsigned schemaType,
                      std::vector<unsigned> moreWorkSubFolders = {}, std::vector<unsigned> moreDataSubFolders = {});
// The same layout in the shape of guideline 1.00: the section is named after the kind folder, its
// records are "測量成果詳細情報" and "測量成果ファイル情報" inside the container "測量成果情報".
KindModel layoutOf100(const std::string& folderName, unsigned kindFolder, unsigned managementFile, FolderTypes work,
                      FolderTypes data, FolderTypes othrs, unsigned nextKindFolder, unsigned schemaType);

// What a kind rule holds besides its factory: the model it names, and the survey base's
// module-wide request of the edit follow-up to the naming rule.
class KindModelSource : public virtual rules_survey_100::GlobalFlagSource {
public:
    virtual const KindModel& kindModel() const = 0;
};

// The kind rule; raises PelnaCoreException for a rule that is none.
KindModelSource& kindRuleOf(brisco::IRule* rule);
// The model of the rule; raises PelnaCoreException for a rule that names none.
const KindModel& kindOf(brisco::IRule* rule);

// Special-data ids of the kind's records: the survey base's, some by the kind operators' names.
using rules_survey_100::OTHRS_PATH;
using rules_survey_100::RESULT_FILE_NAME;
using rules_survey_100::RESULT_NAME;
using rules_survey_100::SUBDIVISION;
enum KindSpecial : unsigned {
    AREA_OF_LOCATION = rules_survey_100::AREA_NUMBER,
    SURVEY_CATEGORY = rules_survey_100::SURVEY_CLASS,
    WORK_PATH = rules_survey_100::FOLDER_PATH,
    DATA_PATH = rules_survey_100::RESULT_FOLDER_PATH,
    // The area number a subdivision entry refers to.
    AREA_NUMBER = rules_survey_100::AREA_REFERENCE,
    KIND_FOLDER_NAME = rules_survey_100::RESULT_KIND_FOLDER,
    RESULT_FOLDER_NAME = rules_survey_100::RESULT_CLASS_FOLDER,
    SUBDIVISION_FOLDER = rules_survey_100::VIRTUAL_SUBDIVISION_FOLDER,
    SUBDIVISION_INFO = rules_survey_100::VIRTUAL_SUBDIVISION,
};

using rules_survey_100::LOCATION_RECORD;

// The control-point kind (KITEN) of 1.10 and 2.00, and of 1.00.
extern const KindModel KITEN;
extern const KindModel KITEN_100;

}  // namespace surveykind
