#pragma once
// The pruning of the folder tree's context menu that the data-sheet folder controllers share: the
// two register items on the soil-test folder, each remove item on the folder of its kind only.

#include "platform/win/types.h"

namespace brisco {
class IPelna;
}

namespace rules_soiltest_100 {

class MenuComponent {
public:
    virtual ~MenuComponent() = default;

    // Takes out of `menu` the items that do not apply to `object`; always true.
    bool adjustTreeMenu(brisco::IPelna* object, HMENU menu);

protected:
    virtual bool isTestFolder(brisco::IPelna* object);
    virtual bool isSiteFolder(brisco::IPelna* object);
    virtual bool isBoringAFolder(brisco::IPelna* object);

    // Whether the data-sheet folder's kind is `kind` ("2" existing hole, "3" site).
    static bool isFolderOfKind(brisco::IPelna* object, const char* kind);
};

}  // namespace rules_soiltest_100
