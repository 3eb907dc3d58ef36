/*
 * Fixes, at compile time, the numbers under which the wizard's parts find each other. The enums
 * are unscoped, so their names are used without a prefix and convert to plain integers wherever a
 * command, page or control number is expected. Dialog, control, string and bitmap numbers are also
 * looked up in the library's resources, so a number changed only here no longer finds its
 * resource. The tests write some of them as literals, such as 1022 for the result list and 57670
 * for the help button, and do not follow a change made here.
 */
#pragma once
// The numbers of the survey register wizard: its commands and notifications, page types,
// dialogs, controls, strings and pictures.

namespace SurveyOp01 {

// The wizard command and the notifications of the sheet and its pages.
enum WizardCommand : unsigned {
    // The values run without a gap up to 34344. The next two numbers belong to the window messages
    // below, which is why PAGE7_SELECT is 34347; a further notification has to start at 34348.
    OPEN_WIZARD = 34305,
    SHEET_INIT = 34306,
    SHEET_NEXT = 34307,
    SHEET_BACK = 34308,
    SHEET_FINISH = 34309,
    SHEET_HELP = 34310,
    SHEET_CANCEL = 34311,
    // For pages 1 to 7 the number is 34311 plus the page's digit, so page 4 gives 34315.
    PAGE1_ACTIVE = 34312,
    PAGE2_ACTIVE = 34313,
    PAGE3_ACTIVE = 34314,
    PAGE4_ACTIVE = 34315,
    PAGE5_ACTIVE = 34316,
    PAGE6_ACTIVE = 34317,
    PAGE7_ACTIVE = 34318,
    PAGE1_JYOGEN = 34319,
    PAGE1_NAME = 34320,
    PAGE2_UP = 34321,
    PAGE2_DOWN = 34322,
    PAGE2_SELECT = 34323,
    PAGE2_NAME = 34324,
    PAGE2_CELL = 34325,
    PAGE3_CHECK_ON = 34326,
    PAGE3_CHECK_OFF = 34327,
    PAGE4_CHECK_ON = 34328,
    PAGE4_CHECK_OFF = 34329,
    UNUSED_34330 = 34330,
    PAGE6_UPDATE = 34331,
    PAGE7_DROP = 34332,
    PAGE7_DELETE = 34333,
    // The same scheme from another base: 34333 plus the digit, so page 4 gives 34337. The welcome
    // and finish pages stand outside both runs.
    PAGE1_INIT = 34334,
    PAGE2_INIT = 34335,
    PAGE3_INIT = 34336,
    PAGE4_INIT = 34337,
    PAGE5_INIT = 34338,
    PAGE6_INIT = 34339,
    PAGE7_INIT = 34340,
    WELCOME_INIT = 34341,
    WELCOME_ACTIVE = 34342,
    FINISH_INIT = 34343,
    FINISH_ACTIVE = 34344,
    PAGE7_SELECT = 34347,
};

// Window messages from the wizard's controls to their page (not commands).
inline constexpr unsigned MSG_VALUE_LEFT = 34345;
inline constexpr unsigned MSG_FOCUS_GAINED = 34346;

// Framework commands the wizard runs or hears.
inline constexpr unsigned FILE_REGISTER = 24682;
inline constexpr unsigned FILE_REMOVE = 24684;
inline constexpr unsigned VIRTUAL_REGISTER = 24707;
inline constexpr unsigned XML_UPDATE = 32771;
inline constexpr unsigned IMAGE_NAME_UPDATE = 32822;
inline constexpr unsigned INPUT_RULE_QUERY = 32788;
inline constexpr unsigned INPUT_MODE = 32856;
inline constexpr unsigned REPEAT_EDIT = 32815;
inline constexpr unsigned GRID_CONTEXT_MENU = 28675;
inline constexpr unsigned EDIT_COPY = 24677;
inline constexpr unsigned EDIT_CUT = 24678;
inline constexpr unsigned EDIT_PASTE = 24679;

// Page types (a page's index in the sheet is its type minus 50).
enum PageType : unsigned {
    // Index 0 by the rule above; FINISH_PAGE gives 58 - 50 = 8, the last page.
    WELCOME_PAGE = 50,
    KISO_PAGE = 51,
    KUIKI_PAGE = 52,
    KUBUN_PAGE = 53,
    SAIKUBUN_PAGE = 54,
    INFO_REGISTER_PAGE = 55,
    INFO_INPUT_PAGE = 56,
    FILE_PAGE = 57,
    FINISH_PAGE = 58,
    // Shares the numbering but is no page: 59 - 50 = 9 lies one past the last index, so the
    // subtraction must not be applied to it.
    SHEET_OBSERVER = 59,
};

// Masters.
inline constexpr unsigned INPUT_OPTION_MASTER = 7;
// Forms the master's key together with the active product's id in getSurveySpecTag.
inline constexpr unsigned SPECDEF_MASTER = 81;
inline constexpr unsigned WIZARD_MASTER = 302;
// Also the id getSurveySpecTag looks for among the current settings to pick the guideline tag.
inline constexpr unsigned SURVEY_FOLDER_TYPE = 6000;
inline constexpr unsigned SURVEY_FILE_TYPE = 6001;
inline constexpr unsigned AREA_RECORD_TYPE = 6003;

// Special codes of the records (the schema master's "スペシャル").
inline constexpr unsigned SPECIAL_AREA_NAME = 16;
inline constexpr unsigned SPECIAL_AREA_NUMBER = 1071;
inline constexpr unsigned SPECIAL_SUBDIVISION = 1073;
inline constexpr unsigned SPECIAL_RESULT_FOLDER = 1075;
inline constexpr unsigned SPECIAL_AREA_REFERENCE = 1076;
inline constexpr unsigned SPECIAL_RESULT_NAME = 1089;
inline constexpr unsigned SPECIAL_DELIVERY_NAME = 1090;
inline constexpr unsigned SPECIAL_FOLDER_NAME = 1091;

// Resources.
inline constexpr unsigned IDS_CAPTION = 1;
inline constexpr unsigned IDS_CHANGED_FINISH = 57635;
inline constexpr unsigned IDS_BACK_UNDO = 57636;
inline constexpr unsigned IDS_DELETE_FILES = 57637;
inline constexpr unsigned IDS_GRADE_MISSING = 57638;
inline constexpr unsigned IDS_REQUIRED_MISSING = 57639;
inline constexpr unsigned IDS_NO_FILE = 57640;
inline constexpr unsigned IDS_HELP_MISSING = 57641;
// Loaded while the library's own resource module is in force; in another module the same number
// would mean another picture.
inline constexpr unsigned IDB_WATERMARK = 102;
inline constexpr unsigned IDB_HEADER = 103;
inline constexpr unsigned IDM_STATIC_EDIT = 108;
inline constexpr unsigned IDM_COPY = 57634;

// Dialogs and controls.
enum DialogId : unsigned {
    // In page order, each number being the page type plus 950: 50 gives 1000 and 58 gives 1008.
    IDD_WELCOME = 1000,
    IDD_KISO = 1001,
    IDD_KUIKI = 1002,
    IDD_KUBUN = 1003,
    IDD_SAIKUBUN = 1004,
    IDD_INFO_REGISTER = 1005,
    IDD_INFO_INPUT = 1006,
    IDD_FILE = 1007,
    IDD_FINISH = 1008,
};

// Signed, as MFC's control lookups take an int. The list is not in numeric order (1021 follows
// 2011), so check all of it before taking a new number.
enum ControlId : int {
    IDC_PROGRESS = 1009,
    IDC_COUNTER = 1010,
    IDC_GRID = 1011,
    IDC_EXAMPLE = 1012,
    IDC_JYOGEN = 1013,
    IDC_JYOGEN_EXAMPLE = 1014,
    IDC_SPEC_NAME = 1015,
    IDC_SPEC_EXAMPLE = 1016,
    IDC_AREA_COUNT = 1017,
    IDC_AREA_SPIN = 1018,
    IDC_LIST = 1020,
    IDC_TEXT_1 = 2000,
    IDC_TEXT_2 = 2001,
    IDC_TEXT_3 = 2002,
    IDC_FINISH_TEXT_1 = 2003,
    IDC_FINISH_TEXT_2 = 2004,
    IDC_FINISH_TEXT_3 = 2005,
    IDC_JYOGEN_GROUP = 2006,
    IDC_SPEC_GROUP = 2007,
    IDC_JYOGEN_GIVEN = 2008,
    IDC_JYOGEN_NONE = 2009,
    IDC_AREA_LABEL = 2010,
    IDC_EXAMPLE_LABEL = 2011,
    IDC_INFO_COUNT = 1021,
    IDC_RESULT_LIST = 1022,
    IDC_FILE_LIST = 1023,
    IDC_LEGEND_ICON_1 = 1030,
    IDC_LEGEND_ICON_2 = 1031,
    IDC_LEGEND_ICON_3 = 1032,
    IDC_INFO_GROUP = 2012,
    IDC_INFO_TEXT = 2013,
    IDC_INFO_SEVERAL = 2014,
    IDC_INFO_ONE = 2015,
    IDC_INFO_LABEL = 2016,
    IDC_DELETE_FILES = 2017,
    IDC_EXPLORER = 2018,
    IDC_LEGEND_TEXT_1 = 2019,
    IDC_LEGEND_TEXT_3 = 2021,
    // Page 1's note on the inputs the guideline's management file has no element for.
    IDC_KISO_NOTE = 2030,
    IDC_ICON_HELP = 57670,
};

}  // namespace SurveyOp01
