#pragma once
// Names and numbers that several of these tests use: one definition each.

namespace borechecktest {

inline constexpr const char* LOAD_FAILED = "ファイルロード|ロードに失敗したため、このファイルのデータチェックは行いません。|×";

}  // namespace borechecktest
