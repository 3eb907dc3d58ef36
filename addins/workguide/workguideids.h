#pragma once
// Command and resource ids of workguide.so.

namespace workguide {

constexpr unsigned GUIDE_COMMAND = 25165;
constexpr unsigned CLOSE_PROJECT_COMMAND = 24581;
// Not the framework's 128: an entry of the same kind and id replaces the other.
constexpr unsigned short IDR_GUIDE_TOOLBAR = 25165;
constexpr unsigned IDB_LEVELS = 110;
constexpr unsigned GUIDE_BUTTON_ID = 1001;

// The commands a guide step's parameters send to the main window.
constexpr unsigned TREE_FOCUS = 32864;
constexpr unsigned XML_INPUT = 24781;
constexpr unsigned DATA_FOCUS = 32798;
constexpr unsigned FILE_LIST = 24780;
constexpr unsigned ROW_FOCUS = 32865;

}  // namespace workguide
