#include "interfaces/xmlshim/detail/elementwalk.h"

namespace xmlshim::detail {

xercesc::DOMNode* firstElementNamed(const xercesc::DOMNode* root, std::u16string_view name)
{
    xercesc::DOMNode* first = nullptr;
    walkElementsNamed(root, name, [&first](xercesc::DOMNode* found) {
        first = found;
        return false;
    });
    return first;
}

} // namespace xmlshim::detail
