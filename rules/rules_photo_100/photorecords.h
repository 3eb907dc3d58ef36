#pragma once
// Lookups in the records of the PHOTO folder that several operators share.

#include <string>

namespace brisco {
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace rules_photo_100 {

inline constexpr unsigned SPECIAL_FILE_NAME = 1;
inline constexpr unsigned SPECIAL_MIME = 3;
inline constexpr unsigned SPECIAL_NOT_READ = 11;

// The name of the element that the schema master marks with the code in the section of the
// object's own type; empty when the object has no record or the schema does not know it.
std::string specialElementOf(brisco::IPelna* object, unsigned code);
// The record of the object; null without one.
brisco::PelnaXmlData* recordOf(brisco::IPelna* object);
// Writes n into the first "メディア番号" of the record; false without a record.
bool writeMediaNumber(brisco::IPelna* object, unsigned n);

}  // namespace rules_photo_100
