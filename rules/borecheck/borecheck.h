#pragma once
// The exports of borecheck.so. Each builds its checker for one call, checks the object's file and
// appends the findings to the caller's result list; false when the file could not be checked.

#include <string>

namespace brisco {
class IPelna;
class IDataChecker;
}  // namespace brisco

extern "C" {
bool checkBoringOrgFile(brisco::IPelna* object, brisco::IDataChecker* checker, std::string version,
                        unsigned schemaId);
bool checkDataSheetFile(brisco::IPelna* object, brisco::IDataChecker* checker, std::string version,
                        unsigned schemaId);
bool checkSTListFile(brisco::IPelna* object, brisco::IDataChecker* checker, std::string version, unsigned schemaId);
// The same entries under their ordinals.
bool ordinal_1(brisco::IPelna* object, brisco::IDataChecker* checker, std::string version, unsigned schemaId);
bool ordinal_2(brisco::IPelna* object, brisco::IDataChecker* checker, std::string version, unsigned schemaId);
bool ordinal_3(brisco::IPelna* object, brisco::IDataChecker* checker, std::string version, unsigned schemaId);
}
