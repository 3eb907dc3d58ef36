#pragma once
// The command and control ids of the browser's frame, bars and views.

#include "platform/win/message.h"
#include "platform/win/types.h"

namespace gtcore {

constexpr UINT ID_CLEAR = 57632;
constexpr UINT ID_COPY = 57634;
constexpr UINT ID_CUT = 57635;
constexpr UINT ID_PASTE = 57637;
constexpr UINT ID_ABOUT = 57664;
constexpr UINT ID_EXIT = 57665;
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_HELP_FINDER = 57667;
constexpr UINT ID_HELP_USING = 57668;
constexpr UINT ID_CONTEXT_HELP = 57669;
constexpr UINT ID_HELP = 57670;
constexpr UINT ID_HELP_INDEX = 57671;
constexpr UINT ID_NEXT_PANE = 57680;
constexpr UINT ID_PREV_PANE = 57681;
constexpr UINT ID_HOME_PAGE = 57700;
constexpr UINT ID_EXTENSIONS = 32771;
constexpr UINT ID_CAD_CHECK = 32772;
constexpr UINT ID_REFRESH = 32773;
constexpr UINT ID_SEND_TO_FIRST = 32774;
constexpr UINT ID_SEND_TO_LAST = 32789;
constexpr UINT ID_DETAILS = 59411;
constexpr UINT ID_THUMBNAILS = 59412;
constexpr UINT ID_TOOLBAR = 59392;
constexpr UINT ID_STATUS_BAR = 59393;
constexpr UINT ID_FILE_BAR = 59397;
constexpr UINT ID_SPLITTER = 59648;

// Resources: the modeless frame's menu, accelerators, toolbar and strings; the dialog mode's
// toolbar; the list's context menu; the check's dialogs and the result tree's pictures.
constexpr UINT IDR_MAINFRAME = 130;
constexpr UINT IDR_DIALOG_TOOLBAR = 6005;
constexpr UINT IDR_LIST_MENU = 6009;
constexpr UINT IDD_CHECK_RESULT = 6008;
constexpr UINT IDB_RESULT_ICONS = 6010;
constexpr UINT IDD_CHECK_PROGRESS = 6012;
constexpr UINT IDS_PRODUCT = 57344;

// The file bar's controls.
constexpr UINT IDC_OK = 2000;
constexpr UINT IDC_CANCEL = 2001;
constexpr UINT IDC_TYPES = 2002;
constexpr UINT IDC_PATTERNS = 2003;
constexpr UINT IDC_NAME = 2004;
constexpr UINT IDC_NAME_LABEL = 2005;
constexpr UINT IDC_TYPE_LABEL = 2006;

// The messages between the frame, its views and the thumbnail worker. WM_BROWSER_UPDATE to the
// frame shows the selection's names (1: and presses OK); to the list view it lists the folder
// again (0) or refreshes the rows (1).
constexpr UINT WM_BROWSER_UPDATE = WM_USER + 1;
constexpr UINT WM_QUERY_FRAME = WM_USER + 2;
constexpr UINT WM_CLOSE_REQUEST = WM_USER + 3;
constexpr UINT WM_THUMBNAIL_PROGRESS = WM_USER + 4;

// The browser library's module, whose resources the frame and the views load.
HMODULE Module();

}  // namespace gtcore
