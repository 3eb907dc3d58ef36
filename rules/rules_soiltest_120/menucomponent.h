#pragma once
// The pruning of the folder tree's context menu for guideline 1.20: the three register items on
// the soil-test folder, each remove item on the data-sheet folder of its kind (a boring's only
// while no boring exchange data file is related to it), the two image items on a store folder in
// place of the framework's virtual-file item, nothing of the module elsewhere.

#include "rules/rules_soiltest_100/menucomponent.h"

namespace rules_soiltest_120 {

class MenuComponent : public rules_soiltest_100::MenuComponent {
public:
    // Takes out of `menu` the items that do not apply to `object`; always true.
    bool adjustTreeMenu(brisco::IPelna* object, HMENU menu);
    // Drops a separator after a separator and a trailing one.
    bool removeExtraSeparators(HMENU menu);

protected:
    bool isTestFolder(brisco::IPelna* object) override;
    virtual bool isBoringFolder(brisco::IPelna* object);
    virtual bool isExistingHoleFolder(brisco::IPelna* object);
    virtual bool isDataSheetFile(brisco::IPelna* object);
    virtual bool isStoreFolder(brisco::IPelna* object);
    virtual bool isStoreFolderEx(brisco::IPelna* object);

private:
    static bool isOfType(brisco::IPelna* object, unsigned type);
};

}  // namespace rules_soiltest_120
