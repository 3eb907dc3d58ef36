#pragma once
// Common functions of the design edition over the delivery tree and the
// record data of its objects.

#include <string>

#include "rules/designbase/designschemadefstype.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace vanto {

class DesignCommonFunction {
public:
    // Name of the element of the object's record that carries the role (a
    // DesignSchemaDefsType::DESIGNSPECIALDATA); empty
    // when the object has no record or its schema master marks none.
    static std::string getXMLSpecialElement(brisco::IPelna* object, unsigned role);
    // Text of that element; empty when unset.
    static std::string getXMLSpecialData(brisco::IPelna* object, unsigned role);

    // Position (from 1) and count of the object among the siblings of its own type.
    static int getSiblingNumber(brisco::IPelna* object);
    static int getSiblingMax(brisco::IPelna* object);
    // The object's position among itself and the siblings of its type related to an object of
    // the given type; the number of those siblings.
    static int getSiblingNumberRelate(brisco::IPelna* object, unsigned pelnaId);
    static int getSiblingMaxRelate(brisco::IPelna* object, unsigned pelnaId);
    // The same among the siblings whose names contain the given name.
    static int getSameNameSiblingNumber(brisco::IPelna* object, const std::string& name);
    static int getSameNameSiblingMax(brisco::IPelna* object, const std::string& name);

    // Nearest enclosing object of that type, or a folder of that type beside the way up (a
    // survey kind's WORK folder for its subdivision records); null when there is none.
    static brisco::IPelna* getFolderPelna(brisco::IPelna* object, unsigned pelnaId);
    // Whether a real file lies anywhere below the folder.
    static bool hasRealFile(brisco::TreeNode* folder);
};

}  // namespace vanto
