#pragma once
// The index guideline's numbers, shared by the module's operators.

#include <string>

namespace brisco {
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace rules_index_100 {

// Object type and guideline folder of the index file, and its section and XML id.
inline constexpr unsigned INDEX_PELNAID = 1001;
inline constexpr unsigned INDEX_SCHEMA_TYPE = 1;
inline constexpr const char* INDEX_SCHEMA_VERSION = "1.0";
inline constexpr const char* INDEX_ROOT = "gyomudata";
inline constexpr const char* INDEX_FILE_NAME = "INDEX_D.XML";
inline constexpr const char* MEDIA_COUNT = "メディア総枚数";
inline constexpr const char* MEDIUM_NUMBER = "メディア番号";

// The first object of the index type in the delivery tree; null when there is none.
brisco::IPelna* findIndexObject();
// Its record; null when it has none.
brisco::PelnaXmlData* indexRecordOf(brisco::IPelna* object);

}  // namespace rules_index_100
