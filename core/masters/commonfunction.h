#pragma once
// Common questions answered from the masters of the active product.

#include <string>
#include <vector>

namespace brisco {
class IMaster;
class IPelna;
class SchemaMaster;
class TreeNode;
}  // namespace brisco

class CommonFunction {
public:
    CommonFunction& operator=(const CommonFunction&) { return *this; }

    static brisco::IMaster* getCommonMaster(unsigned masterType);
    // The guideline folder an object type belongs to; the root object when none.
    static brisco::IPelna* getSpecFolder(unsigned pelnaTypeId);
    static brisco::IPelna* getSpecFolder(brisco::TreeNode* node);
    static brisco::SchemaMaster* getSchemaMaster(unsigned pelnaTypeId);
    static unsigned getDependencyParentPelnaID(unsigned pelnaTypeId);
    static unsigned getDependencyParent(unsigned objectId);
    // Cuts at every single-byte separator; a trail byte of a double-byte character never matches.
    static unsigned getTokenMBString(const std::string& text, std::vector<std::string>& tokens, unsigned separator);

private:
    CommonFunction() = default;
    static unsigned getDependencyParentID(unsigned pelnaTypeId);
};
