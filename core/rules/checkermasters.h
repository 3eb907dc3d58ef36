#pragma once
// Lookups in the masters shared by the checker and the default operators.

#include <memory>

#include "core/masters/imaster.h"

namespace brisco {

class IPelna;
class MasterData;
class PelnaXmlData;
class SchemaMasterOperator;
class SchemaVersions;

namespace checker {

// The result column's mark of a finding.
inline constexpr const char* ERROR_MARK = "×";

// Common master `masterTypeId` of the active product; throws when manager 3 is missing.
IMaster* activeCommonMaster(unsigned masterTypeId);
// A read-only operator over the schema whose initData succeeded, else null.
std::unique_ptr<SchemaMasterOperator> openSchema(SchemaVersions* schema);
// The XML data role of an object, or null.
PelnaXmlData* xmlDataOf(IPelna* object);
// The schema section of an object type; false when the object-type master does not know it.
bool sectionOfType(unsigned typeId, unsigned& section);
// A master column read as a decimal integer; empty or non-numeric is 0.
int column(const MasterData& row, const char* name);

} // namespace checker
} // namespace brisco
