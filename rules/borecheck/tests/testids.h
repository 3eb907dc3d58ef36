#pragma once
// Names and numbers that several of these tests use: one definition each.

#include <string>

namespace borechecktest {

inline constexpr const char* LOAD_FAILED = "ファイルロード|ロードに失敗したため、このファイルのデータチェックは行いません。|×";

// The load finding with the parser's reason in the user's words.
inline std::string loadFailed(const std::string& why)
{
    return "ファイルロード|ロードに失敗したため、このファイルのデータチェックは行いません。（" + why + "）|×";
}

}  // namespace borechecktest
