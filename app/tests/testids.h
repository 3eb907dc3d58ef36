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
// The file list of the tree's selection, its buttons that move the chosen rows up and down by
// one, and the closing of every view.
inline constexpr unsigned FILE_LIST = 24780;
inline constexpr unsigned LIST_UP = 32804;
inline constexpr unsigned LIST_DOWN = 32805;
inline constexpr unsigned CLOSE_ALL_VIEWS = 25177;

}  // namespace apptest
