#pragma once
// Numbers and names that several of the framework's tests use: one definition each.

namespace frameworktest {

inline constexpr int CODE_COMMAND = 273;
inline constexpr int DIR_TREE = 1043;
inline constexpr const char* FILE_NAME = "報告書ファイル名";
inline constexpr unsigned EXTENSION_MASTER = 3;
inline constexpr unsigned INDEX_FOLDER = 1001;
inline constexpr unsigned INPUT_RULE = 32788;
inline constexpr unsigned PDF_ENTRY = 2;
inline constexpr unsigned REPEAT_EDIT = 32815;
inline constexpr unsigned UNDO = 24680;
inline constexpr unsigned XML_UPDATE = 32771;

}  // namespace frameworktest
