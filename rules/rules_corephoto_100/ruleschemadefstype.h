#pragma once
// The kinds of a core photo, as its record's kind element (special data 1077) names them.

namespace rules_corephoto_100 {

struct RuleSchemaDefsType {
    enum PICFILETYPE { NONE = 0, CORE_PHOTO = 1, ARRANGED_PHOTO = 2 };
};

}  // namespace rules_corephoto_100
