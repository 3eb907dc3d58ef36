#pragma once
// Common functions of the design edition over the delivery tree and the
// record data of its objects.

#include <string>

#include "interfaces/designbase/designschemadefstype.h"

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
    // Position (from 1) of the object among the siblings of its own type that
    // are related to an object of the given type, the object itself counted
    // whether related or not (the place a record about to be related takes).
    static int getSiblingNumberRelate(brisco::IPelna* object, unsigned pelnaId);
    // The number of siblings of the given type.
    static int getSiblingMaxRelate(brisco::IPelna* object, unsigned pelnaId);
    // The same among the siblings that bear the given name.
    static int getSameNameSiblingNumber(brisco::IPelna* object, const std::string& name);
    static int getSameNameSiblingMax(brisco::IPelna* object, const std::string& name);

    // The folder of that type nearest to the object: an enclosing object of
    // the type, else a folder of the type among the children of the nearest
    // ancestor that has one (a record beside a kind's WORK folder finds it);
    // null when there is none.
    static brisco::IPelna* getFolderPelna(brisco::IPelna* object, unsigned pelnaId);
    // Whether a real file lies anywhere below the folder.
    static bool hasRealFile(brisco::TreeNode* folder);
};

}  // namespace vanto
