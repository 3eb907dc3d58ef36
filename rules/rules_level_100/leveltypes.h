#pragma once
// The object types of the levelling kind folder "SUIJUN" and the special-data ids its records
// carry beyond those of the survey base. The three levelling modules share them.

#include <set>

#include "rules/rules_survey_100/surveytypes.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_level_100 {

inline constexpr const char* KIND_FOLDER_NAME = "SUIJUN";

inline constexpr unsigned KIND_FOLDER = 6019;
inline constexpr unsigned MANAGEMENT_FILE = 6020;
inline constexpr unsigned MANAGEMENT_DTD = 6021;
inline constexpr unsigned SUBDIVISION_FILE = rules_survey_100::SUIJUN_INFO;
inline constexpr unsigned WORK_FOLDER = 6023;
inline constexpr unsigned WORK_SUBFOLDER = 6024;
inline constexpr unsigned WORK_ENTRY = 6025;
inline constexpr unsigned WORK_FILE = 6026;
inline constexpr unsigned DATA_FOLDER = 6027;
inline constexpr unsigned DATA_SUBFOLDER = 6028;
inline constexpr unsigned DATA_ENTRY = 6029;
inline constexpr unsigned DATA_FILE = 6030;
inline constexpr unsigned OTHRS_FOLDER = 6031;
inline constexpr unsigned OTHRS_ENTRY = 6032;
inline constexpr unsigned OTHRS_FILE = 6033;
// The kind folder after this one in the tree (topography).
inline constexpr unsigned NEXT_KIND_FOLDER = 6034;

inline constexpr unsigned SCHEMA_TYPE = 13;

// The kind as the survey kinds' operators see it: laid out as the control-point kind of 1.10, and
// in 1.00 with the shape of that guideline.
extern const surveykind::KindModel LEVEL;
extern const surveykind::KindModel LEVEL_100;

constexpr bool isResultEntry(unsigned type)
{
    return type == WORK_ENTRY || type == DATA_ENTRY || type == OTHRS_ENTRY;
}

constexpr bool isResultFile(unsigned type)
{
    return type == WORK_FILE || type == DATA_FILE || type == OTHRS_FILE;
}

constexpr bool isLevelObject(unsigned type)
{
    return type >= KIND_FOLDER && type <= OTHRS_FILE;
}

// Special-data ids of the levelling records beyond those the modules take from surveytypes.h.
using rules_survey_100::OTHRS_PATH;
using rules_survey_100::RESULT_FILE_NAME;
using rules_survey_100::RESULT_NAME;
using surveykind::SUBDIVISION_INFO;

inline constexpr unsigned XML_UPDATE_COMMAND = 32771;
inline constexpr unsigned LOG_COMMAND = 32837;

}  // namespace rules_level_100
