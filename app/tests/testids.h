#pragma once
// Numbers and names that several of the program's tests use: one definition each.

#include "rules/rules_drawing_100/drawingtypes.h"
#include "rules/rules_report_100/reporttypes.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace apptest {

// The guidelines' object types, as their modules define them.
using rules_drawing_100::DRAWING_FILE;
using rules_drawing_100::DRAWING_FOLDER;
using rules_drawing_100::DRAWING_XML;
using rules_report_100::ORG_FOLDER;
using rules_survey_100::DOC_FOLDER;
using rules_survey_100::DOCUMENT_FILE;
using rules_survey_100::LOCATION_RECORD;
using rules_survey_100::SURVEY_FOLDER;
// The report's management file.
inline constexpr unsigned REPORT_CONTROL = rules_report_100::REPORT_XML;
// The edition the 300 series guidelines name.
inline constexpr const char* GUIDELINE_300 = "DEF_2008_5";
// Commands of the menus and of a drag that the tests give as the user does.
inline constexpr unsigned FILE_REGISTER = 24682;
inline constexpr unsigned FILE_REMOVE = 24684;
inline constexpr unsigned FILE_MOVE = 32803;
inline constexpr unsigned VIRTUAL_REGISTER = 24707;
inline constexpr unsigned UNDO = 24680;
inline constexpr unsigned REDO = 24681;
inline constexpr unsigned VERSION_CHANGE = 24590;

}  // namespace apptest
