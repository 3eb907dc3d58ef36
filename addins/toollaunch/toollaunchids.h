#pragma once
// Command and resource ids of toollaunch.so.

namespace Extern {

constexpr unsigned SETTINGS_COMMAND = 25111;
// Tool n (1 to 16) runs as command TOOL_COMMAND_BASE + n.
constexpr unsigned TOOL_COMMAND_BASE = 25094;
constexpr unsigned FIRST_TOOL_COMMAND = 25095;
constexpr unsigned LAST_TOOL_COMMAND = 25110;
constexpr int MAX_TOOLS = 16;

constexpr unsigned IDD_SETTINGS = 5000;
constexpr int IDC_TOOL_LIST = 1000;
constexpr int IDC_EXE_PATH = 1001;
constexpr int IDC_PARAMETER = 1002;
constexpr int IDC_BROWSE = 1003;
constexpr int IDC_PARAMETER_LABEL = 1008;
constexpr int IDC_LIST_CAPTION = 1009;

}  // namespace Extern
