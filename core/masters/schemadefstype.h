#pragma once
// Display texts of the schema master's character kinds and required kinds.

#include <string>

namespace brisco {

struct SchemaDefsType {
    enum INPUTTYPE {
        INPUT_NONE = 0,
        INPUT_HALF_DIGIT = 1,
        INPUT_HALF_ALNUM = 2,
        INPUT_HALF_ALNUM_UPPER = 3,
        INPUT_FULL = 4,
        INPUT_FULL_HALF_ALNUM = 5,
        INPUT_FULL_HALF_ALNUM_UPPER = 6,
        INPUT_FULL_NO_ALNUM = 7,
        INPUT_HALF_DIGIT_HYPHEN = 8,
    };
    enum REQUIREDDATA {
        REQUIRED_OPTIONAL = 0,
        REQUIRED_MUST = 1,
        REQUIRED_CONDITIONAL = 2,
    };
    enum DATATYPE {
        DATATYPE_NONE = 0,
        DATATYPE_NUMBER = 2,
        DATATYPE_DATE = 3,
    };

    static std::string getInputTypeString(INPUTTYPE type);
    static std::string getRequiredDataString(REQUIREDDATA type);
};

} // namespace brisco
