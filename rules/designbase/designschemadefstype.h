#pragma once
// Roles of the elements of a management-file record, by number. A role is
// the special code that marks the element in the record's schema master;
// each guideline's modules name the numbers they use.

namespace vanto {

struct DesignSchemaDefsType {
    enum DESIGNSPECIALDATA : unsigned {};
};

}  // namespace vanto
