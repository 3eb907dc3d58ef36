#pragma once
// Delivery names of the DRAWING 3.00 folder: the drawings are named as in 1.00 (life cycle,
// reference number, drawing type, three-digit serial number, revision), the folder, DRAWING.XML
// and the DTD by their object types.

#include "rules/rules_drawing_100/namingrule.h"

namespace rules_drawing_300 {

class NamingRule : public rules_drawing_100::NamingRule {
public:
    using rules_drawing_100::NamingRule::NamingRule;
};

}  // namespace rules_drawing_300
