#include "rules/rules_soiltest_120/menucomponent.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "framework/kernel/menuseparators.h"
#include "platform/win/menu.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;

namespace {

constexpr UINT MODULE_ITEMS[] = {REGIST_BORING, REGIST_EXISTING_HOLE, REGIST_SITE,        REMOVE_EXISTING_HOLE,
                                 REMOVE_SITE,   REMOVE_BORING,        REGIST_SKETCH_IMAGE, REGIST_GRAPH_IMAGE};

void removeAll(HMENU menu)
{
    for (UINT id : MODULE_ITEMS)
        ::RemoveMenu(menu, id, MF_BYCOMMAND);
}

bool relatedToBoringData(IPelna* folder)
{
    if (!folder->hasRole(brisco::ROLE_RELATE))
        return false;
    brisco::PelnaRelate::RelateList related;
    return dynamic_cast<brisco::PelnaRelate&>(folder->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(BED_FILE, related) > 0;
}

}  // namespace

bool MenuComponent::adjustTreeMenu(IPelna* object, HMENU menu)
{
    if (object && object->hasRole(brisco::ROLE_FOLDER)) {
        if (isTestFolder(object)) {
            veltro::removeMenuCommands(menu, {REMOVE_EXISTING_HOLE, REMOVE_SITE, REMOVE_BORING, REGIST_SKETCH_IMAGE,
                                              REGIST_GRAPH_IMAGE});
            return true;
        }
        if (isBoringFolder(object)) {
            veltro::removeMenuCommands(menu, {REGIST_BORING, REGIST_EXISTING_HOLE, REGIST_SITE, REMOVE_SITE,
                                              REMOVE_EXISTING_HOLE});
            // A folder made for a boring's exchange data goes with that file.
            if (relatedToBoringData(object))
                veltro::removeMenuCommands(menu, {REMOVE_BORING});
            veltro::removeMenuCommands(menu, {REGIST_SKETCH_IMAGE, REGIST_GRAPH_IMAGE});
            removeExtraSeparators(menu);
            return true;
        }
        if (isExistingHoleFolder(object)) {
            veltro::removeMenuCommands(menu, {REGIST_BORING, REGIST_EXISTING_HOLE, REGIST_SITE, REMOVE_SITE,
                                              REMOVE_BORING, REGIST_SKETCH_IMAGE, REGIST_GRAPH_IMAGE});
            return true;
        }
        if (isSiteFolder(object)) {
            veltro::removeMenuCommands(menu, {REGIST_BORING, REGIST_EXISTING_HOLE, REGIST_SITE, REMOVE_EXISTING_HOLE,
                                              REMOVE_BORING, REGIST_SKETCH_IMAGE, REGIST_GRAPH_IMAGE});
            return true;
        }
        if (isStoreFolder(object) || isStoreFolderEx(object)) {
            veltro::removeMenuCommands(menu, {REGIST_BORING, REGIST_EXISTING_HOLE, REGIST_SITE, REMOVE_EXISTING_HOLE,
                                              REMOVE_SITE, REMOVE_BORING, VIRTUAL_FILE_REGIST});
            return true;
        }
    }
    if (object && object->hasRole(brisco::ROLE_REALFILE) && isDataSheetFile(object)) {
        removeAll(menu);
        return true;
    }
    removeAll(menu);
    removeExtraSeparators(menu);
    return true;
}

bool MenuComponent::removeExtraSeparators(HMENU menu)
{
    veltro::tidyMenuSeparators(menu);
    return true;
}

bool MenuComponent::isOfType(IPelna* object, unsigned type)
{
    try {
        return object->getType().pelnaID == type;
    } catch (...) {
        return false;
    }
}

bool MenuComponent::isTestFolder(IPelna* object)
{
    return isOfType(object, SOILTEST_FOLDER);
}

bool MenuComponent::isBoringFolder(IPelna* object)
{
    return isFolderOfKind(object, "1");
}

bool MenuComponent::isExistingHoleFolder(IPelna* object)
{
    return isBoringAFolder(object);
}

bool MenuComponent::isDataSheetFile(IPelna* object)
{
    return isOfType(object, DATASHEET_FILE);
}

bool MenuComponent::isStoreFolder(IPelna* object)
{
    return isOfType(object, STORE_FOLDER);
}

bool MenuComponent::isStoreFolderEx(IPelna* object)
{
    return isOfType(object, STORE_FOLDER);
}

}  // namespace rules_soiltest_120
