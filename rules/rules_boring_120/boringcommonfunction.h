#pragma once
// Schema-master lookups of the boring exchange data (schema type 7) by BED version.

#include <string>

#include "rules/designbase/designschemadefstype.h"

namespace brisco {
class SchemaMaster;
}

namespace rules_boring_120 {

class BoringCommonFunction {
public:
    static constexpr unsigned BED_SCHEMA = 7;

    // The BED schema of the version; null when there is none. Throws brisco::PelnaCoreException
    // when the product has no schema master manager.
    static brisco::SchemaMaster* getSchemaMaster(std::string version);
    // The "項目名" of the element with that special code in the BED of the version; "" when none.
    // Throws brisco::PelnaCoreException when the schema cannot be opened.
    static std::string getXMLSpecialElement(std::string version, vanto::DesignSchemaDefsType::DESIGNSPECIALDATA id);
};

}  // namespace rules_boring_120
