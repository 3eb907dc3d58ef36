#pragma once
// The object types and special-data ids of the cadastral survey kind (folder TISEKI). Its 75
// result types form 25 triplets (folder, result-information record, result file) of one result
// kind each: kinds 0-11 below WORK, 12-23 below DATA, 24 the OTHRS folder.

#include "rules/rules_survey_100/surveytypes.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_cadastre_hnb_200 {

inline constexpr const char* KIND_FOLDER_NAME = "TISEKI";

inline constexpr unsigned KIND_FOLDER = 6500;
inline constexpr unsigned WORK_FOLDER = 6501;
inline constexpr unsigned DATA_FOLDER = 6502;
inline constexpr unsigned KIND_XML = 6503;
inline constexpr unsigned KIND_DTD = 6504;
inline constexpr unsigned SURVEY_INFO = rules_survey_100::TISEKI_INFO;
inline constexpr unsigned OTHRS_FOLDER = 6578;
inline constexpr unsigned OTHRS_RECORD = 6579;
inline constexpr unsigned OTHRS_FILE = 6580;
inline constexpr unsigned KIND_SCHEMA = 22;
inline constexpr unsigned RESULT_KINDS = 25;

// Result kind k (0-24) of a type of its triplet.
constexpr unsigned resultFolderOf(unsigned k) { return 6506 + 3 * k; }
constexpr unsigned resultRecordOf(unsigned k) { return 6507 + 3 * k; }
constexpr unsigned resultFileOf(unsigned k) { return 6508 + 3 * k; }

constexpr bool inTriplets(unsigned type, unsigned offset)
{
    return type >= 6506 + offset && type <= 6578 + offset && (type - 6506 - offset) % 3 == 0;
}
// The 25 folder types (OTHRS included), the 25 record types, the 25 result-file types.
constexpr bool isResultFolder(unsigned type) { return inTriplets(type, 0); }
constexpr bool isResultRecord(unsigned type) { return inTriplets(type, 1); }
constexpr bool isResultFile(unsigned type) { return inTriplets(type, 2); }
// Records of the result folders (kinds 0-23), without the OTHRS record.
constexpr bool isFolderRecord(unsigned type) { return isResultRecord(type) && type != OTHRS_RECORD; }
// Records and files of the DATA result folders (kinds 12-23).
constexpr bool isDataRecord(unsigned type) { return isResultRecord(type) && type >= 6543 && type <= 6576; }
constexpr bool isWorkFile(unsigned type) { return isResultFile(type) && type <= 6541; }
constexpr bool isDataFile(unsigned type) { return isResultFile(type) && type >= 6544 && type <= 6577; }
constexpr bool isWorkResultFolder(unsigned type) { return isResultFolder(type) && type <= 6539; }
constexpr bool isDataResultFolder(unsigned type) { return isResultFolder(type) && type >= 6542 && type <= 6575; }

// The kind as the survey kinds' operators see it: the result folders of kinds 0-11 and 12-23 are
// the sub-folder kinds of WORK and DATA, OTHRS holds kind 24's records. Only the place of the WORK
// sub-folder is kept in the bags of a removal and its undo.
extern const surveykind::KindModel TISEKI;

// Special-data ids of the kind's schemas: the survey base's, the paths and the subdivision
// fields by the kind operators' names.
using rules_survey_100::AREA_NUMBER;
using rules_survey_100::AREA_REFERENCE;
using rules_survey_100::GRADE;
using rules_survey_100::OTHRS_PATH;
using rules_survey_100::RESULT_CLASS_FOLDER;
using rules_survey_100::RESULT_FILE_NAME;
using rules_survey_100::RESULT_KIND_FOLDER;
using rules_survey_100::RESULT_NAME;
using rules_survey_100::SUBDIVISION;
using rules_survey_100::SURVEY_CLASS;
using surveykind::DATA_PATH;
using surveykind::SUBDIVISION_FOLDER;
using surveykind::SUBDIVISION_INFO;
using surveykind::WORK_PATH;

}  // namespace rules_cadastre_hnb_200
