#pragma once
// The object types of the SURVEY folder, the special-data ids by which the survey code names
// record elements, and the commands it runs. The survey kind modules share these numbers.

namespace rules_survey_100 {

inline constexpr unsigned SURVEY_FOLDER = 6000;
inline constexpr unsigned SURVEY_XML = 6001;
inline constexpr unsigned SURVEY_DTD = 6002;
inline constexpr unsigned LOCATION_RECORD = 6003;
inline constexpr unsigned DOC_FOLDER = 6087;
inline constexpr unsigned DOCUMENT_FILE = 6088;

// Survey-info records of the kinds.
inline constexpr unsigned KITEN_INFO = 6007;
inline constexpr unsigned SUIJUN_INFO = 6022;
inline constexpr unsigned CHIKEI_INFO = 6037;
inline constexpr unsigned ROSEN_INFO = 6094;
inline constexpr unsigned KASEN_INFO = 6123;
inline constexpr unsigned YOUCHI_INFO = 6158;
inline constexpr unsigned TISEKI_INFO = 6505;

inline constexpr unsigned SURVEY_CLASS_MASTER = 101;
inline constexpr unsigned OBJECT_TYPE_MASTER = 5;

// Every object of the SURVEY folder tree, of whichever survey module.
constexpr bool isSurveyObject(unsigned pelnaId)
{
    return pelnaId >= 6000 && pelnaId <= 6999;
}

// Special-data ids of the survey schemas, those of the kinds' records among them.
enum SurveySpecial : unsigned {
    SPECIAL_NAME = 1,
    AREA_NUMBER = 1071,
    SURVEY_CLASS = 1072,
    SUBDIVISION = 1073,
    FOLDER_PATH = 1074,
    RESULT_FOLDER_PATH = 1075,
    AREA_REFERENCE = 1076,
    RESULT_KIND_FOLDER = 1086,
    RESULT_CLASS_FOLDER = 1087,
    VIRTUAL_SUBDIVISION_FOLDER = 1088,
    DOCUMENT_KIND_100 = 1089,
    // A result entry's result name; a result file's delivery name.
    RESULT_NAME = 1089,
    RESULT_FILE_NAME = 1090,
    VIRTUAL_SUBDIVISION = 1091,
    AREA_COUNT = 1092,
    SURVEY_INFO_COUNT = 1093,
    GRADE = 1094,
    MAP_LEVEL = 1095,
    RESULT_KIND_COUNT = 1096,
    RESULT_FILE_COUNT = 1097,
    ROSEN_RESULT_FILE_100 = 1098,
    KASEN_RESULT_FILE_100 = 1099,
    YOUCHI_RESULT_FILE_100 = 1100,
    DOCUMENT_FILE_NAME = 1101,
    DOCUMENT_KIND = 1102,
    // 2.00: a subdivision entry's OTHRS folder path.
    OTHRS_PATH = 1103,
};

inline constexpr unsigned XML_UPDATE_COMMAND = 32771;
inline constexpr unsigned FILE_REMOVE_COMMAND = 24684;
inline constexpr unsigned RELATE_COMMAND = 24687;
inline constexpr unsigned FILE_MOVE_COMMAND = 32803;

}  // namespace rules_survey_100
