#pragma once
// The pruning of the folder tree's context menu that the three sub-folder controllers share:
// the sub-folder commands stay only on the DRAWING folder and its sub-folders.

#include "platform/win/types.h"

class CCmdUI;

namespace brisco {
class IPelna;
}

namespace rules_drawing_300 {

class MenuComponent {
public:
    // Takes out of `menu` the items that do not apply to the clicked object; always true.
    bool adjustTreeMenu(brisco::IPelna* object, HMENU menu);

protected:
    // The adjustment for the tree's selected node and the menu of the item; false when there is
    // no selected node or no menu.
    bool updateTreeMenu(CCmdUI* cmdUI);
};

}  // namespace rules_drawing_300
