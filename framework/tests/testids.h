#pragma once
// Numbers and names that several of the framework's tests use: one definition each.

#include <cstdint>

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
// A modal dialog's answer while it is still open.
inline constexpr std::intptr_t LEFT_OPEN = -1;
// The test schema's repeated element and the element it repeats in.
inline constexpr const char* REPEATED = "予備";
inline constexpr const char* PARENT = "その他";
// The result bar's tabs, in their order.
inline constexpr const char* TAB_NAMES[] = {"ファイル検索結果", "データ検索結果", "チェック結果", "ログ出力"};

}  // namespace frameworktest
